// The frame protocol and the widgets: boxes, hover, tooltips, the click rule
// and buttons. Widgets read only `mouse` and `clicked`, never the devices.
#include "ui/theme.h"
#include "ui/tooltip_layout.h"
#include "ui/ui.h"

namespace lumora {

namespace {

constexpr int cornerSegments = 8;
constexpr Color buttonShadow{3, 8, 15, 180};
constexpr Color primaryLabel{13, 17, 31, 255};
constexpr Color secondaryBody{25, 33, 52, 255};
constexpr Color disabledBody{35, 45, 57, 255};
constexpr Color disabledOutline{48, 53, 57, 255};
constexpr Color disabledLabel{170, 184, 200, 255};
constexpr Color tooltipFill{9, 16, 22, 250};

}  // namespace

void Ui::beginFrame(bool interactiveFrame) {
  tooltip.clear();
  clickTaken = false;
  pointerWanted = false;
  interactive = interactiveFrame;
}

void Ui::clearTooltip() {
  tooltip.clear();
}

void Ui::finishFrame() {
  if (!tooltip.empty()) {
    const Rectangle panel = tooltipPanel(mouse, measureText(tooltip, 16, false));
    drawBox(panel, tooltipFill, theme::line, 0.08f);
    drawWrappedText(tooltip, {panel.x + 12, panel.y + 10, panel.width - 24, 95}, 18, theme::ink);
  }
  const int wanted = pointerWanted ? MOUSE_CURSOR_POINTING_HAND : MOUSE_CURSOR_DEFAULT;
  if (wanted != cursorShown) {
    SetMouseCursor(wanted);
    cursorShown = wanted;
  }
}

void Ui::drawBox(Rectangle rect, Color fill, Color outline, float roundness) {
  DrawRectangleRounded(rect, roundness, cornerSegments, fill);
  if (outline.a != 0) DrawRectangleRoundedLinesEx(rect, roundness, cornerSegments, 1, outline);
}

bool Ui::isHovered(Rectangle rect) const {
  return interactive && CheckCollisionPointRec(mouse, rect);
}

void Ui::showTooltip(std::string_view text, Rectangle rect) {
  if (isHovered(rect)) tooltip.assign(text);
}

bool Ui::takeClick(Rectangle rect, bool enabled) {
  if (!interactive || !CheckCollisionPointRec(mouse, rect) || !enabled) return false;
  pointerWanted = true;
  if (!clicked || clickTaken) return false;
  clickTaken = true;
  return true;
}

bool Ui::wasClicked(Rectangle rect, bool enabled) {
  return takeClick(rect, enabled);
}

bool Ui::button(Rectangle rect, std::string_view label, Color color, bool primary, bool enabled) {
  const bool hovered = enabled && isHovered(rect);

  DrawRectangleRounded({rect.x, rect.y + 3, rect.width, rect.height}, 0.12f, cornerSegments, buttonShadow);

  Color body = disabledBody;
  Color outline = disabledOutline;
  Color text = disabledLabel;
  Color highlight = WHITE;
  if (enabled && primary) {
    body = hovered ? ColorBrightness(color, 0.16f) : color;
    outline = color;
    text = primaryLabel;
  } else if (enabled) {
    body = hovered ? ColorBrightness(secondaryBody, 0.16f) : secondaryBody;
    outline = theme::line;
    text = theme::ink;
    highlight = theme::ink;
  }
  DrawRectangleRounded(rect, 0.08f, cornerSegments, body);
  if (outline.a != 0) DrawRectangleRoundedLinesEx(rect, 0.08f, cornerSegments, 1, outline);
  if (enabled) {
    DrawLineEx({rect.x + 6, rect.y + 1}, {rect.x + rect.width - 6, rect.y + 1}, 1,
               Fade(highlight, hovered ? 0.25f : 0.1f));
  }

  const float size = rect.width < 40 ? 18.0f : 20.0f;
  const char* s = terminated(label);
  const float width = MeasureTextEx(boldFont, s, size, 0.25f).x;
  DrawTextEx(boldFont, s, {rect.x + (rect.width - width) / 2, rect.y + (rect.height - size) / 2}, size, 0.25f, text);

  return takeClick(rect, enabled);
}

}  // namespace lumora
