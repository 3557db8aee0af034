// A run's identity: drawn once when the run is dealt, it names the run's
// journal, its filed replay and its history record, which seed, mode and day
// alone cannot tell apart.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumora {

inline constexpr size_t runIdLength = 16;

// 16 lowercase hex digits from the platform's random source.
std::string newRunId();

// Exactly 16 lowercase hex digits.
bool isRunId(std::string_view text);

}  // namespace lumora
