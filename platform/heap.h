// How the C library hands memory back. Software GL takes fresh buffers for
// every frame's vertices; a C library that returns freed memory to the
// system at once makes each frame fault those pages in again, which can
// double a frame's cost. Called once, first thing in main.
#pragma once

namespace lumora {

void keepFreedMemoryForReuse();

}  // namespace lumora
