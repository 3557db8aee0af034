// When a frame may keep its canvas: the rule over a frame's facts, and what
// the App counts as still moving.
#include "app/frame_facts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "app/app.h"
#include "app/frame.h"
#include "tests/support/scoped_env.h"

using namespace lumora;

namespace {

struct FactsCase {
  const char* what;
  FrameFacts facts;
  CanvasPass pass;
};

FrameFacts with(std::initializer_list<bool FrameFacts::*> facts) {
  FrameFacts made;
  for (bool FrameFacts::*fact : facts) made.*fact = true;
  return made;
}

}  // namespace

TEST(FrameFacts, AQuietFrameKeepsItsCanvasAndAMovingPointerDrawsOnlyWhatItChanged) {
  using F = FrameFacts;
  const FactsCase cases[] = {
      {"nothing happened", F{}, CanvasPass::Keep},
      {"nothing kept yet", with({&F::nothingKept}), CanvasPass::Whole},
      {"clicked", with({&F::clicked}), CanvasPass::Whole},
      {"button or wheel", with({&F::mouseEvent}), CanvasPass::Whole},
      {"the App changed", with({&F::appChanged}), CanvasPass::Whole},
      {"a timer started or ran out", with({&F::stillsChanged}), CanvasPass::Whole},
      {"something moves that no area bounds", with({&F::motionUnbounded}), CanvasPass::Whole},
      {"something moved within its areas", with({&F::motionChangesPicture}), CanvasPass::Part},
      {"the UTC date changed", with({&F::dayChanged}), CanvasPass::Whole},
      {"what moved unbounded came to rest", with({&F::keptUnbounded}), CanvasPass::Whole},
      {"pointer moved within what it points at", with({&F::pointerMoved}), CanvasPass::Keep},
      {"pointer moved onto or off an area", with({&F::pointerMoved, &F::pointerChangesPicture}), CanvasPass::Part},
      {"pointer moved with a button held", with({&F::pointerMoved, &F::buttonHeld}), CanvasPass::Whole},
      {"pointer moved with the ring shown", with({&F::pointerMoved, &F::ringShown}), CanvasPass::Whole},
      {"a held button, the pointer still", with({&F::buttonHeld, &F::ringShown}), CanvasPass::Keep},
      {"pointer moved while the App changed", with({&F::pointerMoved, &F::pointerChangesPicture, &F::appChanged}),
       CanvasPass::Whole},
  };
  for (const FactsCase& c : cases) EXPECT_EQ(canvasPass(c.facts), c.pass) << c.what;
}

// Input that acts while the screens run gets a pass of its own that draws
// nothing, so the one that draws shows it; what moves by itself does not.
TEST(FrameFacts, OnlyInputThatActsWhileTheScreensRunGetsAPassBeforeTheDrawing) {
  using F = FrameFacts;
  const struct {
    const char* what;
    FrameFacts facts;
    bool acts;
  } cases[] = {
      {"clicked", with({&F::clicked}), true},
      {"button or wheel", with({&F::mouseEvent}), true},
      {"keys (the App changed)", with({&F::appChanged}), true},
      {"dragging with a button held", with({&F::pointerMoved, &F::buttonHeld}), true},
      {"a held button, the pointer still", with({&F::buttonHeld}), false},
      {"the pointer moved", with({&F::pointerMoved, &F::pointerChangesPicture}), false},
      {"a timer ran out", with({&F::stillsChanged}), false},
      {"confetti", with({&F::motionUnbounded}), false},
      {"the UTC date changed", with({&F::dayChanged}), false},
  };
  for (const auto& c : cases) EXPECT_EQ(inputActsInPass(c.facts), c.acts) << c.what;
}

namespace {

// A canvas holding the App's picture as it stands, drawn on `day`.
KeptCanvas keptPictureOf(const App& app, int64_t day) {
  KeptCanvas canvas;
  canvas.holdsPicture = true;
  canvas.pointer = app.ui.mouse;
  canvas.appChanges = app.changeCount;
  canvas.day = day;
  return canvas;
}

}  // namespace

TEST(FrameFacts, APictureKeptFromAnotherUtcDayIsDrawnAgain) {
  App app(true);
  KeptCanvas canvas = keptPictureOf(app, 20154);
  EXPECT_EQ(canvasPass(frameFacts(app, canvas, false, 20154)), CanvasPass::Keep);
  // Past midnight, the set-up screen's daily seed line names another date.
  EXPECT_TRUE(frameFacts(app, canvas, false, 20155).dayChanged);
  EXPECT_EQ(canvasPass(frameFacts(app, canvas, false, 20155)), CanvasPass::Whole);
}

