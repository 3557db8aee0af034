// Replaying a run: the same set-up and the same actions give the same run.
#include "tools/sim/replay.h"

#include "persistence/replay_journal.h"

namespace lumora::sim {

void replay(Game& game, const std::vector<ScriptLine>& actions, std::ostream* log, bool asTheGameSaves) {
  for (const ScriptLine& action : actions) {
    const bool ok = apply(game, action.action);
    if (asTheGameSaves) noteRunRecorded(game);
    if (log) *log << action.text << '\t' << (ok ? 1 : 0) << '\t' << game.message << '\n';
  }
}

}  // namespace lumora::sim
