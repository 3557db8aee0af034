// Writing the presented window to a picture file.
#include "app/screen_capture.h"

#include "raylib.h"

namespace lumora {

void captureScreen(const std::string& path) {
  Image shot = LoadImageFromScreen();
  ExportImage(shot, path.c_str());
  UnloadImage(shot);
}

}  // namespace lumora
