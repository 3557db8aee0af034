// Tooltip panel placement on the 1280 x 800 canvas.
#include "ui/tooltip_layout.h"

#include <algorithm>

namespace lumora {

Rectangle tooltipPanel(Vector2 mouse, float textWidth) {
  const float w = std::min(textWidth + 28.0f, tooltipMaxWidth);
  // Raised to the top-left margin first, so the right and bottom limits win on a tight canvas.
  const float x = std::min(std::max(mouse.x - w / 2, 8.0f), 1272.0f - w);
  const float y = std::min(std::max(mouse.y - 125.0f, 8.0f), 670.0f);
  return {x, y, w, tooltipHeight};
}

}  // namespace lumora
