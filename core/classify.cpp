// Naming played cards as a hand category. Five cards go through the poker
// evaluator after wild and duplicate cards are mapped to distinct deck cards;
// shorter hands only count ranks.
#include <array>
#include <cstdint>

#include "core/hands.h"
#include "platform/evaluator.h"

namespace lumora {

namespace {

constexpr int cardsPerHand = 5;

bool validCard(const Card& card) {
  return card.rank >= 2 && card.rank <= 14 && card.suit >= 0 && card.suit <= 3;
}

// Most common suit among the cards that are not wild; the lowest suit wins a tie.
int dominantSuit(const std::vector<Card>& played) {
  std::array<int, 4> perSuit{};
  for (const Card& card : played)
    if (!card.wild) ++perSuit[card.suit];
  int best = 0;
  for (int suit = 1; suit < 4; ++suit)
    if (perSuit[suit] > perSuit[best]) best = suit;
  return best;
}

int categoryOfClass(int equivalenceClass) {
  constexpr std::array<int, 8> lastOfCategory = {10, 166, 322, 1599, 1609, 2467, 3325, 6185};
  constexpr std::array<int, 8> category = {8, 7, 6, 5, 4, 3, 2, 1};
  for (size_t i = 0; i < lastOfCategory.size(); ++i)
    if (equivalenceClass <= lastOfCategory[i]) return category[i];
  return 0;
}

}  // namespace

int classify(const std::vector<Card>& played) {
  // 1. Only one to five real cards form a hand.
  if (played.empty() || played.size() > cardsPerHand) return 0;
  for (const Card& card : played)
    if (!validCard(card)) return 0;

  // 2. Rank counts: the largest group and the number of pairs.
  std::array<int, 15> perRank{};
  for (const Card& card : played) ++perRank[card.rank];
  int largest = 0;
  int pairs = 0;
  for (int count : perRank) {
    if (count > largest) largest = count;
    if (count == 2) ++pairs;
  }

  // 3. Five equal ranks only happen after rank upgrades.
  if (largest == 5) return 9;

  // 4. Five cards: give every card a distinct evaluator index, then evaluate.
  if (played.size() == cardsPerHand) {
    const int wildSuit = dominantSuit(played);
    std::array<int, cardsPerHand> index{};
    uint64_t taken = 0;
    for (size_t i = 0; i < cardsPerHand; ++i) {
      const Card& card = played[i];
      int suit = card.wild ? wildSuit : card.suit;
      int candidate = (card.rank - 2) * 4 + suit;
      // A rank never needs a fifth suit: five equal ranks returned above.
      while (taken & (uint64_t{1} << candidate)) {
        suit = (suit + 1) % 4;
        candidate = (card.rank - 2) * 4 + suit;
      }
      taken |= uint64_t{1} << candidate;
      index[i] = candidate;
    }
    return categoryOfClass(evaluate_5cards(index[0], index[1], index[2], index[3], index[4]));
  }

  // 5. Shorter hands make no straights, flushes or full houses.
  if (largest == 4) return 7;
  if (largest == 3) return 3;
  if (pairs == 2) return 2;
  if (pairs == 1) return 1;
  return 0;
}

}  // namespace lumora
