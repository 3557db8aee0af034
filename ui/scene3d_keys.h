// What the 3D table scene shows, as pure functions: the hashes that decide
// when a picture is rendered again, the counts of chips and deck boxes, and
// where a hand card sits in the hand picture's world. No raylib state.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/bit_cast.h"
#include "core/card.h"
#include "raylib.h"
#include "ui/canvas.h"
#include "ui/hand_row.h"

namespace lumora {

inline constexpr uint64_t sceneHashStart = 0x14650FB0739D0383ull;
inline constexpr uint64_t sceneHashPrime = 1099511628211ull;

// The atlas shows every card's rank, suit, foil and wild marks, dims the
// hearts while the boss that blanks them is up, and follows the card look
// (`lookBits`, 0 for the plain two-colour deck).
inline uint64_t atlasKeyFor(const std::array<Card, deckSize>& cards, std::optional<Boss> boss, unsigned lookBits = 0) {
  uint64_t key = sceneHashStart;
  for (const Card& card : cards) {
    key ^= static_cast<uint64_t>(card.suit * 16 + card.rank + 128 * card.foil + 256 * card.wild);
    key *= sceneHashPrime;
  }
  const int64_t bossNumber = boss ? numberOf(*boss) : -1;
  return key ^ static_cast<uint64_t>(bossNumber + 2) ^ (static_cast<uint64_t>(lookBits) << 32);
}

// The hand picture shows the atlas and, per card in hand order, its id, its
// lift, hover and selection: exactly, since a part pass draws it again only
// where the canvas is drawn again, and must leave what a whole pass would.
inline uint64_t handKeyFor(uint64_t atlasKey, const std::vector<int>& hand, const std::vector<int>& selected,
                           const std::array<float, deckSize>& lifts, Vector2 pointer,
                           const std::array<HandPose, deckSize>& poses = {}) {
  uint64_t key = atlasKey;
  const int count = static_cast<int>(hand.size());
  for (int i = 0; i < count; ++i) {
    const int id = hand[i];
    const float lift = lifts[id];
    const bool hovered = CheckCollisionPointRec(pointer, handCardRect(count, i, lift));
    bool isSelected = false;
    for (int s : selected) isSelected = isSelected || s == id;
    key ^= static_cast<uint64_t>(id + 64 * hovered + 128 * isSelected);
    key *= sceneHashPrime;
    key ^= bitCast<uint32_t>(lift);
    key *= sceneHashPrime;
    // A moving card's shift and whether it is in flight.
    const HandPose& pose = poses[static_cast<size_t>(id)];
    if (pose.hidden || pose.offset.x != 0.0f || pose.offset.y != 0.0f) {
      key ^= (static_cast<uint64_t>(bitCast<uint32_t>(pose.offset.x)) << 32 | bitCast<uint32_t>(pose.offset.y)) +
             (pose.hidden ? 1 : 0);
      key *= sceneHashPrime;
    }
  }
  return key;
}

// What the table picture shows of the run; -1 everywhere means nothing yet.
// The phase is the one the felt shows: Shop or Playing.
struct TableShown {
  int cash = -1;
  int drawPile = -1;
  int phase = -1;
  bool operator==(const TableShown&) const = default;
};

inline bool tableNeedsRender(bool drawnOnce, const TableShown& shown, const TableShown& now) {
  return !drawnOnce || !(shown == now);
}

// Boxes in the deck stack: a short pile still shows two.
inline int deckBoxCount(int drawPile) {
  if (drawPile <= 7) return 2;
  return drawPile / 4 < 13 ? drawPile / 4 : 13;
}

// Chips in the teal, red and gold stacks beside the felt: teal and red grow
// with cash up to a cap, gold is fixed.
struct ChipCounts {
  int teal;
  int red;
  int gold;
};

inline ChipCounts chipCountsFor(int cash) {
  return ChipCounts{cash < 30 ? cash / 5 + 4 : 9, cash <= 39 ? cash / 8 + 3 : 7, 3};
}

// The pointer as the hand sees it while the table takes no input: on no card.
inline constexpr Vector2 offCanvasPointer{-1000.0f, -1000.0f};

// The hand camera sits 500 in front of the plane z = 0 with a field of view
// that makes that plane exactly one canvas tall: one world unit there is one
// canvas unit, origin at the canvas centre, y up.
inline constexpr float handCameraDistance = 500.0f;
inline float handCameraFovDegrees() {
  return 2.0f * std::atan(canvasHeight / 2.0f / handCameraDistance) * 180.0f / 3.14159265358979f;
}

// Nothing of the hand picture lies above this canvas row (a card raised by its
// full lift and hovered tops out near 550), so only the band below it is
// pasted: the same picture for less than half the blending.
inline constexpr float handPictureTop = 480.0f;

// Where one hand card is drawn in the hand picture: the centre of its canvas
// rectangle in world units (raised a little while hovered, brought forward
// while selected), its fan angle in the picture plane and its tilt back.
struct HandCardPose {
  Vector3 centre;
  float fanDegrees;
  float tiltDegrees;
};

inline Vector2 canvasToHandWorld(Vector2 canvasPoint) {
  return Vector2{canvasPoint.x - canvasWidth / 2.0f, canvasHeight / 2.0f - canvasPoint.y};
}

inline HandCardPose handCardPose(Rectangle rect, int index, bool hovered, bool selected) {
  const Vector2 centre = canvasToHandWorld(Vector2{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f});
  return HandCardPose{Vector3{centre.x, centre.y + (hovered ? 3.0f : 0.0f), selected ? 8.0f : 0.0f},
                      -0.9f * (static_cast<float>(index) - 3.5f), hovered ? 9.0f : -4.0f};
}

// The atlas holds the 52 faces 13 to a row; a cell's top-left in atlas
// pixels, and the texture window the card face samples (v runs downwards
// from the cell's top because render textures are stored upside down).
inline constexpr float atlasWidth = 2048.0f, atlasHeight = 1024.0f;
inline constexpr float atlasCellWidth = 144.0f, atlasCellHeight = 200.0f;
inline constexpr float atlasPitchX = 152.0f, atlasPitchY = 212.0f;

inline Vector2 atlasCellOrigin(int card) {
  return Vector2{atlasPitchX * static_cast<float>(card % 13), atlasPitchY * static_cast<float>(card / 13)};
}

inline Vector4 atlasWindow(int card) {
  const Vector2 origin = atlasCellOrigin(card);
  return Vector4{origin.x / atlasWidth, 1.0f - origin.y / atlasHeight, atlasCellWidth / atlasWidth,
                 -atlasCellHeight / atlasHeight};
}

}  // namespace lumora
