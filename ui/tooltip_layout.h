// Where the tooltip panel goes: centred above the pointer, kept on the canvas.
#pragma once

#include "raylib.h"

namespace lumora {

inline constexpr float tooltipMaxWidth = 390.0f;
inline constexpr float tooltipHeight = 115.0f;

// The panel for a tooltip whose text is `textWidth` wide at size 16.
Rectangle tooltipPanel(Vector2 mouse, float textWidth);

}  // namespace lumora
