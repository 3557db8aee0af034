#include "ui/game_icon.h"

#include "ui/theme.h"

namespace lumora {

Image drawGameIcon(int size) {
  // A mint disc on a dark teal square; at 64 pixels the disc has radius 23.
  Image icon = GenImageColor(size, size, Color{18, 30, 34, 255});
  ImageDrawCircle(&icon, size / 2, size / 2, size * 23 / windowIconSize, theme::mint);
  return icon;
}

}  // namespace lumora
