// How long the game takes to show something: with LUMORA_START_REPORT set,
// the game prints when its first picture and its first full table reached the
// window, and ends after the full table. Read by lumora-start-bench.
#pragma once

namespace lumora {

// LUMORA_START_REPORT set to any non-empty value.
bool startReportAsked();

// Prints "NAME NANOSECONDS" on standard output, the nanoseconds on the
// system's monotonic clock, which the bench that started the game shares.
void reportStartMark(const char* name);

}  // namespace lumora
