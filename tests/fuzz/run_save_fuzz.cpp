// Fuzzes the run save reader: a refused file leaves the run untouched, an
// accepted one writes back to text that reads again identically, and the
// rules can carry on from it.
#include <cstdint>
#include <sstream>
#include <string>

#include "core/game.h"
#include "persistence/run_save.h"

using namespace lumora;

namespace {

std::string text(const Game& g) {
  std::ostringstream out;
  writeRunSave(out, g);
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  Game g(1);
  const std::string before = text(g);
  if (!readRunSave(in, g)) {
    if (text(g) != before) __builtin_trap();
    return 0;
  }
  const std::string once = text(g);
  Game again(2);
  std::istringstream reread(once);
  if (!readRunSave(reread, again) || text(again) != once) __builtin_trap();

  // A loaded run is shown and played on.
  (void)g.target();
  (void)g.blindName();
  (void)g.preview();
  Game next = g;
  if (next.phase == RunPhase::Playing) {
    next.toggle(next.hand[0]);
    next.play();
    next.toggle(next.hand.empty() ? 0 : next.hand[0]);
    next.discard();
  } else if (next.phase == RunPhase::Shop) {
    next.buy(0);
    next.reroll();
    next.takeDraft(0);
    next.passDraft();
    next.next();
  }
  next.startBlind();
  return 0;
}
