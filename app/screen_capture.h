// Writing the presented window to a picture file.
#pragma once

#include <string>

namespace lumora {

// Reads the window's pixels and writes them to `path` (format by extension).
// raylib's TakeScreenshot is avoided: it mishandles some paths.
void captureScreen(const std::string& path);

}  // namespace lumora
