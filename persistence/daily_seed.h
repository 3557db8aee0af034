// The seed every player shares for one UTC calendar day.
#pragma once

#include <cstdint>
#include <string>

namespace lumora {

// Today's UTC date as "2025-03-07", or "unknown" when the clock has no date.
std::string utcDay();
// The UTC date of a moment given in seconds since the epoch, same format.
std::string utcDayAt(int64_t secondsSinceEpoch);

// The UTC day of a moment as whole days since 1970-01-01: it moves exactly
// when utcDayAt's date does, and costs no calendar conversion.
int64_t utcDayNumber(int64_t secondsSinceEpoch);

// 32-bit FNV-1a of the text's bytes.
uint32_t dailySeedFor(const std::string& day);

}  // namespace lumora
