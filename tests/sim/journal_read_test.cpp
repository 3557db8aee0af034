// A journal at start-up: what a kill or damage left at its end is dropped
// and said, and the save is looked for after the last checkpoint only, with
// the run's log rebuilt from there.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "journal_fixtures.h"
#include "platform/files.h"

using namespace lumora;
using namespace lumora::testing;
namespace fs = std::filesystem;

namespace {

// An action at or after `from` that changes the run (a refusal does not).
size_t changingActionAfter(const Replay& replay, size_t from) {
  // The loop has no upper bound, so an action that changes the run must exist at or after `from`.
  // A result of i means that i actions were played and the next one, index i, moves the save.
  for (size_t i = from;; ++i)
    if (saveText(pointAfter(replay, i).run) != saveText(pointAfter(replay, i + 1).run)) return i;
}

// The longest beginning at or past the last checkpoint that saves as `target`,
// found the slow way.
std::optional<size_t> longestMatch(const Replay& journal, const std::string& target) {
  std::optional<size_t> found;
  // A checkpoint's count is the number of actions before it, so the search opens on the
  // checkpoint's own run, or on the start of the run when there is none.
  const size_t from = journal.checkpoints.empty() ? 0 : journal.checkpoints.back().actions;
  // i is a count, so `<=` takes in the whole journal. The loop does not stop at a match: an action
  // that leaves the save alone lets a later i match too, and the longest wins.
  for (size_t i = from; i <= journal.actions.size(); ++i)
    if (saveText(pointAfter(journal, i).run) == target) found = i;
  return found;
}

}  // namespace

