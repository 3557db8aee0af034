// What moving things leave to draw again, and how those parts are joined.
#include "ui/motion.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lumora;

namespace {

// Exact comparison will do, as the expected rectangles are whole numbers that a float holds
// without rounding.
bool same(Rectangle a, Rectangle b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// One thing on show and the rest left at their defaults, so in a comparison only this thing can
// add parts.
Motion with(MovingThing thing, Rectangle area, uint64_t look) {
  Motion motion;
  motion[thing] = {area, look};
  return motion;
}

}  // namespace

// A change of look or place gives the old area, then the new one. A new look in place therefore
// gives the same rectangle twice; joining the two is left to mergeParts.
TEST(Motion, AThingIsDrawnAgainWhereItWasAndWhereItIs) {
  const Rectangle here{100, 100, 50, 50}, there{300, 100, 50, 50};
  const struct {
    const char* what;
    Motion kept;
    Motion now;
    std::vector<Rectangle> parts;
  } cases[] = {
      {"nothing moves", Motion{}, Motion{}, {}},
      {"the same look in the same place", with(MovingThing::Hand, here, 7), with(MovingThing::Hand, here, 7), {}},
      {"a new look in place", with(MovingThing::Hand, here, 7), with(MovingThing::Hand, here, 8), {here, here}},
      {"the same look moved", with(MovingThing::Flash, here, 7), with(MovingThing::Flash, there, 7), {here, there}},
      {"appeared", Motion{}, with(MovingThing::Confetti, there, 3), {there}},
      {"gone", with(MovingThing::Confetti, here, 3), Motion{}, {here}},
      {"one thing gone, another come",
       with(MovingThing::ShowRelic, here, 3),
       with(MovingThing::ShowFlight, there, 3),
       {here, there}},
  };
  for (const auto& c : cases) {
    std::vector<Rectangle> parts;
    addMotionDamage(c.kept, c.now, parts);
    // The sizes must agree before the loop indexes both lists, hence an assertion that ends the
    // test.
    ASSERT_EQ(parts.size(), c.parts.size()) << c.what;
    for (size_t i = 0; i < parts.size(); ++i) EXPECT_TRUE(same(parts[i], c.parts[i])) << c.what;
  }
}

TEST(Motion, PartsAreJoinedWhenOnePassCostsLess) {
  // The cost of one more pass, in units of area. Two squares of 10000 side by side cost 20000 plus
  // two passes, 30000; joined they cover 21000 plus one pass, 26000, so they become one. Far
  // apart, the joined area would be 420000, so they stay two.
  constexpr float passArea = 5000;
  const struct {
    const char* what;
    std::vector<Rectangle> parts;
    // Edges are rounded outwards: 10.5 to 40.5 becomes 10 to 41, a width of 31. What lies off the
    // 1280 by 800 canvas is cut away, so a part from 780 to 840 keeps a height of 20.
    std::vector<Rectangle> joined;
  } cases[] = {
      {"one part, in whole units", {{10.5f, 20.25f, 30, 40}}, {{10, 20, 31, 41}}},
      {"the same part twice", {{10, 10, 50, 50}, {10, 10, 50, 50}}, {{10, 10, 50, 50}}},
      {"overlapping", {{0, 0, 100, 100}, {50, 50, 100, 100}}, {{0, 0, 150, 150}}},
      {"side by side, cheaper as one", {{0, 0, 100, 100}, {110, 0, 100, 100}}, {{0, 0, 210, 100}}},
      {"far apart, cheaper as two", {{0, 0, 100, 100}, {600, 500, 100, 100}}, {{0, 0, 100, 100}, {600, 500, 100, 100}}},
      {"three in a row become one", {{0, 0, 60, 60}, {70, 0, 60, 60}, {140, 0, 60, 60}}, {{0, 0, 200, 60}}},
      {"partly off the canvas", {{-20, 780, 60, 60}}, {{0, 780, 40, 20}}},
      {"wholly off the canvas", {{-200, -200, 60, 60}}, {}},
  };
  for (const auto& c : cases) {
    // mergeParts works in place, so it gets a copy of the constant case.
    std::vector<Rectangle> parts = c.parts;
    mergeParts(parts, passArea);
    ASSERT_EQ(parts.size(), c.joined.size()) << c.what;
    for (size_t i = 0; i < parts.size(); ++i) {
      EXPECT_TRUE(same(parts[i], c.joined[i]))
          << c.what << ": " << parts[i].x << " " << parts[i].y << " " << parts[i].width << " " << parts[i].height;
    }
  }
}
