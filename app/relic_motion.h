// The relic row moving: a bought relic flying from its offer into its slot,
// a sold one leaving its slot for the bank while the row closes up, and two
// relics passing each other when one is moved. A pure timeline of the row
// before and after, so it is tested without a window.
#pragma once

#include <optional>
#include <vector>

#include "raylib.h"

namespace lumora {

// Lengths at normal pace, in seconds; the pace scales them all.
inline constexpr float relicArriveSeconds = 0.36f;  // from the offer to the slot
inline constexpr float relicLeaveSeconds = 0.3f;    // from the slot into the bank
inline constexpr float relicSlideSeconds = 0.24f;   // to a new slot
// How far two relics passing each other part: the one moving right over, the other under.
inline constexpr float relicPassRise = 14.0f;

struct RelicFlight {
  int relic = -1;
  enum Kind { Arrive, Leave, Slide } kind = Slide;
  Rectangle from{};
  Rectangle to{};
  float start = 0.0f;
  float length = 0.0f;
};

struct RelicMotionPlan {
  std::vector<RelicFlight> flights;
  float end = 0.0f;  // 0 when nothing moves, or at instant pace
};

struct RelicChange {
  std::vector<int> before;  // the owned relics, slot by slot
  std::vector<int> after;
  Rectangle arrivesFrom{};  // where a new relic comes from (its offer)
  Rectangle leavesTo{};     // where a sold one goes (the bank)
};

// Each relic of the row before and after has its slot from `slotRect`.
RelicMotionPlan planRelicMotion(const RelicChange& change, float timeScale, Rectangle (*slotRect)(int));

struct RelicPlace {
  bool shown = true;
  Rectangle rect{};
};

// Where a relic of the plan is drawn at time t; none when it does not move.
// With `still` (reduced motion) nothing travels: a new relic appears in its
// slot when its flight would end, a sold one is gone at once.
std::optional<RelicPlace> relicPlaceAt(const RelicMotionPlan& plan, int relic, float t, bool still);

// The App's row in motion.
struct RelicMotion {
  RelicMotionPlan plan;
  float clock = 0.0f;
  float lastClock = 0.0f;
  bool running = false;
  bool held = false;  // stopped where it is, for a capture
};

}  // namespace lumora
