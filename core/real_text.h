// Doubles as decimal text and back, the same on every standard library. The
// saves must read back the identical double, and the browser build's library
// has no floating-point to_chars or from_chars; there the C library's
// printf and strtod, which are exact too, stand in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// As printf's "%.{digits}g": `digits` significant digits, fixed or
// scientific by the exponent, trailing zeros cut.
std::string generalText(double value, int digits);
// As printf's "%.{decimals}f".
std::string fixedText(double value, int decimals);
// The whole of `text` as one decimal or scientific number (no sign "+", no
// space, no hexadecimal), or nothing.
std::optional<double> parseReal(std::string_view text);

// The C library's versions of the three, used where the standard library
// lacks its own; on the desktop the tests hold them to the same results.
namespace cstdio_text {
std::string generalText(double value, int digits);
std::string fixedText(double value, int decimals);
std::optional<double> parseReal(std::string_view text);
}  // namespace cstdio_text

}  // namespace lumora
