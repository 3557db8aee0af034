// The keyboard map and the pad's buttons in the player's words, as the hand
// reference lists them: every key and button the game takes outside text
// entry. The lines of the device used last are the ones shown.
#pragma once

#include <array>
#include <span>

namespace lumora {

inline constexpr std::array<const char*, 2> keyHelpLines = {
    "1-8 Select   Enter Play   Backspace Discard   Right-click Clear   R/S Sort   Space Press",
    "Arrows Move   H Hand reference   Tab Deck   O Settings   M Mute   Esc Menu   F11 Fullscreen",
};

inline constexpr std::array<const char*, 2> padHelpLines = {
    "D-pad/Stick Move   A Press   B Back   X Play   Y Discard",
    "LB/RB Sort rank/suit   Start Menu   Back Hand reference",
};

inline std::span<const char* const> helpLines(bool padUsedLast) {
  if (padUsedLast) return padHelpLines;
  return keyHelpLines;
}

}  // namespace lumora
