#include "ui/card_pictures.h"

#include <algorithm>
#include <cmath>

#include "rlgl.h"
#include "ui/pixel_scale.h"
#include "ui/ui.h"

namespace lumora {

namespace {

// A card's drawing reaches past its rectangle: its glow 4 around, its far
// shadow 8 below; a unit more for rounding.
constexpr float padSide = 5.0f, padTop = 5.0f, padBottom = 9.0f;
// More than a deal and a count use at once.
constexpr size_t keptPictures = 24;

uint64_t mix(uint64_t hash, uint64_t value) {
  return (hash ^ value) * 1099511628211ull;
}

CardPictures::Entry* find(CardPictures& pictures, uint64_t key) {
  for (CardPictures::Entry& entry : pictures.entries)
    if (entry.key == key) return &entry;
  return nullptr;
}

}  // namespace

uint64_t CardPictureKey::hash() const {
  uint64_t h = 14695981039346656037ull;
  h = mix(h, static_cast<uint64_t>(card.rank) | static_cast<uint64_t>(card.suit) << 8 |
                 static_cast<uint64_t>(card.foil) << 16 | static_cast<uint64_t>(card.wild) << 17 |
                 static_cast<uint64_t>(dimmed) << 18 | static_cast<uint64_t>(faceDown) << 19 |
                 static_cast<uint64_t>(lookBits) << 24);
  return mix(h,
             static_cast<uint64_t>(std::lround(size.x * 16)) << 32 | static_cast<uint64_t>(std::lround(size.y * 16)));
}

void prepareCardPicture(CardPictures& pictures, Ui& ui, const CardPictureKey& key, float scale) {
  if (pictures.scale != scale) {
    unloadCardPictures(pictures);
    pictures.scale = scale;
  }
  const uint64_t hash = key.hash();
  if (CardPictures::Entry* made = find(pictures, hash)) {
    made->lastUsed = ++pictures.uses;
    return;
  }
  // 1. A slot: a new one, or the one used longest ago.
  CardPictures::Entry* entry = nullptr;
  if (pictures.entries.size() < keptPictures) {
    pictures.entries.emplace_back();
    entry = &pictures.entries.back();
  } else {
    entry = &*std::min_element(pictures.entries.begin(), pictures.entries.end(),
                               [](const auto& a, const auto& b) { return a.lastUsed < b.lastUsed; });
    if (entry->texture.id != 0) UnloadRenderTexture(entry->texture);
    *entry = CardPictures::Entry{};
  }
  // 2. The card on a clear ground, at the canvas's pixels per unit.
  const float width = key.size.x + 2 * padSide, height = key.size.y + padTop + padBottom;
  entry->texture =
      LoadRenderTexture(static_cast<int>(std::ceil(width * scale)), static_cast<int>(std::ceil(height * scale)));
  if (entry->texture.id == 0) return;  // without it the card is drawn from shapes
  SetTextureFilter(entry->texture.texture, TEXTURE_FILTER_BILINEAR);
  entry->key = hash;
  entry->lastUsed = ++pictures.uses;
  beginCanvasUnits(entry->texture, scale);
  ClearBackground(BLANK);
  // 3. Alpha adds up instead of being squared, so the picture keeps the
  //    shadows' own strength and its colours come out premultiplied.
  rlSetBlendFactorsSeparate(RL_SRC_ALPHA, RL_ONE_MINUS_SRC_ALPHA, RL_ONE, RL_ONE_MINUS_SRC_ALPHA, RL_FUNC_ADD,
                            RL_FUNC_ADD);
  BeginBlendMode(BLEND_CUSTOM_SEPARATE);
  ui.drawCard(key.card, Rectangle{padSide, padTop, key.size.x, key.size.y}, false, key.dimmed, key.faceDown);
  EndBlendMode();
  endCanvasUnits(scale);
}

bool pasteCardPicture(CardPictures& pictures, const CardPictureKey& key, Rectangle rect) {
  const CardPictures::Entry* entry = find(pictures, key.hash());
  if (entry == nullptr || entry->texture.id == 0) return false;
  const float scale = pictures.scale;
  const Texture2D& texture = entry->texture.texture;
  const float width = static_cast<float>(texture.width), height = static_cast<float>(texture.height);
  // A card on its way may grow or shrink; at its own size the picture's
  // pixels land one to one on whole pixels.
  const float grow = rect.width / key.size.x, growDown = rect.height / key.size.y;
  const Vector2 corner{std::round((rect.x - padSide * grow) * scale) / scale,
                       std::round((rect.y - padTop * growDown) * scale) / scale};
  BeginBlendMode(BLEND_ALPHA_PREMULTIPLY);
  DrawTexturePro(texture, Rectangle{0, 0, width, -height},
                 Rectangle{corner.x, corner.y, width / scale * grow, height / scale * growDown}, Vector2{0, 0}, 0.0f,
                 WHITE);
  EndBlendMode();
  return true;
}

void unloadCardPictures(CardPictures& pictures) {
  for (CardPictures::Entry& entry : pictures.entries)
    if (entry.texture.id != 0) UnloadRenderTexture(entry.texture);
  pictures.entries.clear();
}

}  // namespace lumora
