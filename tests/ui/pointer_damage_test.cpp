// What a move of the pointer alone changes in a kept picture.
#include "ui/pointer_damage.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace lumora;

namespace {

// The areas in asked are those whose hover matters; no value in damage means nothing is to be
// drawn again.
struct DamageCase {
  const char* what;
  std::vector<Rectangle> asked;
  Vector2 from;
  Vector2 to;
  std::optional<Rectangle> tip;
  std::optional<Rectangle> damage;
};

// The margin a flipped area is expected to grow by on each side, so an area 80 wide comes out 80 +
// 2 * r wide.
constexpr float r = hoverReach;
// The two cards leave a gap of ten: A spans x 100 to 180, B 190 to 270. A move from 110 to 200
// flips both, and the one box around them is 170 wide before the margin.
const Rectangle cardA{100, 500, 80, 120};
const Rectangle cardB{190, 500, 80, 120};

}  // namespace

// A tip is damaged even when no area flips. Its expected box reaches out to whole units and two
// beyond: x from 300.5 to 400.5 becomes 298 to 403, a width of 105.
TEST(PointerDamage, OnlyFlippedAreasAndTheKeptTipAreDrawnAgain) {
  const DamageCase cases[] = {
      {"nothing asked, no tip", {}, {0, 0}, {50, 50}, std::nullopt, std::nullopt},
      {"moved within one card", {cardA, cardB}, {110, 510}, {170, 600}, std::nullopt, std::nullopt},
      {"moved between areas asked about", {cardA, cardB}, {10, 10}, {20, 400}, std::nullopt, std::nullopt},
      {"onto a card",
       {cardA, cardB},
       {50, 510},
       {110, 510},
       std::nullopt,
       Rectangle{100 - r, 500 - r, 80 + 2 * r, 120 + 2 * r}},
      {"off a card",
       {cardA, cardB},
       {110, 510},
       {50, 510},
       std::nullopt,
       Rectangle{100 - r, 500 - r, 80 + 2 * r, 120 + 2 * r}},
      {"from one card to the next: both",
       {cardA, cardB},
       {110, 510},
       {200, 510},
       std::nullopt,
       Rectangle{100 - r, 500 - r, 170 + 2 * r, 120 + 2 * r}},
      // The right edge is outside the area, as raylib counts it.
      {"onto the right edge, which is outside",
       {cardA},
       {170, 510},
       {180, 510},
       std::nullopt,
       Rectangle{100 - r, 500 - r, 80 + 2 * r, 120 + 2 * r}},
      {"a tip follows the pointer within its card",
       {cardA},
       {110, 510},
       {120, 510},
       Rectangle{300.5f, 200.25f, 100, 40},
       Rectangle{298, 198, 105, 45}},
      {"at the canvas corner, clipped to it",
       {Rectangle{0, 0, 30, 30}},
       {5, 5},
       {50, 50},
       std::nullopt,
       Rectangle{0, 0, 30 + r, 30 + r}},
      {"a tip wholly off the canvas", {}, {1, 1}, {2, 2}, Rectangle{-300, -300, 100, 40}, std::nullopt},
  };
  for (const DamageCase& c : cases) {
    const std::optional<Rectangle> got = pointerDamage(c.asked, c.from, c.to, c.tip);
    // Stops the test on a mismatch, so past the next line both optionals hold a box and can be
    // dereferenced.
    ASSERT_EQ(got.has_value(), c.damage.has_value()) << c.what;
    if (!got) continue;
    EXPECT_EQ(got->x, c.damage->x) << c.what;
    EXPECT_EQ(got->y, c.damage->y) << c.what;
    EXPECT_EQ(got->width, c.damage->width) << c.what;
    EXPECT_EQ(got->height, c.damage->height) << c.what;
  }
}
