// How a button looks in each state: colours by primary, secondary, disabled
// and hovered, and the label size by width. Kept apart from the drawing so
// the table can be checked without a window.
#pragma once

#include "raylib.h"

namespace lumora {

struct ButtonLook {
  Color body;
  Color outline;  // not drawn when its alpha is 0
  Color label;
  bool highlighted;  // enabled buttons carry a line along the top edge
  Color highlight;
  float labelSize;
};

ButtonLook buttonLook(Color color, bool primary, bool enabled, bool hovered, float width);

}  // namespace lumora
