// The moments worked out without a window: which finish each count earns,
// how its confetti bursts over time, and how a boss blind's intro fades.
#include "app/moments.h"

#include <gtest/gtest.h>

using namespace lumora;

TEST(Moments, EachCountEarnsItsFinish) {
  struct Case {
    const char* name;
    RunPhase phase;
    bool ended;
    int64_t hand;
    bool endlessAnte;
    Finish finish;
    size_t bursts;
  };
  const Case cases[] = {
      {"a hand that leaves the blind open", RunPhase::Playing, false, 200, false, Finish::Counted, 1},
      {"a blind reached by the last of several hands", RunPhase::Shop, true, 200, false, Finish::Reached, 1},
      {"a blind passed by one hand", RunPhase::Shop, true, 300, false, Finish::Passed, 3},
      {"an endless ante", RunPhase::Shop, true, 200, true, Finish::Ante, 3},
      {"the win", RunPhase::Won, true, 200, false, Finish::Won, static_cast<size_t>(winBursts)},
      {"a loss", RunPhase::Lost, true, 200, false, Finish::Quiet, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Finish finish = finishFor(c.phase, c.ended, c.hand, 300, c.endlessAnte);
    EXPECT_EQ(finish, c.finish);
    const std::vector<Burst> bursts = burstsFor(finish, 1.0f);
    EXPECT_EQ(bursts.size(), c.bursts);
    // The soonest first, the first at once; instant pace keeps only that one.
    for (size_t i = 1; i < bursts.size(); ++i) EXPECT_GT(bursts[i].at, bursts[i - 1].at);
    if (!bursts.empty()) {
      EXPECT_EQ(bursts.front().at, 0.0f);
    }
    EXPECT_EQ(burstsFor(finish, 0.0f).size(), std::min<size_t>(c.bursts, 1));
  }
  // The win goes on for over two seconds at normal pace, half that when fast.
  EXPECT_GT(burstsFor(Finish::Won, 1.0f).back().at, 2.0f);
  EXPECT_FLOAT_EQ(burstsFor(Finish::Won, 0.5f).back().at, burstsFor(Finish::Won, 1.0f).back().at / 2);
}

TEST(Moments, TheBossIntroFadesInHoldsAndFadesOut) {
  EXPECT_EQ(bossIntroAlpha(0.0f, bossIntroSeconds), 0.0f);
  EXPECT_GT(bossIntroAlpha(0.1f, bossIntroSeconds), 0.0f);
  EXPECT_EQ(bossIntroAlpha(bossIntroSeconds / 2, bossIntroSeconds), 1.0f);
  EXPECT_LT(bossIntroAlpha(bossIntroSeconds * 0.9f, bossIntroSeconds), 1.0f);
  EXPECT_EQ(bossIntroAlpha(bossIntroSeconds, bossIntroSeconds), 0.0f);
  EXPECT_EQ(bossIntroAlpha(0.5f, 0.0f), 0.0f);
  // The deal starts while it is still up.
  EXPECT_GT(bossIntroAlpha(bossIntroDealAt, bossIntroSeconds), 0.0f);
}
