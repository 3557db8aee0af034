// Replay files and the journal's start-up check: a journal ahead of its save
// by the action in flight is trimmed, one that does not lead to the save is
// kept aside marked incomplete, and the replay folder keeps its size.
#include "persistence/replay_journal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files.h"
#include "tests/support/temp_folder.h"
#include "tools/sim/commands.h"
#include "tools/sim/player.h"

using namespace lumora;
using namespace lumora::sim;
namespace fs = std::filesystem;

namespace {

class ReplayFolder : public ::testing::Test {
 protected:
  lumora::testing::TempFolder temp{"replays"};
  fs::path folder = temp.path;
  fs::path journal = folder / journalFileName;
};

// A Relic draft run played by the bench's player, every action noted.
Replay playedRun(uint32_t seed) {
  Replay replay;
  replay.start.seed = seed;
  replay.start.mode = RunMode::RelicDraft;
  replay.start.starter = Starter::Planner;
  Game game = startRun(replay.start);
  playRun(game, [&](const Game&, const Action& action) {
    replay.actions.push_back(ScriptLine{action, 0, actionText(action)});
  });
  return replay;
}

// The run after the first `count` actions, as the game would have saved it.
Game runAfter(const Replay& replay, size_t count) {
  Game game = startRun(replay.start);
  for (size_t i = 0; i < count; ++i) {
    apply(game, replay.actions[i].action);
    noteRunRecorded(game);
  }
  return game;
}

}  // namespace

// Every action's words read back as the same action, header included.
TEST(ReplayFile, WrittenTextReadsBackTheSameRun) {
  Replay replay = playedRun(2026);
  replay.start.mode = RunMode::EchoTable;
  replay.start.echoMultiplier = 1.2345678901234567;
  replay.start.echoFavored = 4;
  Replay read;
  ASSERT_EQ(parseReplay(replayText(replay), read).fault, ReplayFault::None);
  EXPECT_EQ(read.start.seed, replay.start.seed);
  EXPECT_EQ(read.start.mode, RunMode::EchoTable);
  EXPECT_EQ(read.start.starter, Starter::Planner);
  EXPECT_EQ(read.start.echoMultiplier, replay.start.echoMultiplier);
  EXPECT_EQ(read.start.echoFavored, 4);
  ASSERT_EQ(read.actions.size(), replay.actions.size());
  for (size_t i = 0; i < read.actions.size(); ++i) {
    EXPECT_EQ(read.actions[i].action.kind, replay.actions[i].action.kind) << i;
    EXPECT_EQ(read.actions[i].action.first, replay.actions[i].action.first) << i;
    EXPECT_EQ(read.actions[i].action.second, replay.actions[i].action.second) << i;
  }
  // An Echo set-up read from a run reproduces that run, empty library included.
  for (const bool emptyLibrary : {true, false}) {
    Game echo(7);
    echo.newRun(7, RunMode::EchoTable, Starter::Performer);
    applyEchoSetup(echo, emptyLibrary, 1.37, 2);
    EXPECT_EQ(saveText(startRun(startOf(echo))), saveText(echo));
    EXPECT_EQ(startRun(startOf(echo)).message, echo.message);
  }
}

