// The App's state for a replay being watched on the real screens. Kept apart
// from App so its header stays small.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "app/dialog_kind.h"
#include "core/game.h"
#include "persistence/replay_file.h"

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
  DialogKind heldDialog = DialogKind::None;
  bool heldSortBySuit = false;
};

}  // namespace lumora
