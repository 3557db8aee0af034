// The five-card evaluator against every possible hand, checked with an
// independent ordering built from rank counts.
#include "core/five_card_rank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

using lumora::rankFiveCards;

namespace {

// Strength of a hand as a number that grows with strength: category in the
// top bits, then the deciding ranks (most significant first) four bits each.
uint32_t strengthKey(const std::array<int, 5>& hand) {
  // A card index is rank * 4 + suit with ranks 0 (two) to 12 (ace), so dividing by 4 gives the
  // rank and the remainder gives the suit.
  std::array<int, 13> perRank{};
  bool flush = true;
  for (int card : hand) {
    ++perRank[card / 4];
    if (card % 4 != hand[0] % 4) flush = false;
  }
  // Ranks ordered by how many cards they hold, then by rank, both high first.
  std::array<std::pair<int, int>, 5> groups{};
  // For 9 9 4 4 K the scan finds K, 9, 4 and the sort makes it 9, 4, K: pairs first, then the
  // kicker. Slots past groupCount stay zero.
  size_t groupCount = 0;
  for (int r = 12; r >= 0; --r)
    if (perRank[r] > 0) groups[groupCount++] = {perRank[r], r};
  for (size_t i = 1; i < groupCount; ++i)  // insertion sort keeps equal counts high rank first
    for (size_t j = i; j > 0 && groups[j - 1].first < groups[j].first; --j) std::swap(groups[j - 1], groups[j]);

  const bool distinct = groupCount == 5;
  // With five distinct ranks, an ace on top and a five next leave only four, three and two for the
  // rest, so two comparisons identify the wheel.
  const bool wheel = distinct && groups[0].second == 12 && groups[1].second == 3;
  const bool straight = distinct && (groups[0].second - groups[4].second == 4 || wheel);
  // The strongest class is tested first. A straight flush also meets the flush and straight tests,
  // and a full house also meets the three-of-a-kind test, so moving a weaker branch up would
  // misclassify them.
  int category = 0;
  if (straight && flush)
    category = 8;
  else if (groups[0].first == 4)
    category = 7;
  else if (groups[0].first == 3 && groups[1].first == 2)
    category = 6;
  else if (flush)
    category = 5;
  else if (straight)
    category = 4;
  else if (groups[0].first == 3)
    category = 3;
  else if (groups[0].first == 2 && groups[1].first == 2)
    category = 2;
  else if (groups[0].first == 2)
    category = 1;

  // Five groups of four bits push the category up to bit 20. 9 9 4 4 K has category 2 and ranks 7,
  // 2, 11, giving 0x272B00.
  uint32_t key = static_cast<uint32_t>(category);
  for (const auto& group : groups) key = key * 16 + static_cast<uint32_t>(group.second);
  // A straight is decided by its top card alone. The wheel counts as five-high (3), below the
  // six-high straight (4); its ace would otherwise place it at the top.
  if (straight) key = static_cast<uint32_t>(category) << 20 | static_cast<uint32_t>(wheel ? 3 : groups[0].second);
  return key;
}

constexpr int card(int rank, int suit) {
  return (rank - 2) * 4 + suit;
}

}  // namespace