// The sounds open after the first picture, and the sound button says
// whether there is a device: the picture kept from before is drawn again.
TEST(FrameFacts, OpeningTheSoundDrawsThePictureAgain) {
  App app(true);
  KeptCanvas canvas = keptPictureOf(app, 20154);
  ASSERT_EQ(canvasPass(frameFacts(app, canvas, false, 20154)), CanvasPass::Keep);
  app.openSound();
  EXPECT_EQ(canvasPass(frameFacts(app, canvas, false, 20154)), CanvasPass::Whole);
}

TEST(FrameFacts, EachTimerAndTheConfettiKeepTheAppMovingUntilTheyEnd) {
  App app(true);
  ASSERT_FALSE(app.animating());
  const struct {
    const char* what;
    void (*start)(App&);
    float lasts;  // seconds, at most
  } movers[] = {
      {"result delay", [](App& a) { a.holdTable(0.2f); }, 0.25f},
      {"play flash", [](App& a) { a.playFlash = 0.2f; }, 0.25f},
      {"banner", [](App& a) { a.messageTimer = 0.2f; }, 0.25f},
      {"confetti", [](App& a) { a.burst(WHITE); }, 1.5f},
      {"a card rising", [](App& a) { a.stage([](Game& g) { g.toggle(g.hand[0]); }); }, 0.25f},
  };
  // Whatever moves shows in the motion the frame reads, or it would be kept.
  const auto stillInMotion = [&app] {
    Motion motion;
    app.collectMotion(motion);
    bool any = motion.stills != 0 || motion.unbounded;
    for (const MovingArea& thing : motion.things) any = any || thing.look != 0;
    return any;
  };
  for (const auto& mover : movers) {
    mover.start(app);
    EXPECT_TRUE(app.animating()) << mover.what;
    EXPECT_TRUE(stillInMotion()) << mover.what;
    app.updateAnimations(mover.lasts);
    EXPECT_FALSE(app.animating()) << mover.what;
    EXPECT_FALSE(stillInMotion()) << mover.what;
  }
}

// A quit held for a save that cannot be made: a data folder that cannot be
// made at all, under a plain file.
TEST(FrameFacts, AHeldQuitKeepsTheAppMovingUntilItEnds) {
  const std::filesystem::path blocker =
      std::filesystem::temp_directory_path() / ("lumora-frame-facts-" + std::to_string(::getpid()));
  std::ofstream(blocker) << "not a folder";
  {
    lumora::testing::ScopedEnv data("LOCALAPPDATA", blocker.string());
    App app(false);
    ASSERT_TRUE(app.saveFailing());
    ASSERT_FALSE(app.readyToQuit());
    app.messageTimer = 0.0f;  // the banner's own time is another mover
    Motion motion;
    app.collectMotion(motion);
    EXPECT_TRUE(app.animating());
    EXPECT_NE(motion.stills, 0u);
    app.updateAnimations(quitHoldSeconds);
    app.collectMotion(motion);
    EXPECT_FALSE(app.animating());
    EXPECT_EQ(motion.stills, 0u);
  }
  std::filesystem::remove(blocker);
}

TEST(FrameFacts, ARisingCardComesToRestExactlyAtItsPlace) {
  App app(true);
  const int id = app.run().hand[0];
  app.stage([id](Game& g) { g.toggle(id); });
  int frames = 0;
  while (app.animating() && frames < 600) {
    app.updateAnimations(1.0f / 60.0f);
    ++frames;
  }
  EXPECT_EQ(app.cardLifts()[static_cast<size_t>(id)], 20.0f);
  // About half a second of motion, not the seconds it takes floats to run out.
  EXPECT_LT(frames, 40);
  app.stage([id](Game& g) { g.toggle(id); });
  for (frames = 0; app.animating() && frames < 600; ++frames) app.updateAnimations(1.0f / 60.0f);
  EXPECT_EQ(app.cardLifts()[static_cast<size_t>(id)], 0.0f);
  EXPECT_LT(frames, 40);
}

TEST(FrameFacts, KeysDialogsAndActionsCountAsChanges) {
  App app(true);
  const struct {
    const char* what;
    void (*act)(App&);
    bool counts;
  } acts[] = {
      {"no key", [](App& a) { a.applyKeys(KeyPresses{}); }, false},
      {"a key",
       [](App& a) {
         KeyPresses keys;
         keys.sortSuit = true;
         a.applyKeys(keys);
       },
       true},
      {"a typed character",
       [](App& a) {
         KeyPresses keys;
         keys.text.typed = "x";
         a.applyKeys(keys);
       },
       true},
      {"a dialog opened", [](App& a) { a.openDialog(DialogKind::Deck); }, true},
      {"a dialog closed", [](App& a) { a.closeDialog(); }, true},
      {"an action",
       [](App& a) {
         a.act({ActionKind::Buy, 0});
       },
       true},
      {"a hand played", [](App& a) { a.act({ActionKind::Play}); }, true},
  };
  for (const auto& act : acts) {
    const uint64_t before = app.changeCount;
    act.act(app);
    EXPECT_EQ(app.changeCount != before, act.counts) << act.what;
  }
}
