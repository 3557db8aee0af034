/*
 * Checks font lookup against the faces installed on the machine, first from a family and weight to
 * one file, then from a role to an ordered list of files. Folders are left out of the comparisons,
 * so it does not matter where the fonts are installed.
 */
#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/fontconfig_lookup.h"

using namespace lumora;

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
  // The size check must come first: the unsigned subtraction would wrap for a shorter s, and
  // compare would throw instead of giving false.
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

TEST(FontLookup, ListsTheFacesOfEachRoleBestFirst) {
  const auto body = fontFiles(FontRole::Body);
  const auto bold = fontFiles(FontRole::Bold);
  const auto display = fontFiles(FontRole::Display);
  ASSERT_EQ(body.size(), 1u);
  ASSERT_EQ(bold.size(), 1u);
  ASSERT_EQ(display.size(), 2u);
  EXPECT_EQ(body[0].filename(), "OpenSans-Semibold.ttf");
  EXPECT_EQ(bold[0].filename(), "OpenSans-Bold.ttf");
  EXPECT_EQ(display[0].filename(), "Caladea-Bold.ttf");
  EXPECT_EQ(display[1].filename(), "DejaVuSerif-Bold.ttf");
}
