// The fixed canvas every screen is laid out on, in canvas units; the frame
// loop scales it letterboxed into the window.
#pragma once

namespace lumora {

inline constexpr float canvasWidth = 1280.0f;
inline constexpr float canvasHeight = 800.0f;

}  // namespace lumora
