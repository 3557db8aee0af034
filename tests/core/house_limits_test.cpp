// The difficulty ladder: each house limit turns on at its own tier and stays
// on above it, tier 0 keeps the house's rules, and a tiered run keeps its
// tier through the save, the history and a replay's header.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "core/blinds.h"
#include "core/game.h"
#include "core/run_start.h"
#include "core/shop.h"
#include "persistence/replay_file.h"
#include "persistence/run_history.h"
#include "persistence/run_save.h"

using namespace lumora;

namespace {

Game runAt(int tier, RunMode mode = RunMode::Classic) {
  return startRun(plainStart(32491, mode, Starter::Balanced, tier));
}

// The first blind cleared with its first hand: the target is met in advance.
Game clearedFirstBlind(int tier) {
  Game g = runAt(tier);
  g.roundScore = g.target();
  g.toggle(g.hand[0]);
  EXPECT_TRUE(g.play());
  EXPECT_EQ(g.phase, RunPhase::Shop);
  return g;
}

std::string saveOf(const Game& g) {
  std::ostringstream out;
  writeRunSave(out, g);
  return out.str();
}

}  // namespace

Game atAnte(int tier, int ante, int blind) {
  Game g = runAt(tier);
  g.ante = ante;
  g.blind = blind;
  return g;
}

// Every limit's figure just below the tier that adds it, at it, and at the
// top of the ladder, where every limit holds at once.
TEST(HouseLimits, EachLimitStartsAtItsTierAndStays) {
  struct Case {
    HouseLimit limit;
    const char* what;
    std::function<int64_t(int tier)> figure;
    int64_t below, at, top;
  } cases[] = {
      // $4 reward, $1 interest on $6, $1 for each of three hands left.
      {HouseLimit::NoTips, "first clear's pay", [](int t) { return clearedFirstBlind(t).lastEarnings; }, 8, 5, 4},
      {HouseLimit::TightRow, "relic slots", [](int t) { return relicSlotsAt(t); }, 5, 4, 4},
      {HouseLimit::HighStakes, "Small Blind target", [](int t) { return atAnte(t, 1, 0).target(); }, 300, 330, 330},
      {HouseLimit::IronBoss, "first boss target", [](int t) { return atAnte(t, 1, 2).target(); }, 792, 911, 911},
      {HouseLimit::LeanPurse, "Big Blind reward", [](int t) { return blindRewardAt(blindRewards[1], t); }, 6, 5, 5},
      {HouseLimit::ShortHand, "hands a blind", [](int t) { return runAt(t).hands; }, 4, 3, 3},
      {HouseLimit::DearShop, "Extra Hand's price", [](int t) { return shopPrice(extraPrice, t); }, 10, 13, 13},
      {HouseLimit::SteepClimb, "second Small Blind target", [](int t) { return atAnte(t, 2, 0).target(); }, 512, 548,
       548},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int tier = static_cast<int>(c.limit);
    EXPECT_EQ(c.figure(tier - 1), c.below);
    EXPECT_EQ(c.figure(tier), c.at);
    EXPECT_EQ(c.figure(maxTier), c.top);
  }
}

TEST(HouseLimits, ChallengesAndBoundsFollowTheTiersHands) {
  // Short Hand: the first hand is still the first hand, so a table challenge can be chosen.
  Game g = runAt(tierOf(HouseLimit::ShortHand));
  EXPECT_TRUE(g.canChooseContract());
  EXPECT_TRUE(g.valid());
  // A tier-6 run never holds four hands without an extra; neither a tier past the ladder.
  g.hands = baseHands + extraLimit;
  EXPECT_FALSE(g.valid());
  Game past = runAt(0);
  past.tier = maxTier + 1;
  EXPECT_FALSE(past.valid());
  // Tight Row: a fifth relic is refused in the shop.
  Game shop = clearedFirstBlind(tierOf(HouseLimit::TightRow));
  shop.ownedRelics = {0, 1, 2, 3};
  shop.cash = 99;
  shop.offers[0] = Offer{OfferKind::Relic, 4, 6, false};
  EXPECT_FALSE(shop.buy(0));
  EXPECT_EQ(shop.message, "Relic slots are full. Sell one to make room.");
}

