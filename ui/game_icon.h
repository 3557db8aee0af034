// The game's icon, drawn into an image on the CPU: the window icon and the
// icon files installed for the desktop come from this one drawing.
#pragma once

#include "raylib.h"

namespace lumora {

// Size of the window icon; the drawing scales with `size`.
inline constexpr int windowIconSize = 64;

// A `size` x `size` image; the caller unloads it. Needs no window.
Image drawGameIcon(int size);

}  // namespace lumora