// Bad files, each refused with its own fault and the line it was found at.
TEST(ReplayFile, BadFilesSayWhatIsWrongAndWhere) {
  struct Case {
    const char* name;
    std::string text;
    ReplayFault fault;
    int line;
  };
  const std::string header = "LUMORA_REPLAY 1\nseed 5\nmode 0\nstarter 0\necho none\n";
  const Case cases[] = {
      {"empty", "", ReplayFault::NotReplay, 0},
      {"a build file", "LUMORA_BUILD 1\n1 0 1 1 0 0\n", ReplayFault::NotReplay, 1},
      {"a bare action script", "toggle 3\nplay\n", ReplayFault::NotReplay, 1},
      {"no version", "LUMORA_REPLAY\nseed 5\n", ReplayFault::NotReplay, 1},
      {"version 0", "LUMORA_REPLAY 0\nseed 5\n", ReplayFault::NotReplay, 1},
      {"a newer version", "LUMORA_REPLAY 3\nseed 5\nfuture words\n", ReplayFault::NewerVersion, 1},
      {"no seed", "LUMORA_REPLAY 1\nmode 0\nstarter 0\nplay\n", ReplayFault::BadHeader, 4},
      {"seed past 32 bits", "LUMORA_REPLAY 1\nseed 4294967296\nmode 0\nstarter 0\n", ReplayFault::BadHeader, 2},
      {"mode 4", "LUMORA_REPLAY 1\nseed 5\nmode 4\nstarter 0\n", ReplayFault::BadHeader, 3},
      {"starter -1", "LUMORA_REPLAY 1\nseed 5\nmode 0\nstarter -1\n", ReplayFault::BadHeader, 4},
      {"echo past its bound", "LUMORA_REPLAY 1\nseed 5\nmode 3\nstarter 0\necho 1.9 2\n", ReplayFault::BadHeader, 5},
      {"echo NaN", "LUMORA_REPLAY 1\nseed 5\nmode 3\nstarter 0\necho nan 2\n", ReplayFault::BadHeader, 5},
      {"echo outside Echo table", "LUMORA_REPLAY 1\nseed 5\nmode 0\nstarter 0\necho 1.2 2\n", ReplayFault::BadHeader,
       5},
      {"an unknown action", header + "play\nfold\n", ReplayFault::BadAction, 7},
      {"an action's number missing", header + "toggle\n", ReplayFault::BadAction, 6},
      {"a NUL in an action", header + "pl" + std::string(1, '\0') + "ay\n", ReplayFault::BadAction, 6},
      {"a line past the bound", header + "play\n" + std::string(300, ' ') + "play\n", ReplayFault::TooLarge, 7},
      {"past the size bound", header + std::string(maxReplayFileBytes, '\n'), ReplayFault::TooLarge, 0},
  };
  for (const Case& c : cases) {
    Replay replay;
    replay.start.seed = 99;
    const ReplayRead read = parseReplay(c.text, replay);
    EXPECT_EQ(read.fault, c.fault) << c.name;
    EXPECT_EQ(read.line, c.line) << c.name << ": " << read.error;
    EXPECT_EQ(replay.start.seed, 99u) << c.name << ": a refused file fills nothing";
  }
  Replay fine;
  EXPECT_EQ(parseReplay(header + "\n# a note\r\nplay\r\n", fine).fault, ReplayFault::None);
  EXPECT_EQ(fine.actions.size(), 1u);
}

// The newest replays stay, and the ones marked to keep whatever their age.
TEST_F(ReplayFolder, OnlyTheNewestReplaysAndMarkedOnesAreKept) {
  const std::string text = "LUMORA_REPLAY 1\nseed 1\nmode 0\nstarter 0\n";
  auto file = [&](const std::string& day, int n) {
    return folder / replayFileName(day, static_cast<uint32_t>(n), RunMode::Classic, false);
  };
  for (int n = 0; n < keptReplayCount + 5; ++n)
    ASSERT_TRUE(replaceFile(file(n < 6 ? "2025-01-01" : "2026-01-01", n), text));
  const fs::path marked = markReplayKept(file("2025-01-01", 0));
  ASSERT_FALSE(marked.empty());
  EXPECT_TRUE(fs::exists(marked));
  ASSERT_TRUE(replaceFile(journal, text));
  ASSERT_TRUE(replaceFile(journal, replayHeader(RunStart{}, "", false)));
  EXPECT_TRUE(appendToFile(journal, "play\n"));
  const fs::path filed = fileReplay(journal, "2026-12-16");
  EXPECT_EQ(filed.filename(), replayFileName("2026-12-16", previewSeed, RunMode::Classic, false));
  EXPECT_FALSE(fs::exists(journal));
  int left = 0;
  for (const auto& entry : fs::directory_iterator(folder)) left += entry.path() != marked;
  EXPECT_EQ(left, keptReplayCount);
  EXPECT_TRUE(fs::exists(marked));
  EXPECT_TRUE(fs::exists(filed));
  // The five oldest unmarked went, whatever their files' own times.
  for (int n = 1; n < 6; ++n) EXPECT_FALSE(fs::exists(file("2025-01-01", n))) << n;
  for (int n = 6; n < keptReplayCount + 5; ++n) EXPECT_TRUE(fs::exists(file("2026-01-01", n))) << n;
  // Another run of the same seed on the same day gets a name of its own.
  ASSERT_TRUE(replaceFile(journal, replayHeader(RunStart{}, "", false)));
  const fs::path again = fileReplay(journal, "2026-12-16");
  EXPECT_NE(again, filed);
  EXPECT_TRUE(fs::exists(filed));
}

