// Things drawn once into pictures of their own while they move or pulse,
// and pasted where they are each frame: a card or a relic drawn from shapes
// lays its shadows, body and face over every pixel it covers, which
// software GL pays for several times over; a picture is one layer. Only
// moving things use them, so a still picture is the one drawing leaves.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/card.h"
#include "raylib.h"

namespace lumora {

// How a card looks in its picture; pictures are made at one size each.
struct CardPictureKey {
  Card card;
  bool dimmed = false;
  bool faceDown = false;
  Vector2 size{};
  unsigned lookBits = 0;

  uint64_t hash() const;
};

// A relic's tile in the relic row, at its slot's size.
uint64_t relicPictureKey(int relic, Vector2 size);

// How far a thing's drawing reaches past its rectangle, in canvas units.
struct PictureReach {
  float left = 0, top = 0, right = 0, bottom = 0;
};
inline constexpr PictureReach cardReach{5, 5, 5, 9};   // glow 4 around, far shadow 8 below
inline constexpr PictureReach relicReach{1, 1, 3, 6};  // shadow 2 right, 5 below

// The area a thing drawn in `rect` may leave pixels in.
inline Rectangle reachOf(Rectangle rect, PictureReach reach) {
  return Rectangle{rect.x - reach.left, rect.y - reach.top, rect.width + reach.left + reach.right,
                   rect.height + reach.top + reach.bottom};
}

struct MovingPictures {
  struct Entry {
    uint64_t key = 0;
    RenderTexture2D texture{};
    uint64_t lastUsed = 0;
  };
  std::vector<Entry> entries;
  float scale = 1.0f;
  uint64_t uses = 0;
};

// Makes the picture `key` unless it is made (at `scale` pixels per unit):
// `draw` paints the thing with its rectangle's corner at (reach.left,
// reach.top) and its `size`. Outside any texture mode.
void preparePicture(MovingPictures& pictures, uint64_t key, Vector2 size, PictureReach reach, float scale,
                    const std::function<void(Rectangle)>& draw);

// Pastes the picture `key` over the thing's rectangle `rect` (canvas units;
// its corner on whole pixels, its size scaled from `size`, the picture's);
// false when it is not made (draw the thing instead).
bool pastePicture(MovingPictures& pictures, uint64_t key, Vector2 size, PictureReach reach, Rectangle rect);

void unloadPictures(MovingPictures& pictures);

}  // namespace lumora
