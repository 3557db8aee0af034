// The earlier attempts at a seed, found newest first, and the daily bests.
#include "persistence/challenges.h"

#include <map>

#include "core/text.h"

namespace lumora {

// The pointer returned points into `records`, so it holds only while that vector is neither
// changed nor destroyed. Newest means last in the vector; dates are not compared. An empty `runId`
// excludes no record.
const RunRecord* earlierAttempt(const std::vector<RunRecord>& records, uint32_t seed, RunMode mode, Starter starter,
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

std::vector<const RunRecord*> attemptsAt(const std::vector<RunRecord>& records, uint32_t seed, RunMode mode,
                                         std::string_view runId) {
  std::vector<const RunRecord*> found;
  for (auto r = records.rbegin(); r != records.rend(); ++r)
    if (r->seed == seed && r->mode == mode && (runId.empty() || r->runId != runId)) found.push_back(&*r);
  return found;
}

// A strict order: two records equal in all three respects give false both ways. Any result but
// Lost counts as a win, so a win at ante 8 beats a loss at ante 9.
bool wentFurther(const RunRecord& a, const RunRecord& b) {
  const bool aWon = a.result != RunResult::Lost, bWon = b.result != RunResult::Lost;
  if (aWon != bWon) return aWon;
  if (a.ante != b.ante) return a.ante > b.ante;
  return a.runScore > b.runScore;
}

std::vector<DailyDay> dailyBests(const std::vector<RunRecord>& records) {
  // Stamps sort as days do, so the map runs oldest day first.
  std::map<std::string, DailyDay> days;
  for (const RunRecord& r : records) {
    // The stamp is checked before its first 8 characters are cut off as the day's key.
    if (r.mode != RunMode::DailySeed || !isDateStamp(r.date)) continue;
    DailyDay& day = days[r.date.substr(0, 8)];
    day.attempts += 1;
    // The first record of a day finds `best` null and takes it. On a tie the record earlier in the
    // vector stays.
    if (!day.best || wentFurther(r, *day.best)) day.best = &r;
  }
  std::vector<DailyDay> newestFirst;
  for (auto d = days.rbegin(); d != days.rend(); ++d) {
    DailyDay day = d->second;
    // `best` is set here, because a day enters the map only together with a record.
    day.day = recordDateText(day.best->date).substr(0, 10);
    newestFirst.push_back(std::move(day));
  }
  return newestFirst;
}

}  // namespace lumora
