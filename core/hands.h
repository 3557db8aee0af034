// Hand categories: their names, base values and the classification of played cards.
#pragma once

#include <array>
#include <vector>

#include "core/card.h"

namespace lumora {

inline constexpr std::array<const char*, categoryCount> handNames = {
    "High Card", "Pair",       "Two Pair",       "Three of a Kind", "Straight",
    "Flush",     "Full House", "Four of a Kind", "Straight Flush",  "Five of a Kind"};

// Chips and mult of a category at level 1; each further level adds
// 5 * category + 10 chips and 1 mult.
inline constexpr std::array<int, categoryCount> baseChips = {5, 12, 22, 32, 42, 45, 58, 78, 105, 135};
inline constexpr std::array<int, categoryCount> baseMult = {1, 2, 2, 3, 4, 4, 5, 7, 9, 12};

constexpr int chipsPerLevel(int category) {
  return 5 * category + 10;
}
// A category's chips and mult at a level, before any card is counted.
constexpr int levelChips(int category, int level) {
  return baseChips[category] + (level - 1) * chipsPerLevel(category);
}
constexpr int levelMult(int category, int level) {
  return baseMult[category] + (level - 1);
}

// Category 0..9 of one to five played cards; anything else is High Card.
int classify(const std::vector<Card>& played);

}  // namespace lumora
