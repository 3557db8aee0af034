// The shared colour palette every screen draws with.
#pragma once

#include <array>

#include "raylib.h"

namespace lumora::theme {

inline constexpr Color ink{249, 248, 242, 255};
inline constexpr Color muted{199, 211, 225, 255};
inline constexpr Color line{82, 101, 124, 255};
inline constexpr Color gold{238, 204, 139, 255};
inline constexpr Color mint{120, 232, 205, 255};
inline constexpr Color blue{124, 208, 255, 255};
inline constexpr Color coral{255, 145, 164, 255};
// The two grounds: the night behind everything (and the darkest fills), and
// the panels laid on it.
inline constexpr Color night{13, 17, 31, 255};
inline constexpr Color panel{25, 33, 52, 255};

// Indexed by a relic's accent; also the foil stripes and wild dots of cards.
inline constexpr std::array<Color, 4> accent{blue, coral, mint, gold};

}  // namespace lumora::theme
