// The earlier attempt at a seed, found newest first.
#include "persistence/challenges.h"

#include "core/text.h"

namespace lumora {

const RunRecord* earlierAttempt(const std::vector<RunRecord>& records, uint32_t seed, RunMode mode, int starter,
                                std::string_view runId) {
  for (auto r = records.rbegin(); r != records.rend(); ++r)
    if (r->seed == seed && r->mode == mode && r->starter == starter && (runId.empty() || r->runId != runId)) return &*r;
  return nullptr;
}

std::string lastTimeText(const RunRecord& earlier) {
  const std::string how = earlier.result == RunResult::Lost  ? "ante " + std::to_string(earlier.ante)
                          : earlier.result == RunResult::Won ? std::string("won")
                                                             : "won, endless to ante " + std::to_string(earlier.ante);
  return "Last time: " + how + ", " + number(earlier.runScore) + " scored.";
}

}  // namespace lumora
