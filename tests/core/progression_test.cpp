// Blinds, antes and the play/next cycle: targets, payouts, bosses and the
// phase transitions of a run.
#include <gtest/gtest.h>

#include <sstream>

#include "core/blinds.h"
#include "core/game.h"
#include "core/relics.h"
#include "persistence/run_save.h"
#include "play_helpers.h"

using namespace lumora;

using namespace lumora::testing;

namespace {

// Jumps straight to a blind. blindsReached counts from 1 with three blinds an ante, so ante 8's
// boss is 3 * 7 + 2 + 1 = 24. startBlind() comes last because the discards and the message depend
// on the position.
void goTo(Game& g, int ante, int blind) {
  g.ante = ante;
  g.blind = blind;
  g.blindsReached = 3 * (ante - 1) + blind + 1;
  g.startBlind();
}

}  // namespace

TEST(Targets, FirstTenAntes) {
  // Rows are antes; columns are Small Blind, Big Blind and boss. A boss asks about 2.4 times the
  // Small Blind (720 against 300), except The Needle in antes 5 and 10, at about 3.07 times (5,319
  // against 1,732).
  const int64_t expected[10][3] = {{300, 475, 720},      {465, 736, 1116},     {721, 1141, 1730},  {1117, 1769, 2681},
                                   {1732, 2742, 5319},   {2684, 4250, 6442},   {4160, 6587, 9984}, {6448, 10210, 15476},
                                   {9995, 15825, 23988}, {15492, 24529, 47591}};
  Game g(1);
  for (int ante = 1; ante <= 10; ++ante) {
    for (int blind = 0; blind < 3; ++blind) {
      g.ante = ante;
      g.blind = blind;
      EXPECT_EQ(g.target(), expected[ante - 1][blind]) << "ante " << ante << " blind " << blind;
    }
  }
}

TEST(Targets, EchoMultiplierAndCap) {
  Game g(1);
  g.echoMultiplier = 1.1;
  g.blind = 0;
  EXPECT_EQ(g.target(), 330);
  g.ante = 2;
  g.blind = 2;
  // 1,116 * 1.1 is 1,227.6, so the fraction is rounded and not dropped.
  EXPECT_EQ(g.target(), 1228);

  // The cap is first reached by ante 65's boss (The Needle) and then holds.
  g.echoMultiplier = 1.0;
  // blind is still 2 from above, so this is ante 64's boss.
  g.ante = 64;
  EXPECT_LT(g.target(), 900'000'000'000'000);
  g.ante = 65;
  g.blind = 1;
  EXPECT_LT(g.target(), 900'000'000'000'000);
  g.blind = 2;
  EXPECT_EQ(g.target(), 900'000'000'000'000);
  // Targets grow about 1.55 times per ante, so without the cap this one would be far too large for
  // int64_t.
  g.ante = 10000;
  EXPECT_EQ(g.target(), 900'000'000'000'000);
}

TEST(NewRun, StartersOpenTheRun) {
  Game g(7);
  EXPECT_EQ(g.phase, RunPhase::Playing);
  EXPECT_EQ(g.cash, 6);
  EXPECT_EQ(g.ownedRelics, std::vector<int>{ChromeSmile});
  EXPECT_EQ(g.hands, 4);
  EXPECT_EQ(g.discards, 3);
  EXPECT_EQ(g.target(), 300);
  EXPECT_EQ(g.message, "Chrome Smile joins the table.");
  EXPECT_EQ(g.hand.size(), 8u);
  EXPECT_EQ(g.drawPile.size(), 44u);

  g.newRun(7, RunMode::Classic, Starter::Planner);
  EXPECT_EQ(g.cash, 4);
  EXPECT_EQ(g.extraDiscards, 1);
  EXPECT_EQ(g.discards, 4);

  g.newRun(7, RunMode::Classic, static_cast<Starter>(9));  // out of range clamps to Performer
  EXPECT_EQ(g.starter, Starter::Performer);
  EXPECT_EQ(g.cash, 6);
}

