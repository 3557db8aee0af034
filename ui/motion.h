// What moves in a picture between frames, told area by area, so a frame
// where only those things moved draws again only there. Each kind of moving
// thing has its slot, the same every frame: the area it is drawn in and a
// key of how it looks there (0 when it is not drawn). Timers whose picture
// changes only when they run out are told apart, as a signature. Pure, so
// the rule is tested without a window.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "raylib.h"

namespace lumora {

// The count's five played cards have a slot each (ShowCard1 + k); cards
// flying in the hand share eight (HandFlight1 + k % 8), so cards far apart
// are drawn again each where it is, not as one box spanning them all.
enum class MovingThing {
  Flash,
  Confetti,
  Hand,
  ShowCard1,
  ShowCard2,
  ShowCard3,
  ShowCard4,
  ShowCard5,
  ShowPanel,
  ShowHeading,
  ShowChips,
  ShowMult,
  ShowTotal,
  ShowRelic,
  ShowFlight,
  HandFlight1,
  HandFlight2,
  HandFlight3,
  HandFlight4,
  HandFlight5,
  HandFlight6,
  HandFlight7,
  HandFlight8,
  Bank,
  RelicFlight,
  OfferTurn,
  PurchaseNote,
  BossIntro,
  RelicReaction,
  RelicValue,
  Count
};

inline constexpr int handFlightSlots = 8;

struct MovingArea {
  Rectangle area{};
  uint64_t look = 0;
};

struct Motion {
  std::array<MovingArea, static_cast<std::size_t>(MovingThing::Count)> things{};
  // Timers that change the picture only when they start or run out.
  uint32_t stills = 0;
  // Something moves that no slot bounds: the frame is drawn whole.
  bool unbounded = false;

  MovingArea& operator[](MovingThing thing) { return things[static_cast<std::size_t>(thing)]; }
};

// Mixes `value` into a look key; a key is never 0 once something is mixed in.
uint64_t mixLook(uint64_t look, uint64_t value);
uint64_t mixLook(uint64_t look, float value);

// The areas to draw again between the picture kept with `kept` and the
// frame with `now`: for each thing whose area or look differs, where it was
// and where it is. Added to `parts`.
void addMotionDamage(const Motion& kept, const Motion& now, std::vector<Rectangle>& parts);

// Joins parts that overlap, or lie so close that one pass over both costs
// less than two (a pass costs about `passArea` square units of drawing), in
// whole canvas units inside the canvas.
void mergeParts(std::vector<Rectangle>& parts, float passArea);

}  // namespace lumora