TEST(JournalMatch, TheSaveIsFoundAfterTheLastCheckpoint) {
  const Replay full = playedRun(4242);
  // Leaves room for the longest cut below, saved + 70 actions, when `saved` lies close to 150.
  ASSERT_GT(full.actions.size(), 250u);
  const size_t saved = changingActionAfter(full, 150);  // the save holds this many; the next one changes the run
  const std::string target = saveText(pointAfter(full, saved).run);
  // The refusal adds an action without moving the save, so saved and saved + 1 actions both fit
  // the target and the longer must be chosen.
  Replay refusedLast = journalOf(full, saved, 64);
  refusedLast.actions.push_back(refusedAction());
  // The last argument spaces the checkpoints: 64 over 150 actions puts them at 64 and 128. Spaced
  // by `saved`, the only one falls on the save itself, so the match has to consider the
  // checkpoint's own run.
  Replay checkpointAtSave = journalOf(full, saved + 4, saved);
  const Replay lostFull = playedRun(7);
  Replay lost = journalOf(lostFull, lostFull.actions.size(), 100);
  Game lostRun = pointAfter(lostFull, lostFull.actions.size()).run;
  ASSERT_EQ(lostRun.phase, RunPhase::Lost);
  // Cleared after the replay, yet the whole journal must still match, and the run handed back must
  // save as this one does.
  lostRun.buildRecorded = false;  // the library could not be written

  struct Case {
    const char* name;
    Replay journal;
    std::string target;
    std::optional<size_t> matched;
  };
  // Going 70 actions past the save crosses a multiple of 64, so the last checkpoint lies beyond
  // it: with saved at 150, the journal has 220 actions and its last checkpoint at 192. The search
  // starts there and finds nothing, although the run did pass through that save.
  const Case cases[] = {
      {"whole", journalOf(full, saved, 64), target, saved},
      {"one ahead", journalOf(full, saved + 1, 64), target, saved},
      {"one ahead, refused", refusedLast, target, saved + 1},
      {"no checkpoint at all", journalOf(full, saved + 1, 0), target, saved},
      {"several ahead", journalOf(full, saved + 6, saved - 10), target,
       longestMatch(journalOf(full, saved + 6, saved - 10), target)},
      {"a checkpoint at the save", checkpointAtSave, target, longestMatch(checkpointAtSave, target)},
      {"the save before the last checkpoint", journalOf(full, saved + 70, 64), target, std::nullopt},
      {"another run's save", journalOf(full, saved, 64), saveText(pointAfter(playedRun(8), 40).run), std::nullopt},
      {"a finished run saved without its build", lost, saveText(lostRun), lost.actions.size()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<JournalPoint> point = matchSave(c.journal, c.target);
    ASSERT_EQ(point.has_value(), c.matched.has_value());
    if (!point) continue;
    EXPECT_EQ(point->actions, *c.matched);
    EXPECT_TRUE(saveText(point->run) == c.target);
    EXPECT_EQ(point->log, pointAfter(c.journal, *c.matched).log) << "the checkpoint's log and what followed";
  }
  // Two expected values come from the slow search; this makes sure the one for "several ahead" is
  // a real match at the save or later.
  ASSERT_GE(*longestMatch(journalOf(full, saved + 6, saved - 10), target), saved) << "the cases mean what they say";

  const Replay journal = journalOf(full, saved + 5, 64);
  const JournalPoint end = endOf(journal);
  EXPECT_EQ(end.actions, saved + 5);
  EXPECT_TRUE(saveText(end.run) == saveText(pointAfter(full, saved + 5).run));
  EXPECT_EQ(end.log, pointAfter(full, saved + 5).log);
}

class JournalFile : public JournalFolder {};

TEST_F(JournalFile, WhatAKillOrDamageLeftIsDroppedAndSaid) {
  const Replay full = playedRun(4242);
  const Replay journal = journalOf(full, 150, 64);
  const std::string text = replayText(journal);
  const JournalPoint at150 = pointAfter(full, 150);
  // Its count agrees with the 150 actions in `text`, so appended whole it is a valid third
  // checkpoint, and only where it is cut makes it bad.
  const std::string block = checkpointText(150, at150.run, at150.log);
  const size_t inSave = block.find('\n') + 40;
  // A resumed journal opens with a checkpoint counting zero actions, whatever the run had played
  // before.
  const std::string opening = checkpointText(0, at150.run, at150.log);
  std::string recounted = text;
  // The replacement has the same 15 characters, so only the count is wrong. Reading stops at that
  // block: the 128 actions and the checkpoint at 64 stay, the 22 actions after it go.
  recounted.replace(recounted.find("checkpoint 128 "), 15, "checkpoint 127 ");
  struct Case {
    const char* name;
    std::string text;
    ReplayFault fault;
    bool cutTail;
    bool damaged;
    size_t actions;
    size_t checkpoints;
  };
  // A tail without its end counts as cut, a complete line that makes no sense as damaged. "key 1"
  // would read as an action but is dropped for want of its line feed, and the good "play" after
  // the junk line is dropped with it. A resumed journal cut in its opening has no run to start
  // from, hence the header fault.
  const Case cases[] = {
      {"whole", text, ReplayFault::None, false, false, 150, 2},
      {"a line cut short", text + "disc", ReplayFault::None, true, false, 150, 2},
      {"an action cut before its line feed", text + "key 1", ReplayFault::None, true, false, 150, 2},
      {"cut inside a checkpoint's save", text + block.substr(0, inSave), ReplayFault::None, true, false, 150, 2},
      {"cut at a line end inside the save", text + block.substr(0, block.find('\n', inSave) + 1), ReplayFault::None,
       true, false, 150, 2},
      {"cut in the log line", text + block.substr(0, block.size() - 3), ReplayFault::None, true, false, 150, 2},
      {"a whole checkpoint at the end", text + block, ReplayFault::None, false, false, 150, 3},
      {"a damaged line", text + "\x01\x02junk 7\nplay\n", ReplayFault::None, false, true, 150, 2},
      {"a checkpoint that miscounts", recounted, ReplayFault::None, false, true, 128, 1},
      {"a resumed journal cut in its opening", replayHeader(full.start, "", false, true) + opening.substr(0, inSave),
       ReplayFault::BadHeader, true, false, 0, 0},
      {"no header", "toggle 3\nplay\n", ReplayFault::NotReplay, false, false, 0, 0},
  };
  const fs::path file = journalPathFor(folder, "5eed00005eed0000");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(replaceFile(file, c.text));
    const JournalRead read = readJournal(file);
    EXPECT_EQ(read.fault, c.fault);
    EXPECT_EQ(read.cutTail, c.cutTail);
    EXPECT_EQ(read.damaged, c.damaged);
    EXPECT_EQ(read.replay.actions.size(), c.actions);
    EXPECT_EQ(read.replay.checkpoints.size(), c.checkpoints);
  }
  // A journal cut short still finds its save.
  ASSERT_TRUE(replaceFile(file, text + block.substr(0, inSave)));
  // With the half-written block dropped, the match starts from the checkpoint at 128 and plays the
  // remaining 22 actions to reach the save.
  const std::optional<JournalPoint> point = matchSave(readJournal(file).replay, saveText(at150.run));
  ASSERT_TRUE(point);
  EXPECT_EQ(point->actions, 150u);
  EXPECT_EQ(readJournal(folder / "missing.lumorareplay").fault, ReplayFault::Unreadable);
}
