// One frame's drawing, shared by the game's loop and the frame bench: the
// canvas pass, then the canvas letterboxed into the window.
#pragma once

#include "app/launch_options.h"
#include "raylib.h"

namespace lumora {

class App;

// The window's configuration flags; a hidden window for captures, the
// self-check and the frame bench.
unsigned int windowConfigFlags(bool hidden);

// Refreshes the cached pictures whose inputs changed, then renders the App
// into the canvas.
void drawCanvas(App& app, const RenderTexture2D& canvas);

// Clears the window and draws the canvas into it, scaled and centred.
void presentCanvas(const RenderTexture2D& canvas, const Letterbox& box);

}  // namespace lumora
