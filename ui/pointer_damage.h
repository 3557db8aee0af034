// What a move of the pointer alone changes in a kept picture. Every area a
// pass asked "is the pointer here?" is remembered with the pass; the next
// frame's pointer changes the picture only where one of those answers
// flips, and where the tip that follows the pointer stood. Pure, so the rule
// is tested without a window.
#pragma once

#include <optional>
#include <span>

#include "raylib.h"

namespace lumora {

// How far past its area a hovered look may reach: a card's rise and shadow,
// a button's glow, a 3D card's tilt over its neighbours.
inline constexpr float hoverReach = 16.0f;

// How far past its panel a tip's outline may reach.
inline constexpr float tipReach = 2.0f;

// Where a tip drawn in `panel` left pixels.
Rectangle tipDamage(Rectangle panel);

// The canvas rectangle, in whole units, that must be drawn again for the
// pointer's move from `from` to `to`: the reach of every asked area whose
// answer differs, and the tip drawn with the kept picture. None when the
// kept picture is still exact.
std::optional<Rectangle> pointerDamage(std::span<const Rectangle> askedAreas, Vector2 from, Vector2 to,
                                       std::optional<Rectangle> keptTip);

}  // namespace lumora
