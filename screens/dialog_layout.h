// Geometry of the information dialogs that depends on counts, as pure
// functions the dialogs draw with and the tests check.
#pragma once

#include <algorithm>

#include "raylib.h"

namespace lumora {

// The score dialog's step lines start under the played cards and must end
// above the product line and the total.
inline constexpr float scoreLinesTop = 272.0f;
inline constexpr float scoreLinesBottom = 496.0f;
inline constexpr float scoreLineHeight = 24.0f;
inline constexpr float scoreLinePitch = 28.0f;

// Step line `index` of `count`: 28 apart while they fit (the boss, five
// relics, the Performer and the Echo make eight, and fit), closer should more
// ever come, so the last one always ends above the product.
inline Rectangle scoreLineRect(int count, int index) {
  const float room = scoreLinesBottom - scoreLineHeight - scoreLinesTop;
  const float pitch = count > 1 ? std::min(scoreLinePitch, room / static_cast<float>(count - 1)) : scoreLinePitch;
  return Rectangle{332.0f, scoreLinesTop + pitch * static_cast<float>(index), 616.0f, scoreLineHeight};
}

}  // namespace lumora
