#include "ui/moving_pictures.h"

#include <algorithm>
#include <cmath>

#include "rlgl.h"
#include "ui/motion.h"
#include "ui/pixel_scale.h"

namespace lumora {

namespace {

// More than a deal, a count and the relic row use at once.
constexpr size_t keptPictures = 32;

uint64_t sizeBits(Vector2 size) {
  return static_cast<uint64_t>(std::lround(size.x * 16)) << 32 | static_cast<uint64_t>(std::lround(size.y * 16));
}

MovingPictures::Entry* find(MovingPictures& pictures, uint64_t key) {
  for (MovingPictures::Entry& entry : pictures.entries)
    if (entry.key == key) return &entry;
  return nullptr;
}

}  // namespace

uint64_t CardPictureKey::hash() const {
  const uint64_t look = static_cast<uint64_t>(card.rank) | static_cast<uint64_t>(card.suit) << 8 |
                        static_cast<uint64_t>(card.foil) << 16 | static_cast<uint64_t>(card.wild) << 17 |
                        static_cast<uint64_t>(dimmed) << 18 | static_cast<uint64_t>(faceDown) << 19 |
                        static_cast<uint64_t>(lookBits) << 24;
  return mixLook(mixLook(0, look), sizeBits(size));
}

uint64_t relicPictureKey(int relic, Vector2 size) {
  // Apart from every card's: a relic sets a bit no card's first mix can.
  return mixLook(mixLook(0, (uint64_t{1} << 62) | static_cast<uint64_t>(relic)), sizeBits(size));
}

void preparePicture(MovingPictures& pictures, uint64_t key, Vector2 size, PictureReach reach, float scale,
                    const std::function<void(Rectangle)>& draw) {
  if (pictures.scale != scale) {
    unloadPictures(pictures);
    pictures.scale = scale;
  }
  if (MovingPictures::Entry* made = find(pictures, key)) {
    made->lastUsed = ++pictures.uses;
    return;
  }
  // 1. A slot: a new one, or the one used longest ago.
  MovingPictures::Entry* entry = nullptr;
  if (pictures.entries.size() < keptPictures) {
    pictures.entries.emplace_back();
    entry = &pictures.entries.back();
  } else {
    entry = &*std::min_element(pictures.entries.begin(), pictures.entries.end(),
                               [](const auto& a, const auto& b) { return a.lastUsed < b.lastUsed; });
    if (entry->texture.id != 0) UnloadRenderTexture(entry->texture);
    *entry = MovingPictures::Entry{};
  }
  // 2. The thing on a clear ground, at the canvas's pixels per unit.
  const float width = size.x + reach.left + reach.right, height = size.y + reach.top + reach.bottom;
  entry->texture =
      LoadRenderTexture(static_cast<int>(std::ceil(width * scale)), static_cast<int>(std::ceil(height * scale)));
  if (entry->texture.id == 0) return;  // without it the thing is drawn from shapes
  SetTextureFilter(entry->texture.texture, TEXTURE_FILTER_BILINEAR);
  entry->key = key;
  entry->lastUsed = ++pictures.uses;
  beginCanvasUnits(entry->texture, scale);
  ClearBackground(BLANK);
  // 3. Alpha adds up instead of being squared, so the picture keeps the
  //    shadows' own strength and its colours come out premultiplied.
  rlSetBlendFactorsSeparate(RL_SRC_ALPHA, RL_ONE_MINUS_SRC_ALPHA, RL_ONE, RL_ONE_MINUS_SRC_ALPHA, RL_FUNC_ADD,
                            RL_FUNC_ADD);
  BeginBlendMode(BLEND_CUSTOM_SEPARATE);
  draw(Rectangle{reach.left, reach.top, size.x, size.y});
  EndBlendMode();
  endCanvasUnits(scale);
}

bool pastePicture(MovingPictures& pictures, uint64_t key, Vector2 size, PictureReach reach, Rectangle rect) {
  const MovingPictures::Entry* entry = find(pictures, key);
  if (entry == nullptr || entry->texture.id == 0) return false;
  const float scale = pictures.scale;
  const Texture2D& texture = entry->texture.texture;
  const float width = static_cast<float>(texture.width), height = static_cast<float>(texture.height);
  // A card on its way may grow or shrink; at its own size the picture's
  // pixels land one to one on whole pixels.
  const float grow = rect.width / size.x, growDown = rect.height / size.y;
  const Vector2 corner{std::round((rect.x - reach.left * grow) * scale) / scale,
                       std::round((rect.y - reach.top * growDown) * scale) / scale};
  BeginBlendMode(BLEND_ALPHA_PREMULTIPLY);
  DrawTexturePro(texture, Rectangle{0, 0, width, -height},
                 Rectangle{corner.x, corner.y, width / scale * grow, height / scale * growDown}, Vector2{0, 0}, 0.0f,
                 WHITE);
  EndBlendMode();
  return true;
}

void unloadPictures(MovingPictures& pictures) {
  for (MovingPictures::Entry& entry : pictures.entries)
    if (entry.texture.id != 0) UnloadRenderTexture(entry.texture);
  pictures.entries.clear();
}

}  // namespace lumora
