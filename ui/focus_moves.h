// Where keyboard and pad focus goes: the nearest control in a direction, or
// the next and previous in reading order. Pure functions over the rectangles
// of the controls drawn in a frame, so any screen's controls take focus
// without the screen doing anything.
#pragma once

#include <span>

#include "raylib.h"

namespace lumora {

enum class FocusMove { Up, Down, Left, Right, Next, Previous };

// One control as focus sees it: where it is, and whether it can take focus
// now (drawn enabled while widgets react; a dialog's table underneath cannot).
struct FocusSpot {
  Rectangle rect;
  bool live;
};

// The index focus moves to from `from` (an index into `spots`, or -1 when
// nothing has focus), or `from` when nothing lies that way. From -1 any move
// lands on the first live control in reading order.
int moveFocus(std::span<const FocusSpot> spots, int from, FocusMove move);

// The first live control in reading order (top to bottom, rows left to
// right), or -1 when none is live.
int firstInReadingOrder(std::span<const FocusSpot> spots);

// The live control whose centre lies nearest to `point`, or -1.
int nearestLive(std::span<const FocusSpot> spots, Vector2 point);

}  // namespace lumora
