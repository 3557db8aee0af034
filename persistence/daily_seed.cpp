// Daily seed: the UTC date as text, hashed with FNV-1a.
#include "persistence/daily_seed.h"

#include <ctime>

#include "platform/clock.h"

namespace lumora {

std::string utcDay() {
  return utcDayAt(secondsSinceEpoch());
}

std::string utcDayAt(int64_t seconds) {
  std::tm date{};
  if (!utcCalendar(seconds, date)) return "unknown";
  char text[64];
  const size_t n = std::strftime(text, sizeof text, "%Y-%m-%d", &date);
  return n == 0 ? std::string("unknown") : std::string(text, n);
}

int64_t utcDayNumber(int64_t seconds) {
  constexpr int64_t secondsPerDay = 86400;
  // Rounded down, so the moments before 1970 fall on the day before.
  const int64_t day = seconds / secondsPerDay;
  return seconds % secondsPerDay < 0 ? day - 1 : day;
}

uint32_t dailySeedFor(const std::string& day) {
  uint32_t hash = 2166136261u;
  for (char c : day) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace lumora
