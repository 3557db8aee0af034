// Replaying an action script on a run started from its set-up.
#pragma once

#include <ostream>
#include <vector>

#include "core/game.h"
#include "persistence/replay_file.h"

namespace lumora::sim {

// The runner's name for how a run starts.
using RunSetup = RunStart;

// Applies every action in order. With a log, writes one line per action:
// its text, a tab, 1 or 0 for the result, a tab, and the run's message.
// `asTheGameSaves` notes a finished run's build as taken into the library,
// as the game's own save does, so a journal replays to the game's save.
void replay(Game& game, const std::vector<ScriptLine>& actions, std::ostream* log, bool asTheGameSaves = false);

}  // namespace lumora::sim
