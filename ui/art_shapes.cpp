// Suit signs, the four-pointed star and the triangle helper behind them.
#include <cmath>

#include "ui/art_primitives.h"
#include "ui/ui.h"

namespace lumora {

void drawTriangleAnyOrder(Vector2 a, Vector2 b, Vector2 c, Color color) {
  // Screen y points down, so a negative cross product is counter-clockwise as seen.
  const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  // For (0, 0), (1, 0), (0, 1) the cross product is 1: right, then down, is clockwise on screen,
  // so b and c are swapped. At zero the corners lie on one line and there is no area to fill.
  if (cross > 0) {
    DrawTriangle(a, c, b, color);
  } else {
    DrawTriangle(a, b, c, color);
  }
}

// Builds each sign from overlapping discs and triangles. The size is about half the sign's height:
// a spade of size 10 reaches from 10 above the centre to 10 below.
void Ui::drawSuit(int suit, Vector2 centre, float size, Color color) {
  const float z = size;
  const auto at = [&](float dx, float dy) { return offset(centre, dx * z, dy * z); };
  switch (suit) {
    case 1:  // diamonds
      drawTriangleAnyOrder(at(0, -1), at(-0.7f, 0), at(0, 1), color);
      drawTriangleAnyOrder(at(0, -1), at(0, 1), at(0.7f, 0), color);
      break;
    case 2:  // hearts
      DrawCircleV(at(-0.35f, -0.27f), 0.47f * z, color);
      DrawCircleV(at(0.35f, -0.27f), 0.47f * z, color);
      drawTriangleAnyOrder(at(-0.78f, -0.14f), at(0, 0.84f), at(0.78f, -0.14f), color);
      break;
    case 3:  // spades
      DrawCircleV(at(-0.32f, 0.16f), 0.43f * z, color);
      DrawCircleV(at(0.32f, 0.16f), 0.43f * z, color);
      drawTriangleAnyOrder(at(0, -1), at(-0.72f, 0.1f), at(0.72f, 0.1f), color);
      // The stem starts inside the body, so no gap opens between them.
      drawTriangleAnyOrder(at(0, 0.1f), at(-0.3f, 1), at(0.3f, 1), color);
      break;
    default:  // clubs, also for any unknown suit
      DrawCircleV(at(0, -0.46f), 0.43f * z, color);
      DrawCircleV(at(-0.43f, 0.05f), 0.43f * z, color);
      DrawCircleV(at(0.43f, 0.05f), 0.43f * z, color);
      drawTriangleAnyOrder(at(0, 0.12f), at(-0.32f, 1), at(0.32f, 1), color);
      break;
  }
}

void Ui::drawStar(Vector2 centre, float size, Color color) {
  constexpr float halfPi = 1.57079632679f;
  constexpr float spread = 0.65f;
  const float base = 0.28f * size;
  for (int i = 0; i < 4; ++i) {
    const float a = i * halfPi;
    const Vector2 tip = offset(centre, size * std::cos(a), size * std::sin(a));
    // Each arm is a triangle with its base corners 0.65 radians to either side of its axis. For
    // size 10 the right arm has its tip at (10, 0) and its base corners near (2.2, -1.7) and (2.2,
    // 1.7).
    const Vector2 left = offset(centre, base * std::cos(a - spread), base * std::sin(a - spread));
    const Vector2 right = offset(centre, base * std::cos(a + spread), base * std::sin(a + spread));
    drawTriangleAnyOrder(tip, left, right, color);
  }
}

}  // namespace lumora
