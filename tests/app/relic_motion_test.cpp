// The relic row's motion worked out without a window: a purchase flies in,
// a sale leaves for the bank while the row closes up, a move passes two
// relics by each other, and reduced motion keeps them all in place.
#include "app/relic_motion.h"

#include <gtest/gtest.h>

#include <vector>

#include "screens/layout.h"
#include "ui/rect.h"

using namespace lumora;

namespace {

constexpr Rectangle offer{292, 367, 194, 329};
constexpr Rectangle bank{24, 561, 60, 40};

RelicMotionPlan planFor(std::vector<int> before, std::vector<int> after, float scale = 1.0f) {
  return planRelicMotion({std::move(before), std::move(after), offer, bank}, scale, relicSlotRect);
}

}  // namespace

TEST(RelicMotion, EachChangeMovesOnlyTheRelicsItConcerns) {
  struct Case {
    const char* name;
    std::vector<int> before, after;
    std::vector<std::pair<int, RelicFlight::Kind>> flights;
    float end;
  };
  const Case cases[] = {
      {"a purchase", {3, 7}, {3, 7, 9}, {{9, RelicFlight::Arrive}}, relicArriveSeconds},
      {"a sale closes the row up",
       {3, 7, 9},
       {3, 9},
       {{7, RelicFlight::Leave}, {9, RelicFlight::Slide}},
       relicLeaveSeconds},
      {"a move", {3, 7, 9}, {7, 3, 9}, {{7, RelicFlight::Slide}, {3, RelicFlight::Slide}}, relicSlideSeconds},
      {"the last relic sold", {3}, {}, {{3, RelicFlight::Leave}}, relicLeaveSeconds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RelicMotionPlan plan = planFor(c.before, c.after);
    ASSERT_EQ(plan.flights.size(), c.flights.size());
    for (size_t i = 0; i < c.flights.size(); ++i) {
      EXPECT_EQ(plan.flights[i].relic, c.flights[i].first);
      EXPECT_EQ(plan.flights[i].kind, c.flights[i].second);
    }
    EXPECT_FLOAT_EQ(plan.end, c.end);
    EXPECT_FLOAT_EQ(planFor(c.before, c.after, 0.5f).end, c.end / 2);
    EXPECT_EQ(planFor(c.before, c.after, 0.0f).end, 0.0f);
  }
}

TEST(RelicMotion, WhereARelicIsAtAMoment) {
  // A purchase: from the offer to slot 2, in between half way, in its slot at the end.
  const RelicMotionPlan bought = planFor({3, 7}, {3, 7, 9});
  EXPECT_TRUE(sameRect(relicPlaceAt(bought, 9, 0.0f, false)->rect, offer));
  const Rectangle half = relicPlaceAt(bought, 9, relicArriveSeconds / 2, false)->rect;
  EXPECT_LT(half.y, offer.y);
  EXPECT_GT(half.y, relicSlotRect(2).y);
  EXPECT_TRUE(sameRect(relicPlaceAt(bought, 9, bought.end, false)->rect, relicSlotRect(2)));
  EXPECT_FALSE(relicPlaceAt(bought, 3, 0.1f, false).has_value());
  // Reduced motion: it shows only once in its slot.
  EXPECT_FALSE(relicPlaceAt(bought, 9, 0.1f, true)->shown);
  EXPECT_TRUE(sameRect(relicPlaceAt(bought, 9, bought.end, true)->rect, relicSlotRect(2)));

  // A move: the relic going right passes over, the one going left under.
  const RelicMotionPlan moved = planFor({3, 7}, {7, 3});
  const float middle = relicSlideSeconds / 2;
  EXPECT_LT(relicPlaceAt(moved, 3, middle, false)->rect.y, relicSlotRect(0).y);
  EXPECT_GT(relicPlaceAt(moved, 7, middle, false)->rect.y, relicSlotRect(0).y);
  EXPECT_TRUE(sameRect(relicPlaceAt(moved, 3, middle, true)->rect, relicSlotRect(1)));

  // A sale: on its way into the bank, then gone; at once with reduced motion.
  const RelicMotionPlan sold = planFor({3, 7}, {7});
  EXPECT_TRUE(relicPlaceAt(sold, 3, 0.1f, false)->shown);
  EXPECT_FALSE(relicPlaceAt(sold, 3, sold.end, false)->shown);
  EXPECT_FALSE(relicPlaceAt(sold, 3, 0.0f, true)->shown);
}
