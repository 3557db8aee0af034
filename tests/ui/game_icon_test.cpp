// The icon drawing that the window icon and the installed icon files share:
// a mint disc of radius 23 on a dark square at 64 pixels, scaled with the size.
#include "ui/game_icon.h"

#include <gtest/gtest.h>

#include "ui/theme.h"

using namespace lumora;

namespace {

bool same(Color a, Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

constexpr Color background{18, 30, 34, 255};

}  // namespace

TEST(GameIcon, DiscOnASquareAtEverySize) {
  for (int size : {windowIconSize, 128, 256}) {
    SCOPED_TRACE(size);
    Image icon = drawGameIcon(size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    const int centre = size / 2;
    const int radius = size * 23 / 64;
    EXPECT_TRUE(same(GetImageColor(icon, centre, centre), theme::mint));
    EXPECT_TRUE(same(GetImageColor(icon, centre + radius - 1, centre), theme::mint));
    EXPECT_TRUE(same(GetImageColor(icon, centre, centre - radius + 1), theme::mint));
    EXPECT_TRUE(same(GetImageColor(icon, centre + radius + 2, centre), background));
    EXPECT_TRUE(same(GetImageColor(icon, 0, 0), background));
    EXPECT_TRUE(same(GetImageColor(icon, size - 1, size - 1), background));
    UnloadImage(icon);
  }
}
