// Replays reproduce runs played through Game directly, and the replay command
// keeps standard output clean when a script is rejected.
#include "tools/sim/replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "persistence/run_save.h"
#include "tests/sim/script_fixtures.h"
#include "tools/sim/commands.h"
#include "tools/sim/player.h"

using namespace lumora;
using namespace lumora::sim;
using lumora::testing::parseScript;

namespace {

// The parts of a run that the save text carries, compared directly too so the
// check means something whatever the save file writer does.
void expectSameRun(const Game& replayed, const Game& direct) {
  EXPECT_EQ(saveText(replayed), saveText(direct));
  EXPECT_EQ(replayed.phase, direct.phase);
  EXPECT_EQ(replayed.ante, direct.ante);
  EXPECT_EQ(replayed.blind, direct.blind);
  EXPECT_EQ(replayed.cash, direct.cash);
  EXPECT_EQ(replayed.hands, direct.hands);
  EXPECT_EQ(replayed.discards, direct.discards);
  EXPECT_EQ(replayed.roundScore, direct.roundScore);
  EXPECT_EQ(replayed.runScore, direct.runScore);
  EXPECT_EQ(replayed.contract, direct.contract);
  EXPECT_EQ(replayed.hand, direct.hand);
  EXPECT_EQ(replayed.selected, direct.selected);
  EXPECT_EQ(replayed.drawPile, direct.drawPile);
  EXPECT_EQ(replayed.ownedRelics, direct.ownedRelics);
  EXPECT_EQ(replayed.handLevels, direct.handLevels);
  EXPECT_EQ(replayed.storyChoices, direct.storyChoices);
  EXPECT_EQ(replayed.echoMultiplier, direct.echoMultiplier);
  EXPECT_EQ(replayed.echoFavored, direct.echoFavored);
  EXPECT_TRUE(replayed.rng == direct.rng);
  EXPECT_EQ(replayed.message, direct.message);
}

std::vector<ScriptLine> parsed(const std::string& script) {
  std::istringstream in(script);
  std::vector<ScriptLine> actions;
  std::string error;
  EXPECT_TRUE(parseScript(in, actions, error)) << error;
  return actions;
}

struct CommandRun {
  int code;
  std::string out;
  std::string err;
};

CommandRun run(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int code = runCommand(args, in, out, err);
  return {code, out.str(), err.str()};
}

std::filesystem::path scratchDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("lumora-sim-test-" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// A short script on the default run, with what each line must do: the
// second "key 2" takes back the first, "key 9" has no card, a contract comes
// too late after a play, and the shop's actions wait for the shop. The log
// gives each line, its result and the run's sentence after it.
TEST(Replay, ShortScriptLogsEachResultAndSentence) {
  const char* const joins = "Chrome Smile joins the table.";
  const char* const scored = "High Card scored 16.";
  const char* const dealt = "Fresh cards dealt.";
  const struct {
    const char* line;
    bool ok;
    const char* message;
  } expected[] = {
      {"sort suit", true, joins}, {"key 1", true, joins},   {"key 2", true, joins},        {"key 2", true, joins},
      {"key 9", false, joins},    {"play", true, scored},   {"contract 1", false, scored}, {"key 8", true, scored},
      {"key 3", true, scored},    {"discard", true, dealt}, {"clear", true, dealt},        {"sort rank", true, dealt},
      {"key 1", true, dealt},     {"next", false, dealt},   {"buy 0", false, dealt},       {"move 0 1", false, dealt},
  };
  std::string script = "# first blind of the default run\n";
  std::string log;
  for (const auto& e : expected) {
    script += std::string(e.line) + "\n";
    log += std::string(e.line) + "\t" + (e.ok ? "1" : "0") + "\t" + e.message + "\n";
  }
  Game game = startRun(RunSetup{});
  std::ostringstream written;
  replay(game, parsed(script), &written);
  EXPECT_EQ(written.str(), log);

  // One card played, two discarded, one selected after the clear.
  EXPECT_EQ(game.phase, RunPhase::Playing);
  EXPECT_EQ(game.hands, 3);
  EXPECT_EQ(game.discards, 2);
  EXPECT_EQ(game.selected.size(), 1u);
  EXPECT_EQ(game.hand.size(), 8u);
  EXPECT_EQ(game.drawPile.size(), 52u - 8 - 1 - 2);
}

// A longer run across blinds and shops: the bench player's choices written
// down as a script replay to the very same run, in every mode.
TEST(Replay, PlayerRunWrittenAsScriptReplaysExactly) {
  for (int mode = 0; mode < 4; ++mode) {
    SCOPED_TRACE(mode);
    RunSetup setup;
    setup.seed = 777 + mode;
    setup.mode = static_cast<RunMode>(mode);
    setup.starter = static_cast<Starter>(mode % 3);
    if (setup.mode == RunMode::EchoTable) {
      setup.echoMultiplier = 1.25;
      setup.echoFavored = 1;
    }
    Game direct = startRun(setup);
    std::ostringstream script;
    for (int step = 0; step < 400 && direct.phase != RunPhase::Lost; ++step) {
      if (direct.phase == RunPhase::Playing) {
        const std::vector<int> choice = bestSelection(direct);
        if (choice.empty()) break;
        for (int id : choice) {
          script << "toggle " << id << '\n';
          direct.toggle(id);
        }
        script << "play\n";
        direct.play();
      } else if (direct.phase == RunPhase::Won) {
        script << "next\n";
        direct.next();
      } else {
        if (direct.clubStoryPending()) {
          script << "story " << step % 2 << '\n';
          direct.chooseClubStory(step % 2);
        }
        if (!direct.draftResolved) {
          script << "take 0\npass\n";
          if (!direct.takeDraft(0)) direct.passDraft();
        }
        script << "reroll\nbuy 0\nbuy 3\nmove 1 -1\n";
        direct.reroll();
        direct.buy(0);
        direct.buy(3);
        direct.moveRelic(1, -1);
        script << "next\n";
        direct.next();
      }
    }
    // The script must have gone through shops for this test to mean anything.
    ASSERT_GE(direct.ante, 3);
    Game replayed = startRun(setup);
    replay(replayed, parsed(script.str()), nullptr);
    expectSameRun(replayed, direct);
  }
}

TEST(ReplayCommand, SameScriptTwiceGivesIdenticalOutputAndLog) {
  const auto dir = scratchDir("twice");
  const std::string script = "key 1\nkey 2\nplay\nkey 1\ndiscard\nkey 3\nplay\n";
  std::vector<std::string> outputs, logs;
  for (int i = 0; i < 2; ++i) {
    const auto logPath = dir / ("log" + std::to_string(i));
    const CommandRun r = run({"replay", "--seed", "99", "--mode", "3", "--starter", "2", "--echo-mult", "1.4",
                              "--echo-fav", "5", "--log", logPath.string(), "-"},
                             script);
    ASSERT_EQ(r.code, exitOk) << r.err;
    EXPECT_EQ(r.err, "");
    outputs.push_back(r.out);
    logs.push_back(slurp(logPath));
  }
  EXPECT_EQ(outputs[0], outputs[1]);
  EXPECT_EQ(logs[0], logs[1]);
  EXPECT_NE(logs[0].find("discard\t1\tFresh cards dealt.\n"), std::string::npos) << logs[0];

  RunSetup setup;
  setup.seed = 99;
  setup.mode = RunMode::EchoTable;
  setup.starter = Starter::Performer;
  setup.echoMultiplier = 1.4;
  setup.echoFavored = 5;
  Game expected = startRun(setup);
  replay(expected, parsed(script), nullptr);
  EXPECT_EQ(outputs[0], saveText(expected));
  EXPECT_EQ(startRun(setup).message, "Echo table. Target +40%.");
}

TEST(ReplayCommand, MalformedScriptFailsWithLineAndPrintsNothing) {
  const auto dir = scratchDir("malformed");
  const auto logPath = dir / "log";
  const CommandRun r = run({"replay", "--log", logPath.string(), "-"}, "key 1\n\n# next the typo\nplya\nplay\n");
  EXPECT_EQ(r.code, exitBadInput);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("line 4"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("plya"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(logPath)) << "nothing is played, so nothing is logged";
}

TEST(ReplayCommand, BadArgumentsAreRefusedWithUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"fly"},
      {"replay"},
      {"replay", "a", "b"},
      {"replay", "--mode", "4", "-"},
      {"replay", "--starter", "-1", "-"},
      {"replay", "--seed", "4294967296", "-"},
      {"replay", "--seed", "12x", "-"},
      {"replay", "--mode", "3", "--echo-mult", "1.9", "-"},
      {"replay", "--mode", "3", "--echo-mult", "nan", "-"},
      // Every number option is read as strictly as every other.
      {"replay", "--mode", "3", "--echo-mult", " 1.2", "-"},
      {"replay", "--mode", "3", "--echo-mult", "1.2 ", "-"},
      {"replay", "--mode", "3", "--echo-mult", "+1.2", "-"},
      {"replay", "--mode", "3", "--echo-mult", "1.2x", "-"},
      {"replay", "--mode", "3", "--echo-mult", "inf", "-"},
      {"replay", "--mode", "3", "--echo-mult", "", "-"},
      {"replay", "--seed", " 5", "-"},
      {"replay", "--mode", "3 ", "-"},
      {"replay", "--mode", "3", "--echo-mult", "1.2", "--echo-fav", " 2", "-"},
      {"bench", "--runs", " 5"},
      {"replay", "--mode", "3", "--echo-mult", "1.2", "--echo-fav", "10", "-"},
      {"replay", "--mode", "0", "--echo-mult", "1.2", "-"},
      {"replay", "--mode", "3", "--echo-fav", "2", "-"},
      {"replay", "--frobnicate", "1", "-"},
      {"replay", "-", "--log"},
      {"replay", "/nonexistent/lumora/actions.txt"},
      {"bench", "--runs", "0"},
      {"bench", "--runs"},
      {"load"},
      {"load", "a", "b"},
  };
  for (const auto& args : cases) {
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    SCOPED_TRACE(joined);
    const CommandRun r = run(args);
    EXPECT_EQ(r.code, exitBadInput);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err, "");
  }
}

