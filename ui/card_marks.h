// The marks the deck dialog sets beside a card for what the shop and the
// story changed on it: foil, a wild suit, a rank raised at the forge. Round
// badges down the card's right edge, large enough to read at either window
// size where the card's own stripes and dots are too fine.
#pragma once

#include <vector>

#include "core/card.h"
#include "raylib.h"

namespace lumora {

class Ui;

enum class CardMark { Foil, Wild, Forged };

// The marks of `card`, in drawing order, against the rank it started with.
std::vector<CardMark> cardMarks(const Card& card, int startingRank);

// Badge `index` beside a card drawn in `card`: its centre and radius.
inline constexpr float cardMarkRadius = 8.0f;
inline Vector2 cardMarkCentre(Rectangle card, int index) {
  return Vector2{card.x + card.width, card.y + 12.0f + 19.0f * static_cast<float>(index)};
}

void drawCardMarks(Ui& ui, const Card& card, int startingRank, Rectangle rect);

}  // namespace lumora
