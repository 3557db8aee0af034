// The bank's roll worked out without a window: a payout counted item by
// item after the count, a change rolled at once, and always ending on the
// run's true figure.
#include "app/bank_roll.h"

#include <gtest/gtest.h>

using namespace lumora;

TEST(BankRoll, APayoutCountsItemByItemAfterTheCount) {
  // $9, then blind $4, hands $3, interest $1, no challenge, after a 1.5 s count.
  const BankRollPlan plan =
      planBankRoll(9, 17, {{4, "BLIND"}, {3, "HANDS LEFT"}, {1, "INTEREST"}, {0, "CHALLENGE"}}, 1.5f, 1.0f);
  ASSERT_EQ(plan.items.size(), 3u);  // nothing to say of a challenge not taken
  EXPECT_FLOAT_EQ(plan.end, 1.5f + 3 * bankItemSeconds);
  struct Moment {
    float t;
    int shown;
    int item;
  };
  const Moment moments[] = {
      {0.0f, 9, -1},   // the count still runs: the bank keeps the old figure
      {1.49f, 9, -1},  //
      {1.7f, 13, 0},   // the blind's $4 rolled in (two thirds of its 0.25 s)
      {1.95f, 16, 1},  // the hands'
      {2.2f, 17, 2},   // interest
      {2.25f, 17, -1},
  };
  for (const Moment& m : moments) {
    const BankMoment at = bankAt(plan, m.t);
    EXPECT_EQ(at.shown, m.shown) << m.t;
    EXPECT_EQ(at.item, m.item) << m.t;
  }
  int last = 9;
  for (float t = 0.0f; t <= plan.end + 0.01f; t += 0.01f) {
    const int shown = bankAt(plan, t).shown;
    EXPECT_GE(shown, last) << t;
    last = shown;
  }
  EXPECT_EQ(bankTicksBy(plan, 1.4f), 0);
  EXPECT_EQ(bankTicksBy(plan, plan.end), 3);
}

TEST(BankRoll, EveryRollEndsOnTheRunsFigure) {
  struct Case {
    const char* name;
    int from, to;
    std::vector<BankItem> items;
    size_t itemsPlanned;
  };
  const Case cases[] = {
      {"a purchase, one plain roll down", 20, 14, {}, 1},
      {"a sale", 14, 17, {}, 1},
      {"a payout cut at the bank's cap", 240, 250, {{5, "BLIND"}, {4, "HANDS LEFT"}, {5, "INTEREST"}}, 3},
      {"the tax before the payout", 6, 12, {{-2, "TAX"}, {3, "BLIND"}, {5, "HANDS LEFT"}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BankRollPlan plan = planBankRoll(c.from, c.to, c.items, 0.0f, 1.0f);
    EXPECT_EQ(plan.items.size(), c.itemsPlanned);
    EXPECT_EQ(bankAt(plan, 0.0f).shown, c.from);
    EXPECT_EQ(bankAt(plan, plan.end).shown, c.to);
    // Nothing rolls at instant pace.
    EXPECT_EQ(planBankRoll(c.from, c.to, c.items, 0.0f, 0.0f).end, 0.0f);
  }
  EXPECT_FLOAT_EQ(planBankRoll(20, 14, {}, 0.0f, 1.0f).end, bankChangeSeconds);
  EXPECT_EQ(planBankRoll(7, 7, {}, 0.0f, 1.0f).end, 0.0f);
}
