// The first frame's picture: the title in the one font loaded early, shown
// before anything else is ready.
#include "app/first_picture.h"

#include <string>

#include "app/launch_options.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "raylib.h"
#include "ui/theme.h"

namespace lumora {

namespace {

constexpr const char* title = "Lumora";
constexpr int titleGlyphSize = 96;
constexpr float titleSize = 88.0f;
constexpr float titleSpacing = 0.25f;
constexpr float titleCentreY = 440.0f;
constexpr Vector2 emblemCentre{640, 330};
constexpr float emblemRadius = 44.0f;
constexpr float emblemDotRadius = 18.0f;
// 32 MiB; a size within it fits the int that LoadFontFromMemory takes.
constexpr std::uintmax_t maxFontFileSize = 32u << 20;

// The display face with the title's letters only: a handful of glyphs is
// quick to rasterise, where the whole face waits for the loading after this
// frame. Falls back to no font at all (texture id 0).
Font loadTitleFont() {
  int count = 0;
  int* codepoints = LoadCodepoints(title, &count);
  Font font{};
  for (const std::filesystem::path& file : fontFiles(FontRole::Display)) {
    std::string bytes;
    if (!readSmallFile(file, maxFontFileSize, bytes) || bytes.empty()) continue;
    const std::string type = file.extension().string();
    font = LoadFontFromMemory(type.c_str(), reinterpret_cast<const unsigned char*>(bytes.data()),
                              static_cast<int>(bytes.size()), titleGlyphSize, codepoints, count);
    // raylib can answer a failed load with its default font, so that counts as a miss and the next
    // file is tried.
    if (font.texture.id != 0 && font.texture.id != GetFontDefault().texture.id) break;
    font = Font{};
  }
  UnloadCodepoints(codepoints);
  if (font.texture.id != 0) SetTextureFilter(font.texture, TEXTURE_FILTER_BILINEAR);
  return font;
}

}  // namespace

void showFirstPicture() {
  const Font font = loadTitleFont();
  const Letterbox box = letterboxFor(static_cast<float>(GetScreenWidth()), static_cast<float>(GetScreenHeight()));
  Camera2D canvasView{};
  // A canvas point p lands at offset + p * scale: with scale 0.5 and no offset, the emblem's
  // centre is at (320, 165).
  canvasView.offset = {box.offsetX, box.offsetY};
  canvasView.zoom = box.scale;

  BeginDrawing();
  ClearBackground(theme::night);
  BeginMode2D(canvasView);
  DrawCircleV(emblemCentre, emblemDotRadius, theme::mint);
  DrawRing(emblemCentre, emblemRadius - 2.0f, emblemRadius, 0.0f, 360.0f, 64, Fade(theme::gold, 0.7f));
  if (font.texture.id != 0) {
    const Vector2 size = MeasureTextEx(font, title, titleSize, titleSpacing);
    DrawTextEx(font, title, {(canvasWidth - size.x) * 0.5f, titleCentreY - size.y * 0.5f}, titleSize, titleSpacing,
               theme::ink);
  }
  EndMode2D();
  EndDrawing();

  // Released only after drawing ends: raylib batches the text, and its texture must last until the
  // batch is flushed.
  if (font.texture.id != 0) UnloadFont(font);
}

}  // namespace lumora
