// lumora-bare-window [--small]: opens the window the game opens (same size,
// flags, title and frame cap), presents one cleared frame, reports it as
// lumora-poker does with LUMORA_START_REPORT, and ends. How long that takes
// is the yardstick for the game's start.
#include <cstring>

#include "app/frame.h"
#include "app/start_report.h"
#include "raylib.h"
#include "ui/theme.h"

int main(int argc, char** argv) {
  const bool small = argc > 1 && std::strcmp(argv[1], "--small") == 0;
  SetTraceLogLevel(LOG_WARNING);
  SetConfigFlags(lumora::windowConfigFlags(false));
  InitWindow(small ? 960 : 1280, small ? 600 : 800, "Lumora Poker - Desktop Edition");
  if (!IsWindowReady()) return 1;
  SetTargetFPS(60);
  BeginDrawing();
  ClearBackground(lumora::theme::night);
  EndDrawing();
  lumora::reportStartMark("first-frame");
  CloseWindow();
  return 0;
}
