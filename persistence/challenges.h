// Challenges against your own best: the earlier attempt at the seed of the
// run in play (same seed, mode and starter), for the end screen to compare
// with, and the words of that comparison. Drawn from the history alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "persistence/run_history.h"

namespace lumora {

// The newest record of the same seed, mode and starter that is not the run
// `runId` itself; null when there is none.
const RunRecord* earlierAttempt(const std::vector<RunRecord>& records, uint32_t seed, RunMode mode, int starter,
                                std::string_view runId);

// "Last time: ante 3, 12,345 scored." from the earlier attempt.
std::string lastTimeText(const RunRecord& earlier);

}  // namespace lumora
