// Seeds a player can type and share: a number is the seed itself, and a word
// or phrase always turns into the same seed, so "friday-night" means one run
// for everyone who types it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lumora {

// Longer text is refused: a seed is something to say aloud.
inline constexpr size_t maxTypedSeedBytes = 64;

// The rule, fixed for good (shared seeds must keep their runs):
// - spaces and tabs around the text are dropped; empty text is no seed;
// - only the digits 0-9: the number itself, refused above 4294967295;
// - anything else: ASCII letters are lowercased, then the text's bytes go
//   through the same 32-bit FNV-1a as the day's seed.
// Nothing when the text is no seed.
std::optional<uint32_t> seedFromText(std::string_view text);

}  // namespace lumora
