// The typed seed rule, pinned by known values: shared seeds must keep
// meaning the same run in every version.
#include "persistence/typed_seed.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumora;

TEST(TypedSeed, NumbersAndWordsGiveTheSameSeedsForGood) {
  struct Case {
    std::string text;
    std::optional<uint32_t> seed;
  };
  const Case cases[] = {
      {"0", 0u},
      {"42", 42u},
      {"007", 7u},
      {"  4294967295\t", 4294967295u},
      {"4294967296", std::nullopt},
      {"99999999999999999999", std::nullopt},
      // 0xe40c292c, the published 32-bit FNV-1a of "a".
      {"a", 3826002220u},
      {"A", 3826002220u},
      {"friday-night", 2287463625u},
      {"Friday-Night", 2287463625u},
      {"friday night", 2722966264u},
      {"lumora", 4097740623u},
      {"-5", 416092279u},
      {"", std::nullopt},
      {" \t ", std::nullopt},
      {std::string(64, 'x'), seedFromText(std::string(64, 'X'))},
      {std::string(65, 'x'), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(seedFromText(c.text), c.seed) << '"' << c.text << '"';
}