TEST(Evaluator, EveryHandFallsInItsClassAndOrder) {
  // first and last are the inclusive rank limits of a class, where 1 is the strongest hand. hands
  // is how many of the 2,598,960 five-card hands belong to it.
  struct ClassRange {
    int first, last, hands;
  };
  // High card first, so the index is the category of strengthKey.
  const std::array<ClassRange, 9> classes = {{{6186, 7462, 1302540},
                                              {3326, 6185, 1098240},
                                              {2468, 3325, 123552},
                                              {1610, 2467, 54912},
                                              {1600, 1609, 10200},
                                              {323, 1599, 5108},
                                              {167, 322, 3744},
                                              {11, 166, 624},
                                              {1, 10, 40}}};
  std::array<int, 9> handsInClass{};
  std::vector<int> timesSeen(7463, 0);
  // Indexed by strengthKey: nine categories with 20 bits of ranks each. Zero marks a key not yet
  // seen, which works because valid ranks start at 1.
  std::vector<uint16_t> rankOfKey(9u << 20, 0);
  int misplaced = 0, inconsistent = 0;

  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d)
          for (int e = d + 1; e < 52; ++e) {
            const int rank = rankFiveCards(a, b, c, d, e);
            // These must stop the test at once, because rank is used as an index into timesSeen
            // right after them.
            ASSERT_GE(rank, 1);
            ASSERT_LE(rank, 7462);
            ++timesSeen[rank];
            const uint32_t key = strengthKey({a, b, c, d, e});
            const int category = static_cast<int>(key >> 20);
            ++handsInClass[category];
            if (rank < classes[category].first || rank > classes[category].last) ++misplaced;
            uint16_t& known = rankOfKey[key];
            if (known != 0 && known != rank) ++inconsistent;
            known = static_cast<uint16_t>(rank);
          }

  EXPECT_EQ(misplaced, 0);
  EXPECT_EQ(inconsistent, 0) << "hands of equal strength must share a rank";
  for (size_t i = 0; i < classes.size(); ++i) EXPECT_EQ(handsInClass[i], classes[i].hands) << "category " << i;
  for (int rank = 1; rank <= 7462; ++rank) ASSERT_GT(timesSeen[rank], 0) << "rank " << rank << " never occurs";

  // Stronger keys get strictly smaller ranks, one rank per distinct strength.
  int previous = 7463, distinctStrengths = 0;
  // Keys are visited from weakest to strongest, so the ranks must fall. 7,462 strict steps within
  // 1 to 7,462 leave no rank shared by two strengths and none skipped.
  for (uint16_t rank : rankOfKey) {
    if (rank == 0) continue;
    EXPECT_LT(rank, previous);
    previous = rank;
    ++distinctStrengths;
  }
  EXPECT_EQ(distinctStrengths, 7462);
}

TEST(Evaluator, KnownHandsAndArgumentOrder) {
  EXPECT_EQ(rankFiveCards(card(14, 3), card(13, 3), card(12, 3), card(11, 3), card(10, 3)), 1);
  EXPECT_EQ(rankFiveCards(card(7, 0), card(5, 1), card(4, 2), card(3, 3), card(2, 0)), 7462);
  EXPECT_EQ(rankFiveCards(card(5, 2), card(4, 2), card(3, 2), card(2, 2), card(14, 2)), 10);
  EXPECT_EQ(rankFiveCards(card(14, 0), card(14, 1), card(14, 2), card(14, 3), card(13, 0)), 11);
  EXPECT_EQ(rankFiveCards(card(14, 0), card(13, 1), card(12, 2), card(11, 3), card(10, 0)), 1600);
  EXPECT_EQ(rankFiveCards(card(5, 0), card(4, 1), card(3, 2), card(2, 3), card(14, 0)), 1609);

  // The order of the arguments never matters.
  std::array<int, 5> hand = {card(9, 1), card(9, 2), card(4, 0), card(4, 3), card(13, 1)};
  const int expected = rankFiveCards(hand[0], hand[1], hand[2], hand[3], hand[4]);
  // next_permutation visits all 120 orders only when it starts from the sorted one.
  std::sort(hand.begin(), hand.end());
  do {
    ASSERT_EQ(rankFiveCards(hand[0], hand[1], hand[2], hand[3], hand[4]), expected);
  } while (std::next_permutation(hand.begin(), hand.end()));
}

TEST(Evaluator, IndexOutsideTheDeckGivesZero) {
  // The valid indices are 0 to 51, so these are the nearest values outside each end. Zero cannot
  // be confused with a real rank.
  EXPECT_EQ(rankFiveCards(-1, 1, 2, 3, 4), 0);
  EXPECT_EQ(rankFiveCards(0, 1, 2, 3, 52), 0);
}
