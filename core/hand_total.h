// Rounding a hand's product of chips, mult and factor to its total.
#pragma once

#include <cstdint>

#include "core/bit_cast.h"

namespace lumora {

// Rounds half away from zero, at least 1 and at most `cap`; a product that
// is no number ends at the cap. The usual product, from 1 to below 2^52,
// takes a short path, since the total waits on it for every scored hand:
// there adding one half may round, but never across a whole number, so
// truncating the sum rounds. Its range is checked on the bit pattern, which
// orders positive doubles as their values, beside the addition rather than
// ahead of it.
inline int64_t roundedHandTotal(double product, int64_t cap) {
  const uint64_t bits = bitCast<uint64_t>(product);
  if (bits - bitCast<uint64_t>(1.0) < bitCast<uint64_t>(0x1p52) - bitCast<uint64_t>(1.0)) [[likely]]
    return static_cast<int64_t>(product + 0.5);
  if (!(product <= static_cast<double>(cap))) return cap;
  if (!(product >= 1.0)) return 1;
  return static_cast<int64_t>(product);
}

}  // namespace lumora