// The number options take what they say, written as plainly as they come.
TEST(ReplayCommand, NumberOptionsAcceptTheirWholeRange) {
  const std::vector<std::vector<std::string>> cases = {
      {"replay", "--seed", "4294967295", "--mode", "3", "--echo-mult", "1.8", "--echo-fav", "-1", "-"},
      {"replay", "--seed", "0", "--mode", "3", "--starter", "2", "--echo-mult", "1", "--echo-fav", "9", "-"},
      {"replay", "--mode", "3", "--echo-mult", "1.25", "-"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args[2] + " " + args[4]);
    const CommandRun r = run(args, "play\n");
    EXPECT_EQ(r.code, exitOk) << r.err;
  }
}

// A log never writes over the script it replays, under whatever name it is given.
TEST(ReplayCommand, RefusesALogThatIsTheScript) {
  const auto dir = scratchDir("log-is-script");
  const auto script = dir / "run.actions";
  const std::string text = "key 1\nplay\n";
  std::ofstream(script, std::ios::binary) << text;
  std::filesystem::create_hard_link(script, dir / "hard.actions");
  std::filesystem::create_symlink(script, dir / "soft.actions");
  for (const auto& log : {script, dir / "hard.actions", dir / "soft.actions", dir / "." / "run.actions"}) {
    SCOPED_TRACE(log.string());
    const CommandRun r = run({"replay", "--log", log.string(), script.string()});
    EXPECT_EQ(r.code, exitBadInput);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("is the action script"), std::string::npos) << r.err;
    EXPECT_EQ(slurp(script), text);
  }
  // Another file beside it is written as usual.
  const CommandRun r = run({"replay", "--log", (dir / "run.log").string(), script.string()});
  EXPECT_EQ(r.code, exitOk) << r.err;
  EXPECT_NE(slurp(dir / "run.log").find("play\t1\t"), std::string::npos);
}

