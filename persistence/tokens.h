// Strict reading of whitespace-separated tokens, shared by every text format.
// A token must be exactly a number of the asked type: no signs where none are
// allowed, no trailing letters, no overflow.
#pragma once

#include <charconv>
#include <cstdint>
#include <istream>
#include <string>
#include <type_traits>

namespace lumora {

// Longer tokens are never valid in our formats; reading stops there.
constexpr size_t maxTokenLength = 64;

bool readToken(std::istream& in, std::string& token);

// Skips whitespace; true when nothing else is left.
bool onlyWhitespaceLeft(std::istream& in);

template <typename T>
bool readNumber(std::istream& in, T& value) {
  static_assert(std::is_integral_v<T>);
  std::string token;
  if (!readToken(in, token)) return false;
  T parsed{};
  const char* end = token.data() + token.size();
  const auto [ptr, ec] = std::from_chars(token.data(), end, parsed);
  if (ec != std::errc() || ptr != end) return false;
  value = parsed;
  return true;
}

// Only the tokens 0 and 1.
bool readFlag(std::istream& in, bool& value);

// A decimal floating-point number (NaN and infinities read too; callers bound them).
bool readReal(std::istream& in, double& value);

bool expectWord(std::istream& in, const char* word);

}  // namespace lumora
