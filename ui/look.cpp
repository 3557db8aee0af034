// The card look's colours and weights.
#include "ui/look.h"

#include <algorithm>

namespace lumora {

namespace {

constexpr Color wildInk{26, 112, 117, 255};
constexpr Color redInk{174, 49, 54, 255};
constexpr Color navyInk{27, 42, 57, 255};
// The four-colour deck: each suit its own ink, far apart in hue and lightness.
constexpr Color clubGreen{22, 118, 52, 255};
constexpr Color diamondBlue{30, 84, 190, 255};
constexpr Color spadeBlack{14, 16, 20, 255};

constexpr Color plainEdge{202, 199, 184, 255};
constexpr Color strongEdge{14, 16, 20, 255};

}  // namespace

// Wild is tested first, so a wild card keeps its own ink whatever its suit or the four-colour
// setting.
Color cardInk(const Card& card, const CardLook& look) {
  if (card.wild) return wildInk;
  if (look.fourColour) {
    switch (card.suit) {
      case 0:
        return clubGreen;
      case 1:
        return diamondBlue;
      case 2:
        return redInk;
      default:
        // Suit 3 lands here, and so would a number outside 0 to 3.
        return spadeBlack;
    }
  }
  return card.suit == 1 || card.suit == 2 ? redInk : navyInk;
}

float suitSignScale(const CardLook& look) {
  return look.highContrast ? 1.25f : 1.0f;
}

CardEdge cardEdge(const CardLook& look, float s) {
  // The floor of 2 keeps the edge thick on small cards: at `s` 0.5 the product is 1.1 and 2 is
  // used, at `s` 1 it is 2.2.
  if (look.highContrast) return CardEdge{strongEdge, std::max(2.0f, 2.2f * s), 0.6f};
  return CardEdge{plainEdge, 1.0f, 0.22f};
}

// Each setting owns one bit, so the four combinations give 0 to 3.
unsigned cardLookBits(const CardLook& look) {
  return (look.fourColour ? 1u : 0u) | (look.highContrast ? 2u : 0u);
}

float sliderValueAt(Rectangle track, float x) {
  // A track with no width would divide by zero below.
  if (track.width <= 0) return 0.0f;
  return std::clamp((x - track.x) / track.width, 0.0f, 1.0f);
}

}  // namespace lumora
