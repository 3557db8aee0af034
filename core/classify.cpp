// Naming played cards as a hand category. Five cards go through the poker
// evaluator after wild and duplicate cards are mapped to distinct deck cards;
// shorter hands only count ranks. Counting is done with bit masks and packed
// counters: the preview classifies the selection every frame and the headless
// player classifies every subset of every hand.
#include <array>
#include <cstdint>

#include "core/hands.h"
#include "platform/evaluator.h"

namespace lumora {

namespace {

constexpr int cardsPerHand = 5;

bool validCard(const Card& card) {
  return static_cast<unsigned>(card.rank - 2) <= 12 && static_cast<unsigned>(card.suit) <= 3;
}

// Most common suit among the cards that are not wild, from four 4-bit
// counters (suit s in bits 4s..4s+3); the lowest suit wins a tie.
int dominantSuit(unsigned suitCounters) {
  int best = 0;
  unsigned bestCount = suitCounters & 0xF;
  for (int suit = 1; suit < 4; ++suit) {
    const unsigned count = (suitCounters >> (4 * suit)) & 0xF;
    if (count > bestCount) {
      best = suit;
      bestCount = count;
    }
  }
  return best;
}

// The evaluator's class ranges, strongest first: a class up to 10 is a
// Straight Flush (8), up to 166 Four of a Kind (7), and so on down to High Card.
int categoryOfClass(int equivalenceClass) {
  constexpr std::array<int, 8> lastOfCategory = {10, 166, 322, 1599, 1609, 2467, 3325, 6185};
  int weaker = 0;  // ranges the class lies beyond; counted without branches
  for (int last : lastOfCategory) weaker += equivalenceClass > last;
  return 8 - weaker;
}

int classifyFive(const std::vector<Card>& played) {
  // 1. Check the cards, count the non-wild ones per suit and see whether all
  //    five share a rank (possible only after rank upgrades), in one pass.
  unsigned suitCounters = 0;
  bool allValid = true;
  bool oneRank = true;
  const int firstRank = played[0].rank;
  for (const Card& card : played) {
    allValid &= validCard(card);
    suitCounters += static_cast<unsigned>(!card.wild) << (4 * (card.suit & 3));
    oneRank &= card.rank == firstRank;
  }
  if (!allValid) return 0;
  if (oneRank) return 9;

  // 2. Give every card a distinct evaluator index: a wild card takes the
  //    dominant suit, and a card whose index is taken moves on to the next suit.
  const int wildSuit = dominantSuit(suitCounters);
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

  // 3. Evaluate and name the class.
  return categoryOfClass(evaluate_5cards(index[0], index[1], index[2], index[3], index[4]));
}

// One to four cards: bit r of repeats[k] is set when rank r occurs more than
// k times (ranks are checked before they become shifts). Without a triple the ranks seen twice are the pairs, and
// x & (x - 1) tells one pair from two.
int classifyFewer(const std::vector<Card>& played) {
  std::array<uint32_t, 4> repeats{};
  for (const Card& card : played) {
    if (!validCard(card)) return 0;
    uint32_t bit = uint32_t{1} << card.rank;
    for (uint32_t& seen : repeats) {
      const uint32_t already = seen & bit;
      seen |= bit;
      bit = already;
    }
  }
  if (repeats[3] != 0) return 7;
  if (repeats[2] != 0) return 3;
  const uint32_t pairs = repeats[1];
  if ((pairs & (pairs - 1)) != 0) return 2;
  if (pairs != 0) return 1;
  return 0;
}

}  // namespace

int classify(const std::vector<Card>& played) {
  // Only one to five real cards form a hand; shorter hands make no straights,
  // flushes or full houses. Each path checks its cards as it goes.
  if (played.empty() || played.size() > cardsPerHand) return 0;
  return played.size() == cardsPerHand ? classifyFive(played) : classifyFewer(played);
}

}  // namespace lumora
