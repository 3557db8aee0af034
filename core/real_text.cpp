// Doubles as text through <charconv> where the library has it, else through
// the C library; both round the exact binary value to nearest.
#include "core/real_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace lumora {

namespace cstdio_text {

std::string generalText(double value, int digits) {
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
  return length > 0 && length < static_cast<int>(sizeof buffer) ? std::string(buffer, length) : std::string();
}

std::string fixedText(double value, int decimals) {
  // A fixed form of a huge double runs to over 300 digits.
  char buffer[512];
  const int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return length > 0 && length < static_cast<int>(sizeof buffer) ? std::string(buffer, length) : std::string();
}

std::optional<double> parseReal(std::string_view text) {
  // strtod takes more than a decimal token: leading space, a plus sign and
  // hexadecimal. The first two fail the first character; the last its x.
  if (text.empty() || text.size() > 400) return std::nullopt;
  const char first = text.front();
  const bool opens = first == '-' || first == '.' || (first >= '0' && first <= '9') || first == 'i' || first == 'I' ||
                     first == 'n' || first == 'N';
  if (!opens || text.find_first_of("xX") != std::string_view::npos) return std::nullopt;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  // Out of range is an overflow or a flush to zero; a subnormal result is
  // flagged too but is exact enough, as <charconv> takes it.
  if (errno == ERANGE && (std::isinf(value) || value == 0.0)) return std::nullopt;
  return value;
}

}  // namespace cstdio_text

#if defined(__cpp_lib_to_chars)

std::string generalText(double value, int digits) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string fixedText(double value, int decimals) {
  char buffer[512];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::optional<double> parseReal(std::string_view text) {
  double value = 0.0;
  const char* last = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), last, value);
  if (text.empty() || ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

#else

std::string generalText(double value, int digits) {
  return cstdio_text::generalText(value, digits);
}

std::string fixedText(double value, int decimals) {
  return cstdio_text::fixedText(value, decimals);
}

std::optional<double> parseReal(std::string_view text) {
  return cstdio_text::parseReal(text);
}

#endif

}  // namespace lumora
