// Whether the file writers get threads of their own. On the desktop they do,
// as a safe replace waits milliseconds for the disk. A page writes in place:
// its files are memory until it copies them into the browser's store, so no
// write waits for a disk, and a page without threads can be served from
// anywhere, with no special headers.
#pragma once

namespace lumora {

#if defined(__EMSCRIPTEN__)
inline constexpr bool writersHaveThreads = false;
#else
inline constexpr bool writersHaveThreads = true;
#endif

}  // namespace lumora