// The Statistics dialog finds a finished run's replay by its day, seed and
// mode: the runs of one day and seed pair with their replays in filing order.
TEST_F(ReplayFolder, ReplaysOfOneDaySeedAndModeComeInFilingOrder) {
  const std::string text = "LUMORA_REPLAY 1\nseed 7\nmode 0\nstarter 0\n";
  const auto now = fs::file_time_type::clock::now();
  auto write = [&](const std::string& name, int minutesAgo) {
    ASSERT_TRUE(replaceFile(folder / name, text));
    fs::last_write_time(folder / name, now - std::chrono::minutes(minutesAgo));
  };
  write("2026-12-16-7-classic-2.lumorareplay", 30);
  write("2026-12-16-7-classic.lumorareplay", 50);
  write("2026-12-16-7-classic-3-kept.lumorareplay", 10);
  // Not this run's: incomplete, another seed sharing the digits, another mode, another day.
  write("2026-12-16-7-classic-incomplete.lumorareplay", 5);
  write("2026-12-16-77-classic.lumorareplay", 5);
  write("2026-12-16-7-echo.lumorareplay", 5);
  write("2026-12-15-7-classic.lumorareplay", 5);
  const std::vector<fs::path> filed = replaysFiled(folder, "2026-12-16", 7, RunMode::Classic);
  ASSERT_EQ(filed.size(), 3u);
  EXPECT_EQ(filed[0].filename(), "2026-12-16-7-classic.lumorareplay");
  EXPECT_EQ(filed[1].filename(), "2026-12-16-7-classic-2.lumorareplay");
  EXPECT_EQ(filed[2].filename(), "2026-12-16-7-classic-3-kept.lumorareplay");
  EXPECT_TRUE(replaysFiled(folder, "2026-12-17", 7, RunMode::Classic).empty());
}

// The runner reads a replay file's own header; the same actions as a bare
// script need the set-up spelled out in options, and give the same save.
TEST_F(ReplayFolder, TheRunnerReadsAReplaysHeaderItself) {
  Replay replay = playedRun(77);
  replay.start.mode = RunMode::EchoTable;
  replay.start.echoMultiplier = 1.35;
  replay.start.echoFavored = 2;
  const fs::path file = folder / "run.lumorareplay";
  ASSERT_TRUE(replaceFile(file, replayText(replay)));
  std::string bare;
  for (const ScriptLine& line : replay.actions) bare += actionText(line.action) + "\n";
  const fs::path script = folder / "run.txt";
  ASSERT_TRUE(replaceFile(script, bare));

  auto run = [](std::vector<std::string> args, std::string& out) {
    std::istringstream in;
    std::ostringstream output, err;
    const int code = runCommand(args, in, output, err);
    out = output.str() + err.str();
    return code;
  };
  std::string fromReplay, fromScript;
  ASSERT_EQ(run({"replay", file.string()}, fromReplay), exitOk) << fromReplay;
  ASSERT_EQ(run({"replay", "--seed", "77", "--mode", "3", "--starter", "1", "--echo-mult", "1.35", "--echo-fav", "2",
                 script.string()},
                fromScript),
            exitOk)
      << fromScript;
  // The replay prints the save the game wrote; the bare script, the run alone.
  EXPECT_TRUE(fromReplay == saveText(runAfter(replay, replay.actions.size())));
  Game bareRun = startRun(replay.start);
  for (const ScriptLine& line : replay.actions) apply(bareRun, line.action);
  EXPECT_TRUE(fromScript == saveText(bareRun));

  std::string refused;
  EXPECT_EQ(run({"replay", "--seed", "5", file.string()}, refused), exitBadInput);
  EXPECT_NE(refused.find("sets its own run"), std::string::npos) << refused;
  ASSERT_TRUE(replaceFile(file, "LUMORA_REPLAY 1\nseed 5\nmode 0\nstarter 0\nplay\nshuffle\n"));
  EXPECT_EQ(run({"replay", file.string()}, refused), exitBadInput);
  EXPECT_NE(refused.find("line 6: unknown action \"shuffle\""), std::string::npos) << refused;
  ASSERT_TRUE(replaceFile(file, "LUMORA_REPLAY 9\n"));
  EXPECT_EQ(run({"replay", file.string()}, refused), exitBadInput);
  EXPECT_NE(refused.find("newer"), std::string::npos) << refused;
}
