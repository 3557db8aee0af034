// Five-card evaluator without sorting. A hand's ranks are read as bit masks:
// the ranks present, those seen at least twice and those seen an odd number
// of times. Five distinct ranks are told apart by the first mask alone; a hand
// with repeats also needs to know which of its ranks repeat, a small code of
// at most eight values. Two tables built at compile time (flush and not
// flush) map mask and code to the equivalence-class rank. The tables are
// filled by walking every class from the strongest to the weakest and handing
// out ranks in that order, through the same key function the lookup uses.
#include "platform/evaluator.h"

#include <array>
#include <cstdint>

namespace lumora {

namespace {

constexpr int rankCount = 13;
constexpr int maskCount = 1 << rankCount;
constexpr int codesPerMask = 8;
constexpr int distinctCode = 7;  // five different ranks; the repeat codes stay below

using Ranks = std::array<int, 5>;

constexpr auto bitCounts = [] {
  std::array<uint8_t, maskCount> counts{};
  for (int m = 1; m < maskCount; ++m) counts[m] = static_cast<uint8_t>(counts[m >> 1] + (m & 1));
  return counts;
}();

// Table index of the five rank bits. Which ranks repeat is named by the
// position, among the ranks present, of one telling rank: the pair of one
// pair, the kicker of two pair, the triple of three of a kind or a full
// house, the quad of four of a kind.
constexpr int handKey(unsigned b0, unsigned b1, unsigned b2, unsigned b3, unsigned b4) {
  const unsigned present = b0 | b1 | b2 | b3 | b4;
  const unsigned odd = b0 ^ b1 ^ b2 ^ b3 ^ b4;
  const unsigned twice = (b1 & b0) | (b2 & (b0 | b1)) | (b3 & (b0 | b1 | b2)) | (b4 & (b0 | b1 | b2 | b3));
  const unsigned triple = twice & odd;
  const unsigned even = twice & ~odd;  // the pairs, or the quad
  const auto position = [present](unsigned bit) { return static_cast<int>(bitCounts[present & (bit - 1)]); };
  int code = distinctCode;
  switch (bitCounts[present]) {
    case 4:  // one pair
      code = position(even);
      break;
    case 3:  // three of a kind, or two pair named by its kicker
      code = triple != 0 ? 4 + position(triple) : position(present & ~even);
      break;
    case 2:  // full house, or four of a kind
      code = triple != 0 ? 2 + position(triple) : position(even);
      break;
    default:
      break;
  }
  return static_cast<int>(present) * codesPerMask + code;
}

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

struct RankTables {
  std::array<uint16_t, maskCount * codesPerMask> plain{};
  std::array<uint16_t, maskCount> flush{};  // by the mask of present ranks
};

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

constexpr RankTables rankTables = makeRankTables();
static_assert(rankTables.plain[keyOf({5, 3, 2, 1, 0})] == 7462, "classes must add up to 7462");

}  // namespace

int evaluate_5cards(int a, int b, int c, int d, int e) {
  if (static_cast<unsigned>(a) > 51 || static_cast<unsigned>(b) > 51 || static_cast<unsigned>(c) > 51 ||
      static_cast<unsigned>(d) > 51 || static_cast<unsigned>(e) > 51)
    return 0;
  const bool flush = (((a ^ b) | (a ^ c) | (a ^ d) | (a ^ e)) & 3) == 0;

  const int key = handKey(1u << (a >> 2), 1u << (b >> 2), 1u << (c >> 2), 1u << (d >> 2), 1u << (e >> 2));
  return flush ? rankTables.flush[key / codesPerMask] : rankTables.plain[key];
}

}  // namespace lumora
