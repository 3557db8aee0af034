// Quit requests on Linux: SIGTERM, SIGINT and SIGHUP set a flag for the frame
// loop. The handler touches only that flag and the signal calls that are safe
// inside a handler.
#include <signal.h>

#include <atomic>

#include "platform/quit_signals.h"

namespace lumora {

namespace {

std::atomic<bool> signalled{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may touch only a lock-free flag");

constexpr int quitSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onQuitSignal(int number) {
  if (!signalled.exchange(true)) return;
  // Asked again while quitting: the signal's own action, now. It is blocked
  // until the handler returns, and then ends the process.
  ::signal(number, SIG_DFL);
  ::raise(number);
}

}  // namespace

void installQuitSignals() {
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  ::sigemptyset(&action.sa_mask);
  for (int number : quitSignals) ::sigaddset(&action.sa_mask, number);
  action.sa_flags = SA_RESTART;
  for (int number : quitSignals) {
    // One ignored by whoever started the game (nohup ignores SIGHUP) stays ignored.
    struct sigaction previous {};
    if (::sigaction(number, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    ::sigaction(number, &action, nullptr);
  }
}

bool quitSignalled() {
  return signalled.load();
}

}  // namespace lumora
