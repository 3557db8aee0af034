// Challenges against your own best: the earlier attempt at the seed of the
// run in play (same seed, mode and starter), for the end screen to compare
// with, and the words of that comparison; the attempts at a daily seed; the
// best daily result of each day. Drawn from the history alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "persistence/run_history.h"

namespace lumora {

// The newest record of the same seed, mode and starter that is not the run
// `runId` itself; null when there is none.
const RunRecord* earlierAttempt(const std::vector<RunRecord>& records, uint32_t seed, RunMode mode, Starter starter,
                                std::string_view runId);

// "Last time: ante 3, 12,345 scored." from the earlier attempt.
std::string lastTimeText(const RunRecord& earlier);

// Every record of that seed and mode but the run `runId`, newest first.
std::vector<const RunRecord*> attemptsAt(const std::vector<RunRecord>& records, uint32_t seed, RunMode mode,
                                         std::string_view runId);

// Whether `a` went further than `b`: a win over a loss, then the further
// ante, then the higher run score.
bool wentFurther(const RunRecord& a, const RunRecord& b);

struct DailyDay {
  std::string day;  // "2026-12-15", UTC
  const RunRecord* best = nullptr;
  int attempts = 0;
};

// The Daily seed runs by day, newest day first, each with its best run.
std::vector<DailyDay> dailyBests(const std::vector<RunRecord>& records);

}  // namespace lumora
