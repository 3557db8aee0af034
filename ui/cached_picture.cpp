#include "ui/cached_picture.h"

#include <cmath>

#include "rlgl.h"
#include "ui/canvas.h"
#include "ui/pixel_scale.h"
#include "ui/rect.h"

namespace lumora {

void refreshPicture(CachedPicture& picture, Rectangle area, Color background, const std::string& key,
                    const std::function<void()>& draw, float scale) {
  if (picture.scale != scale) unloadPicture(picture);
  if (picture.key == key && sameRect(picture.area, area)) return;
  if (picture.texture.id == 0) {
    picture.texture = LoadRenderTexture(static_cast<int>(std::lround(canvasWidth * scale)),
                                        static_cast<int>(std::lround(canvasHeight * scale)));
    if (picture.texture.id == 0) return;  // without it the part is drawn every frame
    picture.scale = scale;
  }
  beginCanvasUnits(picture.texture, scale);
  ClearBackground(background);
  draw();
  endCanvasUnits(scale);
  picture.area = area;
  picture.key = key;
}

bool pastePicture(const CachedPicture& picture, const std::string& key) {
  if (picture.texture.id == 0 || picture.key.empty() || picture.key != key) return false;
  const Rectangle area = picture.area;
  // Copied, not blended: the picture holds exactly what drawing leaves on the
  // opaque fill. Render textures are stored upside down: the area is counted
  // from the bottom and the negative height flips it.
  rlSetBlendFactorsSeparate(RL_ONE, RL_ZERO, RL_ONE, RL_ZERO, RL_FUNC_ADD, RL_FUNC_ADD);
  BeginBlendMode(BLEND_CUSTOM_SEPARATE);
  DrawTexturePro(picture.texture.texture, flippedSource(picture.texture.texture, area, picture.scale), area, {0, 0},
                 0.0f, WHITE);
  EndBlendMode();
  return true;
}

void unloadPicture(CachedPicture& picture) {
  if (picture.texture.id != 0) UnloadRenderTexture(picture.texture);
  picture = CachedPicture{};
}

}  // namespace lumora
