// lumora-bare-window [--small] [--seconds S]: opens the window the game opens
// (same size, flags, title and frame cap), presents one cleared frame,
// reports it as lumora-poker does with LUMORA_START_REPORT, and ends. How
// long that takes is the yardstick for the game's start. With --seconds it
// goes on clearing and presenting at 60 frames a second for that long: the
// yardstick for what an idle game costs.
#include <cstdlib>
#include <cstring>

#include "app/frame.h"
#include "app/start_report.h"
#include "raylib.h"
#include "ui/theme.h"

int main(int argc, char** argv) {
  bool small = false;
  double seconds = 0.0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--small") == 0) small = true;
    if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) seconds = std::atof(argv[++i]);
  }
  SetTraceLogLevel(LOG_WARNING);
  SetConfigFlags(lumora::windowConfigFlags(false));
  InitWindow(small ? 960 : 1280, small ? 600 : 800, "Lumora Poker - Desktop Edition");
  if (!IsWindowReady()) return 1;
  SetTargetFPS(60);
  BeginDrawing();
  ClearBackground(lumora::theme::night);
  EndDrawing();
  lumora::reportStartMark("first-frame");
  const double until = GetTime() + seconds;
  while (GetTime() < until && !WindowShouldClose()) {
    BeginDrawing();
    ClearBackground(lumora::theme::night);
    EndDrawing();
  }
  CloseWindow();
  return 0;
}
