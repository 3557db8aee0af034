// Five-card evaluator. The five ranks, sorted, form a multiset of size five
// over thirteen ranks; the combinatorial number system numbers those multisets
// 0..6187, and two tables (flush and not flush) built at compile time map that
// number to the equivalence-class rank. The tables are filled by walking every
// class from the strongest to the weakest and handing out ranks in that order.
#include "platform/evaluator.h"

#include <array>
#include <cstdint>

namespace lumora {

namespace {

constexpr int rankCount = 13;
constexpr int multisetCount = 6188;  // multisets of 5 from 13 ranks: C(17, 5)

using Ranks = std::array<int, 5>;

constexpr int binomial(int n, int k) {
  if (k < 0 || k > n) return 0;
  int result = 1;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

// placeWeight[i][r] is the share of rank r in position i of a sorted multiset:
// r + i turns the multiset into a strictly increasing sequence over 0..16, whose
// combinatorial number is the sum of C(r + i, i + 1).
constexpr std::array<std::array<uint16_t, rankCount>, 5> makePlaceWeights() {
  std::array<std::array<uint16_t, rankCount>, 5> weights{};
  for (int i = 0; i < 5; ++i)
    for (int r = 0; r < rankCount; ++r) weights[i][r] = static_cast<uint16_t>(binomial(r + i, i + 1));
  return weights;
}

constexpr auto placeWeight = makePlaceWeights();

constexpr int multisetIndex(Ranks ranks) {
  for (int i = 1; i < 5; ++i)
    for (int j = i; j > 0 && ranks[j - 1] > ranks[j]; --j) {
      const int t = ranks[j];
      ranks[j] = ranks[j - 1];
      ranks[j - 1] = t;
    }
  int index = 0;
  for (int i = 0; i < 5; ++i) index += placeWeight[i][ranks[i]];
  return index;
}

// Five ranks from highest to lowest for the straight topped by `high`; the
// five-high straight plays the ace low.
constexpr Ranks straightRanks(int high) {
  if (high == 3) return {3, 2, 1, 0, 12};
  return {high, high - 1, high - 2, high - 3, high - 4};
}

constexpr bool isStraight(const Ranks& descending) {
  if (descending[0] - descending[4] == 4) return true;
  return descending[0] == 12 && descending[1] == 3;  // A-5-4-3-2
}

struct RankTables {
  std::array<uint16_t, multisetCount> plain{};
  std::array<uint16_t, multisetCount> flush{};
};

// Walks the classes in order of strength; every `give` hands out the next rank.
constexpr RankTables makeRankTables() {
  RankTables tables;
  int nextRank = 1;
  auto give = [&](std::array<uint16_t, multisetCount>& table, Ranks ranks) {
    table[multisetIndex(ranks)] = static_cast<uint16_t>(nextRank++);
  };
  // Visits every set of five distinct ranks, highest cards first.
  auto forEachDistinctFive = [](auto&& visit) {
    for (int a = 12; a >= 4; --a)
      for (int b = a - 1; b >= 3; --b)
        for (int c = b - 1; c >= 2; --c)
          for (int d = c - 1; d >= 1; --d)
            for (int e = d - 1; e >= 0; --e) visit(Ranks{a, b, c, d, e});
  };

  // 1. Straight flushes, royal first, five-high last.
  for (int high = 12; high >= 3; --high) give(tables.flush, straightRanks(high));
  // 2. Four of a kind: quad rank, then kicker.
  for (int quad = 12; quad >= 0; --quad)
    for (int kicker = 12; kicker >= 0; --kicker)
      if (kicker != quad) give(tables.plain, {quad, quad, quad, quad, kicker});
  // 3. Full houses: trips rank, then pair rank.
  for (int trips = 12; trips >= 0; --trips)
    for (int pair = 12; pair >= 0; --pair)
      if (pair != trips) give(tables.plain, {trips, trips, trips, pair, pair});
  // 4. Flushes that are no straight.
  forEachDistinctFive([&](const Ranks& r) {
    if (!isStraight(r)) give(tables.flush, r);
  });
  // 5. Straights.
  for (int high = 12; high >= 3; --high) give(tables.plain, straightRanks(high));
  // 6. Three of a kind: trips rank, then two kickers.
  for (int trips = 12; trips >= 0; --trips)
    for (int k1 = 12; k1 >= 0; --k1)
      for (int k2 = k1 - 1; k2 >= 0; --k2)
        if (k1 != trips && k2 != trips) give(tables.plain, {trips, trips, trips, k1, k2});
  // 7. Two pair: high pair, low pair, kicker.
  for (int high = 12; high >= 1; --high)
    for (int low = high - 1; low >= 0; --low)
      for (int kicker = 12; kicker >= 0; --kicker)
        if (kicker != high && kicker != low) give(tables.plain, {high, high, low, low, kicker});
  // 8. One pair: pair rank, then three kickers.
  for (int pair = 12; pair >= 0; --pair)
    for (int k1 = 12; k1 >= 0; --k1)
      for (int k2 = k1 - 1; k2 >= 0; --k2)
        for (int k3 = k2 - 1; k3 >= 0; --k3)
          if (k1 != pair && k2 != pair && k3 != pair) give(tables.plain, {pair, pair, k1, k2, k3});
  // 9. High card: five distinct ranks that are no straight.
  forEachDistinctFive([&](const Ranks& r) {
    if (!isStraight(r)) give(tables.plain, r);
  });
  return tables;
}

constexpr RankTables rankTables = makeRankTables();
static_assert(rankTables.plain[multisetIndex({5, 3, 2, 1, 0})] == 7462, "classes must add up to 7462");

inline void orderPair(int& x, int& y) {
  const int low = x < y ? x : y;
  y = x < y ? y : x;
  x = low;
}

}  // namespace

int evaluate_5cards(int a, int b, int c, int d, int e) {
  if (static_cast<unsigned>(a) > 51 || static_cast<unsigned>(b) > 51 || static_cast<unsigned>(c) > 51 ||
      static_cast<unsigned>(d) > 51 || static_cast<unsigned>(e) > 51)
    return 0;
  const bool flush = (((a ^ b) | (a ^ c) | (a ^ d) | (a ^ e)) & 3) == 0;

  // Sort the five ranks ascending with a fixed network of nine exchanges.
  int r0 = a >> 2, r1 = b >> 2, r2 = c >> 2, r3 = d >> 2, r4 = e >> 2;
  orderPair(r0, r1);
  orderPair(r3, r4);
  orderPair(r2, r4);
  orderPair(r2, r3);
  orderPair(r1, r4);
  orderPair(r0, r3);
  orderPair(r0, r2);
  orderPair(r1, r3);
  orderPair(r1, r2);

  const int index =
      placeWeight[0][r0] + placeWeight[1][r1] + placeWeight[2][r2] + placeWeight[3][r3] + placeWeight[4][r4];
  return flush ? rankTables.flush[index] : rankTables.plain[index];
}

}  // namespace lumora
