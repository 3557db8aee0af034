// Starting a run from its set-up and replaying an action script on it.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/modes.h"
#include "tools/sim/actions.h"

namespace lumora::sim {

struct RunSetup {
  uint32_t seed = previewSeed;
  RunMode mode = Classic;
  int starter = Balanced;
  // An Echo table run's strongest saved build: its strength and favoured hand.
  // Without a strength the run gets an empty library's set-up. Only Echo
  // table runs use these.
  std::optional<double> echoMultiplier;
  std::optional<int> echoFavored;
};

// Starts the run as the run set-up does, Echo table set-up included.
Game startRun(const RunSetup& setup);

// Applies every action in order. With a log, writes one line per action:
// its text, a tab, 1 or 0 for the result, a tab, and the run's message.
void replay(Game& game, const std::vector<ScriptLine>& actions, std::ostream* log);

// The run's save file text, exactly as the save file holds it.
std::string saveText(const Game& game);

}  // namespace lumora::sim
