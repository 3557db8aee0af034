// The offers' motion worked out without a window: a reroll turns the new
// offers over one after another, a purchase's note comes and goes, and
// neither happens at instant pace.
#include "app/offer_motion.h"

#include <gtest/gtest.h>

using namespace lumora;

TEST(OfferMotion, ARerollTurnsTheOffersInTurn) {
  const OfferMotionPlan plan = planOfferTurns(5, 1.0f);
  EXPECT_FLOAT_EQ(plan.end, 4 * offerTurnSpacing + offerTurnSeconds);
  // At 0.1 s the first has turned part way, the third not yet.
  EXPECT_GT(offerTurnAt(plan, 0, 0.1f), 0.0f);
  EXPECT_LT(offerTurnAt(plan, 0, 0.1f), 1.0f);
  EXPECT_EQ(offerTurnAt(plan, 2, 0.1f), 0.0f);
  for (int m = 0; m < 5; ++m) EXPECT_EQ(offerTurnAt(plan, m, plan.end), 1.0f) << m;
  // An offer the reroll does not know, or no reroll at all, shows its face.
  EXPECT_EQ(offerTurnAt(plan, 5, 0.0f), 1.0f);
  EXPECT_EQ(offerTurnAt(OfferMotionPlan{}, 0, 0.0f), 1.0f);
  EXPECT_FLOAT_EQ(planOfferTurns(5, 0.5f).end, plan.end / 2);
  EXPECT_EQ(planOfferTurns(5, 0.0f).end, 0.0f);
}

TEST(OfferMotion, APurchasesNoteComesAndGoes) {
  const OfferMotionPlan plan = planPurchaseNote(3, "Pair reaches level 2.", {}, 1.0f);
  EXPECT_FLOAT_EQ(plan.end, purchaseNoteSeconds);
  EXPECT_EQ(plan.noteOffer, 3);
  EXPECT_FLOAT_EQ(noteAt(plan, purchaseNoteSeconds / 2), 0.5f);
  EXPECT_EQ(noteAt(plan, plan.end), 1.0f);
  EXPECT_TRUE(plan.turnStarts.empty());
  EXPECT_EQ(planPurchaseNote(3, "x", {}, 0.0f).end, 0.0f);
}
