// The run's generator and the draws the rules make from it.
#include "core/random.h"

#include <utility>

namespace lumora {

void Rng::seed(uint32_t value) {
  words_[0] = value;
  for (size_t i = 1; i < stateWords; ++i)
    words_[i] = 1812433253u * (words_[i - 1] ^ (words_[i - 1] >> 30)) + static_cast<uint32_t>(i);
  // Marks every word as used, so a fresh block is generated before any output.
  position_ = stateWords;
}

void Rng::setState(const std::array<uint32_t, stateWords>& words, size_t position) {
  words_ = words;
  // Keeps a position beyond the block from indexing past the words.
  position_ = position > stateWords ? stateWords : position;
}

// The twist of all 624 words in place, in three runs so that no index wraps.
void Rng::regenerate() {
  constexpr size_t shift = 397;
  constexpr uint32_t upper = 0x80000000u, lower = 0x7fffffffu, matrix = 0x9908b0dfu;
  auto mix = [](uint32_t a, uint32_t b, uint32_t far) {
    const uint32_t y = (a & upper) | (b & lower);
    return far ^ (y >> 1) ^ ((y & 1u) ? matrix : 0u);
  };
  size_t i = 0;
  for (; i < stateWords - shift; ++i) words_[i] = mix(words_[i], words_[i + 1], words_[i + shift]);
  // From index 227 on, the far word is one already renewed in this pass, so the words must be
  // processed in ascending order.
  for (; i < stateWords - 1; ++i) words_[i] = mix(words_[i], words_[i + 1], words_[i + shift - stateWords]);
  words_[stateWords - 1] = mix(words_[stateWords - 1], words_[0], words_[shift - 1]);
  position_ = 0;
}

uint32_t drawUniform(Rng& rng, uint32_t k) {
  const uint64_t range = uint64_t(k) + 1;
  // The high half of the product is the result, 0..k. With k = 1, a raw draw of 0x80000000 gives
  // 1.
  uint64_t product = uint64_t(drawRaw(rng)) * range;
  uint32_t low = static_cast<uint32_t>(product);
  if (low < range) {
    // This is 2^32 modulo range, 4 for a range of 6. Redrawing low halves beneath it makes all
    // results equally likely.
    const uint32_t threshold = static_cast<uint32_t>((uint64_t(1) << 32) - range) % static_cast<uint32_t>(range);
    while (low < threshold) {
      product = uint64_t(drawRaw(rng)) * range;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<uint32_t>(product >> 32);
}

void shuffleIds(Rng& rng, std::vector<int>& list) {
  const size_t n = list.size();
  if (n < 2) return;
  size_t i = 1;
  // An even list leaves an odd number of swaps, so one is done alone and the rest go in pairs.
  if (n % 2 == 0) {
    std::swap(list[1], list[drawUniform(rng, 1)]);
    i = 2;
  }
  while (i < n) {
    const uint64_t b = i + 2;
    // One draw serves two swaps. At i = 2, x is 0..11, and x = 7 gives positions 1 and 3.
    const uint32_t x = drawUniform(rng, static_cast<uint32_t>((i + 1) * b - 1));
    std::swap(list[i], list[x / b]);
    std::swap(list[i + 1], list[x % b]);
    i += 2;
  }
}

}  // namespace lumora
