// Whole runs played only through the Game operations: one won and continued
// into endless play, one lost; plus the mode and starter set-up of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "core/blinds.h"
#include "core/game.h"
#include "core/modes.h"
#include "core/story.h"
#include "persistence/run_save.h"

using namespace lumora;

namespace {

void expectConsistent(const Game& g) {
  EXPECT_GE(g.cash, 0);
  EXPECT_LE(g.cash, cashCap);
  EXPECT_GE(g.hands, 0);
  EXPECT_LE(g.hands, 6);
  EXPECT_GE(g.discards, 0);
  EXPECT_LE(g.discards, 5);
  EXPECT_LE(g.extraHands, 2);
  EXPECT_LE(g.extraDiscards, 2);
  EXPECT_EQ(g.blindsReached, 3 * (g.ante - 1) + g.blind + 1);
  EXPECT_LE(g.ownedRelics.size(), 5u);
  EXPECT_EQ(std::set<int>(g.ownedRelics.begin(), g.ownedRelics.end()).size(), g.ownedRelics.size());
  EXPECT_LE(g.hand.size(), 8u);
  EXPECT_LE(g.offers.size(), 5u);
  EXPECT_LE(g.hand.size() + g.drawPile.size(), 52u);
  for (int level : g.handLevels) EXPECT_LE(level, levelCap);
}

// Plays the blind out five cards at a time, choosing a contract first.
void playBlind(Game& g) {
  if (g.canChooseContract()) {
    EXPECT_TRUE(g.chooseContract(g.blindsReached % 6));
  }
  for (int guard = 0; g.phase == RunPhase::Playing && guard < 10; ++guard) {
    const int count = std::min<int>(5, static_cast<int>(g.hand.size()));
    for (int i = 0; i < count; ++i) ASSERT_TRUE(g.toggle(g.hand[i]));
    ASSERT_TRUE(g.play()) << g.message;
    expectConsistent(g);
  }
}

// Answers the story, resolves the draft and buys what it can.
void visitShop(Game& g) {
  if (g.clubStoryPending()) {
    ASSERT_TRUE(g.chooseClubStory(g.ante % 2));
    EXPECT_FALSE(g.clubStoryPending());
  }
  if (!g.draftResolved) {
    if (g.ownedRelics.size() < 5) {
      ASSERT_TRUE(g.takeDraft(0)) << g.message;
    } else {
      ASSERT_TRUE(g.passDraft());
    }
  }
  if (g.ownedRelics.size() == 5 && g.blindsReached % 4 == 0) {
    ASSERT_TRUE(g.sell(0));
  }
  for (int i = 0; i < static_cast<int>(g.offers.size()); ++i) g.buy(i);
  if (g.cash >= g.rerolls + 3) {
    ASSERT_TRUE(g.reroll());
  }
  expectConsistent(g);
}

struct Outcome {
  int cash;
  int64_t runScore;
  std::vector<int> relics;
  std::array<int, 8> story;
  std::vector<int> hand;
  Rng rng;
};

// A Relic draft run with every hand level maxed: each blind falls to its first
// hand, so the run reaches the win and then plays on to ante 10.
Outcome playToAnteTen(uint32_t seed) {
  Game g(seed);
  g.newRun(seed, RunMode::RelicDraft, Starter::Performer);
  g.handLevels.fill(levelCap);
  Outcome out{};
  for (int blinds = 0; blinds < 40 && g.phase != RunPhase::Won; ++blinds) {
    playBlind(g);
    if (g.phase == RunPhase::Won) break;
    EXPECT_EQ(g.phase, RunPhase::Shop);
    visitShop(g);
    EXPECT_TRUE(g.next()) << g.message;
  }
  EXPECT_EQ(g.phase, RunPhase::Won);
  EXPECT_EQ(g.ante, 8);
  EXPECT_EQ(g.blind, 2);
  EXPECT_EQ(g.blindsReached, 24);
  EXPECT_FALSE(g.endless);
  // Even antes took the first reply, odd antes the second: four of each.
  EXPECT_EQ(g.storyChoices, (std::array<int, 8>{2, 1, 2, 1, 2, 1, 2, 1}));
  EXPECT_STREQ(g.clubEnding().c_str(), openDoorEnding);

  // Continue: the winning clear's shop and draft wait behind next().
  EXPECT_TRUE(g.next());
  EXPECT_EQ(g.phase, RunPhase::Shop);
  EXPECT_TRUE(g.endless);
  EXPECT_FALSE(g.clubStoryPending());  // chapter 8 was answered
  EXPECT_FALSE(g.next());
  visitShop(g);
  EXPECT_TRUE(g.next());
  EXPECT_EQ(g.ante, 9);
  for (int blinds = 0; blinds < 6 && g.ante < 10; ++blinds) {
    playBlind(g);
    EXPECT_EQ(g.phase, RunPhase::Shop);  // never Won again
    EXPECT_FALSE(g.clubStoryPending());
    visitShop(g);
    EXPECT_TRUE(g.next());
  }
  EXPECT_EQ(g.ante, 10);
  EXPECT_EQ(g.blind, 0);
  EXPECT_EQ(g.phase, RunPhase::Playing);
  EXPECT_GT(g.runScore, 0);
  return Outcome{g.cash, g.runScore, g.ownedRelics, g.storyChoices, g.hand, g.rng};
}

}  // namespace

