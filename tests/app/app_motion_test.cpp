// The table's motion in the App: started by the actions, never holding
// input, finished at once by Space or Enter, paced by the settings, and the
// result of a hand kept back until its count reaches it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/frame.h"

using namespace lumora;

namespace {

// Runs the App's frames until the count and the table's motion are over.
void runOut(App& app) {
  for (int frame = 0; frame < 400 && (app.show.running || app.handMotion.running || app.bankRoll.running); ++frame)
    app.updateAnimations(0.02f);
}

// The areas the hand's flying cards ask to be drawn again in this frame.
std::vector<Rectangle> flightAreas(const App& app) {
  Motion motion;
  app.collectMotion(motion);
  std::vector<Rectangle> areas;
  for (int k = 0; k < handFlightSlots; ++k) {
    const MovingArea& slot = motion[static_cast<MovingThing>(static_cast<int>(MovingThing::HandFlight1) + k)];
    if (slot.look != 0) areas.push_back(slot.area);
  }
  return areas;
}

void selectFirst(App& app, int count) {
  app.stage([count](Game& g) { g.selected.assign(g.hand.begin(), g.hand.begin() + count); });
}

}  // namespace

TEST(AppMotion, ADiscardMovesTheCardsWithoutHoldingTheTable) {
  App app(true);
  selectFirst(app, 3);
  const int gone = app.run().selected[0];
  ASSERT_TRUE(app.act({ActionKind::Discard}));
  ASSERT_TRUE(app.handMotion.running);
  EXPECT_TRUE(app.animating());
  EXPECT_TRUE(app.tableTakesInput());
  // The discarded card is on its way off, a new one waits in the deck.
  app.updateAnimations(0.05f);
  ASSERT_TRUE(app.handPlaceOf(gone).has_value());
  EXPECT_TRUE(app.handPlaceOf(gone)->shown);
  EXPECT_FALSE(app.handPlaceOf(app.run().hand.back())->shown);
  EXPECT_FALSE(flightAreas(app).empty());
  // Space finishes it at once.
  KeyPresses space;
  space.activate = true;
  app.applyKeys(space);
  EXPECT_FALSE(app.handMotion.running);
  EXPECT_FALSE(app.handPlaceOf(gone).has_value());
}

TEST(AppMotion, CardsFlyingFarApartAreDrawnAgainEachWhereItIs) {
  // The first and the last card of the hand, discarded together: one box
  // around both would draw the whole row again every frame.
  App app(true);
  app.stage([](Game& g) { g.selected = {g.hand.front(), g.hand.back()}; });
  ASSERT_TRUE(app.act({ActionKind::Discard}));
  app.updateAnimations(0.05f);
  const std::vector<Rectangle> areas = flightAreas(app);
  ASSERT_GE(areas.size(), 2u);
  for (size_t i = 0; i < areas.size(); ++i)
    for (size_t j = i + 1; j < areas.size(); ++j) EXPECT_FALSE(CheckCollisionRecs(areas[i], areas[j]));
}

