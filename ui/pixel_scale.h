// Drawing in canvas units into pictures made at more pixels than units: the
// canvas at a large window's own pixels, and the pictures pasted onto it.
// At a scale of 1 every call draws exactly as plain raylib calls would.
#pragma once

#include "raylib.h"

namespace lumora {

// Begins and ends drawing into `target`, made at `scale` pixels per canvas
// unit, with positions and sizes in canvas units.
void beginCanvasUnits(const RenderTexture2D& target, float scale);
void endCanvasUnits(float scale);

// Between these, drawing leaves the target's alpha as it is: a picture kept
// opaque stays so under shapes blended onto it, and is shown as drawn.
void beginKeepingAlpha();
void endKeepingAlpha();

// The whole pixels of `target` that cover `area` (canvas units) at `scale`:
// grown outward to whole pixels, so a clip never cuts what it must hold.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};
PixelRect pixelsCovering(Rectangle area, float scale);

// The source rectangle of a render texture made at `scale` for the part
// `area` (units, counted from the picture's own top left): render textures
// are stored bottom row first, so it is counted from the bottom and flipped.
Rectangle flippedSource(const Texture2D& texture, Rectangle area, float scale);

}  // namespace lumora
