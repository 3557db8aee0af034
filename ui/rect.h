// Small sums over canvas rectangles, shared by the parts a frame draws again
// and the pictures it keeps.
#pragma once

#include <algorithm>
#include <cmath>

#include "raylib.h"
#include "ui/canvas.h"

namespace lumora {

inline bool sameRect(Rectangle a, Rectangle b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// `r` with `by` more on every side.
inline Rectangle grownRect(Rectangle r, float by) {
  return Rectangle{r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// The smallest rectangle holding both.
inline Rectangle joinedRect(Rectangle a, Rectangle b) {
  const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const float right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
  return Rectangle{left, top, right - left, bottom - top};
}

// `r` in whole canvas units, cut to the canvas; no width or height when
// nothing of it is on the canvas.
inline Rectangle onCanvas(Rectangle r) {
  const float left = std::clamp(std::floor(r.x), 0.0f, canvasWidth);
  const float top = std::clamp(std::floor(r.y), 0.0f, canvasHeight);
  const float right = std::clamp(std::ceil(r.x + r.width), 0.0f, canvasWidth);
  const float bottom = std::clamp(std::ceil(r.y + r.height), 0.0f, canvasHeight);
  return Rectangle{left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
}

}  // namespace lumora
