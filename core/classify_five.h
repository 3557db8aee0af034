// Naming five played cards in one pass over them. Inline so that scoring can
// add up the same cards in the same pass: the preview scores the selection
// every frame and the headless player scores every subset of every hand.
#pragma once

#include <array>
#include <cstdint>

#include "core/card.h"
#include "core/five_card_rank.h"

namespace lumora {

namespace classify_five {

inline constexpr int cardsPerHand = 5;

// The category of each evaluator class, 0..7462 (0 for no hand).
inline constexpr int classCount = 7462;
extern const std::array<uint8_t, classCount + 1> categoryOfClass;

// Five cards that hold a wild card or one card twice: they are mapped to
// distinct evaluator cards first. Rare, so out of line.
int classifyWithMovedCards(const Card* cards);

struct Result {
  int category = 0;
  bool inDeck = false;  // every card has a rank 2..14 and a suit 0..3
};

// Category of five cards, 0 when one lies outside the deck. `eachCard(card,
// index)` sees every card with its evaluator index (rank - 2) * 4 + suit,
// masked to 0..63, before the category is named. Always inline, so that
// scoring keeps the cards of its pass in registers.
template <class EachCard>
[[gnu::always_inline]] inline Result classifyFiveCards(const Card* cards, EachCard&& eachCard) {
  // 1. Check the cards and take each card's own index.
  unsigned outside = 0;
  unsigned ranksPresent = 0;
  uint64_t indexUnion = 0;
  uint64_t indexSum = 0;
  bool anyWild = false;
  std::array<int, cardsPerHand> index;
#pragma GCC unroll 5
  for (int i = 0; i < cardsPerHand; ++i) {
    const unsigned rank = static_cast<unsigned>(cards[i].rank - 2);
    const unsigned suit = static_cast<unsigned>(cards[i].suit);
    outside |= static_cast<unsigned>(rank > 12) | static_cast<unsigned>(suit > 3);
    ranksPresent |= 1u << (rank & 15);
    index[i] = static_cast<int>((rank * 4 + suit) & 63);
    // Distinct indices are distinct bits: their sum equals their union
    // exactly when no index is met twice.
    indexUnion |= uint64_t{1} << index[i];
    indexSum += uint64_t{1} << index[i];
    anyWild |= cards[i].wild;
    eachCard(cards[i], index[i]);
  }
  if (outside != 0) return {};

  // 2. All five share a rank: possible only after rank upgrades.
  if ((ranksPresent & (ranksPresent - 1)) == 0) return {9, true};

  // 3. Wild cards and repeated cards need free indices; most hands have neither.
  if (anyWild || indexSum != indexUnion) return {classifyWithMovedCards(cards), true};
  return {categoryOfClass[rankFiveCards(index[0], index[1], index[2], index[3], index[4])], true};
}

}  // namespace classify_five

}  // namespace lumora
