// The hand's motion timeline: when each card moves, and where it is at a moment.
#include "app/hand_motion.h"

#include <algorithm>
#include <cmath>

#include "ui/hand_row.h"
#include "ui/rect.h"

namespace lumora {

namespace {

bool contains(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

Rectangle lerpRect(Rectangle a, Rectangle b, float e) {
  return Rectangle{a.x + (b.x - a.x) * e, a.y + (b.y - a.y) * e, a.width + (b.width - a.width) * e,
                   a.height + (b.height - a.height) * e};
}

// Fast out, gentle landing.
float easeOut(float p) {
  // Cubic ease: at p = 0.5 it gives 1 - 0.125 = 0.875, so a card has covered seven eighths of its
  // way at half time.
  return 1.0f - (1.0f - p) * (1.0f - p) * (1.0f - p);
}

}  // namespace

// Works in two passes: cards missing from `after` get Leave flights, then the cards of `after` get
// Slide or Arrive flights timed from the end of the first pass. At instant pace the plan stays
// empty, and cardPlaceAt then answers none for every card.
HandMotionPlan planHandMotion(const HandChange& change, float timeScale) {
  HandMotionPlan plan;
  if (timeScale <= 0.0f) return plan;
  // 1. Leaving cards, one after another, from their place or the one given.
  float at = change.delay;
  // Starts at the delay, so a change in which no card leaves still holds its slides and deals back
  // until the delay is over.
  float leavesEnd = at;
  const int beforeCount = static_cast<int>(change.before.size());
  for (int k = 0; k < beforeCount; ++k) {
    const int id = change.before[static_cast<size_t>(k)];
    if (contains(change.after, id)) continue;
    CardFlight flight{
        id, FlightKind::Leave, handCardRect(beforeCount, k, 0), change.discard, at, leaveFlightSeconds * timeScale};
    const auto given = std::find(change.leftFrom.begin(), change.leftFrom.end(), id);
    if (given != change.leftFrom.end()) {
      const size_t g = static_cast<size_t>(given - change.leftFrom.begin());
      // An id listed without a matching rectangle keeps its place in the hand as the start, but
      // still stays undrawn until it sets off.
      if (g < change.leftFromRects.size()) flight.from = change.leftFromRects[g];
      flight.waitsShown = false;
    }
    plan.flights.push_back(flight);
    // Each leaving card starts later than the one before, so the last one written here ends last:
    // five at normal pace start at 0 to 0.16 and end at 0.34.
    leavesEnd = at + flight.length;
    at += leaveSpacingSeconds * timeScale;
  }
  // 2. Kept cards slide to their new places; new ones come from the deck in
  //    turn, unless the blind is over: then they wait there, unseen.
  std::vector<int> after = change.after;
  if (change.blindEndsAfter > 0.0f) {
    // A flight of no length from deck to deck keeps the card hidden until the blind ends, and
    // dealtBy leaves it out of its count.
    for (int id : change.after)
      if (!contains(change.before, id))
        plan.flights.push_back({id, FlightKind::Arrive, change.deck, change.deck, change.blindEndsAfter, 0.0f});
    // The new cards must go before the count below is taken, or the kept ones would leave gaps for
    // them.
    std::erase_if(after, [&](int id) { return !contains(change.before, id); });
  }
  const int afterCount = static_cast<int>(after.size());
  float deal = leavesEnd;
  for (int k = 0; k < afterCount; ++k) {
    const int id = after[static_cast<size_t>(k)];
    const Rectangle to = handCardRect(afterCount, k, 0);
    const auto was = std::find(change.before.begin(), change.before.end(), id);
    if (was != change.before.end()) {
      const Rectangle from = handCardRect(beforeCount, static_cast<int>(was - change.before.begin()), 0);
      // A card whose place is unchanged gets no flight, so cardPlaceAt returns none for it.
      if (!sameRect(from, to))
        plan.flights.push_back({id, FlightKind::Slide, from, to, leavesEnd, slideSeconds * timeScale});
      continue;
    }
    plan.flights.push_back({id, FlightKind::Arrive, change.deck, to, deal, dealFlightSeconds * timeScale});
    deal += dealSpacingSeconds * timeScale;
  }
  // Flights are not stored in order of ending: a slide added after a deal can finish before it, so
  // all are compared.
  for (const CardFlight& f : plan.flights) plan.end = std::max(plan.end, f.start + f.length);
  return plan;
}

std::optional<CardPlace> cardPlaceAt(const HandMotionPlan& plan, int card, float t, bool still) {
  const auto flight =
      std::find_if(plan.flights.begin(), plan.flights.end(), [card](const CardFlight& f) { return f.card == card; });
  if (flight == plan.flights.end()) return std::nullopt;
  const CardFlight& f = *flight;
  // A flight of no length would divide by zero; it jumps from 0 to 1 at its start instead.
  const float p = f.length > 0.0f ? std::clamp((t - f.start) / f.length, 0.0f, 1.0f) : (t >= f.start ? 1.0f : 0.0f);
  CardPlace place;
  switch (f.kind) {
    case FlightKind::Arrive:
      place.shown = still ? p >= 1.0f : t >= f.start;
      if (still) {
        place.rect = f.to;
        break;
      }
      // The card turns over half way: its width closes to nothing and opens on its face.
      place.rect = lerpRect(f.from, f.to, easeOut(p));
      {
        // The turn runs from p = 0.3 to 0.8. At 0.55 the cosine is zero and the card is at its
        // narrowest, which is the moment faceDown changes below; moving one number means moving
        // the other.
        const float turn = std::abs(std::cos(3.14159265f * std::clamp((p - 0.3f) / 0.5f, 0.0f, 1.0f)));
        const float w = place.rect.width * std::max(turn, 0.04f);
        place.rect.x += (place.rect.width - w) / 2;
        place.rect.width = w;
        place.faceDown = p < 0.55f;
      }
      break;
    case FlightKind::Leave:
      // Before its start a card follows waitsShown. After it, a still card is gone at once and a
      // moving one stays until it lands.
      place.shown = t < f.start ? f.waitsShown : !still && p < 1.0f;
      place.rect = still ? f.from : lerpRect(f.from, f.to, easeOut(p));
      break;
    case FlightKind::Slide:
      place.rect = still ? f.to : lerpRect(f.from, f.to, easeOut(p));
      break;
  }
  return place;
}

int dealtBy(const HandMotionPlan& plan, float t) {
  int dealt = 0;
  for (const CardFlight& f : plan.flights)
    if (f.kind == FlightKind::Arrive && f.length > 0.0f && t >= f.start) ++dealt;
  return dealt;
}

}  // namespace lumora
