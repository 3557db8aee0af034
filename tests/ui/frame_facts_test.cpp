// When a frame may keep its canvas: the rule over a frame's facts, and what
// the App counts as still moving.
#include "app/frame_facts.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/frame.h"

using namespace lumora;

namespace {

// One row of the table. Only the drawing verdict is stored; the loop works out from it whether the
// frame has a reason of its own.
struct FactsCase {
  const char* what;
  FrameFacts facts;
  bool draws;
};

// Sets one fact through a pointer to member and leaves the rest at their defaults, which the first
// row shows to be quiet. Each later row thus proves that its fact alone forces a drawing.
FrameFacts with(bool FrameFacts::*fact) {
  FrameFacts facts;
  facts.*fact = true;
  return facts;
}

}  // namespace

TEST(FrameFacts, OnlyAQuietFrameAfterAQuietFrameKeepsItsCanvas) {
  const FactsCase cases[] = {
      {"nothing happened", FrameFacts{}, false},
      {"nothing kept yet", with(&FrameFacts::nothingKept), true},
      {"pointer moved", with(&FrameFacts::pointerMoved), true},
      {"clicked", with(&FrameFacts::clicked), true},
      {"button or wheel", with(&FrameFacts::mouseEvent), true},
      {"the App changed", with(&FrameFacts::appChanged), true},
      {"something moves", with(&FrameFacts::animating), true},
      {"the UTC date changed", with(&FrameFacts::dayChanged), true},
      {"settling after a frame with a reason", with(&FrameFacts::previousHadReason), true},
  };
  for (const FactsCase& c : cases) {
    EXPECT_EQ(canvasNeedsDrawing(c.facts), c.draws) << c.what;
    // The settling pass is no reason of its own: one settling frame, then quiet.
    const bool ownReason = c.draws && !c.facts.previousHadReason;
    // Take a click followed by stillness: the click's frame has a reason and draws, the next draws
    // only because previousHadReason is set, and the third keeps its canvas. If settling counted
    // as a reason, each frame would hand it on to the next and drawing would never stop.
    EXPECT_EQ(frameHasReason(c.facts), ownReason) << c.what;
  }
}

TEST(FrameFacts, APictureKeptFromAnotherUtcDayIsDrawnAgain) {
  App app(true);
  KeptCanvas canvas;
  // Pointer, change count and day are made to agree with the App, so the first check finds nothing
  // to draw and the day is all that varies after it.
  canvas.holdsPicture = true;
  canvas.pointer = app.ui.mouse;
  canvas.appChanges = app.changeCount;
  canvas.day = 20154;
  EXPECT_FALSE(canvasNeedsDrawing(frameFacts(app, canvas, false, 20154)));
  // Past midnight, the set-up screen's daily seed line names another date.
  EXPECT_TRUE(frameFacts(app, canvas, false, 20155).dayChanged);
  EXPECT_TRUE(canvasNeedsDrawing(frameFacts(app, canvas, false, 20155)));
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
      {"quit hold", [](App& a) { a.quitHold = 0.2f; }, 0.25f},
      {"play flash", [](App& a) { a.playFlash = 0.2f; }, 0.25f},
      {"banner", [](App& a) { a.messageTimer = 0.2f; }, 0.25f},
      {"confetti", [](App& a) { a.burst(WHITE); }, 1.5f},
      {"a card rising", [](App& a) { a.game.toggle(a.game.hand[0]); }, 0.25f},
  };
  // The movers share one App, so each must come to rest before the next starts, or animating()
  // could be true because of an earlier one. A 0.2 second timer ends within its single step of
  // 0.25.
  for (const auto& mover : movers) {
    mover.start(app);
    EXPECT_TRUE(app.animating()) << mover.what;
    app.updateAnimations(mover.lasts);
    EXPECT_FALSE(app.animating()) << mover.what;
  }
}

TEST(FrameFacts, ARisingCardComesToRestExactlyAtItsPlace) {
  App app(true);
  const int id = app.game.hand[0];
  app.game.toggle(id);
  int frames = 0;
  // The cap of 600 frames, ten seconds of motion, makes a card that never settles fail the test
  // instead of hanging it.
  while (app.animating() && frames < 600) {
    app.updateAnimations(1.0f / 60.0f);
    ++frames;
  }
  // Lifts are indexed by card id, not by place in the hand.
  EXPECT_EQ(app.cardLifts()[static_cast<size_t>(id)], 20.0f);
  // About half a second of motion, not the seconds it takes floats to run out.
  EXPECT_LT(frames, 40);
  app.game.toggle(id);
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
      {"a dialog opened", [](App& a) { a.openDialog(Deck); }, true},
      {"a dialog closed", [](App& a) { a.closeDialog(); }, true},
      {"an action",
       [](App& a) {
         a.act({ActionKind::Buy, 0});
       },
       true},
      {"a hand played", [](App& a) { a.act({ActionKind::Play}); }, true},
  };
  // The rows run in order on one App: the dialog closed is the Deck opened just before. The count
  // is read anew for each act, and how far it moves is left open.
  for (const auto& act : acts) {
    const uint64_t before = app.changeCount;
    act.act(app);
    EXPECT_EQ(app.changeCount != before, act.counts) << act.what;
  }
}
