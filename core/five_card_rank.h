// Five-card poker hand evaluator: the standard equivalence-class rank of a hand.
// The lookup is inline: the five-card classification calls it for every hand
// the preview and the headless player score. The tables are built once, at
// compile time, in five_card_rank.cpp.
#pragma once

#include <array>
#include <cstdint>

namespace lumora {

namespace five_card_rank_detail {

inline constexpr int rankCount = 13;
constexpr int maskCount = 1 << rankCount;
constexpr int codesPerMask = 8;
constexpr int distinctCode = 7;  // five different ranks; the repeat codes stay below

inline constexpr auto bitCounts = [] {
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

struct RankTables {
  std::array<uint16_t, maskCount * codesPerMask> plain{};
  std::array<uint16_t, maskCount> flush{};  // by the mask of present ranks
};

extern const RankTables rankTables;

}  // namespace five_card_rank_detail

// Card index = (rank - 2) * 4 + suit, rank 2..14, suit 0..3 (clubs, diamonds, hearts, spades).
// Takes five distinct indices in any order and returns 1..7462, lower is stronger:
// 1..10 straight flush, 11..166 four of a kind, 167..322 full house, 323..1599 flush,
// 1600..1609 straight, 1610..2467 three of a kind, 2468..3325 two pair, 3326..6185 one pair,
// 6186..7462 high card. Returns 0 when an index is outside 0..51 or the cards cannot form a hand.
inline int rankFiveCards(int a, int b, int c, int d, int e) {
  using namespace five_card_rank_detail;
  if (static_cast<unsigned>(a) > 51 || static_cast<unsigned>(b) > 51 || static_cast<unsigned>(c) > 51 ||
      static_cast<unsigned>(d) > 51 || static_cast<unsigned>(e) > 51)
    return 0;
  const bool flush = (((a ^ b) | (a ^ c) | (a ^ d) | (a ^ e)) & 3) == 0;
  const int key = handKey(1u << (a >> 2), 1u << (b >> 2), 1u << (c >> 2), 1u << (d >> 2), 1u << (e >> 2));
  return flush ? rankTables.flush[key / codesPerMask] : rankTables.plain[key];
}

}  // namespace lumora
