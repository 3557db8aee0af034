// Whether this build runs inside a web page, where the browser owns the
// window's size, its full screen and the pace of the frames.
#pragma once

namespace lumora {

#if defined(__EMSCRIPTEN__)
inline constexpr bool runsInPage = true;
#else
inline constexpr bool runsInPage = false;
#endif

}  // namespace lumora
