// The App's state for journals and replays: the journal of the run in
// progress, a replay being watched on the real screens, and the prompt for
// typing a seed. Kept apart from App so its header stays small.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/game.h"
#include "persistence/replay_file.h"
#include "ui/path_prompt.h"

namespace lumora {

// Lines of one run's journal waiting for the save thread: whichever of the
// run's append tasks runs first writes them all, so a burst of actions costs
// one write. Each run has its own, so a late task never writes a line into
// the journal of another run.
struct JournalLines {
  std::mutex mutex;
  std::string text;
};

struct RunJournal {
  std::filesystem::path path;  // empty: this session keeps no journal
  bool active = false;         // the run in progress is journaled from its start
  std::shared_ptr<JournalLines> waiting = std::make_shared<JournalLines>();
  // The lost run's replay, for the end screen's "Watch replay": named by the
  // save thread when it files the journal, read once that thread is idle.
  std::shared_ptr<std::filesystem::path> lastReplay;
};

// Seconds between two actions of a replay at 1x.
inline constexpr float replayStepSeconds = 0.7f;
inline constexpr std::array<int, 4> replaySpeeds = {1, 2, 4, 0};  // 0: instant, to the end
inline constexpr std::array<const char*, 4> replaySpeedNames = {"1x", "2x", "4x", "Instant"};

struct ReplayWatch {
  bool active = false;
  Replay replay;
  size_t position = 0;  // actions played so far
  bool playing = false;
  int speed = 0;  // index into replaySpeeds
  float untilNext = 0.0f;
  bool barHeld = false;  // the position bar is being dragged
  std::string title;
  // The run in progress and its open dialog, put back untouched on leaving.
  std::optional<Game> heldRun;
  int heldDialog = 0;
  bool heldSortBySuit = false;
};

struct SeedEntry {
  PathPrompt prompt;
  // The typed seed of the next run started from the set-up; none: chosen as usual.
  std::optional<uint32_t> seed;
  std::string typed;  // as the player typed it, for the set-up's line
};

struct ReplayDesk {
  // The in-game path prompt is asking for a replay file, not a build.
  bool promptForReplay = false;
  RunJournal journal;
  ReplayWatch watch;
  SeedEntry seedEntry;
};

}  // namespace lumora
