/*
 * Fixed seeds make the shuffled order and the dealt hand repeatable, so these tests can compare
 * exact cards, piles and messages. Raw and bounded draws are checked first, then the shuffle built
 * on them, and last what a run does with its hand: selecting, sorting and discarding. Hand,
 * selection and draw pile hold card ids, which index the run's cards for rank and suit.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game.h"

using namespace lumora;

namespace {

std::vector<std::pair<int, int>> handFaces(const Game& g) {
  std::vector<std::pair<int, int>> out;
  for (int id : g.hand) out.emplace_back(g.cards[id].rank, g.cards[id].suit);
  return out;
}

}  // namespace

TEST(Random, StandardTwisterAndLemireDraws) {
  Rng rng(5489u);
  EXPECT_EQ(drawRaw(rng), 3499211612u);

  // Uniform draws stay in range and a full shuffle is a permutation.
  Rng r2(7u);
  // The bound is inclusive: 0 can only give 0, and 0xFFFFFFFE leaves out just one 32-bit value.
  for (uint32_t k : {0u, 1u, 2u, 6u, 51u, 1000u, 0xFFFFFFFEu}) {
    for (int i = 0; i < 200; ++i) EXPECT_LE(drawUniform(r2, k), k);
  }
  std::vector<int> ids(52);
  for (int i = 0; i < 52; ++i) ids[i] = i;
  shuffleIds(r2, ids);
  std::vector<int> sorted = ids;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 52; ++i) EXPECT_EQ(sorted[i], i);
}

// Both generators start from the same seed, so their next raw values agree only if the one-card
// shuffle consumed none.
TEST(Random, ShuffleOfOneDrawsNothing) {
  Rng a(99u), b(99u);
  std::vector<int> one{4};
  shuffleIds(a, one);
  EXPECT_EQ(one, std::vector<int>{4});
  EXPECT_EQ(drawRaw(a), drawRaw(b));
}

TEST(CardFlow, KnownSeedDealsKnownHand) {
  Game g(32491);
  const std::vector<std::pair<int, int>> expected = {{14, 0}, {14, 1}, {13, 2}, {11, 2},
                                                     {7, 0},  {5, 0},  {4, 0},  {2, 0}};
  EXPECT_EQ(handFaces(g), expected);
  EXPECT_EQ(g.drawPile.size(), 44u);
  EXPECT_EQ(g.hands, 4);
  EXPECT_EQ(g.discards, 3);
  EXPECT_EQ(g.cash, 6);
  EXPECT_EQ(g.message, "Chrome Smile joins the table.");

  Game again(32491);
  EXPECT_EQ(again.drawPile, g.drawPile);
}

TEST(CardFlow, ToggleRules) {
  Game g(32491);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(g.toggle(g.hand[i]));
  EXPECT_FALSE(g.toggle(g.hand[5]));
  EXPECT_EQ(g.message, "Five cards maximum.");
  EXPECT_EQ(g.selected.size(), 5u);

  // Deselecting keeps the others in order.
  const int second = g.selected[1];
  EXPECT_TRUE(g.toggle(second));
  EXPECT_EQ(g.selected, (std::vector<int>{g.hand[0], g.hand[2], g.hand[3], g.hand[4]}));

  // A card not in hand is refused silently.
  g.message.clear();
  // Four cards are selected here, so the five-card limit cannot be what refuses this one.
  const int notInHand = g.drawPile.front();
  EXPECT_FALSE(g.toggle(notInHand));
  EXPECT_EQ(g.message, "");
  EXPECT_EQ(g.selected.size(), 4u);

  g.phase = RunPhase::Shop;
  EXPECT_FALSE(g.toggle(g.selected[0]));
}

TEST(CardFlow, SortByRankAndSuitIsStable) {
  Game g(32491);
  g.sort(true);
  for (size_t i = 1; i < g.hand.size(); ++i) {
    const Card& a = g.cards[g.hand[i - 1]];
    const Card& b = g.cards[g.hand[i]];
    EXPECT_TRUE(a.suit < b.suit || (a.suit == b.suit && a.rank >= b.rank));
  }
  // Two ids with the same face keep their relative order.
  g.cards[g.hand[3]] = g.cards[g.hand[5]];
  // The ids are taken before sorting, because sorting reorders the hand they are read from.
  const int first = g.hand[3], second = g.hand[5];
  g.sort(false);
  auto pos = [&](int id) { return std::find(g.hand.begin(), g.hand.end(), id) - g.hand.begin(); };
  EXPECT_LT(pos(first), pos(second));
}

TEST(CardFlow, DiscardRefillsFromShortPile) {
  Game g(32491);
  EXPECT_FALSE(g.discard());  // nothing selected
  g.drawPile.resize(2);
  g.toggle(g.hand[0]);
  g.toggle(g.hand[1]);
  g.toggle(g.hand[2]);
  const int lastCardOfHand = g.hand[7];
  EXPECT_TRUE(g.discard());
  EXPECT_EQ(g.message, "Fresh cards dealt.");
  EXPECT_EQ(g.hand.size(), 7u);
  EXPECT_TRUE(g.drawPile.empty());
  // Three of eight cards leave and two arrive, making seven. The five kept cards close up to
  // places 0 to 4, so the old last card lands at 4.
  EXPECT_EQ(g.hand[4], lastCardOfHand);  // new cards go to the end
  EXPECT_EQ(g.discards, 2);
  EXPECT_EQ(g.discardsUsed, 1);
  EXPECT_TRUE(g.actedThisBlind);

  g.discards = 0;
  g.message.clear();
  // With a card selected, the refusal comes from having no discards left.
  g.toggle(g.hand[0]);
  EXPECT_FALSE(g.discard());
  EXPECT_EQ(g.message, "");
}
