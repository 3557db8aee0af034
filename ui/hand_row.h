// Where the cards of the hand sit on the canvas: shared by the flat hand, the
// 3D hand picture, hover and the self-check.
#pragma once

#include <array>

#include "raylib.h"

namespace lumora {

// The hand row: cards 104 x 145 at a 117 pitch, centred on x 772, tops at y 573.
inline constexpr float handCardWidth = 104.0f;
inline constexpr float handCardHeight = 145.0f;
inline constexpr float handCardPitch = 117.0f;
inline constexpr float handCentreX = 772.0f;
inline constexpr float handTopY = 573.0f;

// Card `index` of `count` in the hand, raised by `lift` canvas units.
inline Rectangle handCardRect(int count, int index, float lift) {
  const float left = handCentreX - (handCardPitch * static_cast<float>(count) - 13.0f) / 2.0f;
  return Rectangle{left + handCardPitch * static_cast<float>(index), handTopY - lift, handCardWidth, handCardHeight};
}

// How a card of the hand is drawn while the hand moves: shifted from its
// place, or left out while it is in flight (drawn flat over the table).
struct HandPose {
  Vector2 offset{0.0f, 0.0f};
  bool hidden = false;
};

// Where the deck lies on the table, flat and in 3D: new cards come from
// there. Leaving cards go to the discard spot, left of the score panel.
inline constexpr Rectangle deckPileRectFlat{1167.0f, 452.0f, 54.0f, 74.0f};
inline constexpr Rectangle deckPileRect3D{1046.0f, 466.0f, 66.0f, 74.0f};
inline constexpr Rectangle discardSpotRect{300.0f, 322.0f, 60.0f, 84.0f};

// The names of the hand's places as controls: the place, not the card, so
// focus stays in its place while the cards change, as the number keys do.
inline constexpr std::array<const char*, 8> handCardLabels = {"Card 1", "Card 2", "Card 3", "Card 4",
                                                              "Card 5", "Card 6", "Card 7", "Card 8"};

}  // namespace lumora
