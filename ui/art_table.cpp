// The canvas background: the felt table with its rail, stitching, oval,
// deck, dealer chip and chips, or the plainer shop surface.
#include "ui/art_primitives.h"
#include "ui/felt_grain.h"
#include "ui/theme.h"
#include "ui/ui.h"

namespace lumora {

namespace {

void drawStitching() {
  const Color stitch = Fade(theme::gold, 0.32f);
  for (int x = 307; x <= 1250; x += 16) {
    for (int y : {271, 781}) DrawLine(x, y, x + 5, y, stitch);
  }
  for (int y = 285; y <= 780; y += 16) {
    for (int x : {290, 1253}) DrawLine(x, y, x, y + 5, stitch);
  }
}

void drawFeltGrain() {
  const Color speck{166, 210, 202, 9};
  int row = 0;
  for (int y = feltGrainTop; y <= feltGrainBottom; y += feltGrainRowStep, ++row) {
    int column = 0;
    for (int x = feltGrainLeft; x <= feltGrainRight; x += feltGrainColumnStep, ++column) {
      if (feltGrainAt(row, column)) DrawPixel(x, y, speck);
    }
  }
}

}  // namespace

void Ui::drawTableSurface(bool shop) {
  ClearBackground({13, 17, 31, 255});
  if (hasScene3D()) {
    DrawRectangleGradientV(264, 75, 1016, 725, {19, 37, 45, 255}, {9, 17, 29, 255});
    drawScene3D();
    return;
  }

  const Color top = shop ? Color{29, 35, 65, 255} : Color{23, 72, 73, 255};
  const Color bottom = shop ? Color{16, 23, 43, 255} : Color{10, 37, 48, 255};
  DrawRectangleGradientV(264, 75, 1016, 725, top, bottom);

  drawBox({278, 259, 988, 535}, {6, 16, 28, 255}, Fade(theme::gold, 0.45f), 0.08f);
  drawBox({285, 266, 974, 521}, top, Fade(theme::blue, 0.25f), 0.08f);
  DrawRectangleGradientV(297, 278, 950, 490, top, bottom);
  drawStitching();

  if (!shop) {
    DrawEllipse(773, 430, 430, 152, {15, 53, 59, 255});
    DrawEllipseLines(773, 430, 430, 152, Fade(theme::mint, 0.23f));
    DrawEllipseLines(773, 430, 423, 145, Fade(theme::gold, 0.28f));
    for (int i = 0; i < 4; ++i) drawSuit(i, {360.0f + 274 * i, 420}, 18, Fade(theme::gold, 0.12f));
    const Card deckCard{14, 3, false, false};
    for (int n = 3; n >= 0; --n) drawCard(deckCard, {1167.0f + 2 * n, 452.0f + 3 * n, 54, 74}, false, false, true);
    drawChip({340, 491}, 20, theme::gold, 3);
    drawCenteredText("DEALER", 395, 483, 16, theme::muted, true);
    drawChip({1178, 361}, 15, theme::blue, 0);
    drawChip({1194, 358}, 15, theme::coral, 1);
    drawChip({1210, 355}, 15, theme::blue, 2);
  }

  drawFeltGrain();
}

}  // namespace lumora
