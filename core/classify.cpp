// Naming played cards as a hand category. Five cards go through the poker
// evaluator (the common pass is inline, in classify_five.h), after wild and
// duplicate cards are mapped to distinct deck cards; shorter hands only count
// ranks. Counting is done with bit masks: the preview classifies the selection
// every frame and the headless player classifies every subset of every hand.
#include <array>
#include <cstdint>

#include "core/classify_five.h"
#include "core/five_card_rank.h"
#include "core/hands.h"

namespace lumora {

namespace {

using classify_five::cardsPerHand;

bool validCard(const Card& card) {
  return static_cast<unsigned>(card.rank - 2) <= 12 && static_cast<unsigned>(card.suit) <= 3;
}

// Most common suit among the cards that are not wild, from four 4-bit
// counters (suit s in bits 4s..4s+3); the lowest suit wins a tie. Each suit
// is scored as count * 4 + (3 - suit), so the largest score names the suit
// without branches.
int dominantSuit(unsigned suitCounters) {
  unsigned best = 0;
  for (unsigned suit = 0; suit < 4; ++suit) {
    const unsigned score = ((suitCounters >> (4 * suit)) & 0xF) * 4 + (3 - suit);
    best = score > best ? score : best;
  }
  return static_cast<int>(3 - (best & 3));
}

// Gives every card a distinct evaluator index: a wild card takes the dominant
// suit, and a card whose index is taken moves on to the next suit.
void moveToFreeIndices(const Card* cards, std::array<int, cardsPerHand>& index) {
  unsigned suitCounters = 0;
  for (int i = 0; i < cardsPerHand; ++i) suitCounters += static_cast<unsigned>(!cards[i].wild) << (4 * cards[i].suit);
  const int wildSuit = dominantSuit(suitCounters);
  uint64_t taken = 0;
  for (int i = 0; i < cardsPerHand; ++i) {
    const Card& card = cards[i];
    int suit = card.wild ? wildSuit : card.suit;
    int candidate = (card.rank - 2) * 4 + suit;
    // A rank never needs a fifth suit: five equal ranks are named before.
    while (taken & (uint64_t{1} << candidate)) {
      suit = (suit + 1) % 4;
      candidate = (card.rank - 2) * 4 + suit;
    }
    taken |= uint64_t{1} << candidate;
    index[i] = candidate;
  }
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

namespace classify_five {

// The evaluator's class ranges, strongest first: a class up to 10 is a
// Straight Flush (8), up to 166 Four of a Kind (7), and so on down to High Card.
// Looked up in a table made at compile time: one load instead of eight compares.
constexpr auto categoryTable = [] {
  constexpr std::array<int, 8> lastOfCategory = {10, 166, 322, 1599, 1609, 2467, 3325, 6185};
  std::array<uint8_t, classCount + 1> table{};
  for (int c = 0; c < static_cast<int>(table.size()); ++c) {
    int weaker = 0;  // ranges the class lies beyond
    for (int last : lastOfCategory) weaker += c > last;
    table[c] = static_cast<uint8_t>(8 - weaker);
  }
  return table;
}();
const std::array<uint8_t, classCount + 1> categoryOfClass = categoryTable;

int classifyWithMovedCards(const Card* cards) {
  std::array<int, cardsPerHand> index{};
  moveToFreeIndices(cards, index);
  return categoryOfClass[rankFiveCards(index[0], index[1], index[2], index[3], index[4])];
}

}  // namespace classify_five

int classify(const std::vector<Card>& played) {
  // Only one to five real cards form a hand; shorter hands make no straights,
  // flushes or full houses. Each path checks its cards as it goes.
  if (played.empty() || played.size() > cardsPerHand) return 0;
  if (played.size() < cardsPerHand) return classifyFewer(played);
  return classify_five::classifyFiveCards(played.data(), [](const Card&, int) {}).category;
}

}  // namespace lumora