// Cards in the air float over the presented canvas, so the canvas keeps no
// part of them, unless something the frame draws later lies over them.
TEST(AppMotion, ThingsInTheAirFloatOnlyWhereNothingLiesOverThem) {
  App app(true);
  selectFirst(app, 3);
  ASSERT_TRUE(app.act({ActionKind::Discard}));
  app.updateAnimations(0.05f);
  const std::optional<Rectangle> reach = app.floatingReach();
  ASSERT_TRUE(reach.has_value());
  ASSERT_GT(app.messageTimer, 0.0f) << "the banner shows, clear of the cards";
  struct Case {
    const char* name;
    void (*arrange)(App&, KeptCanvas&, Rectangle reach);
    bool floats;
  };
  const Case cases[] = {
      {"nothing over them", [](App&, KeptCanvas&, Rectangle) {}, true},
      {"a tip elsewhere",
       [](App&, KeptCanvas& c, Rectangle) {
         c.tip = Rectangle{20, 20, 40, 20};
       },
       true},
      {"a tip over them", [](App&, KeptCanvas& c, Rectangle r) { c.tip = r; }, false},
      {"a dialog", [](App& a, KeptCanvas&, Rectangle) { a.openDialog(DialogKind::Settings); }, false},
      {"drawn into the canvas by choice", [](App&, KeptCanvas& c, Rectangle) { c.floatsAllowed = false; }, false},
      // Last: the confetti stays.
      {"confetti under the banner",
       [](App& a, KeptCanvas&, Rectangle) {
         a.burst(WHITE, Vector2{772, 95});
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeptCanvas canvas;
    c.arrange(app, canvas, *reach);
    EXPECT_EQ(motionFloats(app, canvas), c.floats);
    app.closeDialog();
  }
  // Floating, the cards on their way off change nothing in the canvas.
  app.floatingMotion = true;
  EXPECT_TRUE(flightAreas(app).empty());
}

TEST(AppMotion, ThePaceScalesItAndInstantRemovesIt) {
  struct Case {
    Pace pace;
    bool moves;
  };
  float normal = 0.0f;
  for (const Case c : {Case{Pace::Normal, true}, Case{Pace::Fast, true}, Case{Pace::Instant, false}}) {
    App app(true);
    app.settings.pace = c.pace;
    selectFirst(app, 2);
    ASSERT_TRUE(app.act({ActionKind::Discard}));
    EXPECT_EQ(app.handMotion.running, c.moves);
    if (c.pace == Pace::Normal) normal = app.handMotion.plan.end;
    if (c.pace == Pace::Fast) {
      EXPECT_FLOAT_EQ(app.handMotion.plan.end, normal / 2);
    }
    // Sorting slides; at instant pace it does not.
    runOut(app);
    ASSERT_TRUE(app.act({ActionKind::Sort, 1}));
    EXPECT_EQ(app.handMotion.running, c.moves);
  }
}

TEST(AppMotion, AClearedBlindShowsItsResultOnlyWhenTheCountReachesIt) {
  App app(true);
  app.stage([](Game& g) {
    g.cash = 9;
    g.roundScore = g.target() - 1;
  });
  // A sentence of an earlier action still in the banner.
  selectFirst(app, 1);
  ASSERT_TRUE(app.act({ActionKind::Discard}));
  runOut(app);
  const std::string earlier = app.bannerText();
  selectFirst(app, 2);
  ASSERT_TRUE(app.act({ActionKind::Play}));
  ASSERT_EQ(app.run().phase, RunPhase::Shop);
  ASSERT_TRUE(app.show.running);
  const int paid = app.run().cash;
  ASSERT_GT(paid, 9);
  // Through the count: the old bank, the old sentence, nothing new dealt.
  int lastBank = 9;
  while (app.show.running) {
    EXPECT_EQ(app.bankShown(), 9);
    EXPECT_EQ(app.bannerText(), earlier);
    app.updateAnimations(0.02f);
  }
  EXPECT_EQ(app.bannerText().rfind("Blind cleared.", 0), 0u) << app.bannerText();
  // Then the payout counts in, item by item, never past the run's cash.
  ASSERT_TRUE(app.bankRoll.running);
  EXPECT_GE(app.bankRoll.plan.items.size(), 2u);
  EXPECT_EQ(app.bankRoll.plan.items.front().label, "BLIND");
  while (app.bankRoll.running) {
    EXPECT_GE(app.bankShown(), lastBank);
    EXPECT_LE(app.bankShown(), paid);
    lastBank = app.bankShown();
    app.updateAnimations(0.02f);
  }
  EXPECT_EQ(app.bankShown(), paid);
}

TEST(AppMotion, AHandPlayedIsDealtAfterItsCountAndASkipEndsBoth) {
  App app(true);
  selectFirst(app, 2);
  const int kept = app.run().hand[4];
  ASSERT_TRUE(app.act({ActionKind::Play}));
  ASSERT_EQ(app.run().phase, RunPhase::Playing);
  ASSERT_TRUE(app.show.running);
  ASSERT_TRUE(app.handMotion.running);
  // The kept card waits at its place through the count; the new ones are not there yet.
  app.updateAnimations(0.1f);
  ASSERT_TRUE(app.handPlaceOf(kept).has_value());
  EXPECT_FLOAT_EQ(app.handPlaceOf(kept)->rect.x, handCardRect(8, 4, 0).x);
  EXPECT_FALSE(app.handPlaceOf(app.run().hand.back())->shown);
  EXPECT_TRUE(app.ui.handPoses[static_cast<size_t>(app.run().hand.back())].hidden);
  // Enter ends the count and what was to follow it.
  KeyPresses enter;
  enter.enter = true;
  app.applyKeys(enter);
  EXPECT_FALSE(app.show.running);
  EXPECT_FALSE(app.handMotion.running);
  EXPECT_FALSE(app.ui.handPoses[static_cast<size_t>(app.run().hand.back())].hidden);
}

TEST(AppMotion, ABossBlindComesOntoTheTableBeforeItsDeal) {
  App app(true);
  app.stage([](Game& g) {
    g.blind = 1;
    g.phase = RunPhase::Shop;
    g.roundScore = g.target();
    g.makeShop();
  });
  ASSERT_TRUE(app.act({ActionKind::Next}));
  ASSERT_EQ(app.run().blind, 2);
  EXPECT_GT(app.moments.introLength, 0.0f);
  // No card leaves the deck while the boss's emblem and rule come in.
  for (float t = 0.0f; t < bossIntroDealAt - 0.05f; t += 0.05f) {
    EXPECT_EQ(dealtBy(app.handMotion.plan, app.handMotion.clock), 0) << t;
    app.updateAnimations(0.05f);
  }
  EXPECT_TRUE(app.tableTakesInput());
  KeyPresses space;
  space.activate = true;
  app.applyKeys(space);
  EXPECT_EQ(app.moments.introLength, 0.0f);
  EXPECT_FALSE(app.handMotion.running);
}
