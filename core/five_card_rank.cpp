// Five-card evaluator without sorting. A hand's ranks are read as bit masks:
// the ranks present, those seen at least twice and those seen an odd number
// of times. Five distinct ranks are told apart by the first mask alone; a hand
// with repeats also needs to know which of its ranks repeat, a small code of
// at most eight values. Two tables built at compile time (flush and not
// flush) map mask and code to the equivalence-class rank. The tables are
// filled by walking every class from the strongest to the weakest and handing
// out ranks in that order, through the same key function the lookup uses.
#include "core/five_card_rank.h"

#include <array>
#include <cstdint>

namespace lumora {

namespace five_card_rank_detail {

namespace {

using Ranks = std::array<int, 5>;

constexpr int keyOf(const Ranks& r) {
  return handKey(1u << r[0], 1u << r[1], 1u << r[2], 1u << r[3], 1u << r[4]);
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

// Walks the classes in order of strength; every `give` hands out the next rank.
constexpr RankTables makeRankTables() {
  RankTables tables;
  int nextRank = 1;
  auto give = [&](auto& table, const Ranks& ranks) {
    const int key = keyOf(ranks);
    table[table.size() == maskCount ? key / codesPerMask : key] = static_cast<uint16_t>(nextRank++);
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

}  // namespace

constexpr RankTables rankTables = makeRankTables();
static_assert(rankTables.plain[keyOf({5, 3, 2, 1, 0})] == 7462, "classes must add up to 7462");

}  // namespace five_card_rank_detail

}  // namespace lumora
