// The earlier attempt at a seed, as the end screen compares with it, and the
// words it says of it.
#include "persistence/challenges.h"

#include <gtest/gtest.h>

#include "history_fixture.h"

using namespace lumora;
using namespace lumora::testing;

TEST(Challenges, TheEarlierAttemptIsTheNewestOfTheSameSeedModeAndStarter) {
  const auto attempt = [](const char* id, uint32_t seed, RunMode mode, int starter) {
    RunRecord r = plainRecord();
    r.runId = id;
    r.seed = seed;
    r.mode = mode;
    r.starter = starter;
    return r;
  };
  // Records run from oldest to newest, so of two matches the later entry is the newer: the first
  // two differ only in id, and the second should win.
  const std::vector<RunRecord> history = {
      attempt("000000000000000a", 7, Classic, Balanced), attempt("000000000000000b", 7, Classic, Balanced),
      attempt("000000000000000c", 7, RelicDraft, Balanced), attempt("000000000000000d", 7, Classic, Planner),
      attempt("000000000000000e", 8, Classic, Balanced)};
  struct Case {
    const char* what;
    uint32_t seed;
    RunMode mode;
    int starter;
    const char* runId;
    const char* found;  // null for none
  };
  // The run id names the run to leave out. Leaving out the one ending in b falls back to the one
  // ending in a; leaving out the only Planner run finds nothing.
  const Case cases[] = {
      {"the newer of two", 7, Classic, Balanced, "ffffffffffffffff", "000000000000000b"},
      {"never the run itself", 7, Classic, Balanced, "000000000000000b", "000000000000000a"},
      {"another mode is another challenge", 7, RelicDraft, Balanced, "", "000000000000000c"},
      {"another starter too", 7, Classic, Planner, "000000000000000d", nullptr},
      {"a seed never played", 9, Classic, Balanced, "", nullptr},
  };
  for (const Case& c : cases) {
    const RunRecord* found = earlierAttempt(history, c.seed, c.mode, c.starter, c.runId);
    // A null expectation is settled here, since the id comparison below needs a real string and a
    // real record.
    if (!c.found) {
      EXPECT_EQ(found, nullptr) << c.what;
      continue;
    }
    // The assertion ends the test on a null result, before the next line reads through the
    // pointer.
    ASSERT_NE(found, nullptr) << c.what;
    EXPECT_EQ(found->runId, c.found) << c.what;
  }
}

TEST(Challenges, LastTimeSaysHowFarAndHowMuch) {
  RunRecord r = plainRecord();
  r.ante = 3;
  r.runScore = 12345;
  EXPECT_EQ(lastTimeText(r), "Last time: ante 3, 12,345 scored.");
  // The whole record is replaced, so the score has to be set again. A plain win names no ante.
  r = wonRecord();
  r.runScore = 2'000'000;
  EXPECT_EQ(lastTimeText(r), "Last time: won, 2,000,000 scored.");
  // Only result and ante change, so the score of 2,000,000 carries over; the ante reached now
  // appears after the win.
  r.result = RunResult::Endless;
  r.ante = 11;
  EXPECT_EQ(lastTimeText(r), "Last time: won, endless to ante 11, 2,000,000 scored.");
}
