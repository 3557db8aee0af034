// A page has no quit signals: closing its tab ends it at once, and every
// save is already in the browser's store by then (see web_page.h).
#include "platform/quit_signals.h"

namespace lumora {

void installQuitSignals() {}

bool quitSignalled() {
  return false;
}

}  // namespace lumora
