// The first picture: drawn into the window before anything else is loaded,
// it must show the night ground, the emblem and the title, letterboxed as the
// canvas will be.
#include "app/first_picture.h"

#include <gtest/gtest.h>

#include "raylib.h"
#include "screen_driver.h"
#include "ui/theme.h"

using namespace lumora;
using namespace lumora::testing;

namespace {

const auto* const firstPictureWindow = ::testing::AddGlobalTestEnvironment(new ScreenWindow);

bool near(Color a, Color b) {
  const auto close = [](unsigned char x, unsigned char y) { return x > y ? x - y <= 12 : y - x <= 12; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

}  // namespace

TEST(FirstPicture, ShowsTheEmblemAndTitleOnTheNightGround) {
  showFirstPicture();
  Image screen = LoadImageFromScreen();
  ASSERT_NE(screen.data, nullptr);
  ASSERT_EQ(screen.width, GetScreenWidth());
  // Canvas units to window pixels, as the letterbox maps them.
  const float scale = std::min(screen.width / 1280.0f, screen.height / 800.0f);
  const float left = (screen.width - 1280.0f * scale) * 0.5f, top = (screen.height - 800.0f * scale) * 0.5f;
  const auto at = [&](float x, float y) {
    return GetImageColor(screen, static_cast<int>(left + x * scale), static_cast<int>(top + y * scale));
  };

  EXPECT_TRUE(near(at(20, 20), theme::night)) << "the ground";
  EXPECT_TRUE(near(at(1260, 780), theme::night)) << "the ground";
  EXPECT_TRUE(near(at(640, 330), theme::mint)) << "the emblem's dot";
  // The title's letters: light pixels in the band under the emblem, and none
  // beside it.
  int inkInTitle = 0, inkBeside = 0;
  for (float y = 400; y < 480; y += 2) {
    for (float x = 400; x < 880; x += 2) inkInTitle += near(at(x, y), theme::ink) ? 1 : 0;
    for (float x = 40; x < 240; x += 2) inkBeside += near(at(x, y), theme::ink) ? 1 : 0;
  }
  EXPECT_GT(inkInTitle, 300) << "no title";
  EXPECT_EQ(inkBeside, 0);
  UnloadImage(screen);
}
