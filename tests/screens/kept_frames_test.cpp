// Quiet frames keep their canvas: played through the game's own frame
// function, every kept picture must match a freshly drawn one, and a still
// screen must come to keep its picture.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/preview_scenes.h"
#include "core/relics.h"
#include "screen_driver.h"
#include "screens/layout.h"
#include "tests/support/scoped_env.h"
#include "ui/canvas.h"
#include "ui/pixel_scale.h"
#include "ui/theme.h"

using namespace lumora;
using namespace lumora::testing;
namespace fs = std::filesystem;

namespace {

const auto* const keptFramesWindow = ::testing::AddGlobalTestEnvironment(new ScreenWindow);

constexpr Vector2 away{-10, -10};

// Enough frames for a card to rise or settle.
constexpr int settleFrames = 40;

KeyPresses keyed(bool KeyPresses::*key) {
  KeyPresses keys;
  keys.*key = true;
  return keys;
}

// Frames until `done` holds, a few milliseconds apart, at most two seconds.
template <typename Done>
void holdUntil(KeptFrames& frames, App& app, Done done) {
  for (int i = 0; i < 400 && !done(); ++i) {
    frames.frame(app, away, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

TEST(KeptFrames, APlayedTableKeepsOnlyPicturesThatAreStillRight) {
  auto app = std::make_unique<App>(true);
  app->ui.loadFonts();
  KeptFrames frames;
  const auto card = [&](int i) { return handCardRect(static_cast<int>(app->run().hand.size()), i, 0.0f); };

  frames.step = "a still table";
  frames.hold(*app, away, 3);
  EXPECT_FALSE(frames.frame(*app, away, false)) << "a still table draws again";

  frames.step = "hovering a card";
  frames.hold(*app, centreOf(card(0)), 4);
  frames.step = "moving across the hand";
  for (int i = 0; i < 6; ++i) frames.hold(*app, centreOf(card(i)), 2);

  frames.step = "clicking a card";
  frames.hold(*app, centreOf(card(2)), 3);
  const int clickedCard = app->run().hand[2];
  frames.frame(*app, centreOf(card(2)), true);
  ASSERT_EQ(app->run().selected, std::vector<int>{clickedCard});
  frames.hold(*app, centreOf(card(2)), settleFrames);

  frames.step = "the banner timing out";
  frames.hold(*app, away, 70, 0.05f);
  EXPECT_EQ(app->messageTimer, 0.0f);
  EXPECT_FALSE(frames.frame(*app, away, false)) << "a risen card draws again";

  frames.step = "sorting by key";
  frames.frame(*app, away, false, 1.0f / 60.0f, keyed(&KeyPresses::sortSuit));
  frames.hold(*app, away, 3);
  frames.step = "the card settling after a right click";
  frames.frame(*app, away, false, 1.0f / 60.0f, keyed(&KeyPresses::rightButton));
  frames.hold(*app, away, settleFrames);
  EXPECT_TRUE(app->run().selected.empty());
  EXPECT_FALSE(frames.frame(*app, away, false)) << "settled cards draw again";

  frames.step = "selecting by key";
  KeyPresses numberKey;
  numberKey.number[4] = true;
  frames.frame(*app, away, false, 1.0f / 60.0f, numberKey);
  frames.hold(*app, away, settleFrames);

  frames.step = "the deck opened by key and closed by a click";
  frames.frame(*app, away, false, 1.0f / 60.0f, keyed(&KeyPresses::deck));
  const Rectangle deckClose = shownControl(*app, "X");
  frames.hold(*app, centreOf(deckClose), 3);
  frames.frame(*app, centreOf(deckClose), true);
  frames.hold(*app, away, 3);
  EXPECT_EQ(app->dialog(), DialogKind::None);

  frames.step = "a winning hand through its result delay";
  // Staged, not set by a control: the stage counts as a change of its own.
  app->stage([](Game& g) { g.roundScore = g.target() - 1; });
  const Rectangle playButton = shownControl(*app, "Play hand");
  frames.frame(*app, centreOf(playButton), true);
  ASSERT_GT(app->resultDelayLeft(), 0.0f);
  // The count, the result delay and the banner that comes at the count's end.
  frames.hold(*app, centreOf(playButton), 100, 0.05f);
  EXPECT_EQ(app->run().phase, RunPhase::Shop);
  EXPECT_FALSE(app->animating());

  frames.step = "the pointer over the shop";
  const Rectangle nextBlind = shownControl(*app, "Next blind");
  frames.hold(*app, centreOf(nextBlind), 4);
  EXPECT_FALSE(frames.frame(*app, centreOf(nextBlind), false)) << "a still shop draws again";

  EXPECT_GT(frames.kept, 30);
  EXPECT_TRUE(frames.stale.empty()) << "first stale picture: " << frames.stale.front();
  app->ui.unloadFonts();
}

// A click, a focused control's Enter and a number key each show in the
// frame that reads them, whole: a click acts while the screens run, so they
// run once for it before the pass that draws.
TEST(KeptFrames, InputShowsInTheFrameThatReadsIt) {
  auto app = std::make_unique<App>(true);
  app->ui.loadFonts();
  KeptFrames frames;
  const Rectangle second = handCardRect(static_cast<int>(app->run().hand.size()), 1, 0.0f);
  KeyPresses right;
  right.right = true;
  KeyPresses enter;
  enter.enter = true;
  KeyPresses numberKey;
  numberKey.number[0] = true;
  const struct {
    const char* what;
    Vector2 pointer;
    bool click;
    std::optional<KeyPresses> before;  // a frame ahead, to show the ring
    KeyPresses keys;
  } inputs[] = {
      {"a click on a card", centreOf(second), true, std::nullopt, {}},
      {"Enter on the focused card", away, false, right, enter},
      {"a number key", away, false, std::nullopt, numberKey},
  };
  for (const auto& input : inputs) {
    frames.hold(*app, input.pointer, settleFrames);
    if (input.before) {
      frames.frame(*app, input.pointer, false, 1.0f / 60.0f, input.before);
      frames.hold(*app, input.pointer, settleFrames);
    }
    const std::vector<int> selected = app->run().selected;
    frames.frame(*app, input.pointer, input.click, 1.0f / 60.0f, input.keys);
    EXPECT_NE(app->run().selected, selected) << input.what << " changed nothing";
    EXPECT_TRUE(frames.showsAppNow(*app)) << input.what << " shows a frame late";
  }
  app->ui.unloadFonts();
}

// A window someone looks at shows its first table without the 3D scene,
// whose making takes longer than the rest of the start; the next frame makes
// it and draws the table whole, and then the picture is kept.
TEST(KeptFrames, TheFirstPictureComesWithoutTheSceneAndTheNextWithIt) {
  auto app = std::make_unique<App>(true);
  app->ui.loadFonts();
  KeptCanvas canvas = loadKeptCanvas();
  canvas.sceneAfterFirstPicture = true;
  const Letterbox box = letterboxFor(canvasWidth, canvasHeight);
  const CanvasPass expected[] = {CanvasPass::Whole, CanvasPass::Whole, CanvasPass::Keep};
  const bool sceneMade[] = {false, true, true};
  for (int i = 0; i < 3; ++i) {
    app->update(1.0f / 60.0f);
    EXPECT_EQ(drawFrame(*app, canvas, box, false), expected[i]) << "frame " << i;
    EXPECT_EQ(app->ui.hasScene3D(), sceneMade[i]) << "frame " << i;
  }
  unloadKeptCanvas(canvas);
  app->ui.unloadFonts();
}

// The build library's flash fades over the whole set-up screen, bounded by
// no area: the frame after it ends must still draw where it came to rest.
TEST(KeptFrames, TheLibraryFlashFadesOutToARightPicture) {
  auto app = std::make_unique<App>(true);
  app->ui.loadFonts();
  app->openDialog(DialogKind::RunSetup);
  KeptFrames frames;
  frames.hold(*app, away, 3);
  frames.step = "the flash fading";
  app->libraryMessageFlash = libraryMessageFlashSeconds;
  app->noteChange();
  // Steps that leave a faint flash in the last frame that draws it.
  for (int i = 0; i < 40 && app->libraryMessageFlash > 0.0f; ++i) frames.frame(*app, away, false, 0.11f);
  frames.hold(*app, away, 3);
  EXPECT_TRUE(frames.stale.empty()) << "first stale picture: " << frames.stale.front();
  app->ui.unloadFonts();
}

// A hand counted with relics, frame by frame: cards lifting, chips and mult
// rolling, relics pulsing, the total flying; each part drawn must match.
TEST(KeptFrames, TheCountOfAHandWithRelicsDrawsOnlyWhatMoves) {
  auto app = std::make_unique<App>(true);
  app->audio.muted = true;
  app->ui.loadFonts();
  preparePreview(*app, "scoring");
  // The scene holds the count part way, for captures: here it plays whole.
  app->show.held = false;
  app->show.clock = 0.0f;
  ASSERT_TRUE(app->show.running);
  KeptFrames frames;
  frames.step = "the count";
  for (int i = 0; i < 400 && app->show.running; ++i) frames.frame(*app, away, false);
  EXPECT_FALSE(app->show.running);
  EXPECT_GT(frames.partly, 60);
  EXPECT_TRUE(frames.stale.empty()) << "first stale picture: " << frames.stale.front();
  app->ui.unloadFonts();
}

// The deck's grid is pasted from a picture while the deck stands still: it
// must match the grid drawn card by card, and follow every change.
TEST(KeptFrames, TheDeckGridPastedFromItsPictureMatchesTheGridDrawn) {
  auto app = std::make_unique<App>(true);
  app->ui.loadFonts();
  RenderTexture2D pasted = LoadRenderTexture(static_cast<int>(canvasWidth), static_cast<int>(canvasHeight));
  RenderTexture2D drawn = LoadRenderTexture(static_cast<int>(canvasWidth), static_cast<int>(canvasHeight));
  const auto drawnMatchesPasted = [&] {
    app->ui.mouse = away;
    drawCanvas(*app, pasted);
    // Without its picture the dialog draws the grid card by card.
    CachedPicture picture = std::exchange(app->ui.deckGridPicture, CachedPicture{});
    // On an opaque canvas, as the pass draws.
    BeginTextureMode(drawn);
    ClearBackground(theme::night);
    beginKeepingAlpha();
    app->render();
    endKeepingAlpha();
    EndTextureMode();
    app->ui.deckGridPicture = picture;
    return samePixels(pasted, drawn);
  };

  app->openDialog(DialogKind::Deck);
  EXPECT_TRUE(drawnMatchesPasted()) << "a fresh run";
  app->stage([](Game& g) {
    for (int i = 0; i < 3; ++i) g.toggle(g.hand[static_cast<size_t>(i)]);
    EXPECT_TRUE(g.discard());
  });
  EXPECT_TRUE(drawnMatchesPasted()) << "cards discarded and drawn";
  app->stage([](Game& g) { g.cards[g.drawPile.front()].foil = true; });
  EXPECT_TRUE(drawnMatchesPasted()) << "a foil card";
  app->stage([](Game& g) { g.cards[g.hand.front()].wild = true; });
  EXPECT_TRUE(drawnMatchesPasted()) << "a wild card";

  UnloadRenderTexture(pasted);
  UnloadRenderTexture(drawn);
  app->ui.unloadFonts();
}

// The daily seed line names today's UTC date: an idle set-up screen kept
// past midnight is drawn again.
TEST(KeptFrames, AnIdleSetUpScreenIsDrawnAgainWhenTheUtcDateChanges) {
  auto app = std::make_unique<App>(true);
  app->ui.loadFonts();
  KeptFrames frames;
  app->openDialog(DialogKind::RunSetup);
  app->setupMode = RunMode::DailySeed;
  frames.step = "the set-up screen standing still";
  frames.hold(*app, away, 4);
  ASSERT_FALSE(frames.frame(*app, away, false)) << "an idle set-up screen draws again";

  frames.keptSinceYesterday();
  EXPECT_TRUE(frames.frame(*app, away, false)) << "a picture of yesterday's date was kept";
  frames.hold(*app, away, 2);
  EXPECT_FALSE(frames.frame(*app, away, false)) << "the new day keeps drawing";
  EXPECT_TRUE(frames.stale.empty()) << "first stale picture: " << frames.stale.front();
  app->ui.unloadFonts();
}

// The saver's outcome arrives on its own, with nothing else moving.
TEST(KeptFrames, SaveOutcomesArrivingFromTheSaverShowAtOnce) {
  const fs::path root = fs::temp_directory_path() / ("lumora-kept-frames-" + std::to_string(::getpid()));
  fs::remove_all(root);
  ScopedEnv data("LOCALAPPDATA", root.string());
  {
    auto app = std::make_unique<App>(false);
    app->ui.loadFonts();
    KeptFrames frames;
    const fs::path folder = root / "LumoraPoker";

    frames.step = "leaving the set-up";
    frames.frame(*app, away, false);
    frames.frame(*app, centreOf(shownControl(*app, "Start this run")), true);
    frames.hold(*app, away, 4);
    ASSERT_EQ(app->dialog(), DialogKind::None);

    frames.step = "a save failing";
    fs::rename(folder, root / "aside");
    std::ofstream(folder) << "not a folder";
    app->act({ActionKind::Sort, 1});
    holdUntil(frames, *app, [&] { return app->saveFailing(); });
    ASSERT_TRUE(app->saveFailing());
    frames.hold(*app, away, 70, 0.05f);

    frames.step = "the menu over a failed save";
    frames.frame(*app, away, false, 1.0f / 60.0f, keyed(&KeyPresses::escape));
    frames.hold(*app, away, 3);
    ASSERT_EQ(app->dialog(), DialogKind::Menu);

    frames.step = "a save succeeding under the menu";
    fs::remove(folder);
    fs::rename(root / "aside", folder);
    // The writer's retry lands; the frames hear of it only from the writer.
    ASSERT_TRUE(app->flushWrites());
    holdUntil(frames, *app, [&] { return !app->saveFailing(); });
    frames.hold(*app, away, 3);

    EXPECT_GT(frames.kept, 10);
    EXPECT_TRUE(frames.stale.empty()) << "first stale picture: " << frames.stale.front();
    app->ui.unloadFonts();
  }
  fs::remove_all(root);
}

// The table's motion frame by frame, on both tables and with reduced
// motion: cards discarded and dealt, a hand played and the new cards dealt
// after its count, the hand sorted, a blind's payout counted into the bank, a new blind dealt whole,
// a boss blind arriving and the win; each part drawn must match, and the
// table comes to rest.
TEST(KeptFrames, TheHandsMotionAndTheBankDrawOnlyWhatMoves) {
  struct Table {
    const char* name;
    bool flat;
    bool reducedMotion;
  };
  for (const Table table :
       {Table{"3D", false, false}, Table{"flat", true, false}, Table{"reduced motion", false, true}}) {
    SCOPED_TRACE(table.name);
    auto app = std::make_unique<App>(true);
    app->audio.muted = true;
    app->ui.flatTable = table.flat;
    app->settings.reducedMotion = table.reducedMotion;
    app->ui.reducedMotion = table.reducedMotion;
    app->ui.loadFonts();
    KeptFrames frames;
    const auto select = [&](int count) {
      app->stage([count](Game& g) { g.selected.assign(g.hand.begin(), g.hand.begin() + count); });
      app->settleCards();
      frames.hold(*app, away, 2);
    };
    const auto moving = [&] { return app->show.running || app->handMotion.running || app->bankRoll.running; };

    frames.step = "a discard";
    select(3);
    ASSERT_TRUE(app->act({ActionKind::Discard}));
    holdUntil(frames, *app, [&] { return !moving(); });
    frames.step = "a sort";
    ASSERT_TRUE(app->act({ActionKind::Sort, 1}));
    holdUntil(frames, *app, [&] { return !moving(); });
    frames.step = "a hand played, then dealt";
    select(2);
    ASSERT_TRUE(app->act({ActionKind::Play}));
    holdUntil(frames, *app, [&] { return !moving(); });
    frames.step = "a payout, Deep Pockets wobbling";
    app->stage([](Game& g) {
      g.roundScore = g.target() - 1;
      g.ownedRelics = {DebtCollector, DeepPockets};
    });
    select(1);
    ASSERT_TRUE(app->act({ActionKind::Play}));
    holdUntil(frames, *app, [&] { return !moving() && app->shopShown(); });
    frames.step = "a new blind dealt";
    ASSERT_TRUE(app->act({ActionKind::Next}));
    EXPECT_TRUE(app->handMotion.running);
    holdUntil(frames, *app, [&] { return !moving(); });
    frames.step = "a boss blind arriving";
    app->stage([](Game& g) { g.roundScore = g.target() - 1; });
    select(1);
    ASSERT_TRUE(app->act({ActionKind::Play}));
    holdUntil(frames, *app, [&] { return !moving() && app->shopShown(); });
    ASSERT_TRUE(app->act({ActionKind::Next}));
    ASSERT_EQ(app->run().blind, 2);
    holdUntil(frames, *app, [&] { return !moving() && app->moments.introLength <= 0.0f; });
    frames.step = "the win";
    app->stage([](Game& g) {
      g.ante = finalAnte;
      g.roundScore = g.target() - 1;
    });
    select(1);
    ASSERT_TRUE(app->act({ActionKind::Play}));
    holdUntil(frames, *app, [&] { return !moving() && app->moments.bursts.empty() && app->confetti().empty(); });
    EXPECT_EQ(app->run().phase, RunPhase::Won);
    frames.step = "at rest";
    frames.hold(*app, away, 3, 0.5f);
    EXPECT_FALSE(frames.frame(*app, away, false)) << "a still table draws again";
    EXPECT_GT(frames.partly, 30);
    EXPECT_TRUE(frames.stale.empty()) << "first stale picture: " << frames.stale.front();
    // Nothing travels with reduced motion.
    if (!table.reducedMotion) {
      EXPECT_GT(frames.floating, 30);
    }
    EXPECT_TRUE(frames.floatStale.empty()) << "first wrong picture in the air: " << frames.floatStale.front();
    app->ui.unloadFonts();
  }
}

// The shop's motion frame by frame, on both tables: a relic bought into the
// row, one sold into the bank, one moved past another, a hand level and a
// deck upgrade shown over their offers, and the offers rerolled; each part
// drawn must match.
TEST(KeptFrames, TheShopsMotionDrawsOnlyWhatMoves) {
  for (const bool flat : {false, true}) {
    SCOPED_TRACE(flat ? "flat" : "3D");
    auto app = std::make_unique<App>(true);
    app->audio.muted = true;
    app->ui.flatTable = flat;
    app->ui.loadFonts();
    preparePreview(*app, "shop");
    app->stage([](Game& g) { g.cash = 60; });
    KeptFrames frames;
    const auto still = [&] { return !app->relicMotion.running && !app->bankRoll.running && !app->offerMotion.running; };
    frames.hold(*app, away, 3);
    struct Step {
      const char* name;
      Action action;
    };
    const auto offerOf = [&](OfferKind kind) {
      int m = 0;
      while (app->run().offers[static_cast<size_t>(m)].kind != kind) ++m;
      return m;
    };
    for (const Step& s : {Step{"a relic bought", {ActionKind::Buy, offerOf(OfferKind::Relic)}},
                          Step{"a relic sold", {ActionKind::Sell, 0}}, Step{"a relic moved", {ActionKind::Move, 0, 1}},
                          Step{"a hand levelled up", {ActionKind::Buy, offerOf(OfferKind::HandLevel)}},
                          Step{"the deck upgraded", {ActionKind::Buy, offerOf(OfferKind::DeckUpgrade)}},
                          Step{"the offers rerolled", {ActionKind::Reroll}}}) {
      frames.step = s.name;
      ASSERT_TRUE(app->act(s.action)) << s.name;
      holdUntil(frames, *app, still);
    }
    frames.step = "at rest";
    frames.hold(*app, away, 3, 0.5f);
    EXPECT_GT(frames.partly, 20);
    EXPECT_TRUE(frames.stale.empty()) << "first stale picture: " << frames.stale.front();
    EXPECT_GT(frames.floating, 20);
    EXPECT_TRUE(frames.floatStale.empty()) << "first wrong picture in the air: " << frames.floatStale.front();
    app->ui.unloadFonts();
  }
}
