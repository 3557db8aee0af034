// The system clock as a UTC calendar date.
#pragma once

#include <cstdint>
#include <ctime>

namespace lumora {

// Seconds since the epoch, read from the system clock.
int64_t secondsSinceEpoch();

// Converts seconds since the epoch to broken-down UTC time; false when the
// value has no calendar date on this system.
bool utcCalendar(int64_t seconds, std::tm& out);

}  // namespace lumora
