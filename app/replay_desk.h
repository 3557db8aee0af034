// The App's state for replays: the one being watched on the real screens,
// and the prompt for typing a seed. Kept apart from App so its header stays small.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "core/game.h"
#include "persistence/replay_file.h"
#include "ui/path_prompt.h"

namespace lumora {

// Seconds between two actions of a replay at 1x.
inline constexpr float replayStepSeconds = 0.7f;
inline constexpr std::array<int, 4> replaySpeeds = {1, 2, 4, 0};  // 0: instant, to the end
inline constexpr std::array<const char*, 4> replaySpeedNames = {"1x", "2x", "4x", "Instant"};

struct ReplayWatch {
  Replay replay;
  size_t position = 0;  // actions played so far
  bool playing = false;
  int speed = 0;  // index into replaySpeeds
  float untilNext = 0.0f;
  bool barHeld = false;  // the position bar is being dragged
  std::string title;
  // The dialog open over the player's run and its sorting, put back on leaving.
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
  ReplayWatch watch;
  SeedEntry seedEntry;
};

}  // namespace lumora
