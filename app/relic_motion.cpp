// The relic row's timeline: which relics fly, leave or slide, and where each is at a moment.
#include "app/relic_motion.h"

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

int slotOf(const std::vector<int>& row, int relic) {
  const auto at = std::find(row.begin(), row.end(), relic);
  return at == row.end() ? -1 : static_cast<int>(at - row.begin());
}

Rectangle lerpRect(Rectangle a, Rectangle b, float e) {
  return Rectangle{a.x + (b.x - a.x) * e, a.y + (b.y - a.y) * e, a.width + (b.width - a.width) * e,
                   a.height + (b.height - a.height) * e};
}

// Smooth at both ends.
float easeInOut(float p) {
  return p * p * (3.0f - 2.0f * p);
}

}  // namespace

RelicMotionPlan planRelicMotion(const RelicChange& change, float timeScale, Rectangle (*slotRect)(int)) {
  RelicMotionPlan plan;
  if (timeScale <= 0.0f) return plan;
  // 1. Sold relics leave for the bank.
  for (int slot = 0; slot < static_cast<int>(change.before.size()); ++slot) {
    const int relic = change.before[static_cast<size_t>(slot)];
    if (slotOf(change.after, relic) >= 0) continue;
    plan.flights.push_back(
        {relic, RelicFlight::Leave, slotRect(slot), change.leavesTo, 0.0f, relicLeaveSeconds * timeScale});
  }
  // 2. Kept relics slide to their new slots; new ones fly in from their offer.
  for (int slot = 0; slot < static_cast<int>(change.after.size()); ++slot) {
    const int relic = change.after[static_cast<size_t>(slot)];
    const int was = slotOf(change.before, relic);
    if (was == slot) continue;
    if (was >= 0)
      plan.flights.push_back(
          {relic, RelicFlight::Slide, slotRect(was), slotRect(slot), 0.0f, relicSlideSeconds * timeScale});
    else
      plan.flights.push_back(
          {relic, RelicFlight::Arrive, change.arrivesFrom, slotRect(slot), 0.0f, relicArriveSeconds * timeScale});
  }
  for (const RelicFlight& f : plan.flights) plan.end = std::max(plan.end, f.start + f.length);
  return plan;
}

std::optional<RelicPlace> relicPlaceAt(const RelicMotionPlan& plan, int relic, float t, bool still) {
  const auto flight = std::find_if(plan.flights.begin(), plan.flights.end(),
                                   [relic](const RelicFlight& f) { return f.relic == relic; });
  if (flight == plan.flights.end()) return std::nullopt;
  const RelicFlight& f = *flight;
  const float p = f.length > 0.0f ? std::clamp((t - f.start) / f.length, 0.0f, 1.0f) : 1.0f;
  RelicPlace place;
  switch (f.kind) {
    case RelicFlight::Arrive:
      place.shown = !still || p >= 1.0f;
      place.rect = still ? f.to : lerpRect(f.from, f.to, easeInOut(p));
      break;
    case RelicFlight::Leave:
      place.shown = !still && p < 1.0f;
      place.rect = lerpRect(f.from, f.to, easeInOut(p));
      break;
    case RelicFlight::Slide:
      place.rect = still ? f.to : lerpRect(f.from, f.to, easeInOut(p));
      // Two relics passing each other: the one going right over, the other under.
      if (!still) place.rect.y += (f.to.x > f.from.x ? -1.0f : 1.0f) * relicPassRise * std::sin(3.14159265f * p);
      break;
  }
  return place;
}

}  // namespace lumora