TEST(HouseLimits, TierZeroSavesAsVersionTwoAndATieredRunAsThree) {
  const std::string house = saveOf(runAt(0));
  EXPECT_EQ(house.rfind("LUMORA_DESKTOP 2\n", 0), 0u);
  EXPECT_EQ(house.find("TIER"), std::string::npos);

  const Game tiered = runAt(5, RunMode::EchoTable);
  const std::string text = saveOf(tiered);
  EXPECT_EQ(text.rfind("LUMORA_DESKTOP 3\n", 0), 0u);
  EXPECT_NE(text.find("\nTIER 5\n"), std::string::npos);
  Game back(1);
  std::istringstream in(text);
  ASSERT_TRUE(readRunSave(in, back));
  EXPECT_EQ(back.tier, 5);
  EXPECT_EQ(saveOf(back), text);

  // Version 3 must say its tier, 1 to 8; a version 2 text never has one.
  auto refused = [](std::string t) {
    Game g(1);
    std::istringstream s(t);
    return !readRunSave(s, g);
  };
  std::string noTier = text.substr(0, text.find("TIER"));
  EXPECT_TRUE(refused(noTier));
  std::string zero = noTier + "TIER 0\n";
  EXPECT_TRUE(refused(zero));
  std::string nine = noTier + "TIER 9\n";
  EXPECT_TRUE(refused(nine));
  std::string asTwo = "LUMORA_DESKTOP 2" + text.substr(text.find('\n'));
  Game two(1);
  std::istringstream s(asTwo);
  ASSERT_TRUE(readRunSave(s, two));
  EXPECT_EQ(two.tier, 0) << "version 2 ignores what follows its story line";
}

TEST(HouseLimits, HistoryAndReplaysCarryTheTierAndOldLinesReadAsTierZero) {
  RunRecord r;
  r.date = "20261231T201500Z";
  r.result = RunResult::Won;
  r.ante = finalAnte;
  r.blind = 2;
  const std::string houseLine = recordLine(r);
  EXPECT_EQ(houseLine.find("tier"), std::string::npos) << "a tier 0 line is written as before the ladder";
  r.tier = 3;
  HistoryRead read;
  ASSERT_TRUE(readHistory(historyText({r}), read));
  ASSERT_EQ(read.records.size(), 1u);
  EXPECT_EQ(read.records[0].tier, 3);
  ASSERT_TRUE(readHistory(std::string(historyMagic) + " 1\n" + houseLine + "\n", read));
  EXPECT_EQ(read.records[0].tier, 0);

  const RunStart start = plainStart(7, RunMode::Classic, Starter::Planner, 4);
  Replay replay;
  ASSERT_EQ(parseReplay(replayHeader(start, "", false, false), replay).fault, ReplayFault::None);
  EXPECT_EQ(replay.start, start);
  EXPECT_EQ(replayHeader(plainStart(7, RunMode::Classic, Starter::Planner), "", false, false).find("tier"),
            std::string::npos);
}

TEST(HouseLimits, AWinOpensTheNextTierOfItsModeOnly) {
  auto record = [](RunMode mode, int tier, RunResult result) {
    RunRecord r;
    r.mode = mode;
    r.tier = tier;
    r.result = result;
    return r;
  };
  EXPECT_EQ(unlockedTier({}, RunMode::Classic), 0);
  const std::vector<RunRecord> records = {
      record(RunMode::Classic, 0, RunResult::Won), record(RunMode::Classic, 1, RunResult::Lost),
      record(RunMode::RelicDraft, 2, RunResult::Endless), record(RunMode::EchoTable, maxTier, RunResult::Won)};
  EXPECT_EQ(unlockedTier(records, RunMode::Classic), 1) << "a lost run opens nothing";
  EXPECT_EQ(unlockedTier(records, RunMode::RelicDraft), 3) << "a run played on past its win counts as a win";
  EXPECT_EQ(unlockedTier(records, RunMode::DailySeed), 0);
  EXPECT_EQ(unlockedTier(records, RunMode::EchoTable), maxTier);
  EXPECT_EQ(totalsOf(records).byTier[1].runs, 1);
  EXPECT_EQ(totalsOf(records).byTier[maxTier].wins, 1);
}
