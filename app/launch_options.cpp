#include "app/launch_options.h"

#include <algorithm>
#include <cstring>

namespace lumora {

LaunchOptions parseLaunchOptions(int argc, const char* const* argv) {
  LaunchOptions options;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (arg == nullptr || std::strlen(arg) < 2) continue;
    if (std::strcmp(arg, "--test-session") == 0) {
      options.previewSession = true;
    } else if (std::strcmp(arg, "--smoke-test") == 0) {
      options.previewSession = true;
      options.smokeTest = true;
    } else if (std::strcmp(arg, "--capture") == 0) {
      if (i + 1 >= argc) break;
      options.capturePath = argv[++i];
      options.previewSession = true;
    } else if (std::strcmp(arg, "--scene") == 0) {
      if (i + 1 >= argc) continue;
      options.sceneName = argv[++i];
    } else if (std::strcmp(arg, "--small") == 0) {
      options.windowWidth = 960;
      options.windowHeight = 600;
    }
  }
  return options;
}

Letterbox letterboxFor(float screenWidth, float screenHeight) {
  Letterbox box;
  box.scale = std::min(screenHeight / canvasHeight, screenWidth / canvasWidth);
  box.offsetX = (screenWidth - canvasWidth * box.scale) * 0.5f;
  box.offsetY = (screenHeight - canvasHeight * box.scale) * 0.5f;
  return box;
}

}  // namespace lumora