TEST(NewRun, ClearsTheEarlierRun) {
  Game g(7);
  g.ante = 6;
  g.cash = 99;
  g.endless = true;
  g.handLevels[3] = 9;
  g.cards[0].foil = true;
  g.cards[5].rank = 14;
  g.ownedRelics = {3, 4, 5};
  g.storyChoices[0] = 2;
  g.echoMultiplier = 1.5;
  g.echoFavored = 4;
  g.categoryPlays[2] = 5;
  g.buildRecorded = true;
  g.rerolls = 4;
  g.lastEarnings = 17;
  g.interest = 5;
  g.blindReward = 9;
  g.newRun(8, RunMode::DailySeed, Starter::Balanced);

  // Nothing of the earlier run reaches the new run's save text.
  Game fresh(1);
  // This object was built from seed 1 and g was filled with leftovers, so equal save texts mean
  // that newRun's arguments alone decide what is saved.
  fresh.newRun(8, RunMode::DailySeed, Starter::Balanced);
  std::ostringstream reused, clean;
  writeRunSave(reused, g);
  writeRunSave(clean, fresh);
  EXPECT_EQ(reused.str(), clean.str());

  EXPECT_EQ(g.ante, 1);
  EXPECT_EQ(g.blindsReached, 1);
  EXPECT_EQ(g.cash, 6);
  EXPECT_FALSE(g.endless);
  EXPECT_EQ(g.handLevels[3], 1);
  EXPECT_FALSE(g.cards[0].foil);
  EXPECT_EQ(g.cards[5].rank, 3);
  EXPECT_EQ(g.ownedRelics, std::vector<int>{ChromeSmile});
  EXPECT_EQ(g.storyChoices[0], 0);
  EXPECT_EQ(g.echoMultiplier, 1.0);
  EXPECT_EQ(g.echoFavored, -1);
  EXPECT_EQ(g.categoryPlays[2], 0);
  EXPECT_FALSE(g.buildRecorded);
  EXPECT_EQ(g.mode, RunMode::DailySeed);
  EXPECT_EQ(g.seed, 8u);
}

TEST(Blinds, NamesBossesAndMessages) {
  Game g(3);
  goTo(g, 4, 0);
  // next() refuses while a blind is being played, so the phase is set by hand before moving from
  // the Small to the Big Blind.
  g.phase = RunPhase::Shop;
  ASSERT_TRUE(g.next());
  EXPECT_EQ(g.blind, 1);
  EXPECT_EQ(g.message, "Big Blind. Target: 1,769.");

  struct Case {
    int ante;
    const char* name;
    int discards;
  };
  // Five bosses rotate by (ante - 1) % bossCount, so ante 6 is back at The Tax. Among these only
  // Dry Well changes the discards, from three to none.
  for (const Case& c : {Case{1, "The Tax", 3}, Case{2, "Velvet Lock", 3}, Case{3, "Redout", 3}, Case{4, "Dry Well", 0},
                        Case{5, "The Needle", 3}, Case{6, "The Tax", 3}}) {
    goTo(g, c.ante, 2);
    EXPECT_EQ(g.blindName(), c.name);
    EXPECT_EQ(g.boss(), static_cast<Boss>((c.ante - 1) % bossCount));
    EXPECT_EQ(g.discards, c.discards) << c.name;
  }
  goTo(g, 5, 2);
  EXPECT_EQ(g.message, "The Needle. Target: 5,319.");
  goTo(g, 5, 1);
  EXPECT_FALSE(g.boss().has_value());
  EXPECT_EQ(g.blindName(), "Big Blind");
}

TEST(Play, RefusalsChangeNothing) {
  Game g(11);
  EXPECT_FALSE(g.play());  // nothing selected
  EXPECT_EQ(g.message, "Chrome Smile joins the table.");

  goTo(g, 2, 2);  // Velvet Lock
  selectFirst(g, 4);
  const int cash = g.cash;
  EXPECT_FALSE(g.play());
  EXPECT_EQ(g.message, "Velvet Lock demands exactly five cards.");
  EXPECT_EQ(g.hands, 4);
  EXPECT_EQ(g.selected.size(), 4u);
  EXPECT_FALSE(g.actedThisBlind);
  EXPECT_EQ(g.cash, cash);

  g.phase = RunPhase::Shop;
  g.message = "";
  selectFirst(g, 1);
  EXPECT_FALSE(g.play());
  EXPECT_EQ(g.message, "");
}

