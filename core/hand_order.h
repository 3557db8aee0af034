// The two orders a hand is sorted in: by rank (high first, then by suit) or by
// suit (then high rank first). Game::sort and the screens that show which
// order the hand is in both read it here.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "core/card.h"

namespace lumora {

inline bool sortsBefore(const Card& x, const Card& y, bool bySuit) {
  if (bySuit && x.suit != y.suit) return x.suit < y.suit;
  if (x.rank != y.rank) return x.rank > y.rank;
  return x.suit < y.suit;
}

// Whether the hand (card ids into `cards`) is already in that order.
inline bool handInOrder(const std::array<Card, deckSize>& cards, const std::vector<int>& hand, bool bySuit) {
  return std::is_sorted(hand.begin(), hand.end(), [&](int a, int b) {
    return sortsBefore(cards[static_cast<size_t>(a)], cards[static_cast<size_t>(b)], bySuit);
  });
}

}  // namespace lumora
