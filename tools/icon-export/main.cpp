// lumora-icon-export SIZE OUT.png: writes the game's icon at SIZE x SIZE
// pixels, from the drawing the window icon uses. Runs at build time without a
// window, so the installed icons always match the window's.
#include <charconv>
#include <cstdio>
#include <cstring>

#include "raylib.h"
#include "ui/game_icon.h"

int main(int argc, char** argv) {
  int size = 0;
  const char* sizeText = argc == 3 ? argv[1] : "";
  const char* end = sizeText + std::strlen(sizeText);
  auto [ptr, ec] = std::from_chars(sizeText, end, size);
  if (argc != 3 || ec != std::errc() || ptr != end || size < 16 || size > 1024) {
    std::fputs("usage: lumora-icon-export SIZE OUT.png (SIZE 16..1024)\n", stderr);
    return 2;
  }
  SetTraceLogLevel(LOG_WARNING);
  Image icon = lumora::drawGameIcon(size);
  const bool written = ExportImage(icon, argv[2]);
  UnloadImage(icon);
  if (!written) {
    std::fprintf(stderr, "lumora-icon-export: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
