// Start-up marks written to standard error when asked for.
#include "app/start_report.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace lumora {

bool startReportAsked() {
  const char* value = std::getenv("LUMORA_START_REPORT");
  return value != nullptr && value[0] != '\0';
}

void reportStartMark(const char* name) {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::printf("%s %lld\n", name,
              static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
  // Piped output is usually buffered, so without the flush a reader could get the mark late.
  std::fflush(stdout);
}

}  // namespace lumora
