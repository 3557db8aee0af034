// Journals made from real runs for the journal tests: a run played by the
// bench's player with every action noted, the run and log after any number
// of its actions worked out from the deal, and checkpoints placed in it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "persistence/replay_journal.h"
#include "persistence/run_history.h"
#include "tests/support/temp_folder.h"
#include "tools/sim/player.h"

namespace lumora::testing {

// A Relic draft run played by the bench's player, every action noted.
inline Replay playedRun(uint32_t seed) {
  Replay replay;
  replay.start.seed = seed;
  replay.start.mode = RunMode::RelicDraft;
  replay.start.starter = Starter::Planner;
  Game game = startRun(replay.start);
  sim::playRun(game, [&](const Game&, const Action& action) {
    replay.actions.push_back(ScriptLine{action, 0, actionText(action)});
  });
  return replay;
}

// The run and log after the first `count` actions, played from the deal the
// way the game plays and saves them.
inline JournalPoint pointAfter(const Replay& replay, size_t count) {
  JournalPoint point{0, startRun(replay.start), {}};
  for (; point.actions < count; ++point.actions) {
    const RunPoint before = runPoint(point.run);
    if (apply(point.run, replay.actions[point.actions].action)) noteAction(point.log, before, point.run);
    noteRunRecorded(point.run);
  }
  return point;
}

inline Checkpoint checkpointAt(const Replay& replay, size_t count) {
  const JournalPoint point = pointAfter(replay, count);
  return Checkpoint{count, saveText(point.run), point.log};
}

// The first `count` actions of the run, with a checkpoint every `every`.
inline Replay journalOf(const Replay& full, size_t count, size_t every) {
  Replay journal = full;
  journal.runId = "5eed00005eed0000";
  journal.actions.resize(count);
  for (size_t at = every; every > 0 && at <= count; at += every) journal.checkpoints.push_back(checkpointAt(full, at));
  return journal;
}

// An action no run takes: the card is in no deck.
inline ScriptLine refusedAction() {
  return ScriptLine{Action{ActionKind::Toggle, 9999, 0}, 0, "toggle 9999"};
}

// A fresh folder per test under the system's temporary folder.
class JournalFolder : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(replayFolderIn(folder)); }

  TempFolder temp{"journal"};
  std::filesystem::path folder = temp.path;  // the data folder
};

}  // namespace lumora::testing
