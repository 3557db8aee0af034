#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumora;

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
  // The length test comes first: with a longer tail the unsigned subtraction would wrap and
  // compare would throw.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Needs the fonts the set-up script installs.
TEST(FontLookup, FindsTheRequestedFaceOnly) {
  EXPECT_TRUE(endsWith(findFontFile("Open Sans", FontWeight::Semibold), "OpenSans-Semibold.ttf"));
  EXPECT_TRUE(endsWith(findFontFile("Open Sans", FontWeight::Bold), "OpenSans-Bold.ttf"));
  EXPECT_TRUE(endsWith(findFontFile("Caladea", FontWeight::Bold), "Caladea-Bold.ttf"));
  EXPECT_TRUE(endsWith(findFontFile("DejaVu Serif", FontWeight::Bold), "DejaVuSerif-Bold.ttf"));
  // The system would offer a substitute; the game wants its built-in font instead.
  EXPECT_EQ(findFontFile("No Such Family Anywhere", FontWeight::Bold), "");
}
