// Cards drawn once into pictures of their own while they move, and pasted
// where they are each frame: a card drawn from shapes lays its shadows,
// body and face over every pixel it covers, which software GL pays for
// several times over; a picture is one layer. Only moving cards use them,
// so a still picture is the one drawing leaves.
#pragma once

#include <cstdint>
#include <vector>

#include "core/card.h"
#include "raylib.h"

namespace lumora {

class Ui;

// How a card looks in its picture; pictures are made at one size each.
struct CardPictureKey {
  Card card;
  bool dimmed = false;
  bool faceDown = false;
  Vector2 size{};
  unsigned lookBits = 0;

  uint64_t hash() const;
};

struct CardPictures {
  struct Entry {
    uint64_t key = 0;
    RenderTexture2D texture{};
    uint64_t lastUsed = 0;
  };
  std::vector<Entry> entries;
  float scale = 1.0f;
  uint64_t uses = 0;
};

// Makes the picture of `key` unless it is made (at `scale` pixels per
// unit); outside any texture mode. Drawn by `ui.drawCard`.
void prepareCardPicture(CardPictures& pictures, Ui& ui, const CardPictureKey& key, float scale);

// Pastes the picture of `key` over the card's rectangle `rect` (canvas
// units; its corner on whole pixels, its size scaled from the picture's);
// false when it is not made (draw the card instead).
bool pasteCardPicture(CardPictures& pictures, const CardPictureKey& key, Rectangle rect);

void unloadCardPictures(CardPictures& pictures);

}  // namespace lumora
