// The C library's stand-ins for <charconv>, held to <charconv>'s own results:
// the browser build writes and reads saves through them.
#include "core/real_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace lumora {
namespace {

// Shared by the writing and round-trip tests. The samples hold both zeros, fractions with no exact
// binary form such as 0.1, near-ties at two decimals such as 0.005 and 2.675, 1e-4 and 1e-5,
// between which general notation turns to an exponent, and the smallest subnormal, smallest normal
// and largest finite double.
const double sampleValues[] = {0.0,
                               -0.0,
                               1.0,
                               1.5,
                               0.1,
                               1.8,
                               2.1,
                               3.0,
                               100.0,
                               1e15,
                               1e16,
                               1e-5,
                               1e-4,
                               123456.789,
                               0.005,
                               0.015,
                               2.675,
                               1.0 / 3,
                               -7.25,
                               1e300,
                               5e-324,
                               2.2250738585072014e-308,
                               std::numeric_limits<double>::max(),
                               6.02214076e23};

TEST(RealText, CLibraryWritesWhatCharconvWrites) {
  for (const double value : sampleValues)
    for (const int digits : {6, 17}) {
      EXPECT_EQ(cstdio_text::generalText(value, digits), generalText(value, digits)) << value << " to " << digits;
      EXPECT_EQ(cstdio_text::fixedText(value, 2), fixedText(value, 2)) << value;
    }
}

// Seventeen significant digits are enough to tell any two doubles apart, so nothing may be lost on
// the way back.
TEST(RealText, SeventeenDigitsReadBackToTheSameBits) {
  for (const double value : sampleValues) {
    const std::string text = cstdio_text::generalText(value, 17);
    const std::optional<double> back = cstdio_text::parseReal(text);
    ASSERT_TRUE(back) << text;
    // Bits are compared because 0.0 == -0.0 would hide a lost sign.
    EXPECT_EQ(std::memcmp(&*back, &value, sizeof value), 0) << text;
  }
}

TEST(RealText, CLibraryReadsOnlyWhatCharconvReads) {
  // strtod accepts a leading plus, leading spaces and hex, which std::from_chars does not, so such
  // words are where the two readers could part.
  const char* const words[] = {"1",   "-2.5", "0.1", ".5",  "1e5",   "1E-5", "1e+5",  "2.",  "inf",
                               "nan", "-inf", "+1",  " 1",  "1 ",    "0x1",  "0x1p3", "1e",  "e5",
                               "-",   "",     "1,5", "1+2", "1.2.3", "--1",  "1e+",   "1e5x"};
  for (const char* word : words) {
    const std::optional<double> mine = cstdio_text::parseReal(word);
    const std::optional<double> theirs = parseReal(word);
    ASSERT_EQ(mine.has_value(), theirs.has_value()) << '"' << word << '"';
    // NaN never equals itself, so for "nan" it is enough that both readers gave a value.
    if (mine && !std::isnan(*mine)) {
      EXPECT_EQ(*mine, *theirs) << word;
    }
  }
}

}  // namespace
}  // namespace lumora
