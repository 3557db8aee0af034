#include "persistence/daily_seed.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace lumora;

TEST(DailySeed, FnvOfKnownTexts) {
  const std::vector<std::pair<std::string, uint32_t>> cases = {
      {"", 2166136261u},           {"a", 0xE40C292Cu},       {"foobar", 0xBF9CF968u},
      {"2025-03-07", 3169970006u}, {"unknown", 2608177081u},
  };
  for (const auto& [text, seed] : cases) EXPECT_EQ(dailySeedFor(text), seed) << text;
  EXPECT_NE(dailySeedFor("2025-03-07"), dailySeedFor("2025-03-08"));
}

TEST(DailySeed, BytesAboveSevenBitsCountAsUnsigned) {
  // One byte 0xFF: (basis ^ 0xFF) * prime mod 2^32. A signed char would XOR 0xFFFFFFFF.
  const uint32_t expected = (2166136261u ^ 0xFFu) * 16777619u;
  EXPECT_EQ(dailySeedFor(std::string(1, '\xFF')), expected);
  EXPECT_EQ(dailySeedFor("\xC3\xA9"), ((2166136261u ^ 0xC3u) * 16777619u ^ 0xA9u) * 16777619u);
}

TEST(DailySeed, DayChangesAtUtcMidnight) {
  // 2025-03-07 00:00:00 UTC is 1741305600 seconds after the epoch.
  EXPECT_EQ(utcDayAt(1741305600 - 1), "2025-03-06");
  EXPECT_EQ(utcDayAt(1741305600), "2025-03-07");
  EXPECT_EQ(utcDayAt(1741305600 + 86399), "2025-03-07");
  EXPECT_EQ(utcDayAt(0), "1970-01-01");
  EXPECT_EQ(utcDayAt(INT64_MAX), "unknown");  // no calendar year that far out
  EXPECT_EQ(utcDay().size(), 10u);
  EXPECT_EQ(utcDay()[4], '-');
}

TEST(DailySeed, DayNumberMovesExactlyWithTheDate) {
  // Around midnights, in 1970 and after: the number changes between two
  // seconds exactly when the date text does. (Windows' calendar has no dates
  // before 1970; the number's rounding there is pinned below.)
  for (const int64_t midnight : {int64_t{0}, int64_t{86400}, int64_t{1741305600}, int64_t{4102444800}}) {
    for (int64_t t = midnight - 2; t < midnight + 2; ++t) {
      SCOPED_TRACE(t);
      EXPECT_EQ(utcDayNumber(t) != utcDayNumber(t + 1), utcDayAt(t) != utcDayAt(t + 1));
    }
  }
  EXPECT_EQ(utcDayNumber(0), 0);
  EXPECT_EQ(utcDayNumber(-1), -1);
  EXPECT_EQ(utcDayNumber(1741305600), 20154);
}
