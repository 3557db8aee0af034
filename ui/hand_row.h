// Where the cards of the hand sit on the canvas: shared by the flat hand, the
// 3D hand picture, hover and the self-check.
#pragma once

#include "raylib.h"

namespace lumora {

// The hand row: cards 104 x 145 at a 117 pitch, centred on x 772, tops at y 573.
inline constexpr float handCardWidth = 104.0f;
inline constexpr float handCardHeight = 145.0f;
inline constexpr float handCardPitch = 117.0f;
inline constexpr float handCentreX = 772.0f;
inline constexpr float handTopY = 573.0f;

// Card `index` of `count` in the hand, raised by `lift` canvas units.
inline Rectangle handCardRect(int count, int index, float lift) {
  const float left = handCentreX - (handCardPitch * static_cast<float>(count) - 13.0f) / 2.0f;
  return Rectangle{left + handCardPitch * static_cast<float>(index), handTopY - lift, handCardWidth, handCardHeight};
}

}  // namespace lumora
