#include "ui/pointer_damage.h"

#include <algorithm>
#include <cmath>

#include "ui/canvas.h"

namespace lumora {

namespace {

Rectangle grown(Rectangle r, float by) {
  return Rectangle{r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Joins `r` into `box`, held as left, top, right, bottom.
void extend(std::optional<Vector4>& box, Rectangle r) {
  const Vector4 edges{r.x, r.y, r.x + r.width, r.y + r.height};
  if (!box) {
    box = edges;
    return;
  }
  box = Vector4{std::min(box->x, edges.x), std::min(box->y, edges.y), std::max(box->z, edges.z),
                std::max(box->w, edges.w)};
}

}  // namespace

Rectangle tipDamage(Rectangle panel) {
  return grown(panel, tipReach);
}

std::optional<Rectangle> pointerDamage(std::span<const Rectangle> askedAreas, Vector2 from, Vector2 to,
                                       std::optional<Rectangle> keptTip) {
  std::optional<Vector4> box;
  for (const Rectangle& area : askedAreas) {
    if (CheckCollisionPointRec(from, area) != CheckCollisionPointRec(to, area)) extend(box, grown(area, hoverReach));
  }
  // The tip follows the pointer: where it stood is drawn again; where it
  // comes to stand it is drawn over a picture that is right there.
  if (keptTip) extend(box, tipDamage(*keptTip));
  if (!box) return std::nullopt;

  // Whole canvas units, inside the canvas.
  const float left = std::clamp(std::floor(box->x), 0.0f, canvasWidth);
  const float top = std::clamp(std::floor(box->y), 0.0f, canvasHeight);
  const float right = std::clamp(std::ceil(box->z), 0.0f, canvasWidth);
  const float bottom = std::clamp(std::ceil(box->w), 0.0f, canvasHeight);
  if (right <= left || bottom <= top) return std::nullopt;
  return Rectangle{left, top, right - left, bottom - top};
}

}  // namespace lumora
