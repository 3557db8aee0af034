// Where the tooltip panel goes and how big it is: the text wrapped at the size
// it is drawn at, the panel beside the area it explains, kept on the canvas.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "raylib.h"
#include "ui/text_layout.h"

namespace lumora {

inline constexpr float tooltipTextSize = 18.0f;
inline constexpr float tooltipMaxWidth = 390.0f;
inline constexpr float tooltipPadX = 12.0f;
inline constexpr float tooltipPadY = 10.0f;
inline constexpr int tooltipMaxLines = 4;
// Space kept between the panel and the area it explains, and to the canvas edges.
inline constexpr float tooltipGap = 8.0f;
inline constexpr float tooltipMargin = 8.0f;
// No tip reaches above this: the top bar and the banner under it stay clear.
inline constexpr float tooltipTopClear = 112.0f;

struct TooltipText {
  Vector2 size;  // the block of lines, at the drawn size
  WrappedText wrapped;
};

// Wraps the tip into `lines` at its drawn size, at most four lines no wider
// than the widest panel allows.
TooltipText layoutTooltipText(const TextMeasure& measure, std::string_view text, std::vector<std::string>& lines);

// The panel for a text block of `textSize` belonging to `anchor`: across,
// centred on `point` (the pointer, or the focused control's centre); above
// the anchor when it fits, else below it, else beside it; always inside the
// canvas and below the top bar and the banner.
Rectangle tooltipPanel(Vector2 point, Rectangle anchor, Vector2 textSize);

}  // namespace lumora
