// Cards moving in and out of the hand: dealt from the deck in turn,
// discarded or played off to the discard spot, slid to new places when the
// hand is sorted or closes up. The timeline is a pure function of the hand
// before and after, the places and the pace, so where each card stands at a
// moment is worked out, and tested, without a window.
#pragma once

#include <optional>
#include <vector>

#include "raylib.h"

namespace lumora {

// Lengths at normal pace, in seconds; the pace scales them all. A full deal
// of eight takes 0.24 + 7 x 0.07 = 0.73 s; a discard of five 0.18 + 4 x 0.04
// = 0.34 s off, then the slide and the new cards.
inline constexpr float dealFlightSeconds = 0.24f;   // one card from the deck to its place
inline constexpr float dealSpacingSeconds = 0.07f;  // the next card leaves the deck this much later
inline constexpr float leaveFlightSeconds = 0.18f;  // one card off to the discard spot
inline constexpr float leaveSpacingSeconds = 0.04f;
inline constexpr float slideSeconds = 0.18f;  // a kept card to its new place

enum class FlightKind { Arrive, Leave, Slide };

struct CardFlight {
  int card = -1;  // the card's id
  FlightKind kind = FlightKind::Slide;
  Rectangle from{};
  Rectangle to{};
  float start = 0.0f;
  float length = 0.0f;
  // A leaving card stands at its place until it goes; one that left from
  // elsewhere (a played card, drawn by the count) is not drawn until then.
  bool waitsShown = true;
};

struct HandMotionPlan {
  std::vector<CardFlight> flights;
  float end = 0.0f;  // 0 when nothing moves, or at instant pace
};

// What changed in the hand, and where the cards lie.
struct HandChange {
  std::vector<int> before;  // the hand's ids before the action, in order
  std::vector<int> after;   // and after it
  // Cards that left from somewhere else than their place in the hand (the
  // played ones, from the count's row), with where they start.
  std::vector<int> leftFrom;
  std::vector<Rectangle> leftFromRects;
  Rectangle deck{};     // where new cards come from
  Rectangle discard{};  // where leaving cards go
  // Seconds (already paced) before anything moves: the count of a played hand.
  float delay = 0.0f;
  // When a played hand ended the blind, the seconds (paced) the table still
  // shows: the kept cards close up, and the new ones stay in the deck.
  float blindEndsAfter = 0.0f;
};

// `timeScale` is the pace's share of the normal lengths (1 normal, 0 instant).
// Leaving cards go first, one after another; then the kept ones slide and
// the new ones come from the deck in hand order.
HandMotionPlan planHandMotion(const HandChange& change, float timeScale);

// Where a card is drawn at a moment.
struct CardPlace {
  bool shown = true;
  Rectangle rect{};
  bool faceDown = false;  // a card from the deck shows its back until it turns
};

// The card's place at time t, or none when the plan does not move it. With
// `still` (reduced motion) nothing travels: a new card appears at its place
// when its flight would end, a leaving one goes when its flight would start,
// a kept one is at its new place at once.
std::optional<CardPlace> cardPlaceAt(const HandMotionPlan& plan, int card, float t, bool still);

// How many cards have left the deck by time t: a soft sound as each leaves.
int dealtBy(const HandMotionPlan& plan, float t);

// Whether the flight changed its card's picture between times `from` and
// `to`: it was on its way, or set off or landed, in between.
inline bool flightMovedBetween(const CardFlight& flight, float from, float to) {
  return flight.start <= to && flight.start + flight.length >= from;
}

// The App's motion in progress.
struct HandMotion {
  HandMotionPlan plan;
  float clock = 0.0f;
  float lastClock = 0.0f;  // the clock of the frame before
  bool running = false;
  bool held = false;  // stopped where it is, for a capture
  int dealtHeard = 0;
};

}  // namespace lumora
