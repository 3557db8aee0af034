// UTC calendar conversion with the thread-safe C library calls of each system.
#include "platform/clock.h"

#include <chrono>

namespace lumora {

int64_t secondsSinceEpoch() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

bool utcCalendar(int64_t seconds, std::tm& out) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  if (static_cast<int64_t>(t) != seconds) return false;
#ifdef _WIN32
  return gmtime_s(&out, &t) == 0;
#else
  return gmtime_r(&t, &out) != nullptr;
#endif
}

}  // namespace lumora
