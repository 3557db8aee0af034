#include "app/preview_scenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/app.h"
#include "persistence/run_save.h"

using namespace lumora;

TEST(PreviewScenes, DialogScenesOpenTheirDialogOnly) {
  const struct {
    const char* scene;
    DialogKind dialog;
  } cases[] = {{"modes", DialogKind::RunSetup},
               {"rules", DialogKind::HandReference},
               {"contracts", DialogKind::Contract},
               {"deck", DialogKind::Deck},
               {"settings", DialogKind::Settings},
               {"stats", DialogKind::Statistics},
               {"collection", DialogKind::CollectionDialog},
               {"collection-story", DialogKind::CollectionDialog},
               {"achievements", DialogKind::AchievementsDialog}};
  for (const auto& c : cases) {
    App app(true);
    const std::vector<int> hand = app.run().hand;
    preparePreview(app, c.scene);
    EXPECT_EQ(app.dialog(), c.dialog) << c.scene;
    EXPECT_EQ(app.run().phase, RunPhase::Playing) << c.scene;
    EXPECT_EQ(app.run().hand, hand) << c.scene;
  }
}

TEST(PreviewScenes, LadderScenes) {
  // Four Classic tiers won: tier 4 open and chosen, the run set-up open.
  App ladder(true);
  preparePreview(ladder, "ladder");
  EXPECT_EQ(ladder.dialog(), DialogKind::RunSetup);
  EXPECT_EQ(unlockedTier(ladder.session().history(), RunMode::Classic), 4);
  EXPECT_EQ(ladder.setupTier, 4);
  // The top of the ladder, dealt on the table.
  App top(true);
  preparePreview(top, "tier8");
  EXPECT_EQ(top.dialog(), DialogKind::None);
  EXPECT_EQ(top.run().tier, maxTier);
  EXPECT_EQ(top.run().hands, baseHands - 1);
}

TEST(PreviewScenes, EndScenes) {
  App lost(true);
  preparePreview(lost, "lost");
  EXPECT_EQ(lost.run().phase, RunPhase::Lost);
  EXPECT_EQ(lost.run().ante, 3);
  EXPECT_EQ(lost.run().blind, 2);
  // The end screen's chart: every blind up to the boss that held, which alone fell short.
  ASSERT_EQ(lost.session().log().blinds.size(), 9u);
  for (const BlindScore& b : lost.session().log().blinds)
    EXPECT_EQ(b.score >= b.target, b.ante != 3 || b.blind != 2) << b.ante << " " << b.blind;

  App won(true);
  preparePreview(won, "won");
  EXPECT_EQ(won.run().phase, RunPhase::Won);
  EXPECT_EQ(won.run().ante, 8);
  EXPECT_EQ(won.run().blind, 2);
  EXPECT_EQ(won.dialog(), DialogKind::None);
  EXPECT_EQ(won.session().log().blinds.size(), 24u);
}

