// Replaying a run: the same set-up and the same actions give the same run.
#include "tools/sim/replay.h"

#include <sstream>

#include "persistence/run_save.h"

namespace lumora::sim {

Game startRun(const RunSetup& setup) {
  Game game(setup.seed);
  game.newRun(setup.seed, setup.mode, setup.starter);
  const bool emptyLibrary = !setup.echoMultiplier.has_value();
  applyEchoSetup(game, emptyLibrary, setup.echoMultiplier.value_or(minEchoMultiplier), setup.echoFavored.value_or(-1));
  return game;
}

void replay(Game& game, const std::vector<ScriptLine>& actions, std::ostream* log) {
  for (const ScriptLine& action : actions) {
    const bool ok = apply(game, action.action);
    if (log) *log << action.text << '\t' << (ok ? 1 : 0) << '\t' << game.message << '\n';
  }
}

std::string saveText(const Game& game) {
  std::ostringstream out;
  writeRunSave(out, game);
  return out.str();
}

}  // namespace lumora::sim
