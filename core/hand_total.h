// Rounding a hand's product of chips, mult and factor to its total.
#pragma once

#include <cstdint>

namespace lumora {

// Rounds half away from zero, at least 1, for a product already capped below
// 2^63. Below 1 every product ends as 1. From 2^52 up a double holds only
// whole numbers. Between, taking away one half is exact, so truncating the
// difference and adding one rounds without a library call, in a short chain
// of operations: the total waits on it for every scored hand.
inline int64_t roundedHandTotal(double product) {
  if (!(product >= 1.0)) return 1;
  if (product >= 0x1p52) return static_cast<int64_t>(product);
  return static_cast<int64_t>(product - 0.5) + 1;
}

}  // namespace lumora