// The log replaces an existing file whole and leaves every other file alone,
// the name of its temporary file included; a link keeps pointing at the log.
TEST(ReplayCommand, LogReplacesTheFileItNames) {
  const auto dir = scratchDir("log-replace");
  const auto log = dir / "run.log";
  std::ofstream(log) << "an older log, longer than the new one will be\n";
  std::ofstream(dir / "run.log.tmp") << "not ours\n";
  std::filesystem::create_symlink(log, dir / "link.log");
  for (const auto& name : {log, dir / "link.log"}) {
    const CommandRun r = run({"replay", "--log", name.string(), "-"}, "key 1\n");
    ASSERT_EQ(r.code, exitOk) << r.err;
    EXPECT_EQ(slurp(log).substr(0, 8), "key 1\t1\t") << slurp(log);
    EXPECT_EQ(slurp(log).find("older"), std::string::npos);
  }
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.log"));
  EXPECT_EQ(slurp(dir / "run.log.tmp"), "not ours\n");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"link.log", "run.log", "run.log.tmp"}));
}

// A script on disk is measured before it is read: one past the limit is
// refused for its size, not for a fault on its first line.
TEST(ReplayCommand, ScriptFileOverTheLimitIsRefusedBeforeItIsRead) {
  const auto dir = scratchDir("large-file");
  const auto script = dir / "large.actions";
  std::ofstream(script, std::ios::binary) << "plya\n";
  std::filesystem::resize_file(script, maxScriptBytes + 1);
  CommandRun r = run({"replay", script.string()});
  EXPECT_EQ(r.code, exitBadInput);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "lumora-sim: " + script.string() + ": the script is larger than 16777216 bytes\n");

  // At the limit it is read, and its first line is the fault.
  std::filesystem::resize_file(script, maxScriptBytes);
  r = run({"replay", script.string()});
  EXPECT_EQ(r.code, exitBadInput);
  EXPECT_NE(r.err.find("line 1: unknown action \"plya\""), std::string::npos) << r.err;
}

