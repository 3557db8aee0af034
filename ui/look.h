// How the player asked the cards and the table to look and move, and the
// pure rules drawn from it: the ink of each suit, the weight of suit signs
// and card edges, and where a slider's value lies. No drawing here.
#pragma once

#include "core/card.h"
#include "raylib.h"

namespace lumora {

struct CardLook {
  // Clubs green, diamonds blue, hearts red, spades black.
  bool fourColour = false;
  // Larger suit signs and dark, thick card edges.
  bool highContrast = false;

  bool operator==(const CardLook&) const = default;
};

// The ink of a face-up card's rank, signs and rules.
Color cardInk(const Card& card, const CardLook& look);

// How much larger the suit signs on a card are drawn.
float suitSignScale(const CardLook& look);

// A face's edge: its colour and thickness for a card of design scale `s`,
// plus the alpha of the inner border.
struct CardEdge {
  Color color;
  float thickness;
  float innerAlpha;
};
CardEdge cardEdge(const CardLook& look, float s);

// A few bits that change whenever a card drawing would, for picture keys.
unsigned cardLookBits(const CardLook& look);

// The value 0..1 a slider's track gives the pointer at `x`, clamped.
float sliderValueAt(Rectangle track, float x);

}  // namespace lumora
