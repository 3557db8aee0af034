#include "ui/scene3d_keys.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/blinds.h"
#include "core/game.h"

using namespace lumora;

namespace {

Game freshRun() {
  Game game(32491);
  game.newRun(32491, RunMode::Classic, Starter::Balanced);
  return game;
}

uint64_t handKeyOf(const Game& game, const std::array<float, deckSize>& lifts, Vector2 pointer) {
  return handKeyFor(atlasKeyFor(game.cards, game.boss()), game.hand, game.selected, lifts, pointer);
}

constexpr Vector2 pointerAway{10, 10};

}  // namespace

TEST(Scene3DAtlasKey, ChangesWithWhatTheFacesShowAndOnlyThat) {
  const Game game = freshRun();
  const uint64_t base = atlasKeyFor(game.cards, std::nullopt);
  EXPECT_EQ(base, atlasKeyFor(game.cards, std::nullopt));

  // A foil upgrade (what buying Foil Press does), a wild card, a new rank or suit.
  const auto changed = [&](auto edit) {
    std::array<Card, deckSize> cards = game.cards;
    edit(cards);
    return atlasKeyFor(cards, std::nullopt);
  };
  EXPECT_NE(base, changed([](auto& c) { c[17].foil = true; }));
  EXPECT_NE(base, changed([](auto& c) { c[51].wild = true; }));
  EXPECT_NE(base, changed([](auto& c) { c[0].rank = 3; }));
  EXPECT_NE(base, changed([](auto& c) { c[0].suit = 1; }));
  // Two cards swapping places are different faces at those cells.
  EXPECT_NE(base, changed([](auto& c) { std::swap(c[3], c[40]); }));

  // Entering Redout redraws (dimmed hearts); leaving it gives the old key back.
  const uint64_t redout = atlasKeyFor(game.cards, Boss::Redout);
  EXPECT_NE(base, redout);
  EXPECT_NE(redout, atlasKeyFor(game.cards, Boss::TheTax));
  EXPECT_EQ(base, atlasKeyFor(game.cards, std::nullopt));
}

TEST(Scene3DHandKey, FollowsCardsLiftHoverAndSelection) {
  Game game = freshRun();
  std::array<float, deckSize> lifts{};
  const uint64_t quiet = handKeyOf(game, lifts, pointerAway);
  EXPECT_EQ(quiet, handKeyOf(game, lifts, pointerAway));

  // Hovering the third card, and moving within it, changes the key once.
  const Rectangle third = handCardRect(static_cast<int>(game.hand.size()), 2, 0);
  const uint64_t hovered = handKeyOf(game, lifts, {third.x + 5, third.y + 5});
  EXPECT_NE(quiet, hovered);
  EXPECT_EQ(hovered, handKeyOf(game, lifts, {third.x + 50, third.y + 100}));

  // A lift easing up changes the key at every step, however small, then settles.
  const int id = game.hand[0];
  lifts[id] = 7.34f;
  const uint64_t rising = handKeyOf(game, lifts, pointerAway);
  EXPECT_NE(quiet, rising);
  lifts[id] = 7.38f;
  EXPECT_NE(rising, handKeyOf(game, lifts, pointerAway));
  lifts[id] = 7.34f;
  EXPECT_EQ(rising, handKeyOf(game, lifts, pointerAway));
  lifts[id] = 20.0f;
  const uint64_t settled = handKeyOf(game, lifts, pointerAway);
  EXPECT_NE(rising, settled);
  EXPECT_EQ(settled, handKeyOf(game, lifts, pointerAway));

  // Selecting, reordering the hand and a new atlas all change it.
  lifts[id] = 0;
  game.selected = {id};
  EXPECT_NE(quiet, handKeyOf(game, lifts, pointerAway));
  game.selected.clear();
  std::swap(game.hand[0], game.hand[1]);
  EXPECT_NE(quiet, handKeyOf(game, lifts, pointerAway));
  std::swap(game.hand[0], game.hand[1]);
  game.cards[game.hand[5]].foil = true;
  EXPECT_NE(quiet, handKeyOf(game, lifts, pointerAway));
}

TEST(Scene3DTable, RendersFirstAndThenOnlyWhenCashPileOrPhaseChange) {
  const TableShown shown{12, 40, static_cast<int>(RunPhase::Playing)};
  EXPECT_TRUE(tableNeedsRender(false, TableShown{}, shown));
  EXPECT_TRUE(tableNeedsRender(false, shown, shown));
  EXPECT_FALSE(tableNeedsRender(true, shown, shown));
  EXPECT_TRUE(tableNeedsRender(true, shown, TableShown{13, 40, static_cast<int>(RunPhase::Playing)}));
  EXPECT_TRUE(tableNeedsRender(true, shown, TableShown{12, 39, static_cast<int>(RunPhase::Playing)}));
  EXPECT_TRUE(tableNeedsRender(true, shown, TableShown{12, 40, static_cast<int>(RunPhase::Shop)}));
}

