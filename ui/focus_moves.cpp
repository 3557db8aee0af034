// Focus movement over a frame's controls. A directional move scores each
// live control ahead of the current one, within a right angle of the way
// pressed, by its distance along the move plus twice the sideways gap between
// the two, so a control in the same row or column beats a nearer one off to
// the side. Controls drawn inside another (a relic's arrows on its card) are
// reached through it.
#include "ui/focus_moves.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace lumora {

namespace {

// An edge closer than this to the centre, along the move, is not ahead.
constexpr float levelTolerance = 1.0f;
constexpr float sidewaysWeight = 2.0f;
constexpr float offsetWeight = 0.5f;
// More than any distance on the canvas.
constexpr float offRowPenalty = 1.0e5f;

Vector2 centreOf(Rectangle r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// How far apart two spans are: 0 when they overlap.
float gapBetween(float aStart, float aLength, float bStart, float bLength) {
  if (aStart + aLength < bStart) return bStart - (aStart + aLength);
  if (bStart + bLength < aStart) return aStart - (bStart + bLength);
  return 0.0f;
}

// The live controls in reading order: sorted by centre height, then gathered
// into rows (a control whose centre lies within the row's first control
// belongs to that row) and each row read left to right.
std::vector<int> readingOrder(std::span<const FocusSpot> spots) {
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(spots.size()); ++i)
    if (spots[static_cast<size_t>(i)].live) order.push_back(i);
  auto centreY = [&](int i) { return centreOf(spots[static_cast<size_t>(i)].rect).y; };
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return centreY(a) < centreY(b); });
  size_t rowStart = 0;
  while (rowStart < order.size()) {
    const Rectangle& first = spots[static_cast<size_t>(order[rowStart])].rect;
    size_t rowEnd = rowStart + 1;
    while (rowEnd < order.size() && centreY(order[rowEnd]) <= first.y + first.height) ++rowEnd;
    std::stable_sort(
        order.begin() + static_cast<std::ptrdiff_t>(rowStart), order.begin() + static_cast<std::ptrdiff_t>(rowEnd),
        [&](int a, int b) { return spots[static_cast<size_t>(a)].rect.x < spots[static_cast<size_t>(b)].rect.x; });
    rowStart = rowEnd;
  }
  return order;
}

int stepInReadingOrder(std::span<const FocusSpot> spots, int from, bool forward) {
  const std::vector<int> order = readingOrder(spots);
  if (order.empty()) return from;
  const auto at = std::find(order.begin(), order.end(), from);
  if (at == order.end()) return forward ? order.front() : order.back();
  const size_t n = order.size();
  const size_t k = static_cast<size_t>(at - order.begin());
  return order[forward ? (k + 1) % n : (k + n - 1) % n];
}

bool encloses(Rectangle outer, Rectangle inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height && (inner.width < outer.width || inner.height < outer.height);
}

// A control drawn inside another live one (a relic's arrows on its card)
// belongs to it: from outside that one, focus reaches the container first.
bool insideAnotherContainer(std::span<const FocusSpot> spots, int candidate, int from) {
  const Rectangle& c = spots[static_cast<size_t>(candidate)].rect;
  const Rectangle& here = spots[static_cast<size_t>(from)].rect;
  for (int i = 0; i < static_cast<int>(spots.size()); ++i) {
    const FocusSpot& s = spots[static_cast<size_t>(i)];
    if (i == candidate || i == from || !s.live) continue;
    if (encloses(s.rect, c) && !encloses(s.rect, here)) return true;
  }
  return false;
}

int nearestInDirection(std::span<const FocusSpot> spots, int from, FocusMove move) {
  const Rectangle& here = spots[static_cast<size_t>(from)].rect;
  const Vector2 c = centreOf(here);
  const bool horizontal = move == FocusMove::Left || move == FocusMove::Right;
  const float sign = (move == FocusMove::Right || move == FocusMove::Down) ? 1.0f : -1.0f;
  int best = from;
  float bestScore = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(spots.size()); ++i) {
    const FocusSpot& s = spots[static_cast<size_t>(i)];
    if (i == from || !s.live) continue;
    // 1. What lies inside another control is reached through it; what lies
    //    inside this one is its corner controls, above or below its centre.
    if (insideAnotherContainer(spots, i, from)) continue;
    if (horizontal && encloses(here, s.rect)) continue;
    // 2. Ahead means its near edge lies past this control's centre (a raised
    //    neighbour in the same row is beside, not below); a control this one
    //    lies inside is below or above it when its centre is.
    const Vector2 o = centreOf(s.rect);
    const bool container = encloses(s.rect, here);
    if (container && horizontal) continue;
    const float nearEdge = container  ? (horizontal ? o.x : o.y)
                           : sign > 0 ? (horizontal ? s.rect.x : s.rect.y)
                                      : (horizontal ? s.rect.x + s.rect.width : s.rect.y + s.rect.height);
    if (sign * (nearEdge - (horizontal ? c.x : c.y)) < levelTolerance) continue;
    const float ahead = sign * (horizontal ? o.x - c.x : o.y - c.y);
    const float sideways = horizontal ? gapBetween(here.y, here.height, s.rect.y, s.rect.height)
                                      : gapBetween(here.x, here.width, s.rect.x, s.rect.width);
    // 3. Only what lies within a right angle of the way pressed: the far end
    //    of another panel is not "right" of a button at the edge.
    if (sideways > ahead) continue;
    // 4. The same row or column first, whatever lies nearer off it; among
    //    controls level with this one, the better lined-up wins: down and
    //    back up returns to the same card.
    const float offset = std::fabs(horizontal ? o.y - c.y : o.x - c.x);
    const float score =
        (sideways > 0 ? offRowPenalty : 0.0f) + ahead + sidewaysWeight * sideways + offsetWeight * offset;
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

}  // namespace

int firstInReadingOrder(std::span<const FocusSpot> spots) {
  const std::vector<int> order = readingOrder(spots);
  return order.empty() ? -1 : order.front();
}

int nearestLive(std::span<const FocusSpot> spots, Vector2 point) {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(spots.size()); ++i) {
    const FocusSpot& s = spots[static_cast<size_t>(i)];
    if (!s.live) continue;
    const Vector2 o = centreOf(s.rect);
    const float d = std::hypot(o.x - point.x, o.y - point.y);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

int moveFocus(std::span<const FocusSpot> spots, int from, FocusMove move) {
  const bool valid = from >= 0 && from < static_cast<int>(spots.size());
  if (move == FocusMove::Next || move == FocusMove::Previous)
    return stepInReadingOrder(spots, valid ? from : -1, move == FocusMove::Next);
  if (!valid) {
    const int first = firstInReadingOrder(spots);
    return first >= 0 ? first : from;
  }
  return nearestInDirection(spots, from, move);
}

}  // namespace lumora
