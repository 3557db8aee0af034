// A poker chip seen slightly from above, with notches and a suit inlay.
#include <cmath>

#include "ui/art_primitives.h"
#include "ui/theme.h"
#include "ui/ui.h"

namespace lumora {

void Ui::drawChip(Vector2 centre, float radius, Color color, int suit) {
  const float r = radius;
  DrawCircleV(offset(centre, 1, 4), r, {3, 8, 19, 160});
  // The darker disc stays 2 lower than the face drawn next, and the strip left showing reads as
  // the chip's side.
  DrawCircleV(centre, r, ColorBrightness(color, -0.45f));
  const Vector2 top = offset(centre, 0, -2);
  DrawCircleV(top, r, color);
  const Color notch = Fade(WHITE, 0.8f);
  for (int i = 0; i < 8; ++i) {
    const float a = i * 0.78539816f;
    const float c = std::cos(a), s = std::sin(a);
    // Notch lengths are in canvas units, not scaled. At radius 15 they run from 13 to 9, and the
    // inlay of radius 9.6, drawn afterwards, covers their inner ends.
    DrawLineEx(offset(top, (r - 2) * c, (r - 2) * s), offset(top, (r - 6) * c, (r - 6) * s), 3, notch);
  }
  DrawCircleV(top, 0.64f * r, ColorBrightness(color, -0.55f));
  DrawCircleLinesV(top, 0.64f * r, Fade(WHITE, 0.6f));
  drawSuit(suit, top, 0.35f * r, theme::ink);
}

}  // namespace lumora
