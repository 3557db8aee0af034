// lumora-sim stats: the totals, collection and achievements of a hand-made
// history, and what it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "persistence/run_history.h"
#include "tools/sim/commands.h"

using namespace lumora;
using namespace lumora::sim;

namespace {

// What one command left behind, kept apart by stream so a test can check that a refusal prints
// nothing to out.
struct StatsRun {
  int code;
  std::string out;
  std::string err;
};

// Runs the command in process, with string streams in place of the console. args[0] is the
// command's own name, so the history path is args[1]. The input stream is empty.
StatsRun stats(const std::vector<std::string>& args) {
  std::istringstream in;
  std::ostringstream out, err;
  const int code = runCommand(args, in, out, err);
  return {code, out.str(), err.str()};
}

// A folder per test: ctest runs the tests of this file side by side.
std::filesystem::path statsDir() {
  // The running test's name becomes part of the folder's name, so this has to be called from
  // inside a test, where current_test_info() is not null.
  auto dir = std::filesystem::temp_directory_path() /
             ("lumora-sim-test-stats-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  // Clears what an earlier run left, so that missing.txt really is missing. A second call in the
  // same test would wipe the files written after the first.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

RunRecord record(RunMode mode, Starter starter, RunResult result, int ante, int64_t best, int category) {
  RunRecord r;
  r.date = "20261201T080000Z";
  r.mode = mode;
  r.starter = starter;
  r.result = result;
  r.ante = ante;
  r.bestScore = best;
  r.bestCategory = category;
  // Each record gets the same plays: three of category 1 and one of category 5. Three records
  // therefore give 9 for Pair and 3 for Flush. bestCategory adds no play: the third record's best
  // is category 8, yet Straight Flush stays at 0.
  r.categoryPlays[1] = 3;
  r.categoryPlays[5] = 1;
  return r;
}

}  // namespace

TEST(StatsCommand, PrintsTheTotalsCollectionAndAchievementsOfAHistory) {
  const auto file = statsDir() / "run-history.txt";
  // The temporary stream closes at the end of this statement, so the whole file is written before
  // the command reads it. The last line cannot be read as a record; it has to be counted and
  // skipped without spoiling the three good ones.
  std::ofstream(file, std::ios::binary)
      << historyText({record(RunMode::Classic, Starter::Balanced, RunResult::Lost, 3, 900, 1),
                      record(RunMode::Classic, Starter::Planner, RunResult::Won, 8, 48000, 5),
                      record(RunMode::EchoTable, Starter::Planner, RunResult::Endless, 12, 1234567, 8)})
      << "run broken\n";
  const StatsRun r = stats({"stats", file.string()});
  EXPECT_EQ(r.code, exitOk);
  EXPECT_EQ(r.err, "1 damaged record was left out.\n");
  // Compared as one exact text, column widths included. An endless run counts as a win: Won and
  // Endless make 2 of 3, shown as 67%. A row without runs has a dash for its rate, while Balanced
  // with its one loss has 0%. The 11 achievements earned and the 17 still to earn make up the 28.
  EXPECT_EQ(r.out,
            "              runs  wins  win rate  best ante  best hand                     longest endless\n"
            "All runs         3     2       67%         12  1,234,567 Straight Flush                   12\n"
            "Classic          2     1       50%          8  48,000 Flush                                -\n"
            "Daily seed       0     0         -          -  -                                           -\n"
            "Relic draft      0     0         -          -  -                                           -\n"
            "Echo table       1     1      100%         12  1,234,567 Straight Flush                   12\n"
            "Balanced         1     0        0%          3  900 Pair                                    -\n"
            "Planner          2     2      100%         12  1,234,567 Straight Flush                   12\n"
            "Performer        0     0         -          -  -                                           -\n"
            "\n"
            "Hands played\n"
            "High Card               0\n"
            "Pair                    9\n"
            "Two Pair                0\n"
            "Three of a Kind         0\n"
            "Straight                0\n"
            "Flush                   3\n"
            "Full House              0\n"
            "Four of a Kind          0\n"
            "Straight Flush          0\n"
            "Five of a Kind          0\n"
            "\n"
            "Collection: 16 of 45 seen\n"
            "Relics             0 of 16\n"
            "Bosses             5 of 5\n"
            "Hands              2 of 10\n"
            "Deck upgrades      0 of 3\n"
            "Story chapters     8 of 8\n"
            "Club endings       1 of 3\n"
            "\n"
            "Achievements: 11 of 28 earned\n"
            "2026-12-01 08:00  First hand dealt          Finish a run.\n"
            "2026-12-01 08:00  The house is yours        Win a run.\n"
            "2026-12-01 08:00  Everything to plan        Win with the Planner starter.\n"
            "2026-12-01 08:00  Old circuit               Win a Classic run.\n"
            "2026-12-01 08:00  Warm lights               Score a hand over 10,000.\n"
            "2026-12-01 08:00  Nobody left to fear       Beat every boss.\n"
            "2026-12-01 08:00  Louder than the echo      Win an Echo table run.\n"
            "2026-12-01 08:00  Bright lights             Score a hand over 100,000.\n"
            "2026-12-01 08:00  A million lamps           Score a hand over 1,000,000.\n"
            "2026-12-01 08:00  After hours               Reach ante 9 in endless play.\n"
            "2026-12-01 08:00  Until the sun comes up    Reach ante 12 in endless play.\n"
            "\n"
            "Still to earn\n"
            "Steady hands                     Win with the Balanced starter.\n"
            "Encore                           Win with the Performer starter.\n"
            "Today's table                    Win a Daily seed run.\n"
            "First pick                       Win a Relic draft run.\n"
            "A full row                       End a run holding five relics.\n"
            "All one colour            0/4    End a run holding four relics of one colour.\n"
            "Every regular heard              Answer all eight chapters of the story in one run.\n"
            "The door stays open              Win and reach the open-door ending.\n"
            "A page for someone new           Win and reach the new-page ending.\n"
            "Clean hands                      Win a run without a single discard.\n"
            "The whole book            2/10   Play every kind of hand.\n"
            "Collector                 0/16   Hold every relic at least once.\n"
            "Workshop regular          0/3    Buy every deck upgrade.\n"
            "A regular                 3/10   Finish ten runs.\n"
            "House favourite           2/10   Win ten runs.\n"
            "Up the ladder                    Win a run at tier 1 or above.\n"
            "Top of the house          0/8    Win a run at tier 8.\n");
}

TEST(StatsCommand, RefusesWhatIsNoHistoryAndBadArguments) {
  const auto dir = statsDir();
  std::ofstream(dir / "save.txt") << "LUMORA_DESKTOP 2\n";
  // Three ways of being no history: a file of another kind, a path with nothing there, and a
  // folder. They share one answer.
  for (const auto& file : {dir / "save.txt", dir / "missing.txt", dir}) {
    const StatsRun r = stats({"stats", file.string()});
    EXPECT_EQ(r.code, exitRefused) << file;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "not a valid run history\n");
  }
  // Exactly one path is expected, so none and two are both bad input. The first element spells out
  // its type because a bare braced list gives the loop nothing to deduce from.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"stats"}, {"stats", "a", "b"}}) {
    const StatsRun r = stats(args);
    EXPECT_EQ(r.code, exitBadInput);
    EXPECT_EQ(r.out, "");
  }
}