TEST(Play, TheTaxTakesTwoDollarsOnceAndNeverBelowZero) {
  Game g(5);
  goTo(g, 6, 2);
  // Only $1 is there to take, so the $2 tax stops at zero and still counts as paid.
  g.cash = 1;
  selectFirst(g, 1);
  ASSERT_TRUE(g.play());
  EXPECT_EQ(g.cash, 0);
  EXPECT_TRUE(g.taxPaid);
  // One card is far from this boss's target of 6,442, so the blind goes on and no payout can hide
  // a second tax.
  g.cash = 5;
  selectFirst(g, 1);
  ASSERT_TRUE(g.play());
  EXPECT_EQ(g.cash, 5);
}

TEST(Play, ClearPaysHandsRewardAndInterest) {
  Game g(5);
  g.cash = 10;
  ASSERT_TRUE(clearWith(g, 1));
  EXPECT_EQ(g.phase, RunPhase::Shop);
  EXPECT_EQ(g.blindReward, 4);
  // Interest is $1 for each full $5 held before the payout, so $10 gives 2. The reward of 4 and
  // three unused hands at $1 each make it 9.
  EXPECT_EQ(g.interest, 2);
  EXPECT_EQ(g.lastEarnings, 9);
  EXPECT_EQ(g.cash, 19);
  EXPECT_EQ(g.message, "Blind cleared. +$9 earned.");
  EXPECT_EQ(g.rerolls, 0);
  EXPECT_FALSE(g.offers.empty());
  EXPECT_TRUE(g.draftResolved);
}

TEST(Play, InterestAndRewardTable) {
  struct Case {
    int ante, blind, cash;
    bool deepPockets;
    int reward, interest;
  };
  // Interest is cash / 5 rounded down, at most 5: $24 gives 4, while $25, $30 and $1,000 all give
  // 5. Deep Pockets adds 3 to the reward, as in 12 to 15 and 4 to 7. The boss reward is 9 in ante
  // 3 and 12 in ante 5.
  for (const Case& c : {Case{1, 0, 24, false, 4, 4}, Case{1, 0, 25, false, 4, 5}, Case{1, 1, 30, false, 6, 5},
                        Case{1, 1, 4, false, 6, 0}, Case{3, 2, 0, false, 9, 0}, Case{5, 2, 1000, false, 12, 5},
                        Case{5, 2, 5, true, 15, 1}, Case{1, 0, 0, true, 7, 0}}) {
    Game g(21);
    goTo(g, c.ante, c.blind);
    g.cash = c.cash;
    if (c.deepPockets) g.ownedRelics.push_back(DeepPockets);
    ASSERT_TRUE(clearWith(g, 5));
    EXPECT_EQ(g.blindReward, c.reward) << c.ante << "/" << c.blind << " $" << c.cash;
    EXPECT_EQ(g.interest, c.interest) << c.ante << "/" << c.blind << " $" << c.cash;
    EXPECT_EQ(g.lastEarnings, c.reward + c.interest + g.hands);
  }
}

TEST(Play, TheTaxIsChargedBeforeInterest) {
  Game g(5);
  goTo(g, 1, 2);
  g.cash = 10;
  ASSERT_TRUE(clearWith(g, 1));
  // Charging the tax after interest would give 2 for the full $10.
  EXPECT_EQ(g.interest, 1);  // $8 after the tax
  EXPECT_EQ(g.cash, 8 + 3 + 9 + 1);
}

TEST(Play, LastHandClearIsNotALoss) {
  Game g(5);
  g.hands = 1;
  ASSERT_TRUE(clearWith(g, 2));
  EXPECT_EQ(g.phase, RunPhase::Shop);
  // No hands are left to pay for, the Small Blind gives 4 and the starting $6 earns 1. The target
  // has to be checked before the hand count, or this play would lose.
  EXPECT_EQ(g.lastEarnings, 0 + 4 + 1);
}

