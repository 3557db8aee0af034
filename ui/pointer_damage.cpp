#include "ui/pointer_damage.h"

#include "ui/rect.h"

namespace lumora {

namespace {

void extend(std::optional<Rectangle>& box, Rectangle r) {
  box = box ? joinedRect(*box, r) : r;
}

}  // namespace

Rectangle tipDamage(Rectangle panel) {
  return grownRect(panel, tipReach);
}

std::optional<Rectangle> pointerDamage(std::span<const Rectangle> askedAreas, Vector2 from, Vector2 to,
                                       std::optional<Rectangle> keptTip) {
  std::optional<Rectangle> box;
  for (const Rectangle& area : askedAreas) {
    if (CheckCollisionPointRec(from, area) != CheckCollisionPointRec(to, area))
      extend(box, grownRect(area, hoverReach));
  }
  // The tip follows the pointer: where it stood is drawn again; where it
  // comes to stand it is drawn over a picture that is right there.
  if (keptTip) extend(box, tipDamage(*keptTip));
  if (!box) return std::nullopt;
  const Rectangle whole = onCanvas(*box);
  if (whole.width <= 0 || whole.height <= 0) return std::nullopt;
  return whole;
}

}  // namespace lumora
