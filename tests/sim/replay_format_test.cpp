// Replay files with run ids and checkpoints: written and read back in place,
// with Windows line ends too, damaged checkpoint blocks refused where they
// are, and a resumed journal played by the runner from its first checkpoint.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "journal_fixtures.h"
#include "persistence/replay_file.h"
#include "tools/sim/commands.h"

using namespace lumora;
using namespace lumora::testing;

namespace {

// Adds the carriage returns inside the saves too, while the sizes on the checkpoint lines still
// count plain line feeds; the reader has to allow for that.
std::string withWindowsLineEnds(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

}  // namespace

TEST(ReplayFormat, CheckpointsAndTheRunIdReadBackInPlace) {
  const Replay full = playedRun(2026);
  ASSERT_GT(full.actions.size(), 200u);
  Replay replay = journalOf(full, full.actions.size(), 64);
  // Checkpoints at the two extremes, before any action and after the last one, join those at every
  // 64. They go in at the front and the back because the counts must rise through the file.
  replay.checkpoints.insert(replay.checkpoints.begin(), checkpointAt(full, 0));
  replay.checkpoints.push_back(checkpointAt(full, full.actions.size()));
  replay.incomplete = true;
  const std::string text = replayText(replay);
  for (const std::string& file : {text, withWindowsLineEnds(text)}) {
    Replay read;
    const ReplayRead result = parseReplay(file, read);
    ASSERT_EQ(result.fault, ReplayFault::None) << result.error;
    EXPECT_EQ(read.runId, replay.runId);
    EXPECT_TRUE(read.incomplete);
    EXPECT_FALSE(read.resumed);
    EXPECT_EQ(read.checkpoints, replay.checkpoints) << "the saves read as saveText wrote them";
    ASSERT_EQ(read.actions.size(), replay.actions.size());
    // Writing the read replay again gives the plain text for both inputs, so no carriage return
    // survives in a save or a log.
    EXPECT_EQ(replayText(read), text);
  }
  // A checkpoint is the block a journal appends.
  const JournalPoint at64 = pointAfter(full, 64);
  EXPECT_NE(text.find(checkpointText(64, at64.run, at64.log)), std::string::npos);

  // A journal begun afresh from a save plays from there, here and in the runner.
  Replay resumed;
  resumed.start = full.start;
  resumed.resumed = true;
  resumed.checkpoints = {checkpointAt(full, 150)};
  // Counts are relative to the actions in the same file, so the run after 150 actions becomes
  // checkpoint 0 here, and the action at index 150 is the first to follow it.
  resumed.checkpoints[0].actions = 0;
  resumed.actions.assign(full.actions.begin() + 150, full.actions.end());
  Replay read;
  ASSERT_EQ(parseReplay(replayText(resumed), read).fault, ReplayFault::None);
  EXPECT_TRUE(read.resumed);
  // The opening is the first checkpoint's run for a resumed journal, and a fresh start from the
  // header for any other.
  EXPECT_EQ(saveText(openingOf(read)), saveText(pointAfter(full, 150).run));
  EXPECT_EQ(saveText(openingOf(full)), saveText(startRun(full.start)));
  std::istringstream script(replayText(resumed));
  std::ostringstream out, err;
  // The script holds only the actions from 150 on, so the runner can reach the full run's last
  // save only by starting from the checkpoint's run.
  ASSERT_EQ(sim::runCommand({"replay", "-"}, script, out, err), sim::exitOk) << err.str();
  EXPECT_TRUE(out.str() == saveText(pointAfter(full, full.actions.size()).run))
      << "the runner starts at the checkpoint";
}

// Each damaged block is refused with its fault, at the checkpoint's line or
// the log's, and says when the file only stopped inside the block.
TEST(ReplayFormat, DamagedCheckpointsSayWhatIsWrongAndWhere) {
  const std::string header = "LUMORA_REPLAY 2\nseed 5\nmode 0\nstarter 0\necho none\n";
  RunStart start;
  start.seed = 5;
  const std::string save = saveText(startRun(start));
  int saveLines = 0;
  for (char c : save) saveLines += c == '\n';
  const std::string size = std::to_string(save.size());
  const std::string log = logLine(RunLog{}) + "\n";
  const std::string block = "checkpoint 0 " + size + "\n" + save + log;
  const int logAt = 6 + saveLines + 1;  // the log line of a block at line 6
  struct Case {
    const char* name;
    std::string text;
    ReplayFault fault;
    int line;
    bool endsInBlock;
  };
  // A checkpoint's count must equal the actions before it, neither more nor fewer, and a comment
  // takes up a line without being an action. The size bound is checked before the file's length:
  // 65537 is too large, not a block that ends early. A size one short leaves out the save's last
  // line feed, so the fault falls on the save's last line, just before the log. "broken" and its
  // line feed are exactly 7 bytes, so there the size is right and the contents are refused, at the
  // checkpoint's line.
  const Case cases[] = {
      {"a count ahead of the actions", header + "play\ncheckpoint 2 " + size + "\n" + save + log,
       ReplayFault::BadAction, 7, false},
      {"a count behind them", header + "play\nplay\ncheckpoint 1 " + size + "\n" + save + log, ReplayFault::BadAction,
       8, false},
      {"a comment is no action", header + "# note\ncheckpoint 1 " + size + "\n" + save + log, ReplayFault::BadAction, 7,
       false},
      {"no size", header + "checkpoint 0\n" + save + log, ReplayFault::BadAction, 6, false},
      {"a size past the bound", header + "checkpoint 0 65537\n" + save + log, ReplayFault::TooLarge, 6, false},
      {"a size past the file's end", header + "checkpoint 0 " + std::to_string(save.size() + 100) + "\n" + save + log,
       ReplayFault::BadAction, 6, true},
      {"no log line yet", header + "checkpoint 0 " + size + "\n" + save, ReplayFault::BadAction, 6, true},
      {"a size one short", header + "checkpoint 0 " + std::to_string(save.size() - 1) + "\n" + save + log,
       ReplayFault::BadAction, logAt - 1, false},
      {"a save that is no run", header + "checkpoint 0 7\nbroken\n" + log, ReplayFault::BadAction, 6, false},
      {"a log line past its bound",
       header + "checkpoint 0 " + size + "\n" + save + "log -1 0 0 0" + std::string(maxLogLineBytes, ' ') + "\n",
       ReplayFault::TooLarge, logAt, false},
      {"a bad log line", header + "checkpoint 0 " + size + "\n" + save + "log x\n", ReplayFault::BadAction, logAt,
       false},
      {"a bad action after a good block", header + block + "fold\n", ReplayFault::BadAction, logAt + 1, false},
      {"resumed without its checkpoint", header + "resumed\nplay\n" + block, ReplayFault::BadHeader, 7, false},
      {"resumed and nothing more", header + "resumed\n", ReplayFault::BadHeader, 6, false},
      {"a run id too short", "LUMORA_REPLAY 2\nrun 0123\nseed 5\nmode 0\nstarter 0\n", ReplayFault::BadHeader, 2,
       false},
      // Version 1 knows neither word.
      {"a checkpoint in version 1",
       "LUMORA_REPLAY 1\nseed 5\nmode 0\nstarter 0\necho none\ncheckpoint 0 7\nbroken\n" + log, ReplayFault::BadAction,
       6, false},
      {"a run id in version 1", "LUMORA_REPLAY 1\nseed 5\nmode 0\nstarter 0\nrun 0123456789abcdef\n",
       ReplayFault::BadAction, 5, false},
  };
  for (const Case& c : cases) {
    Replay replay;
    // A mark that no case's text sets, so a seed other than 99 afterwards shows that a refused
    // file wrote into the caller's replay.
    replay.start.seed = 99;
    const ReplayRead read = parseReplay(c.text, replay);
    EXPECT_EQ(read.fault, c.fault) << c.name << ": " << read.error;
    EXPECT_EQ(read.line, c.line) << c.name << ": " << read.error;
    // True just for the two blocks that could still be completed by more bytes; a wrong block with
    // its end present is not taken for one cut short.
    EXPECT_EQ(read.endsInBlock, c.endsInBlock) << c.name;
    EXPECT_EQ(replay.start.seed, 99u) << c.name << ": a refused file fills nothing";
  }
  Replay fine;
  const std::string otherBlanks = "\v\f\n";  // no action to the action parser either
  const std::string text =
      header + "resumed\n" + block + otherBlanks + "play\n" + "checkpoint 1 " + size + "\n" + save + log;
  ASSERT_EQ(parseReplay(text, fine).fault, ReplayFault::None);
  EXPECT_EQ(fine.checkpoints.size(), 2u);
  EXPECT_EQ(fine.actions.size(), 1u);
  EXPECT_EQ(fine.actions[0].line, logAt + 3) << "lines count the save's own";
}
