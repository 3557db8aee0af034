// The tests' helper for environment variables: what it sets or clears lasts
// as long as the helper, and what was there before comes back even when the
// test leaves by an exception.
#include "tests/support/scoped_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/environment.h"

using lumora::testing::ScopedEnv;

TEST(ScopedEnv, SetsClearsAndRestoresInNestedOrder) {
  const char* name = "LUMORA_SCOPED_ENV_TEST";
  {
    const ScopedEnv outer(name, "outer \xc3\xab");
    EXPECT_EQ(lumora::environmentValue(name), "outer \xc3\xab");
    {
      const ScopedEnv cleared(name, std::nullopt);
      EXPECT_EQ(lumora::environmentValue(name), "");
      const ScopedEnv inner(name, std::string("inner"));
      EXPECT_EQ(lumora::environmentValue(name), "inner");
    }
    EXPECT_EQ(lumora::environmentValue(name), "outer \xc3\xab");
    try {
      const ScopedEnv thrown(name, "thrown");
      throw std::runtime_error("a failing test");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(lumora::environmentValue(name), "outer \xc3\xab");
  }
  EXPECT_EQ(std::getenv(name), nullptr);
}
