// The keyboard map in the player's words, as the hand reference lists it:
// every key and button the game takes outside text entry.
#pragma once

#include <array>

namespace lumora {

inline constexpr std::array<const char*, 2> keyHelpLines = {
    "1-8 Select   Enter Play   Backspace Discard   Right-click Clear   R/S Sort",
    "H Hand reference   Tab Deck   O Settings   M Mute   Esc Menu   F11 Fullscreen",
};

}  // namespace lumora
