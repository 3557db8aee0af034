// Number, rank and multiplier texts.
#include "core/text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace lumora;

// The cases sit on both sides of each new comma, and the last is close to the int64_t maximum,
// about 9.22e18.
TEST(Text, NumbersGroupThousands) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {12345, "12,345"},
      {100000, "100,000"},
      {999999, "999,999"},
      {1234567, "1,234,567"},
      {10210, "10,210"},
      {9'000'000'000'000'000'000, "9,000,000,000,000,000,000"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(number(n), text);
}

TEST(Text, RankNames) {
  const std::pair<int, const char*> cases[] = {{2, "2"},  {9, "9"},  {10, "10"}, {11, "J"},
                                               {12, "Q"}, {13, "K"}, {14, "A"}};
  for (const auto& [rank, text] : cases) EXPECT_EQ(rankName(rank), text) << rank;
}

TEST(Text, MultipliersKeepAtMostTwoDecimals) {
  // The double nearest 1.005 lies just below it, so it rounds down to 1.00 and prints as "1",
  // while 2.999 rounds up to 3.00.
  const std::pair<double, const char*> cases[] = {
      {3.0, "3"},     {7.2, "7.2"},   {13.5, "13.5"}, {2.25, "2.25"},   {10.0, "10"}, {0.0, "0"},
      {4.05, "4.05"}, {100.0, "100"}, {16.2, "16.2"}, {68.04, "68.04"}, {1.005, "1"}, {2.999, "3"},
  };
  for (const auto& [x, text] : cases) EXPECT_EQ(multiplierText(x), text) << x;
}

TEST(Text, MultipliersRoundLikeFormattedOutput) {
  // Exact binary ties and values just beside them, then a spread of magnitudes.
  std::vector<double> values = {0.125, 0.375, 2.625, 1.115, 1.125, 0.005, 0.015, 99.995, -0.0, 1e15 + 0.5, 1e300};
  for (int i = 0; i < 20000; ++i) {
    // The int product i * i peaks at 19999 * 19999 = 399,960,001; a loop past 46,340 would
    // overflow a 32-bit int.
    values.push_back(i * 0.00137 + i * i * 0.75);
    values.push_back(i * 3.0);
  }
  for (double x : values) {
    // 1e300 needs 305 bytes: 301 digits, the point, two decimals and the terminator.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.2f", x);
    std::string expected = buffer;
    while (expected.size() >= 2 && expected.back() == '0') expected.pop_back();
    // The point stops the zero trimming, so "30.00" becomes "30." and then "30", never "3".
    if (expected.back() == '.') expected.pop_back();
    ASSERT_EQ(multiplierText(x), expected) << x;
  }
}
