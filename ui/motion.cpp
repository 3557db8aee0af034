/*
 * Turns two frames' records of moving things into a short list of canvas rectangles to draw again:
 * mixLook builds the keys, addMotionDamage compares them slot by slot, and mergeParts then trims
 * and joins the list in place.
 */
#include "ui/motion.h"

#include "core/bit_cast.h"
#include "ui/rect.h"

namespace lumora {

namespace {

float areaOf(Rectangle r) {
  return r.width * r.height;
}

}  // namespace

uint64_t mixLook(uint64_t look, uint64_t value) {
  // FNV-1a over the value's bytes; the low bit set keeps the key from 0.
  uint64_t h = look == 0 ? 14695981039346656037ull : look;
  for (int i = 0; i < 8; ++i) {
    h ^= (value >> (8 * i)) & 0xffu;
    h *= 1099511628211ull;
  }
  return h | 1u;
}

// Mixes the float's bits, since converting 0.25 and 0.5 to integers would make both 0.
uint64_t mixLook(uint64_t look, float value) {
  return mixLook(look, static_cast<uint64_t>(bitCast<uint32_t>(value)));
}

void addMotionDamage(const Motion& kept, const Motion& now, std::vector<Rectangle>& parts) {
  for (size_t i = 0; i < now.things.size(); ++i) {
    const MovingArea& was = kept.things[i];
    const MovingArea& is = now.things[i];
    if (was.look == is.look && (is.look == 0 || sameRect(was.area, is.area))) continue;
    if (was.look != 0) parts.push_back(was.area);
    if (is.look != 0) parts.push_back(is.area);
  }
}

void mergeParts(std::vector<Rectangle>& parts, float passArea) {
  for (Rectangle& part : parts) part = onCanvas(part);
  std::erase_if(parts, [](const Rectangle& r) { return r.width <= 0 || r.height <= 0; });
  // Join any pair a single pass draws for less, until none is left.
  bool joinedAny = true;
  // The scan starts over after each join, because the grown part may now be worth joining with one
  // already passed.
  while (joinedAny) {
    joinedAny = false;
    for (size_t i = 0; i < parts.size() && !joinedAny; ++i) {
      for (size_t j = i + 1; j < parts.size(); ++j) {
        const Rectangle both = joinedRect(parts[i], parts[j]);
        // With passArea 50, 10 by 10 parts at x 0 and x 12 join: 220 is not above 100 + 100 + 50.
        if (areaOf(both) > areaOf(parts[i]) + areaOf(parts[j]) + passArea) continue;
        parts[i] = both;
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
        joinedAny = true;
        break;
      }
    }
  }
}

}  // namespace lumora
