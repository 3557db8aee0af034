// The canvas background: the felt table with its rail, stitching, oval,
// deck, dealer chip and chips, or the plainer shop surface. Nothing of it
// moves, so it is drawn once into a picture and pasted every frame.
#include <cmath>

#include "raylib.h"
#include "rlgl.h"
#include "ui/art_primitives.h"
#include "ui/felt_grain.h"
#include "ui/pixel_scale.h"
#include "ui/table_frame.h"
#include "ui/theme.h"
#include "ui/ui.h"

namespace lumora {

namespace {

void drawStitching() {
  const Color stitch = Fade(theme::gold, 0.32f);
  for (int x = 307; x <= 1250; x += 16) {
    for (int y : {stitchingTopY, stitchingBottomY}) DrawLine(x, y, x + 5, y, stitch);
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

// The area of the canvas the table's layers cover.
constexpr Rectangle surfaceArea{264, 75, 1016, 725};

}  // namespace

void Ui::drawTableSurface(bool shop) {
  ClearBackground(theme::night);
  if (hasScene3D()) {
    // The table picture covers the surface edge to edge, over its own ground.
    drawScene3D();
    return;
  }
  if (surfacePictureShows == static_cast<int>(shop)) {
    // Copied, not blended: the picture holds exactly the colour and coverage
    // the layers leave on the canvas. Render textures are stored upside down,
    // so the negative height flips it.
    rlSetBlendFactorsSeparate(RL_ONE, RL_ZERO, RL_ONE, RL_ZERO, RL_FUNC_ADD, RL_FUNC_ADD);
    BeginBlendMode(BLEND_CUSTOM_SEPARATE);
    const Rectangle whole{0, 0, surfaceArea.width, surfaceArea.height};
    DrawTexturePro(surfacePicture.texture, flippedSource(surfacePicture.texture, whole, pixelScale_), surfaceArea,
                   {0, 0}, 0.0f, WHITE);
    EndBlendMode();
    return;
  }
  drawFlatSurface(shop);
}

void Ui::prepareTableSurface(bool shop) {
  if (hasScene3D() || surfacePictureShows == static_cast<int>(shop)) return;
  if (surfacePicture.id == 0) {
    surfacePicture = LoadRenderTexture(static_cast<int>(std::lround(surfaceArea.width * pixelScale_)),
                                       static_cast<int>(std::lround(surfaceArea.height * pixelScale_)));
    if (surfacePicture.id == 0) return;  // without it the layers are drawn every frame
  }
  // Drawn with the canvas's own blending over the same opaque start, so the
  // picture's pixels are the ones the layers would leave on the canvas.
  beginCanvasUnits(surfacePicture, pixelScale_);
  ClearBackground(theme::night);
  rlPushMatrix();
  rlTranslatef(-surfaceArea.x, -surfaceArea.y, 0);
  drawFlatSurface(shop);
  rlPopMatrix();
  endCanvasUnits(pixelScale_);
  surfacePictureShows = static_cast<int>(shop);
}

void Ui::unloadTableSurface() {
  if (surfacePicture.id != 0) UnloadRenderTexture(surfacePicture);
  surfacePicture = RenderTexture2D{};
  surfacePictureShows = -1;
}

void Ui::drawFlatSurface(bool shop) {
  const Color top = shop ? Color{29, 35, 65, 255} : Color{23, 72, 73, 255};
  const Color bottom = shop ? Color{16, 23, 43, 255} : Color{10, 37, 48, 255};
  DrawRectangleGradientV(264, 75, 1016, 725, top, bottom);

  drawBox(flatFrameOuter, {6, 16, 28, 255}, Fade(theme::gold, 0.45f), 0.08f);
  drawBox(flatFrameInner, top, Fade(theme::blue, 0.25f), 0.08f);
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
    // Beside the deck, below the score panel: under it they would peek out
    // next to its details button.
    drawChip({1118, 500}, 15, theme::blue, 0);
    drawChip({1134, 497}, 15, theme::coral, 1);
    drawChip({1150, 494}, 15, theme::blue, 2);
  }

  drawFeltGrain();
}

}  // namespace lumora
