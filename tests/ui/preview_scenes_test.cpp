/*
 * Checks that preparePreview brings a new preview App into the state a scene name stands for. Each
 * test builds an App, passes it in with the name, and reads its dialog, Game and card lifts
 * straight afterwards, with no animation step between. Some scenes only open a dialog, others move
 * the game to another phase or select cards, and a name that matches no scene must change nothing.
 * A scene alters the App in place, so every scene gets its own.
 */
#include "app/preview_scenes.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "core/relics.h"

using namespace lumora;

// The hand is copied before the scene is prepared, so a scene that dealt again on its way to the
// dialog would be caught.
TEST(PreviewScenes, DialogScenesOpenTheirDialogOnly) {
  const struct {
    const char* scene;
    int dialog;
  } cases[] = {
      {"modes", RunSetup}, {"rules", HandReference}, {"contracts", Contract}, {"deck", Deck}, {"settings", Settings}};
  for (const auto& c : cases) {
    App app(true);
    const std::vector<int> hand = app.game.hand;
    preparePreview(app, c.scene);
    EXPECT_EQ(app.dialog, c.dialog) << c.scene;
    EXPECT_EQ(app.game.phase, Playing) << c.scene;
    EXPECT_EQ(app.game.hand, hand) << c.scene;
  }
}

TEST(PreviewScenes, EndScenes) {
  App lost(true);
  preparePreview(lost, "lost");
  EXPECT_EQ(lost.game.phase, Lost);
  EXPECT_EQ(lost.game.ante, 1);

  App won(true);
  preparePreview(won, "won");
  EXPECT_EQ(won.game.phase, Won);
  EXPECT_EQ(won.game.ante, 8);
  // Blinds count from 0, so 2 is the ante's third and last.
  EXPECT_EQ(won.game.blind, 2);
  EXPECT_EQ(won.dialog, None);
}

TEST(PreviewScenes, ShopSceneClearsTheBlindWithThreeRelics) {
  App app(true);
  preparePreview(app, "shop");
  const Game& game = app.game;
  EXPECT_EQ(game.phase, Shop);
  // Vector equality also fixes the order in which the relics are held.
  EXPECT_EQ(game.ownedRelics, (std::vector<int>{ChromeSmile, Compound, BlueWire}));
  EXPECT_EQ(game.roundScore, game.target());
  EXPECT_EQ(game.cash, 22);
  EXPECT_EQ(game.hands, 3);
  EXPECT_EQ(game.blindReward, 4);
  EXPECT_EQ(game.lastEarnings, 8);
  EXPECT_EQ(game.interest, 1);
  EXPECT_FALSE(game.offers.empty());
  EXPECT_EQ(game.ante, 1);
  EXPECT_EQ(app.dialog, None);
}

TEST(PreviewScenes, DraftSceneStartsADraftRunInItsShop) {
  App app(true);
  preparePreview(app, "draft");
  const Game& game = app.game;
  EXPECT_EQ(game.mode, RelicDraft);
  EXPECT_EQ(game.starter, Balanced);
  EXPECT_EQ(game.seed, 32491u);
  EXPECT_EQ(game.phase, Shop);
  EXPECT_EQ(game.roundScore, game.target());
  EXPECT_FALSE(game.draftChoices.empty());
  // The choice must still be open, since the Draft dialog is showing it.
  EXPECT_FALSE(game.draftResolved);
  EXPECT_EQ(app.dialog, Draft);
}

TEST(PreviewScenes, SelectedSceneRaisesTheFirstFiveCards) {
  App app(true);
  const std::vector<int> firstFive(app.game.hand.begin(), app.game.hand.begin() + 5);
  preparePreview(app, "selected");
  EXPECT_EQ(app.game.selected, firstFive);
  // Walks the whole deck by card id, so a card raised outside the first five fails too. The lifts
  // must already be at their resting values.
  for (int id = 0; id < deckSize; ++id) {
    const bool raised = std::find(firstFive.begin(), firstFive.end(), id) != firstFive.end();
    EXPECT_EQ(app.cardLift[id], raised ? 20.0f : 0.0f) << id;
  }

  // The same, in the four-colour deck, and nothing else changed.
  App fourColour(true);
  preparePreview(fourColour, "selected-four-colour");
  // Comparing with the first App's cards works only because every preview App is dealt the same
  // hand.
  EXPECT_EQ(fourColour.game.selected, firstFive);
  EXPECT_EQ(fourColour.cardLift, app.cardLift);
  // Starts from default settings and changes one field, so any other setting the scene touched
  // breaks the equality.
  PlayerSettings expected;
  expected.fourColourDeck = true;
  EXPECT_EQ(fourColour.settings, expected);
  EXPECT_TRUE(fourColour.ui.cardLook.fourColour);
  EXPECT_FALSE(app.ui.cardLook.fourColour);

  // A short hand selects only the cards it has.
  App shortHand(true);
  // Three cards are fewer than the five the scene wants, so the selection must stop at the hand's
  // end.
  shortHand.game.hand.resize(3);
  preparePreview(shortHand, "selected");
  EXPECT_EQ(shortHand.game.selected, shortHand.game.hand);
}

TEST(PreviewScenes, UnknownEmptyAndMiscasedNamesChangeNothing) {
  // Names must match exactly: case, a space at either end and an added digit each make a different
  // name.
  for (const char* scene : {"", "Shop", "SELECTED", " shop", "shop ", "nope", "won2"}) {
    App app(true);
    const Game before = app.game;
    preparePreview(app, scene);
    EXPECT_EQ(app.dialog, None) << scene;
    EXPECT_EQ(app.game.phase, before.phase) << scene;
    EXPECT_EQ(app.game.ante, before.ante) << scene;
    EXPECT_EQ(app.game.cash, before.cash) << scene;
    EXPECT_EQ(app.game.selected, before.selected) << scene;
    EXPECT_EQ(app.game.ownedRelics, before.ownedRelics) << scene;
    EXPECT_EQ(app.game.mode, before.mode) << scene;
    EXPECT_EQ(app.cardLift[app.game.hand[0]], 0.0f) << scene;
  }
}
