// Relic emblems (a medallion with one sign per relic, designed 32 units to
// the radius) and the relic card that frames an emblem with its name.
#include <cmath>

#include "core/relics.h"
#include "ui/art_primitives.h"
#include "ui/theme.h"
#include "ui/ui.h"

namespace lumora {

namespace {

// Draws a relic as a tinted card with a name plate and a medallion, whose sign is chosen by the
// relic's number. drawRelic paints the whole card and calls drawRelicEmblem for the medallion. The
// picture methods store and paste what drawRelic paints, and drawRelicPicture falls back to
// painting when nothing was prepared for that relic and size. The emblem scales with its radius,
// while the card around it uses fixed margins.
constexpr Color dark = theme::night;
constexpr Color noOutline{0, 0, 0, 0};

}  // namespace

// `size` is the length that stands for 32 units, so 29 gives a `u` of about 0.91. Stroke widths
// written without `u` keep their thickness at any size.
void Ui::drawRelicEmblem(int relic, Vector2 centre, float size, Color color) {
  const float u = size / 32.0f;
  const auto at = [&](float dx, float dy) { return offset(centre, dx * u, dy * u); };
  const auto box = [&](float dx, float dy, float w, float h) {
    return Rectangle{centre.x + dx * u, centre.y + dy * u, w * u, h * u};
  };
  const Color ink = theme::ink;

  // Medallion and its four small stars.
  DrawCircleV(offset(centre, 2, 4), 1.05f * size, {3, 8, 19, 150});
  // BloodMoon repeats this brightness factor to paint in the medallion's own colour, so change
  // both together.
  DrawCircleV(centre, 1.05f * size, ColorBrightness(color, -0.82f));
  DrawCircleLinesV(centre, 1.05f * size, Fade(color, 0.55f));
  DrawCircleLinesV(centre, 0.89f * size, Fade(color, 0.18f));
  for (int i = 0; i < 4; ++i) {
    const float a = (45.0f + 90.0f * i) * DEG2RAD;
    drawStar(offset(centre, 0.93f * size * std::cos(a), 0.93f * size * std::sin(a)), 2 * u, Fade(ink, 0.8f));
  }

  // The relic's own sign.
  switch (relic) {
    case ChromeSmile: {
      DrawRectangleRounded(box(-20, -10, 40, 22), 0.4f, 8, color);
      const Color teeth{22, 31, 37, 255};
      for (int i = -2; i <= 2; ++i) DrawLineEx(at(7.0f * i, -7), at(7.0f * i, 7), 2, teeth);
      DrawLineEx(at(-16, 0), at(16, 0), 2, teeth);
      break;
    }
    case StaticJacket:
      drawTriangleAnyOrder(at(5, -26), at(-19, 4), at(4, 4), color);
      // The first triangle turned by half a circle: both signs of each offset flip, as from (5,
      // -26) to (-5, 26).
      drawTriangleAnyOrder(at(-5, 26), at(19, -4), at(-4, -4), color);
      break;
    case GlassDealer:
      DrawPolyLinesEx(centre, 4, 23 * u, 0, 3, color);
      DrawPolyLinesEx(centre, 4, 13 * u, 0, 2, color);
      drawStar(centre, 9 * u, color);
      break;
    case LuckyTeeth: {
      const Vector2 p = at(0, -27);
      drawCenteredText("7", p.x, p.y, 53 * u, color, true);
      break;
    }
    case AceEngine:
      DrawCircleLinesV(centre, 21 * u, color);
      DrawCircleLinesV(centre, 15 * u, color);
      drawSuit(3, centre, 10 * u, color);
      for (int i = 0; i < 8; ++i) {
        const float a = i * 45.0f * DEG2RAD;
        DrawLineEx(at(23 * std::cos(a), 23 * std::sin(a)), at(29 * std::cos(a), 29 * std::sin(a)), 3, color);
      }
      break;
    case SignalCrown:
      // d is the right foot of each triangle. The feet span -23 to -7, -8 to 8 and 7 to 23, so
      // neighbours overlap by one unit and leave no gap above the bar.
      for (float d : {-7.0f, 8.0f, 23.0f}) drawTriangleAnyOrder(at(d - 8, -22), at(d - 16, 9), at(d, 9), color);
      DrawRectangle(static_cast<int>(centre.x - 23 * u), static_cast<int>(centre.y + 9 * u), static_cast<int>(46 * u),
                    static_cast<int>(8 * u), color);
      break;
    case Afterimage:
      for (int i = 0; i < 3; ++i) {
        // Each frame moves 7 right and 6 down while its alpha grows from 0.35 to 0.65 and 0.95, so
        // the last one stands out.
        DrawRectangleRoundedLinesEx(box(-21.0f + 7 * i, -24.0f + 6 * i, 28, 36), 0.1f, 8, 2,
                                    Fade(color, 0.35f + 0.3f * i));
      }
      break;
    case DebtCollector: {
      DrawRectangleRounded(box(-20, -19, 40, 37), 0.2f, 8, ColorBrightness(color, -0.35f));
      DrawRectangleRoundedLinesEx(box(-20, -19, 40, 37), 0.2f, 8, 2 * u, color);
      const Vector2 p = at(0, -23);
      drawCenteredText("$", p.x, p.y, 40 * u, theme::gold, true);
      break;
    }
    case BlueWire:
      for (float px : {-16.0f, 16.0f}) {
        DrawLineEx(at(px, -20), at(px, 20), 3 * u, color);
        for (float py : {-20.0f, 20.0f}) {
          DrawCircleV(at(px, py), 5 * u, color);
          DrawCircleV(at(px, py), 2 * u, dark);
        }
      }
      DrawLineEx(at(-16, -8), at(16, 8), 3 * u, color);
      drawStar(centre, 9 * u, ink);
      break;
    case RoyalStatic:
      for (float d : {-7.0f, 7.0f, 21.0f}) {
        drawTriangleAnyOrder(at(d - 7, -22), at(d - 14, 8), at(d, 8), color);
        DrawCircleV(at(d - 7, -22), 3 * u, ink);
      }
      // The band starts at 7 and the triangles end at 8, which hides the joint.
      DrawRectangleRounded(box(-23, 7, 46, 10), 0.3f, 8, color);
      drawStar(at(0, 10), 5 * u, dark);
      break;
    case LastLight:
      DrawCircleV(at(0, -7), 15 * u, Fade(theme::gold, 0.25f));
      DrawCircleLinesV(at(0, -7), 15 * u, color);
      DrawLineEx(at(-7, 7), at(7, 7), 3 * u, color);
      for (float py : {13.0f, 17.0f, 21.0f}) DrawLineEx(at(-7, py), at(7, py), 2 * u, color);
      DrawLineEx(at(-6, -13), at(0, 6), 2 * u, ink);
      DrawLineEx(at(6, -13), at(0, 6), 2 * u, ink);
      break;
    case BloodMoon:
      DrawCircleV(centre, 24 * u, color);
      // Covers part of the coloured disc with the medallion's colour and leaves a crescent, about
      // 16 units thick at its widest, towards the lower left.
      DrawCircleV(at(11, -7), 21 * u, ColorBrightness(color, -0.82f));
      drawStar(at(12, 4), 7 * u, ink);
      break;
    case Compound:
      for (int k = 1; k <= 3; ++k) {
        // Column k holds k coins, 5 units apart. For k = 3 they lie at x = 17 with centres at -1,
        // -6 and -11.
        const float px = -17.0f + 17.0f * (k - 1);
        const float top = 19.0f - 10.0f * k;
        // Lowest coin first so the top one lies over the others.
        for (int j = k - 1; j >= 0; --j) {
          DrawCircleV(at(px, top + 5.0f * j), 10 * u, ColorBrightness(color, -0.3f));
          DrawCircleLinesV(at(px, top + 5.0f * j), 10 * u, color);
        }
        DrawCircleV(at(px, top), 9 * u, color);
        drawStar(at(px, top), 4 * u, dark);
      }
      break;
    case PocketReactor:
      for (int i = 0; i < 3; ++i) {
        DrawEllipseLinesV(centre, 25 * u, (8.0f + 4 * i) * u, Fade(color, 0.7f));
        // Angles of 0, 60 and 120 degrees put the dots near (23, 0), (11.5, 14.7) and (-11.5,
        // 14.7).
        const float a = i * 60.0f * DEG2RAD;
        DrawCircleV(at(23 * std::cos(a), 17 * std::sin(a)), 3 * u, ink);
      }
      DrawCircleV(centre, 8 * u, color);
      drawStar(centre, 6 * u, ink);
      break;
    case DeepPockets:
      DrawRectangleRounded(box(-23, -17, 46, 34), 0.15f, 8, ColorBrightness(color, -0.45f));
      DrawRectangleRoundedLinesEx(box(-23, -17, 46, 34), 0.15f, 8, 2 * u, color);
      DrawRectangleRounded(box(5, -7, 22, 16), 0.3f, 8, color);
      DrawCircleV(at(14, 1), 3 * u, dark);
      // Drawn after the box so that the coin lies over its top edge: it reaches down to -10 and
      // the edge is at -17.
      DrawCircleV(at(-9, -20), 10 * u, theme::gold);
      DrawCircleLinesV(at(-9, -20), 7 * u, ink);
      break;
    case FeedbackLoop:
      // With centres 22 apart and a radius of 15, the outer rings overlap by 8 units and look
      // linked.
      for (float px : {-11.0f, 11.0f}) {
        DrawCircleLinesV(at(px, 0), 15 * u, color);
        DrawCircleLinesV(at(px, 0), 12 * u, Fade(color, 0.6f));
      }
      drawStar(at(-24, -7), 5 * u, ink);
      drawStar(at(24, 7), 5 * u, ink);
      break;
    default:
      // A number without a sign of its own still gets a plain star.
      drawStar(centre, 22 * u, color);
      break;
  }
}

void Ui::prepareRelicPicture(int relic, Vector2 size) {
  // Cards keep their pictures in movingPictures too, so a relic's key must not equal a card's.
  preparePicture(movingPictures, relicPictureKey(relic, size), size, relicReach, pixelScale_,
                 [&](Rectangle rect) { drawRelic(relic, rect); });
}

void Ui::drawRelicPicture(int relic, Rectangle rect) {
  if (outsideClip(reachOf(rect, relicReach))) return;
  // The key uses the size of `rect`, so a picture prepared at another size is not found.
  const Vector2 size{rect.width, rect.height};
  if (!pastePicture(movingPictures, relicPictureKey(relic, size), size, relicReach, rect)) drawRelic(relic, rect);
}

void Ui::drawRelic(int relic, Rectangle rect) {
  // Guards both lookups in `relics`. An unknown number gets the first accent and an empty name.
  const bool known = relic >= 0 && relic < static_cast<int>(relics.size());
  const Color a = theme::accent[known ? relics[relic].accent : 0];
  const float x = rect.x, y = rect.y, w = rect.width, h = rect.height;

  drawBox({x + 2, y + 5, w, h}, {3, 8, 18, 200}, noOutline, 0.08f);
  drawBox(rect, ColorBrightness(a, -0.84f), Fade(a, 0.7f), 0.08f);
  DrawRectangleRoundedLinesEx({x + 4, y + 4, w - 8, h - 8}, 0.08f, 8, 1, Fade(a, 0.2f));
  // The medallion does not grow with the card. Its rim ends about 73.5 below the top and the name
  // plate starts 33 above the bottom, so a card under about 107 high would have them overlap.
  drawRelicEmblem(relic, {x + w / 2, y + 43}, 29, a);
  drawBox({x + 5, y + h - 33, w - 10, 28}, {13, 21, 37, 245}, Fade(a, 0.15f), 0.12f);
  drawFittedText(known ? relics[relic].name : "", {x + 10, y + h - 29, w - 20, 24}, 19, theme::ink, true);
}

}  // namespace lumora
