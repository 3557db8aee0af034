// Quit requests on Windows: Ctrl+C, Ctrl+Break and closing the console set a
// flag for the frame loop. The game has no console of its own; started from
// one, it gets these events, and without one the handler is never called.
#define NOMINMAX
#include <windows.h>

#include <atomic>

#include "platform/quit_signals.h"

namespace lumora {

namespace {

std::atomic<bool> signalled{false};

// How long the handler holds a closing console open for the save. Windows
// ends the process at its own deadline (about five seconds) or when the game
// returns from main, whichever comes first.
constexpr DWORD closeGraceMilliseconds = 10000;

BOOL WINAPI onConsoleEvent(DWORD event) {
  const bool again = signalled.exchange(true);
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      // Asked again while quitting: the default handler ends the game now.
      return again ? FALSE : TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      // Returning would end the process at once: wait for the frame loop to
      // save and leave main instead.
      Sleep(closeGraceMilliseconds);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void installQuitSignals() {
  SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

bool quitSignalled() {
  return signalled.load();
}

}  // namespace lumora
