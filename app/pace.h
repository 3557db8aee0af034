// The pace setting's one home: how long the game holds a result on screen,
// and the share of its normal length any shown sequence (the scoring of a
// hand) takes at each pace.
#pragma once

#include <algorithm>

#include "persistence/settings.h"

namespace lumora {

// The table stays up this long after a hand that ended the blind, at normal pace.
inline constexpr float normalResultDelay = 1.3f;
// Even at instant pace the player sees the result for a moment.
inline constexpr float shortestResultDelay = 0.4f;

// 1 at normal pace, a half when fast, 0 when instant.
inline float paceTimeScale(Pace pace) {
  switch (pace) {
    case Pace::Fast:
      return 0.5f;
    case Pace::Instant:
      return 0.0f;
    default:
      return 1.0f;
  }
}

inline float resultDelayFor(Pace pace) {
  return std::max(normalResultDelay * paceTimeScale(pace), shortestResultDelay);
}

}  // namespace lumora
