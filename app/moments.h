// The moments of a run: how a played hand's count ends (a quiet loss, a
// blind reached, a blind passed in one hand, an endless ante, the win) as
// bursts of confetti over time, and a boss blind's arrival on the table
// before its deal. Pure, so they are tested without a window.
#pragma once

#include <cstdint>
#include <vector>

#include "core/card.h"
#include "raylib.h"

namespace lumora {

// A boss blind's emblem and rule stay on the table this long at normal
// pace; its cards are dealt from `bossIntroDealAt` on, as the intro fades.
inline constexpr float bossIntroSeconds = 1.4f;
inline constexpr float bossIntroDealAt = 0.9f;
// The win's bursts follow one another this far apart.
inline constexpr float winBurstSpacing = 0.3f;
inline constexpr int winBursts = 9;

enum class Finish {
  Quiet,    // the run was lost
  Counted,  // a hand that left the blind open
  Reached,  // the blind's target reached
  Passed,   // the target passed by this hand alone
  Ante,     // an ante cleared in the endless run
  Won,      // the eighth ante cleared
};

// `handTotal` is the hand's own score; `endlessAnte` a boss blind cleared past the win.
Finish finishFor(RunPhase phase, bool blindEnded, int64_t handTotal, int64_t target, bool endlessAnte);

struct Burst {
  float at = 0.0f;  // seconds after the count's end
  Vector2 from{};
  Color color{};
};

// The bursts of a finish; at instant pace only the first.
std::vector<Burst> burstsFor(Finish finish, float timeScale);

// 0..1: how strongly the boss's intro shows at time t of `length`: in over
// its first sixth, out over its last quarter.
float bossIntroAlpha(float t, float length);

// The App's bursts to come and the boss's intro.
struct Moments {
  std::vector<Burst> bursts;  // still to come, the soonest first
  float clock = 0.0f;
  float introClock = 0.0f;
  float introLength = 0.0f;  // 0: no intro on the table
};

}  // namespace lumora
