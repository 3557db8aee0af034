// Fonts and every text operation of the toolkit: fixed spacing, minimum
// sizes, centring, single-line fitting and paragraph wrapping.
#include <algorithm>
#include <filesystem>

#include "platform/files.h"
#include "platform/fonts.h"
#include "ui/canvas.h"
#include "ui/text_layout.h"
#include "ui/theme.h"
#include "ui/tooltip_layout.h"
#include "ui/ui.h"

namespace lumora {

namespace {

constexpr float textSpacing = 0.25f;
constexpr Color tooltipFill{9, 16, 22, 250};

// Font files are read by the program itself rather than by raylib, which
// opens narrow paths in the ANSI code page on Windows.
constexpr std::uintmax_t maxFontFileSize = 32u << 20;

// Loads the first of `files` that exists and raylib can read; otherwise the
// built-in font, which is never unloaded.
Font loadFirstFont(const std::vector<std::filesystem::path>& files, int pixelSize) {
  const Font builtIn = GetFontDefault();
  for (const std::filesystem::path& file : files) {
    std::string bytes;
    if (!readSmallFile(file, maxFontFileSize, bytes) || bytes.empty()) continue;
    const std::string type = file.extension().string();
    Font font = LoadFontFromMemory(type.c_str(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                   static_cast<int>(bytes.size()), pixelSize, nullptr, 0);
    // An unreadable font gives no texture or hands back the built-in font.
    if (font.texture.id != 0 && font.texture.id != builtIn.texture.id) return font;
  }
  return builtIn;
}

bool isBuiltIn(const Font& font) {
  return font.texture.id == GetFontDefault().texture.id;
}

float measureWithFont(const void* context, const char* text, float size) {
  return MeasureTextEx(*static_cast<const Font*>(context), text, size, textSpacing).x;
}

}  // namespace

void Ui::loadFonts() {
  bodyFont = loadFirstFont(fontFiles(FontRole::Body), 48);
  boldFont = loadFirstFont(fontFiles(FontRole::Bold), 72);
  displayFont = loadFirstFont(fontFiles(FontRole::Display), 96);
  for (const Font* font : {&bodyFont, &boldFont, &displayFont})
    SetTextureFilter(font->texture, TEXTURE_FILTER_BILINEAR);
}

void Ui::unloadFonts() {
  unloadScene3D();
  unloadTableSurface();
  unloadPicture(deckGridPicture);
  unloadPictures(movingPictures);
  for (Font* font : {&bodyFont, &boldFont, &displayFont}) {
    if (font->texture.id != 0 && !isBuiltIn(*font)) UnloadFont(*font);
    *font = Font{};
  }
}

const char* Ui::terminated(std::string_view text) {
  textBuffer_.assign(text);
  return textBuffer_.c_str();
}

bool Ui::lineOutsideClip(float y, float size) const {
  // Glyphs keep within their size, give or take a few units of accents.
  return outsideClip(Rectangle{0, y - 4, canvasWidth, size + 8});
}

void Ui::drawText(std::string_view text, float x, float y, float size, Color color, bool bold) {
  if (lineOutsideClip(y, std::max(size, minTextSize))) return;
  DrawTextEx(textFont(bold), terminated(text), {x, y}, std::max(size, minTextSize), textSpacing, color);
}

float Ui::measureText(std::string_view text, float size, bool bold) {
  return MeasureTextEx(textFont(bold), terminated(text), std::max(size, minTextSize), textSpacing).x;
}

TextMeasure Ui::textMeasure(bool bold) const {
  return {measureWithFont, &textFont(bold)};
}

void Ui::drawCenteredText(std::string_view text, float x, float y, float size, Color color, bool bold) {
  if (lineOutsideClip(y, std::max(size, minTextSize))) return;
  const Font& font = textFont(bold);
  const char* s = terminated(text);
  const float d = std::max(size, minTextSize);
  const float width = MeasureTextEx(font, s, d, textSpacing).x;
  DrawTextEx(font, s, {x - width / 2, y}, d, textSpacing, color);
}

void Ui::drawDisplayText(std::string_view text, float x, float y, float size, Color color, bool centered) {
  if (lineOutsideClip(y, size)) return;
  const char* s = terminated(text);
  if (centered) x -= MeasureTextEx(displayFont, s, size, 0).x / 2;
  DrawTextEx(displayFont, s, {x, y}, size, 0, color);
}

void Ui::drawFittedText(std::string_view text, Rectangle rect, float size, Color color, bool bold) {
  const Font& font = textFont(bold);
  const TextMeasure measure{measureWithFont, &font};
  const FittedLine fitted = fitLine(measure, text, size, rect.width, lineBuffer_);
  if (fitted.cut) showTooltip(text, rect);
  if (lineOutsideClip(rect.y, fitted.size)) return;
  DrawTextEx(font, lineBuffer_.c_str(), {rect.x, rect.y}, fitted.size, textSpacing, color);
}

void Ui::drawWrappedText(std::string_view text, Rectangle rect, float size, Color color) {
  const TextMeasure measure{measureWithFont, &bodyFont};
  // Copied first: the text may be the tooltip itself, which a cut text overwrites.
  const std::string_view source = terminated(text);
  const WrappedText wrapped = wrapText(measure, source, size, rect.width, rect.height, wrapBuffer_);
  for (int i = 0; i < wrapped.lineCount; ++i) {
    const float lineY = rect.y + i * (wrapped.size + wrappedLineGap);
    if (lineOutsideClip(lineY, wrapped.size)) continue;
    DrawTextEx(bodyFont, wrapBuffer_[i].c_str(), {rect.x, lineY}, wrapped.size, textSpacing, color);
  }
  if (wrapped.cut && isHovered(rect)) {
    tooltip = textBuffer_;
    tooltipAnchor = rect;
  }
}

void Ui::drawTooltip() {
  const TextMeasure measure{measureWithFont, &bodyFont};
  const TooltipText text = layoutTooltipText(measure, tooltip, wrapBuffer_);
  // A tip shown for the ring sits by its control, wherever the pointer rests.
  const Vector2 point =
      tooltipByFocus ? Vector2{tooltipAnchor.x + tooltipAnchor.width / 2, tooltipAnchor.y + tooltipAnchor.height / 2}
                     : mouse;
  const Rectangle panel = tooltipPanel(point, tooltipAnchor, text.size);
  tipDrawn_ = panel;
  drawBox(panel, tooltipFill, theme::line, 0.08f);
  for (int i = 0; i < text.wrapped.lineCount; ++i) {
    const Vector2 at{panel.x + tooltipPadX, panel.y + tooltipPadY + i * (text.wrapped.size + wrappedLineGap)};
    DrawTextEx(bodyFont, wrapBuffer_[i].c_str(), at, text.wrapped.size, textSpacing, theme::ink);
  }
}

}  // namespace lumora