TEST(WholeRun, WonThenEndlessAndReproducible) {
  const Outcome first = playToAnteTen(2024);
  if (HasFailure()) return;
  const Outcome again = playToAnteTen(2024);
  EXPECT_EQ(again.cash, first.cash);
  EXPECT_EQ(again.runScore, first.runScore);
  EXPECT_EQ(again.relics, first.relics);
  EXPECT_EQ(again.story, first.story);
  EXPECT_EQ(again.hand, first.hand);
  EXPECT_EQ(again.rng, first.rng);
}

TEST(WholeRun, LostOnTheFirstBlind) {
  // Single low cards cannot reach 300 in four hands.
  Game g(77);
  int played = 0;
  while (g.phase == RunPhase::Playing && played < 10) {
    ASSERT_TRUE(g.toggle(g.hand.back()));
    ASSERT_TRUE(g.play());
    ++played;
    expectConsistent(g);
  }
  EXPECT_EQ(played, 4);
  EXPECT_EQ(g.phase, RunPhase::Lost);
  EXPECT_EQ(g.message, "The house holds. Your next run is waiting.");
  EXPECT_LT(g.roundScore, 300);
  EXPECT_FALSE(g.next());
  EXPECT_FALSE(g.toggle(g.hand[0]));
  EXPECT_FALSE(g.buy(0));
  EXPECT_EQ(g.clubEnding(), waitingEnding);

  g.newRun(78, RunMode::Classic, Starter::Balanced);
  EXPECT_EQ(g.phase, RunPhase::Playing);
  EXPECT_EQ(g.hands, 4);
}

// The names a run shows are those of the mode and starter it was started
// with, whatever is asked of newRun: an out-of-range starter is clamped, and
// a run read back from its save keeps its own mode and starter.
TEST(Modes, NamesFollowTheRunThroughItsSave) {
  const struct {
    RunMode mode;
    Starter starterAsked;
    Starter starterKept;
  } cases[] = {
      {RunMode::Classic, Starter::Balanced, Starter::Balanced},
      {RunMode::DailySeed, Starter::Planner, Starter::Planner},
      {RunMode::RelicDraft, Starter::Performer, Starter::Performer},
      {RunMode::EchoTable, Starter::Balanced, Starter::Balanced},
      {RunMode::Classic, static_cast<Starter>(7), Starter::Performer},
      {RunMode::DailySeed, static_cast<Starter>(-3), Starter::Balanced},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(numberOf(c.mode)) + "/" + std::to_string(numberOf(c.starterAsked)));
    Game g(1);
    g.newRun(5, c.mode, c.starterAsked);
    std::ostringstream text;
    writeRunSave(text, g);
    Game resumed(2);
    std::istringstream in(text.str());
    ASSERT_TRUE(readRunSave(in, resumed));
    for (const Game* run : {&g, &resumed}) {
      EXPECT_EQ(run->starter, c.starterKept);
      EXPECT_EQ(run->modeName(), modeNames[indexOf(c.mode)]);
      EXPECT_EQ(run->starterName(), starterNames[indexOf(c.starterKept)]);
    }
  }
}

TEST(Modes, SeedChoice) {
  EXPECT_EQ(chooseRunSeed(RunMode::DailySeed, false, 5, 900), 900u);
  EXPECT_EQ(chooseRunSeed(RunMode::DailySeed, true, 5, 900), 900u);
  for (RunMode m : {RunMode::Classic, RunMode::RelicDraft, RunMode::EchoTable}) {
    EXPECT_EQ(chooseRunSeed(m, false, 5, 900), 5u);
    EXPECT_EQ(chooseRunSeed(m, true, 5, 900), 32491u);
  }
}

TEST(Modes, EchoTableSetUp) {
  Game g(1);
  g.newRun(1, RunMode::EchoTable, Starter::Balanced);
  applyEchoSetup(g, true, 1.6, 4);  // an empty library ignores the values
  EXPECT_DOUBLE_EQ(g.echoMultiplier, 1.1);
  EXPECT_EQ(g.echoFavored, -1);
  EXPECT_EQ(g.message, "Echo table. Target +10%.");
  EXPECT_EQ(g.target(), 330);

  struct Case {
    double strength;
    int favored;
    double multiplier;
    int expectedFavored;
    const char* message;
  };
  for (const Case& c :
       {Case{1.05, 1, 1.05, 1, "Echo table. Target +5%."}, Case{1.8, 9, 1.8, 9, "Echo table. Target +80%."},
        Case{1.234, -1, 1.234, -1, "Echo table. Target +23%."}, Case{1.235, 12, 1.235, -1, "Echo table. Target +24%."},
        Case{7.0, 3, 1.8, 3, "Echo table. Target +80%."}, Case{std::nan(""), 3, 1.0, 3, "Echo table. Target +0%."}}) {
    g.newRun(1, RunMode::EchoTable, Starter::Balanced);
    applyEchoSetup(g, false, c.strength, c.favored);
    EXPECT_DOUBLE_EQ(g.echoMultiplier, c.multiplier) << c.strength;
    EXPECT_EQ(g.echoFavored, c.expectedFavored) << c.strength;
    EXPECT_EQ(g.message, c.message) << c.strength;
  }

  g.newRun(1, RunMode::Classic, Starter::Balanced);
  applyEchoSetup(g, true, 0, -1);
  EXPECT_EQ(g.echoMultiplier, 1.0);
  EXPECT_EQ(g.message, "Chrome Smile joins the table.");
}
