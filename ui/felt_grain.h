// The fixed speckle pattern of the felt: the same pixels in every frame.
#pragma once

namespace lumora {

inline constexpr int feltGrainTop = 278, feltGrainBottom = 770, feltGrainRowStep = 6;
inline constexpr int feltGrainLeft = 300, feltGrainRight = 1245, feltGrainColumnStep = 9;

// Whether the grain has a pixel at grid row `row` and column `column`
// (counted from the top-left grid point).
constexpr bool feltGrainAt(int row, int column) {
  return (13718 + 186 * row + 153 * column) % 11 <= 2;
}

}  // namespace lumora
