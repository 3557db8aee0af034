// A part of the canvas drawn once into a picture and pasted, exactly, until
// what it shows changes. The part must lie on an opaque fill, which the
// picture starts from, so its pixels are the ones drawing would leave there.
#pragma once

#include <functional>
#include <string>

#include "raylib.h"

namespace lumora {

struct CachedPicture {
  // Canvas-sized at the canvas's pixel scale, so the picture is drawn with
  // the canvas's own projection and every edge falls on the same pixels.
  RenderTexture2D texture{};
  float scale = 1.0f;
  Rectangle area{};  // whole pixels
  std::string key;   // what the picture shows; empty when nothing is drawn
};

// Redraws the picture when `key` differs from the one it shows, or it was
// made at another pixel scale than `scale`. `draw` paints in canvas units
// over `background`. Call it outside any texture mode.
void refreshPicture(CachedPicture& picture, Rectangle area, Color background, const std::string& key,
                    const std::function<void()>& draw, float scale = 1.0f);

// Copies the picture into the current target when it shows `key`; false
// when it does not (draw directly instead).
bool pastePicture(const CachedPicture& picture, const std::string& key);

void unloadPicture(CachedPicture& picture);

}  // namespace lumora
