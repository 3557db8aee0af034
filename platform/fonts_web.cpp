// The browser build's fonts: the open faces the page ships in its data
// package, mounted at /fonts (tools/build-web.sh packs them).
#include "platform/fonts.h"

namespace lumora {

std::vector<std::filesystem::path> fontFiles(FontRole role) {
  const std::filesystem::path folder = "/fonts";
  switch (role) {
    case FontRole::Body:
      return {folder / "OpenSans-Semibold.ttf"};
    case FontRole::Bold:
      return {folder / "OpenSans-Bold.ttf"};
    case FontRole::Display:
      return {folder / "Caladea-Bold.ttf"};
  }
  return {};
}

}  // namespace lumora