// The scenes that stage a run must stage one the player could have reached:
// it survives its own save, the shop offers no relic already owned (the
// offers are drawn after the relics are placed), the earnings a stocked shop
// shows add up as a clear pays them, and the run goes on from there.
TEST(PreviewScenes, StagedRunsAreRunsThePlayerCouldHaveReached) {
  // The draft scene stages only the draft: the shop behind it is not stocked.
  const struct {
    const char* scene;
    bool stocked;
  } cases[] = {{"shop", true}, {"draft", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    App app(true);
    preparePreview(app, c.scene);
    // A copy: the staged run is played on from here by the rules alone.
    Game game = app.run();
    ASSERT_EQ(game.phase, RunPhase::Shop);

    std::ostringstream saved;
    writeRunSave(saved, game);
    Game back(1);
    std::istringstream in(saved.str());
    ASSERT_TRUE(readRunSave(in, back));
    std::ostringstream again;
    writeRunSave(again, back);
    EXPECT_EQ(again.str(), saved.str());

    EXPECT_EQ(game.offers.empty(), !c.stocked);
    for (const Offer& offer : game.offers) {
      if (offer.kind != OfferKind::Relic) continue;
      EXPECT_EQ(std::count(game.ownedRelics.begin(), game.ownedRelics.end(), offer.value), 0) << offer.value;
    }
    if (c.stocked) {
      EXPECT_EQ(game.lastEarnings, game.contractReward + game.hands + game.blindReward + game.interest);
    }

    if (!game.draftResolved) {
      ASSERT_FALSE(game.draftChoices.empty());
      EXPECT_TRUE(game.takeDraft(0)) << game.message;
    }
    ASSERT_TRUE(game.next()) << game.message;
    EXPECT_EQ(game.phase, RunPhase::Playing);
    EXPECT_EQ(game.blind, 1);
  }
}

TEST(PreviewScenes, SelectedSceneRaisesTheFirstFiveCards) {
  App app(true);
  const std::vector<int> firstFive(app.run().hand.begin(), app.run().hand.begin() + 5);
  preparePreview(app, "selected");
  EXPECT_EQ(app.run().selected, firstFive);
  // Raised from the first frame: nothing eases, so the picture is settled.
  EXPECT_FALSE(app.animating());
  for (int id : firstFive) EXPECT_GT(app.cardLifts()[id], 0.0f) << id;

  // The same, in the four-colour deck, and nothing else changed.
  App fourColour(true);
  preparePreview(fourColour, "selected-four-colour");
  EXPECT_EQ(fourColour.run().selected, firstFive);
  EXPECT_EQ(fourColour.cardLifts(), app.cardLifts());
  PlayerSettings expected;
  expected.fourColourDeck = true;
  EXPECT_EQ(fourColour.settings, expected);
  EXPECT_TRUE(fourColour.ui.cardLook.fourColour);
  EXPECT_FALSE(app.ui.cardLook.fourColour);

  // A short hand selects only the cards it has.
  App shortHand(true);
  shortHand.stage([](Game& g) { g.hand.resize(3); });
  preparePreview(shortHand, "selected");
  EXPECT_EQ(shortHand.run().selected, shortHand.run().hand);
}

TEST(PreviewScenes, UnknownEmptyAndMiscasedNamesChangeNothing) {
  for (const char* scene : {"", "Shop", "SELECTED", " shop", "shop ", "nope", "won2"}) {
    App app(true);
    const Game before = app.run();
    preparePreview(app, scene);
    EXPECT_EQ(app.dialog(), DialogKind::None) << scene;
    EXPECT_EQ(app.run().phase, before.phase) << scene;
    EXPECT_EQ(app.run().ante, before.ante) << scene;
    EXPECT_EQ(app.run().cash, before.cash) << scene;
    EXPECT_EQ(app.run().selected, before.selected) << scene;
    EXPECT_EQ(app.run().ownedRelics, before.ownedRelics) << scene;
    EXPECT_EQ(app.run().mode, before.mode) << scene;
    EXPECT_EQ(app.cardLifts()[app.run().hand[0]], 0.0f) << scene;
  }
}

// The motion scenes stop their motion part way, for captures, with the
// table still taking input; every other scene stands still.
TEST(PreviewScenes, MotionScenesStopTheirMotionPartWay) {
  struct Case {
    const char* scene;
    bool hand, bank, relic, offers;
    RunPhase phase;
  };
  const Case cases[] = {
      {"discard", true, false, false, false, RunPhase::Playing},
      {"deal", true, false, false, false, RunPhase::Playing},
      {"payout", false, true, false, false, RunPhase::Shop},
      {"relic-bought", false, true, true, false, RunPhase::Shop},
      {"reroll", false, false, false, true, RunPhase::Shop},
      {"upgrade-shown", false, false, false, true, RunPhase::Shop},
      {"boss", true, false, false, false, RunPhase::Playing},
      {"draft", false, false, false, false, RunPhase::Shop},
      {"selected", false, false, false, false, RunPhase::Playing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    App app(true);
    preparePreview(app, c.scene);
    EXPECT_EQ(app.run().phase, c.phase);
    EXPECT_EQ(app.handMotion.running, c.hand);
    EXPECT_EQ(app.bankRoll.running, c.bank);
    EXPECT_EQ(app.relicMotion.running, c.relic);
    EXPECT_EQ(app.offerMotion.running, c.offers);
    // A motion that runs is held there; it still ends at a player's touch.
    EXPECT_TRUE(!app.handMotion.running || app.handMotion.held);
    EXPECT_TRUE(!app.relicMotion.running || app.relicMotion.held);
    EXPECT_TRUE(!app.offerMotion.running || app.offerMotion.held);
    app.finishMotion();
    EXPECT_FALSE(app.handMotion.running || app.bankRoll.running || app.relicMotion.running || app.offerMotion.running);
  }
}
