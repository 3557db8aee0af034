// Geometry of the information dialogs that depends on counts, as pure
// functions the dialogs draw with and the tests check.
#pragma once

#include <algorithm>

#include "raylib.h"

namespace lumora {

// The score dialog's breakdown lines start under the hand's values and must
// end above the TOTAL line.
inline constexpr float scoreLinesTop = 320.0f;
inline constexpr float scoreTotalTop = 526.0f;
inline constexpr float scoreLineHeight = 26.0f;
inline constexpr float scoreLinePitch = 34.0f;
inline constexpr float scoreLinesGap = 4.0f;

// Line `index` of `count`: 34 apart while they fit, closer when more come
// (five relics, the Performer and the Echo make seven), so the last one
// always ends above the total.
inline Rectangle scoreLineRect(int count, int index) {
  const float room = scoreTotalTop - scoreLinesGap - scoreLineHeight - scoreLinesTop;
  const float pitch = count > 1 ? std::min(scoreLinePitch, room / static_cast<float>(count - 1)) : scoreLinePitch;
  return Rectangle{391.0f, scoreLinesTop + pitch * static_cast<float>(index), 498.0f, scoreLineHeight};
}

}  // namespace lumora
