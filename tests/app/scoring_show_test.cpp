// The scoring show's timeline, worked out without a window: how long it
// takes at each pace, and where the cards, counters and relics stand at
// chosen moments.
#include "app/scoring_show.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/pace.h"
#include "core/game.h"
#include "core/relics.h"
#include "core/score_steps.h"
#include "tests/core/hand_notation.h"

using namespace lumora;
using lumora::testing::handOf;

namespace {

Score scored(const char* hand, std::vector<int> relics) {
  Game game(1);
  game.ownedRelics = std::move(relics);
  return game.evaluate(handOf(hand));
}

}  // namespace

TEST(ScoringShow, LengthFollowsThePace) {
  // The longest usual hand: five scoring cards, five acting relics.
  const Score big = scored("Ac Kc Qc Jc 10c", {ChromeSmile, AceEngine, Compound, BlueWire, FeedbackLoop});
  const std::vector<ScoreStep> steps = countSteps(big);
  const float normal = planShow(steps, paceTimeScale(Pace::Normal)).end;
  EXPECT_GE(normal, 1.5f);
  EXPECT_LE(normal, 2.5f);
  EXPECT_FLOAT_EQ(planShow(steps, paceTimeScale(Pace::Fast)).end, normal / 2);
  const ShowPlan instant = planShow(steps, paceTimeScale(Pace::Instant));
  EXPECT_EQ(instant.end, 0.0f);
  EXPECT_TRUE(showAt(instant, steps, big.total, 0.0f).done);
  // Nothing to count, nothing to show.
  EXPECT_EQ(planShow({}, 1.0f).end, 0.0f);
}

TEST(ScoringShow, WhereEverythingStandsAtAMoment) {
  // Pair of aces with Static Jacket in slot 0 and Compound in slot 1, each
  // moment taken late in its step, where the counters have rolled:
  // gather 0..0.25, base 0.25..0.45, cards 0.45..0.59..0.73, Static Jacket
  // 0.73..0.89, Compound 0.89..1.05, total 1.05..1.30, fly 1.30..1.50.
  const Score pair = scored("Ac Ad", {StaticJacket, Compound});
  const std::vector<ScoreStep> steps = countSteps(pair);
  ASSERT_EQ(steps.size(), 6u);
  const ShowPlan plan = planShow(steps, 1.0f);
  ASSERT_FLOAT_EQ(plan.end, 1.5f);

  struct Moment {
    float t;
    int step;
    int chips;
    double mult;
    int64_t total;
    int liftedCard;  // the card above the row, or -1
    int pulsingSlot;
    bool done;
  };
  const Moment moments[] = {
      {0.1f, -1, 0, 0, 0, -1, -1, false},            // cards still gathering, nothing counted
      {0.42f, 0, 12, 2, 0, -1, -1, false},           // base values up
      {0.57f, 1, 23, 2, 0, 0, -1, false},            // first ace lifting, its chips counted
      {0.71f, 2, 34, 2, 0, 1, -1, false},            // second ace
      {0.87f, 3, 79, 2, 0, -1, 0, false},            // Static Jacket +45 chips
      {1.03f, 4, 79, 3, 0, -1, 1, false},            // Compound x1.5
      {1.29f, 5, 79, 3, pair.total, -1, -1, false},  // total rolled up
      {1.4f, 5, 79, 3, pair.total, -1, -1, false},   // flying to the score bar
      {1.5f, 6, 79, 3, pair.total, -1, -1, true},
  };
  for (const Moment& want : moments) {
    const ShowMoment m = showAt(plan, steps, pair.total, want.t);
    EXPECT_EQ(m.step, want.step) << want.t;
    EXPECT_EQ(m.chips, want.chips) << want.t;
    EXPECT_DOUBLE_EQ(m.mult, want.mult) << want.t;
    EXPECT_EQ(m.total, want.total) << want.t;
    EXPECT_EQ(m.pulsingSlot, want.pulsingSlot) << want.t;
    EXPECT_EQ(m.done, want.done) << want.t;
    for (int card = 0; card < maxSelected; ++card)
      EXPECT_EQ(m.cardLift[static_cast<size_t>(card)] > 0.0f, card == want.liftedCard) << want.t << " card " << card;
  }
  EXPECT_LT(showAt(plan, steps, pair.total, 0.1f).gather, 1.0f);
  EXPECT_GT(showAt(plan, steps, pair.total, 1.4f).fly, 0.0f);
}

TEST(ScoringShow, CountersRollUpWithoutOvershooting) {
  const Score hand = scored("Ac Kc Qc Jc 10c", {ChromeSmile, AceEngine, Compound});
  const std::vector<ScoreStep> steps = countSteps(hand);
  const ShowPlan plan = planShow(steps, 1.0f);
  int lastChips = 0;
  double lastMult = 0;
  int64_t lastTotal = 0;
  for (float t = 0.0f; t <= plan.end + 0.01f; t += 0.01f) {
    const ShowMoment m = showAt(plan, steps, hand.total, t);
    EXPECT_GE(m.chips, lastChips) << t;
    EXPECT_GE(m.mult, lastMult) << t;
    EXPECT_GE(m.total, lastTotal) << t;
    EXPECT_LE(m.chips, hand.chips) << t;
    EXPECT_LE(m.mult, hand.mult) << t;
    EXPECT_LE(m.total, hand.total) << t;
    lastChips = m.chips;
    lastMult = m.mult;
    lastTotal = m.total;
  }
  EXPECT_EQ(lastChips, hand.chips);
  EXPECT_EQ(lastTotal, hand.total);
}

TEST(ScoringShow, ATickForEachScoringCardAndActingRelic) {
  // Redout leaves the heart out: two scoring cards and one relic tick.
  Game game(1);
  game.ante = 3;
  game.blind = 2;
  game.ownedRelics = {ChromeSmile, DeepPockets};
  const Score hand = game.evaluate(handOf("Kc Kh Kd"));
  const std::vector<ScoreStep> steps = countSteps(hand);
  const ShowPlan plan = planShow(steps, 1.0f);
  EXPECT_EQ(ticksBy(plan, steps, 0.0f), 0);
  EXPECT_EQ(ticksBy(plan, steps, plan.end), 3);
  int last = 0;
  for (float t = 0.0f; t <= plan.end; t += 0.02f) {
    const int ticks = ticksBy(plan, steps, t);
    EXPECT_LE(ticks - last, 1) << "two ticks at once at " << t;
    last = ticks;
  }
}