TEST(Scene3DTable, DeckBoxesAndChipStacksByCount) {
  const struct {
    int drawPile, boxes;
  } piles[] = {{0, 2}, {7, 2}, {8, 2}, {12, 3}, {31, 7}, {44, 11}, {52, 13}, {60, 13}};
  for (const auto& p : piles) EXPECT_EQ(deckBoxCount(p.drawPile), p.boxes) << "pile " << p.drawPile;

  const struct {
    int cash, teal, red;
  } banks[] = {{0, 4, 3}, {4, 4, 3}, {5, 5, 3}, {29, 9, 6}, {30, 9, 6}, {39, 9, 7}, {40, 9, 7}, {45, 9, 7}};
  for (const auto& b : banks) {
    const ChipCounts chips = chipCountsFor(b.cash);
    EXPECT_EQ(chips.teal, b.teal) << "cash " << b.cash;
    EXPECT_EQ(chips.red, b.red) << "cash " << b.cash;
    EXPECT_EQ(chips.gold, 3);
  }
}

// One world unit on the hand camera's z = 0 plane is one canvas unit, so a 3D
// card projects exactly onto the 2D card's rectangle and click area.
TEST(Scene3DHandLayout, CardCentresProjectOntoTheirCanvasRectangles) {
  const float fov = handCameraFovDegrees() * 3.14159265358979f / 180.0f;
  const float pixelsPerUnit = canvasHeight / (2.0f * handCameraDistance * std::tan(fov / 2.0f));
  EXPECT_NEAR(pixelsPerUnit, 1.0f, 1e-5f);
  EXPECT_NEAR(handCameraFovDegrees(), 77.32f, 0.01f);

  const struct {
    int count, index;
    float lift;
    bool hovered, selected;
  } cases[] = {{8, 0, 0, false, false}, {8, 7, 20, false, true}, {1, 0, 0, true, false}, {5, 2, 11.5f, true, true}};
  for (const auto& c : cases) {
    const Rectangle rect = handCardRect(c.count, c.index, c.lift);
    const HandCardPose pose = handCardPose(rect, c.index, c.hovered, c.selected);
    // Back to canvas units through the camera: x right from the centre, y up.
    const float canvasX = canvasWidth / 2.0f + pose.centre.x;
    const float canvasY = canvasHeight / 2.0f - (pose.centre.y - (c.hovered ? 3.0f : 0.0f));
    EXPECT_FLOAT_EQ(canvasX, rect.x + handCardWidth / 2.0f);
    EXPECT_FLOAT_EQ(canvasY, rect.y + handCardHeight / 2.0f);
    EXPECT_FLOAT_EQ(pose.centre.z, c.selected ? 8.0f : 0.0f);
    EXPECT_FLOAT_EQ(pose.tiltDegrees, c.hovered ? 9.0f : -4.0f);
  }
  // The pasted band holds the highest a card can go: full lift, hovered,
  // brought forward (a little larger), with room to spare.
  const Rectangle highest = handCardRect(8, 0, 20.0f);
  const float grownHalf = handCardHeight / 2.0f * handCameraDistance / (handCameraDistance - 8.0f);
  EXPECT_GT(highest.y + handCardHeight / 2.0f - 3.0f - grownHalf, handPictureTop + 40.0f);
  // The fan is symmetric about the middle of a full hand.
  EXPECT_FLOAT_EQ(handCardPose(handCardRect(8, 0, 0), 0, false, false).fanDegrees,
                  -handCardPose(handCardRect(8, 7, 0), 7, false, false).fanDegrees);
  // The row's ends, as the flat hand draws them.
  EXPECT_FLOAT_EQ(handCardPose(handCardRect(8, 0, 0), 0, false, false).centre.x, 310.5f + 52.0f - 640.0f);
}

TEST(Scene3DAtlas, CellsTileWithoutOverlapAndFitTheTexture) {
  for (int id = 0; id < deckSize; ++id) {
    const Vector2 origin = atlasCellOrigin(id);
    EXPECT_LE(origin.x + atlasCellWidth, atlasWidth);
    EXPECT_LE(origin.y + atlasCellHeight, atlasHeight);
    // The texture window starts at the cell's top and runs down over its height.
    const Vector4 window = atlasWindow(id);
    EXPECT_FLOAT_EQ(window.x * atlasWidth, origin.x);
    EXPECT_FLOAT_EQ((1.0f - window.y) * atlasHeight, origin.y);
    EXPECT_FLOAT_EQ((1.0f - window.y - window.w) * atlasHeight, origin.y + atlasCellHeight);
  }
  EXPECT_EQ(atlasCellOrigin(13).x, 0.0f);
  EXPECT_EQ(atlasCellOrigin(13).y, atlasPitchY);
}
