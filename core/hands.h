// Hand categories: their names, base values and the classification of played cards.
#pragma once

#include <array>
#include <vector>

#include "core/card.h"

namespace lumora {

inline constexpr std::array<const char*, categoryCount> handNames = {
    "High Card", "Pair",  "Two Pair",   "Three of a Kind", "Straight",
    "Flush",     "Full House", "Four of a Kind", "Straight Flush", "Five of a Kind"};

int classify(const std::vector<Card>& played);

}  // namespace lumora
