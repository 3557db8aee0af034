// Tooltip text wrapping and panel placement on the 1280 x 800 canvas.
#include "ui/tooltip_layout.h"

#include <algorithm>

#include "ui/canvas.h"

namespace lumora {

namespace {

// Gaps lie only between lines, so four lines at size 18 take 4 * 18 + 3 * 5 = 87.
float linesHeight(int count, float size) {
  return count <= 0 ? 0.0f : static_cast<float>(count) * size + static_cast<float>(count - 1) * wrappedLineGap;
}

bool fitsAcross(float x, float w) {
  return x >= tooltipMargin && x + w <= canvasWidth - tooltipMargin;
}

bool fitsDown(float y, float h) {
  return y >= tooltipTopClear && y + h <= canvasHeight - tooltipMargin;
}

}  // namespace

TooltipText layoutTooltipText(const TextMeasure& measure, std::string_view text, std::vector<std::string>& lines) {
  TooltipText result;
  const float innerWidth = tooltipMaxWidth - 2.0f * tooltipPadX;
  // The height passed is that of exactly four lines, so wrapText computes its limit as (87 + 5) /
  // (18 + 5) = 4.
  result.wrapped =
      wrapText(measure, text, tooltipTextSize, innerWidth, linesHeight(tooltipMaxLines, tooltipTextSize), lines);
  float widest = 0.0f;
  for (int i = 0; i < result.wrapped.lineCount; ++i)
    widest = std::max(widest, measure(lines[static_cast<size_t>(i)], result.wrapped.size));
  // wrapText keeps an overlong word whole, so a line can measure wider than innerWidth; the cap
  // holds the block at 390 - 24 = 366.
  result.size = Vector2{std::min(widest, innerWidth), linesHeight(result.wrapped.lineCount, result.wrapped.size)};
  return result;
}

Rectangle tooltipPanel(Vector2 point, Rectangle anchor, Vector2 textSize) {
  const float w = std::min(textSize.x + 2.0f * tooltipPadX, tooltipMaxWidth);
  const float h = textSize.y + 2.0f * tooltipPadY;
  const auto clampX = [&](float x) { return std::clamp(x, tooltipMargin, canvasWidth - tooltipMargin - w); };
  const auto clampY = [&](float y) { return std::clamp(y, tooltipTopClear, canvasHeight - tooltipMargin - h); };

  const float x = clampX(point.x - w / 2.0f);
  const float above = anchor.y - tooltipGap - h;
  if (fitsDown(above, h)) return {x, above, w, h};
  // Below it; under the banner for a control in the top bar.
  const float below = std::max(anchor.y + anchor.height + tooltipGap, tooltipTopClear);
  if (fitsDown(below, h)) return {x, below, w, h};

  // A tall area: beside it, level with the pointer.
  const float y = clampY(point.y - h / 2.0f);
  const float right = anchor.x + anchor.width + tooltipGap;
  if (fitsAcross(right, w)) return {right, y, w, h};
  const float left = anchor.x - tooltipGap - w;
  if (fitsAcross(left, w)) return {left, y, w, h};
  // Nothing beside it either: over the area's top edge, on the canvas.
  return {x, clampY(above), w, h};
}

}  // namespace lumora
