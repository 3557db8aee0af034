#include "core/random.h"

#include <utility>

namespace lumora {

uint32_t drawUniform(Rng& rng, uint32_t k) {
  const uint64_t range = uint64_t(k) + 1;
  uint64_t product = uint64_t(drawRaw(rng)) * range;
  uint32_t low = static_cast<uint32_t>(product);
  if (low < range) {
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
  if (n % 2 == 0) {
    std::swap(list[1], list[drawUniform(rng, 1)]);
    i = 2;
  }
  while (i < n) {
    const uint64_t b = i + 2;
    const uint32_t x = drawUniform(rng, static_cast<uint32_t>((i + 1) * b - 1));
    std::swap(list[i], list[x / b]);
    std::swap(list[i + 1], list[x % b]);
    i += 2;
  }
}

}  // namespace lumora
