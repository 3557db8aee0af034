// Replaying a run: the same set-up and the same actions give the same run.
#include "tools/sim/replay.h"

#include <sstream>

#include "persistence/run_save.h"

namespace lumora::sim {

Game startRun(const RunSetup& setup) {
  Game game(setup.seed);
  game.newRun(setup.seed, setup.mode, setup.starter);
  if (setup.echoMultiplier || setup.echoFavored) {
    if (setup.echoMultiplier) game.echoMultiplier = *setup.echoMultiplier;
    if (setup.echoFavored) game.echoFavored = *setup.echoFavored;
    const int percent = static_cast<int>((game.echoMultiplier - 1.0) * 100.0 + 0.5);
    game.message = "Echo table. Target +" + std::to_string(percent) + "%.";
  }
  return game;
}

void replay(Game& game, const std::vector<Action>& actions, std::ostream* log) {
  for (const Action& action : actions) {
    const bool ok = applyAction(game, action);
    if (log) *log << action.text << '\t' << (ok ? 1 : 0) << '\t' << game.message << '\n';
  }
}

std::string saveText(const Game& game) {
  std::ostringstream out;
  writeRunSave(out, game);
  return out.str();
}

}  // namespace lumora::sim
