// The fixed canvas every screen is laid out on, in canvas units; the frame
// loop scales it letterboxed into the window.
#pragma once

namespace lumora {

inline constexpr int canvasWidth = 1280;
inline constexpr int canvasHeight = 800;

}  // namespace lumora
