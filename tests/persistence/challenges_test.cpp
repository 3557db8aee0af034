// The earlier attempt at a seed, as the end screen compares with it, and the
// words it says of it.
#include "persistence/challenges.h"

#include <gtest/gtest.h>

#include "history_fixture.h"

using namespace lumora;
using namespace lumora::testing;

// Seed, mode and starter together make a challenge. The search passes over the run whose id is
// given and takes the match nearest the end of the history.
TEST(Challenges, TheEarlierAttemptIsTheNewestOfTheSameSeedModeAndStarter) {
  const auto attempt = [](const char* id, uint32_t seed, RunMode mode, Starter starter) {
    RunRecord r = plainRecord();
    r.runId = id;
    r.seed = seed;
    r.mode = mode;
    r.starter = starter;
    return r;
  };
  // Oldest first. The first two differ only in their id; each of the others changes one part of
  // the challenge: mode, starter or seed.
  const std::vector<RunRecord> history = {attempt("000000000000000a", 7, RunMode::Classic, Starter::Balanced),
                                          attempt("000000000000000b", 7, RunMode::Classic, Starter::Balanced),
                                          attempt("000000000000000c", 7, RunMode::RelicDraft, Starter::Balanced),
                                          attempt("000000000000000d", 7, RunMode::Classic, Starter::Planner),
                                          attempt("000000000000000e", 8, RunMode::Classic, Starter::Balanced)};
  struct Case {
    const char* what;
    uint32_t seed;
    RunMode mode;
    Starter starter;
    const char* runId;
    const char* found;  // null for none
  };
  // Leaving out run b falls back to a, the older of the pair. Leaving out d, the one Planner run,
  // finds nothing. An empty id leaves out no run.
  const Case cases[] = {
      {"the newer of two", 7, RunMode::Classic, Starter::Balanced, "ffffffffffffffff", "000000000000000b"},
      {"never the run itself", 7, RunMode::Classic, Starter::Balanced, "000000000000000b", "000000000000000a"},
      {"another mode is another challenge", 7, RunMode::RelicDraft, Starter::Balanced, "", "000000000000000c"},
      {"another starter too", 7, RunMode::Classic, Starter::Planner, "000000000000000d", nullptr},
      {"a seed never played", 9, RunMode::Classic, Starter::Balanced, "", nullptr},
  };
  for (const Case& c : cases) {
    const RunRecord* found = earlierAttempt(history, c.seed, c.mode, c.starter, c.runId);
    if (!c.found) {
      EXPECT_EQ(found, nullptr) << c.what;
      continue;
    }
    ASSERT_NE(found, nullptr) << c.what;
    EXPECT_EQ(found->runId, c.found) << c.what;
  }
}

// The ante is named for a loss and for an endless run but not for a plain win. The last record
// keeps its 2'000'000 from the step before, as only result and ante change.
TEST(Challenges, LastTimeSaysHowFarAndHowMuch) {
  RunRecord r = plainRecord();
  r.ante = 3;
  r.runScore = 12345;
  EXPECT_EQ(lastTimeText(r), "Last time: ante 3, 12,345 scored.");
  r = wonRecord();
  r.runScore = 2'000'000;
  EXPECT_EQ(lastTimeText(r), "Last time: won, 2,000,000 scored.");
  r.result = RunResult::Endless;
  r.ante = 11;
  EXPECT_EQ(lastTimeText(r), "Last time: won, endless to ante 11, 2,000,000 scored.");
}

// A day's best daily run is its furthest: a win over any loss, then the
// further ante, then the higher score; days come newest first.
TEST(Challenges, DailyBestsByDay) {
  const auto daily = [](const char* date, RunResult result, int ante, int64_t scored) {
    RunRecord r = plainRecord(date);
    r.mode = RunMode::DailySeed;
    r.result = result;
    r.ante = ante;
    r.runScore = scored;
    return r;
  };
  // Deeper than any daily run of that day, so it would become the best of 16 December, and a third
  // attempt, if the mode were not checked.
  RunRecord classic = plainRecord("20261216T100000Z");
  classic.ante = 12;
  // On the 15th the win with 500 beats the loss at ante 7 with 9000, so score comes after
  // progress. On the 16th both daily losses end at ante 3, and 250 beats 100.
  const std::vector<RunRecord> history = {
      daily("20261215T080000Z", RunResult::Lost, 6, 900),  daily("20261215T090000Z", RunResult::Won, 8, 500),
      daily("20261215T100000Z", RunResult::Lost, 7, 9000), daily("20261216T080000Z", RunResult::Lost, 3, 100),
      daily("20261216T090000Z", RunResult::Lost, 3, 250),  classic,
      daily("20261217T230000Z", RunResult::Endless, 9, 1)};
  const std::vector<DailyDay> days = dailyBests(history);
  ASSERT_EQ(days.size(), 3u);
  struct Want {
    const char* day;
    const RunRecord* best;
    int attempts;
  };
  const Want wants[] = {{"2026-12-17", &history[6], 1}, {"2026-12-16", &history[4], 2}, {"2026-12-15", &history[1], 3}};
  for (size_t i = 0; i < days.size(); ++i) {
    EXPECT_EQ(days[i].day, wants[i].day);
    // Compared by address: best points into the history, which must therefore stay alive and
    // unchanged while the days are in use.
    EXPECT_EQ(days[i].best, wants[i].best) << wants[i].day;
    EXPECT_EQ(days[i].attempts, wants[i].attempts) << wants[i].day;
  }
  // The daily records keep the fixture's seed, so one seed finds all six; the classic run is the
  // one left out of seven. The empty id excludes nothing.
  const std::vector<const RunRecord*> attempts = attemptsAt(history, 7, RunMode::DailySeed, "");
  ASSERT_EQ(attempts.size(), 6u);
  EXPECT_EQ(attempts.front(), &history[6]) << "newest first";
}
