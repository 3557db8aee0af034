// Canvas units over pictures of more (or fewer) pixels: a scale on the
// drawing, clips grown to whole pixels, flipped sources counted in pixels.
#include "ui/pixel_scale.h"

#include <algorithm>
#include <cmath>

#include "rlgl.h"

namespace lumora {

void beginCanvasUnits(const RenderTexture2D& target, float scale) {
  BeginTextureMode(target);
  if (scale == 1.0f) return;
  rlPushMatrix();
  rlScalef(scale, scale, 1.0f);
}

void endCanvasUnits(float scale) {
  if (scale != 1.0f) {
    // Drawn with the scale still in place before it is taken off.
    rlDrawRenderBatchActive();
    rlPopMatrix();
  }
  EndTextureMode();
}

void beginKeepingAlpha() {
  // What is batched so far was meant to write alpha as it came.
  rlDrawRenderBatchActive();
  rlColorMask(true, true, true, false);
}

void endKeepingAlpha() {
  rlDrawRenderBatchActive();
  rlColorMask(true, true, true, true);
}

PixelRect pixelsCovering(Rectangle area, float scale) {
  if (scale == 1.0f) {
    // Whole units as they are, as the clips have always been cut.
    return {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
            static_cast<int>(area.height)};
  }
  const float left = std::floor(area.x * scale), top = std::floor(area.y * scale);
  const float right = std::ceil((area.x + area.width) * scale), bottom = std::ceil((area.y + area.height) * scale);
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(std::max(right - left, 0.0f)),
          static_cast<int>(std::max(bottom - top, 0.0f))};
}

Rectangle flippedSource(const Texture2D& texture, Rectangle area, float scale) {
  const float height = static_cast<float>(texture.height);
  return {area.x * scale, height - (area.y + area.height) * scale, area.width * scale, -area.height * scale};
}

}  // namespace lumora