// Read from a stream of unknown size, the script is read up to the limit and
// no further, and refused for its size before any of its lines is judged.
TEST(ActionsFromAStream, StopAtTheSizeLimitBeforeJudgingALine) {
  std::string script = "plya\n";
  while (script.size() <= maxScriptBytes) script += "# a comment line that fills the script\n";
  std::istringstream in(script + "play\n");
  std::vector<ScriptLine> actions;
  std::string error;
  EXPECT_FALSE(parseScript(in, actions, error));
  EXPECT_NE(error.find("the script is larger than 16777216 bytes"), std::string::npos) << error;
  EXPECT_TRUE(actions.empty());
  // Nothing past the limit was taken from the stream.
  EXPECT_LE(static_cast<size_t>(in.tellg()), maxScriptBytes + maxScriptLineBytes + 1);
}

TEST(LoadCommand, RefusesAFileThatIsNotARunSave) {
  const auto dir = scratchDir("load-bad");
  const auto path = dir / "bad.save";
  std::ofstream(path) << "LUMORA_DESKTOP 3\n";
  for (const auto& file : {path, dir / "missing.save"}) {
    const CommandRun r = run({"load", file.string()});
    EXPECT_EQ(r.code, exitRefused);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "not a valid run save\n");
  }
}

TEST(LoadCommand, SavedRunComesBackUnchanged) {
  const auto dir = scratchDir("load-good");
  Game game = startRun(RunSetup{});
  replay(game, parsed("key 1\nkey 2\nplay\nkey 4\ndiscard\nkey 2\n"), nullptr);
  const auto path = dir / "run-v2.save";
  ASSERT_TRUE(saveRun(game, path));
  const CommandRun r = run({"load", path.string()});
  EXPECT_EQ(r.code, exitOk) << r.err;
  EXPECT_EQ(r.out, slurp(path));
  EXPECT_EQ(r.out, saveText(game));
}

// The runner starts Echo table runs as the run set-up does: without a build
// behind it, the empty library's targets and sentence.
TEST(Replay, EchoTableRunsGetTheRunSetUpsEchoTable) {
  RunSetup setup;
  setup.mode = RunMode::EchoTable;
  const Game empty = startRun(setup);
  EXPECT_EQ(empty.echoMultiplier, emptyLibraryEcho);
  EXPECT_EQ(empty.echoFavored, -1);
  EXPECT_EQ(empty.message, "Echo table. Target +10%.");

  setup.echoMultiplier = 1.35;
  setup.echoFavored = 4;
  const Game shaped = startRun(setup);
  EXPECT_EQ(shaped.echoMultiplier, 1.35);
  EXPECT_EQ(shaped.echoFavored, 4);
  EXPECT_EQ(shaped.message, "Echo table. Target +35%.");

  setup.mode = RunMode::Classic;
  const Game classic = startRun(setup);
  EXPECT_EQ(classic.echoMultiplier, 1.0);
  EXPECT_EQ(classic.message, "Chrome Smile joins the table.");
}
