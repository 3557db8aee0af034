// Dealing a run from its start, and reading the start back from a run.
#include "core/run_start.h"

#include <random>

namespace lumora {

uint32_t freshRunSeed() {
  std::random_device device;
  return static_cast<uint32_t>(device());
}

RunStart plainStart(uint32_t seed, RunMode mode, Starter starter, int tier) {
  RunStart start;
  start.seed = seed;
  start.mode = mode;
  start.starter = starter;
  start.tier = clampTier(tier);
  return start;
}

RunStart startOf(const Game& game) {
  RunStart start;
  start.seed = game.seed;
  start.mode = static_cast<RunMode>(game.mode);
  start.starter = game.starter;
  start.tier = game.tier;
  if (game.mode == RunMode::EchoTable) {
    // An empty library's set-up is the same as a build of its strength and
    // no favoured hand: both lead to the same run.
    start.echoMultiplier = game.echoMultiplier;
    start.echoFavored = game.echoFavored;
  }
  return start;
}

Game startRun(const RunStart& start) {
  Game game(start.seed);
  game.newRun(start.seed, start.mode, start.starter, start.tier);
  const bool emptyLibrary = !start.echoMultiplier.has_value();
  applyEchoSetup(game, emptyLibrary, start.echoMultiplier.value_or(minEchoMultiplier), start.echoFavored.value_or(-1));
  return game;
}

}  // namespace lumora
