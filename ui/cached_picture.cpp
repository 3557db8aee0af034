#include "ui/cached_picture.h"

#include "rlgl.h"
#include "ui/canvas.h"
#include "ui/rect.h"

namespace lumora {

void refreshPicture(CachedPicture& picture, Rectangle area, Color background, const std::string& key,
                    const std::function<void()>& draw) {
  if (picture.key == key && sameRect(picture.area, area)) return;
  if (picture.texture.id == 0) {
    picture.texture = LoadRenderTexture(static_cast<int>(canvasWidth), static_cast<int>(canvasHeight));
    if (picture.texture.id == 0) return;  // without it the part is drawn every frame
  }
  BeginTextureMode(picture.texture);
  ClearBackground(background);
  draw();
  EndTextureMode();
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
  DrawTextureRec(picture.texture.texture, {area.x, canvasHeight - area.y - area.height, area.width, -area.height},
                 {area.x, area.y}, WHITE);
  EndBlendMode();
  return true;
}

void unloadPicture(CachedPicture& picture) {
  if (picture.texture.id != 0) UnloadRenderTexture(picture.texture);
  picture = CachedPicture{};
}

}  // namespace lumora