TEST(Play, OutOfHandsOrCardsLoses) {
  Game g(5);
  g.hands = 1;
  selectFirst(g, 1);
  ASSERT_TRUE(g.play());
  EXPECT_EQ(g.phase, RunPhase::Lost);
  EXPECT_EQ(g.message, "The house holds. Your next run is waiting.");
  EXPECT_FALSE(g.next());

  // An exhausted pile loses as soon as the hand is empty, hands or not.
  Game h(5);
  // With nothing to draw, eight cards shrink to three and then to none while two of the four hands
  // are left.
  h.drawPile.clear();
  selectFirst(h, 5);
  ASSERT_TRUE(h.play());
  EXPECT_EQ(h.phase, RunPhase::Playing);
  selectFirst(h, 3);
  ASSERT_TRUE(h.play());
  EXPECT_TRUE(h.hand.empty());
  EXPECT_EQ(h.hands, 2);
  EXPECT_EQ(h.phase, RunPhase::Lost);
}

TEST(Play, VelvetLockWithFewerThanFiveCardsLeftLoses) {
  // Ante 7's boss is Velvet Lock; once the pile is spent, a hand below five
  // cards can never be played, by a play or by a discard.
  auto velvetLock = [] {
    Game g(5);
    g.ante = 7;
    g.blind = 2;
    g.startBlind();
    // Emptied after startBlind(), which deals the hand and sets up the pile.
    g.drawPile.clear();
    return g;
  };
  Game byPlay = velvetLock();
  selectFirst(byPlay, 5);
  ASSERT_TRUE(byPlay.play());
  EXPECT_EQ(byPlay.hand.size(), 3u);
  EXPECT_GT(byPlay.hands, 0);
  EXPECT_EQ(byPlay.phase, RunPhase::Lost);

  // Discarding three of eight leaves exactly five. One more leaves four, and discard() itself has
  // to declare the loss, because no legal play could follow to do it.
  Game byDiscard = velvetLock();
  selectFirst(byDiscard, 3);
  ASSERT_TRUE(byDiscard.discard());
  EXPECT_EQ(byDiscard.phase, RunPhase::Playing);  // five cards left: still playable
  selectFirst(byDiscard, 1);
  ASSERT_TRUE(byDiscard.discard());
  EXPECT_EQ(byDiscard.phase, RunPhase::Lost);
  EXPECT_EQ(byDiscard.message, "The house holds. Your next run is waiting.");
}

TEST(Play, WinningAnteEightThenEndless) {
  Game g(9);
  goTo(g, 8, 2);
  ASSERT_TRUE(clearWith(g, 5));
  EXPECT_EQ(g.phase, RunPhase::Won);
  EXPECT_FALSE(g.offers.empty());
  g.buildRecorded = true;
  ASSERT_TRUE(g.next());
  EXPECT_EQ(g.phase, RunPhase::Shop);
  EXPECT_TRUE(g.endless);
  EXPECT_FALSE(g.buildRecorded);
  EXPECT_EQ(g.ante, 8);
  ASSERT_TRUE(g.next());
  EXPECT_EQ(g.ante, 9);
  EXPECT_EQ(g.blind, 0);
  EXPECT_EQ(g.blindsReached, 25);

  // Ante 13 has the same boss as ante 8, since 12 % 5 and 7 % 5 are both 2, but in an endless run
  // the clear leads to the shop and not to a second win.
  goTo(g, 13, 2);
  ASSERT_TRUE(clearWith(g, 5));
  EXPECT_EQ(g.phase, RunPhase::Shop);
}

TEST(Play, NextAdvancesBlindsAndAntes) {
  Game g(9);
  EXPECT_FALSE(g.next());  // still playing
  for (int step = 1; step <= 7; ++step) {
    // Five cards also satisfy Velvet Lock, the boss cleared at step 6.
    ASSERT_TRUE(clearWith(g, 5));
    ASSERT_TRUE(g.next());
    EXPECT_EQ(g.blindsReached, step + 1);
    EXPECT_EQ(g.blindsReached, 3 * (g.ante - 1) + g.blind + 1);
    EXPECT_EQ(g.phase, RunPhase::Playing);
    EXPECT_TRUE(g.offers.empty());
    EXPECT_EQ(g.roundScore, 0);
  }
  EXPECT_EQ(g.ante, 3);
  EXPECT_EQ(g.blind, 1);
}

