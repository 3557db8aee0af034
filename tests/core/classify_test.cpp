// Naming played cards: evaluator hands, wild and duplicated cards, short
// hands, and the rule written out step by step on random hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "core/five_card_rank.h"
#include "core/hands.h"
#include "hand_notation.h"

using namespace lumora;
using lumora::testing::handOf;

TEST(Classify, HandsOfEveryShape) {
  struct Case {
    const char* hand;
    int category;
  };
  const Case cases[] = {
      // Five cards through the evaluator.
      {"As Ks Qs Js 10s", 8},
      {"5h 4c 3d 2s Ac", 4},
      {"Qc Kd Ah 2s 3c", 0},  // straights do not wrap around
      {"9c 9d 9h 9s 2c", 7},
      {"9c 9d 9h 2s 2c", 6},
      {"2h 7h 9h Jh Kh", 5},
      {"9c 9d 9h 3s 2c", 3},
      {"9c 9d 3h 3s 2c", 2},
      {"9c 9d 4h 3s 2c", 1},
      {"9c 8d 4h 3s 2c", 0},
      {"5d 4d 3d 2d Ad", 8},
      // Wild cards join the dominant suit.
      {"As Ks 9s 4s 7h*", 5},
      {"9s 8s 7s 6s 10h*", 8},
      {"Ac* Kd* Qh* Js* 10c*", 8},  // all wild: clubs
      {"9c 9d 9h 9s Kh*", 7},       // four of a kind plus a wild card stays four of a kind
      {"Kh Kd Kc 4h 4h*", 6},       // a full house beats the flush the wilds would make
      {"Ah Kh Qh Jh Ah*", 1},       // the wild ace of hearts exists already: it moves on
      // Two cards of the same rank and suit become two different cards.
      {"7h 7h 2h 9h Kh", 1},
      {"7s 7s 7s 7s 3c", 7},
      // Five equal ranks after upgrades.
      {"Ac Ad Ah As Ac", 9},
      {"4h 4h 4h 4h 4h", 9},
      {"Ac* Ac* Ac* Ac* Ac*", 9},
      // Short hands count ranks only.
      {"Ks", 0},
      {"Ks Kd", 1},
      {"Ks Kd 3c 3h", 2},
      {"Ks Kd Kc 3h", 3},
      {"Ks Kd Kc Kh", 7},
      {"2h 3h 4h 5h", 0},
      {"Ks Ks", 1},
      {"5c 5c 5c", 3},
      // Not a hand at all.
      {"", 0},
      {"As Ks Qs Js 10s 9s", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(classify(handOf(c.hand)), c.category) << c.hand;
}

TEST(Classify, EveryOrderOfTheSameCardsGivesTheSameCategory) {
  // Which duplicate moves to another suit depends on list order; the category must not.
  std::vector<Card> hand = handOf("7h 7h* 2h 9h Kh");
  const int expected = classify(hand);
  EXPECT_EQ(expected, 1);
  std::vector<int> order = {0, 1, 2, 3, 4};
  do {
    std::vector<Card> shuffled;
    for (int i : order) shuffled.push_back(hand[i]);
    ASSERT_EQ(classify(shuffled), expected);
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(Classify, CardsOutsideTheDeckAreNoHand) {
  std::vector<Card> hand = handOf("As Ks Qs Js 10s");
  hand[2].rank = 15;
  EXPECT_EQ(classify(hand), 0);
  hand[2].rank = 12;
  hand[4].suit = 4;
  EXPECT_EQ(classify(hand), 0);
}

namespace {

// The naming rule written out step by step, as slowly as it reads: count the
// ranks; five of one rank; for five cards find the dominant suit, move wild
// and repeated cards to free cards, evaluate and read the class ranges;
// otherwise name the hand by its counts.
int classifyStepByStep(const std::vector<Card>& cards) {
  if (cards.empty() || cards.size() > 5) return 0;
  for (const Card& card : cards)
    if (card.rank < 2 || card.rank > 14 || card.suit < 0 || card.suit > 3) return 0;
  std::array<int, 15> perRank{};
  for (const Card& card : cards) ++perRank[card.rank];
  const int most = *std::max_element(perRank.begin(), perRank.end());
  const int pairs = static_cast<int>(std::count(perRank.begin(), perRank.end(), 2));
  if (most == 5) return 9;
  if (cards.size() == 5) {
    std::array<int, 4> perSuit{};
    for (const Card& card : cards)
      if (!card.wild) ++perSuit[card.suit];
    const int dominant = static_cast<int>(std::max_element(perSuit.begin(), perSuit.end()) - perSuit.begin());
    std::vector<int> taken;
    for (const Card& card : cards) {
      int suit = card.wild ? dominant : card.suit;
      while (std::find(taken.begin(), taken.end(), (card.rank - 2) * 4 + suit) != taken.end()) suit = (suit + 1) % 4;
      taken.push_back((card.rank - 2) * 4 + suit);
    }
    const int r = rankFiveCards(taken[0], taken[1], taken[2], taken[3], taken[4]);
    const int lastOfCategory[] = {10, 166, 322, 1599, 1609, 2467, 3325, 6185};
    int category = 8;
    for (int last : lastOfCategory) category -= r > last;
    return category;
  }
  if (most == 4) return 7;
  if (most == 3) return 3;
  return pairs == 2 ? 2 : pairs;
}

}  // namespace

TEST(Classify, AgreesWithTheRuleStepByStepOnRandomHands) {
  // Ranks and suits drawn from narrow ranges, so repeated cards, wild cards
  // of taken suits and five equal ranks all come up; now and then a card
  // lies outside the deck.
  std::mt19937 random(20261215);
  const auto draw = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int n = 0; n < 200000; ++n) {
    const int narrow = draw(0, 2);
    std::vector<Card> hand(static_cast<size_t>(draw(0, 8) == 0 ? draw(0, 6) : 5));
    for (Card& card : hand) {
      card.rank = narrow == 0 ? draw(2, 14) : draw(9, 9 + 2 * narrow);
      card.suit = narrow == 2 ? draw(2, 3) : draw(0, 3);
      card.wild = draw(0, 5) == 0;
      card.foil = draw(0, 1) == 0;
      if (draw(0, 400) == 0) (draw(0, 1) ? card.rank : card.suit) += draw(0, 1) ? 13 : -5;
    }
    ASSERT_EQ(classify(hand), classifyStepByStep(hand)) << "hand " << n;
  }
}
