// Where the flat table's frame lies on the canvas: the outer rim, the inner
// border and the stitching inside it. Text of the play area stays below the
// stitching, clear of the frame.
#pragma once

#include "raylib.h"

namespace lumora {

inline constexpr Rectangle flatFrameOuter{278, 259, 988, 535};
inline constexpr Rectangle flatFrameInner{285, 266, 974, 521};
inline constexpr int stitchingTopY = 271;
inline constexpr int stitchingBottomY = 781;

}  // namespace lumora