TEST(Play, RelicDraftHoldsTheShopUntilResolved) {
  Game g(9);
  g.newRun(9, RunMode::RelicDraft, Starter::Balanced);
  ASSERT_TRUE(clearWith(g, 5));
  EXPECT_FALSE(g.draftResolved);
  EXPECT_FALSE(g.next());
  EXPECT_EQ(g.message, "Choose a free relic draft or pass first.");
  EXPECT_EQ(g.blind, 0);
  ASSERT_TRUE(g.passDraft());
  EXPECT_TRUE(g.next());
  EXPECT_EQ(g.blind, 1);
}

// Needs real hand scores: a non-empty hand scores at least 1.
TEST(Play, RunScoreStopsAtItsCap) {
  Game g(9);
  // One below the cap, so a score of 1 already reaches it. Only the run's total is cut off; the
  // best hand and the blind's score keep the full value.
  g.runScore = runScoreCap - 1;
  selectFirst(g, 5);
  ASSERT_TRUE(g.play());
  EXPECT_GE(g.lastScore.total, 1);
  EXPECT_EQ(g.runScore, runScoreCap);
  EXPECT_EQ(g.bestHand, g.lastScore.total);
  EXPECT_EQ(g.roundScore, g.lastScore.total);
  EXPECT_EQ(g.categoryPlays[g.lastScore.category], 1);
  EXPECT_EQ(g.lastCategory, g.lastScore.category);
}

// Needs real hand scores: alternating High Card and Pair builds the streak.
TEST(Play, VarietyStreakAndCategoryCounters) {
  Game g(12);
  // Only fives and sixes, so pairs are plentiful. startBlind() must follow to deal from this deck
  // and to give 4 + 2 hands, one for each entry of expectedStreak.
  for (int id = 0; id < 52; ++id) g.cards[id] = Card{id % 2 == 0 ? 5 : 6, id % 4, false, false};
  g.extraHands = 2;
  g.startBlind();
  auto playPair = [&] {
    for (size_t i = 1; i < g.hand.size(); ++i)
      if (g.cards[g.hand[i]].rank == g.cards[g.hand[0]].rank) {
        g.toggle(g.hand[0]);
        g.toggle(g.hand[i]);
        break;
      }
    ASSERT_TRUE(g.play());
  };
  auto playSingle = [&] {
    g.toggle(g.hand[0]);
    ASSERT_TRUE(g.play());
  };
  // The first hand has nothing to differ from, each change of category adds 1 up to 3, and a
  // repeat resets to 0. The fifth hand shows the limit, and the sixth repeats High Card.
  const int expectedStreak[6] = {0, 1, 2, 3, 3, 0};
  for (int i = 0; i < 6; ++i) {
    if (i % 2 == 0 || i == 5)
      playSingle();
    else
      playPair();
    EXPECT_EQ(g.varietyStreak, expectedStreak[i]) << "hand " << i;
  }
  EXPECT_EQ(g.lastCategory, 0);
  // Bit 0 is High Card and bit 1 is Pair. Singles were played as hands 0, 2, 4 and 5, pairs as 1
  // and 3.
  EXPECT_EQ(g.categoriesThisBlind, 0b11);
  EXPECT_EQ(g.categoryPlays[0], 4);
  EXPECT_EQ(g.categoryPlays[1], 2);
  EXPECT_EQ(g.phase, RunPhase::Lost);

  // The next blind starts the counters again; the run's plays stay.
  Game h = g;
  // The copied run is lost and next() would refuse it, so the phase is moved to the shop first.
  h.phase = RunPhase::Shop;
  ASSERT_TRUE(h.next());
  EXPECT_EQ(h.lastCategory, -1);
  EXPECT_EQ(h.varietyStreak, 0);
  EXPECT_EQ(h.categoriesThisBlind, 0);
  EXPECT_EQ(h.categoryPlays[0], 4);
}
