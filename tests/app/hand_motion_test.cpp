// The hand's motion worked out without a window: which cards fly, slide or
// wait, how long it all takes at each pace, and where a card stands at
// chosen moments, with and without reduced motion.
#include "app/hand_motion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/pace.h"
#include "ui/hand_row.h"
#include "ui/rect.h"

using namespace lumora;

namespace {

constexpr Rectangle deck{1167, 452, 54, 74};
constexpr Rectangle spot{300, 322, 60, 84};

// Three of eight discarded from the front: 5 kept, 3 new at the back.
HandChange discardOfThree() {
  HandChange change;
  change.before = {10, 11, 12, 13, 14, 15, 16, 17};
  change.after = {13, 14, 15, 16, 17, 20, 21, 22};
  change.deck = deck;
  change.discard = spot;
  return change;
}

const CardFlight* flightOf(const HandMotionPlan& plan, int card) {
  const auto f =
      std::find_if(plan.flights.begin(), plan.flights.end(), [card](const CardFlight& x) { return x.card == card; });
  return f == plan.flights.end() ? nullptr : &*f;
}

bool between(float a, float v, float b) {
  return (v > std::min(a, b)) && (v < std::max(a, b));
}

}  // namespace

TEST(HandMotion, ADiscardLeavesThenSlidesAndDealsInTurn) {
  const HandMotionPlan plan = planHandMotion(discardOfThree(), 1.0f);
  // Leaving 0, 0.04, 0.08 (+0.18 each, so done at 0.26); then the five kept
  // slide left together, and the three new ones leave the deck 0.07 apart.
  struct Want {
    int card;
    FlightKind kind;
    float start;
  };
  const Want wants[] = {{10, FlightKind::Leave, 0.0f},   {11, FlightKind::Leave, 0.04f},
                        {12, FlightKind::Leave, 0.08f},  {13, FlightKind::Slide, 0.26f},
                        {17, FlightKind::Slide, 0.26f},  {20, FlightKind::Arrive, 0.26f},
                        {21, FlightKind::Arrive, 0.33f}, {22, FlightKind::Arrive, 0.40f}};
  for (const Want& want : wants) {
    const CardFlight* f = flightOf(plan, want.card);
    ASSERT_NE(f, nullptr) << want.card;
    EXPECT_EQ(f->kind, want.kind) << want.card;
    EXPECT_NEAR(f->start, want.start, 1e-5f) << want.card;
  }
  EXPECT_EQ(plan.flights.size(), 11u);
  EXPECT_NEAR(plan.end, 0.40f + dealFlightSeconds, 1e-5f);
  // Everything lands where the hand row puts it.
  EXPECT_TRUE(sameRect(flightOf(plan, 22)->to, handCardRect(8, 7, 0)));
  EXPECT_TRUE(sameRect(flightOf(plan, 13)->from, handCardRect(8, 3, 0)));
  EXPECT_TRUE(sameRect(flightOf(plan, 13)->to, handCardRect(8, 0, 0)));

  // The pace scales it all; instant moves nothing.
  EXPECT_NEAR(planHandMotion(discardOfThree(), paceTimeScale(Pace::Fast)).end, plan.end / 2, 1e-5f);
  const HandMotionPlan instant = planHandMotion(discardOfThree(), paceTimeScale(Pace::Instant));
  EXPECT_EQ(instant.end, 0.0f);
  EXPECT_TRUE(instant.flights.empty());
}

TEST(HandMotion, SortingOnlySlidesTheCardsThatMove) {
  HandChange sort;
  sort.before = {5, 6, 7, 8};
  sort.after = {5, 8, 7, 6};
  const HandMotionPlan plan = planHandMotion(sort, 1.0f);
  ASSERT_EQ(plan.flights.size(), 2u);  // 5 and 7 keep their places
  for (const CardFlight& f : plan.flights) {
    EXPECT_EQ(f.kind, FlightKind::Slide);
    EXPECT_EQ(f.start, 0.0f);
  }
  EXPECT_FLOAT_EQ(plan.end, slideSeconds);
  EXPECT_EQ(dealtBy(plan, plan.end), 0);
  EXPECT_FALSE(cardPlaceAt(plan, 5, 0.1f, false).has_value());
}

TEST(HandMotion, WhereACardStandsAtAMoment) {
  const HandMotionPlan plan = planHandMotion(discardOfThree(), 1.0f);
  const CardFlight& leaving = *flightOf(plan, 10);
  const CardFlight& sliding = *flightOf(plan, 13);
  const CardFlight& dealt = *flightOf(plan, 22);  // leaves the deck at 0.40, lands at 0.64

  // A leaving card: on its way, then gone; with reduced motion it stays put
  // until it would leave, then is gone at once.
  EXPECT_TRUE(between(leaving.from.x, cardPlaceAt(plan, 10, 0.09f, false)->rect.x, leaving.to.x));
  EXPECT_FALSE(cardPlaceAt(plan, 10, 0.2f, false)->shown);
  EXPECT_FALSE(cardPlaceAt(plan, 11, 0.05f, true)->shown);
  EXPECT_TRUE(cardPlaceAt(plan, 12, 0.05f, true)->shown);
  EXPECT_TRUE(sameRect(cardPlaceAt(plan, 12, 0.05f, true)->rect, flightOf(plan, 12)->from));

  // A kept card waits at its old place for the discards, then slides.
  EXPECT_TRUE(sameRect(cardPlaceAt(plan, 13, 0.1f, false)->rect, sliding.from));
  EXPECT_TRUE(between(sliding.from.x, cardPlaceAt(plan, 13, 0.33f, false)->rect.x, sliding.to.x));
  EXPECT_TRUE(sameRect(cardPlaceAt(plan, 13, 0.1f, true)->rect, sliding.to));

  // A new card: not there before it leaves the deck, its back up as it
  // sets off, its face once it turns, and on its place when it lands.
  struct Moment {
    float t;
    bool shown;
    bool faceDown;
  };
  for (const Moment& m : {Moment{0.39f, false, false}, Moment{0.42f, true, true}, Moment{0.60f, true, false}}) {
    const CardPlace place = *cardPlaceAt(plan, 22, m.t, false);
    EXPECT_EQ(place.shown, m.shown) << m.t;
    if (m.shown) {
      EXPECT_EQ(place.faceDown, m.faceDown) << m.t;
    }
  }
  const CardPlace landed = *cardPlaceAt(plan, 22, plan.end, false);
  EXPECT_TRUE(sameRect(landed.rect, dealt.to));
  EXPECT_FALSE(landed.faceDown);
  // Reduced motion: it appears on its place when it would have landed, never between.
  for (float t = 0.0f; t <= plan.end; t += 0.01f) {
    const CardPlace still = *cardPlaceAt(plan, 22, t, true);
    EXPECT_EQ(still.shown, t >= dealt.start + dealt.length) << t;
    EXPECT_TRUE(sameRect(still.rect, dealt.to)) << t;
    EXPECT_FALSE(still.faceDown) << t;
  }
}

TEST(HandMotion, PlayedCardsLeaveFromTheCountAfterIt) {
  HandChange change = discardOfThree();
  const Rectangle counted{400, 462, 84, 117};
  change.leftFrom = {11};
  change.leftFromRects = {counted};
  change.delay = 1.5f;
  const HandMotionPlan plan = planHandMotion(change, 1.0f);
  EXPECT_TRUE(sameRect(flightOf(plan, 11)->from, counted));
  // Through the count nothing moves and nothing new shows; the played card
  // is the count's to draw, and a discarded one stands at its place.
  for (float t = 0.0f; t < 1.5f; t += 0.1f) {
    EXPECT_FALSE(cardPlaceAt(plan, 11, t, false)->shown) << t;
    EXPECT_TRUE(cardPlaceAt(plan, 10, t, false)->shown) << t;
    EXPECT_TRUE(sameRect(cardPlaceAt(plan, 13, t, false)->rect, flightOf(plan, 13)->from)) << t;
    EXPECT_FALSE(cardPlaceAt(plan, 20, t, false)->shown) << t;
    EXPECT_EQ(dealtBy(plan, t), 0) << t;
  }
  EXPECT_NEAR(flightOf(plan, 10)->start, 1.5f, 1e-5f);
  EXPECT_TRUE(cardPlaceAt(plan, 11, 1.55f, false)->shown);
}

TEST(HandMotion, ADealSoundsOncePerCardInTurn) {
  HandChange deal;
  deal.after = {1, 2, 3, 4, 5, 6, 7, 8};
  const HandMotionPlan plan = planHandMotion(deal, 1.0f);
  EXPECT_NEAR(plan.end, dealFlightSeconds + 7 * dealSpacingSeconds, 1e-5f);
  int last = 0;
  for (float t = 0.0f; t <= plan.end; t += 0.01f) {
    const int dealt = dealtBy(plan, t);
    EXPECT_LE(dealt - last, 1) << t;
    last = dealt;
  }
  EXPECT_EQ(last, 8);
}

TEST(HandMotion, AHandThatEndsTheBlindDealsNothingMore) {
  // The count runs 1.5 s, the table stays 1.3 s more; the played cards
  // leave, the kept ones close up, the new ones never show.
  HandChange change = discardOfThree();
  change.delay = 1.5f;
  change.blindEndsAfter = 2.8f;
  const HandMotionPlan plan = planHandMotion(change, 1.0f);
  EXPECT_FLOAT_EQ(plan.end, 2.8f);
  for (float t = 0.0f; t < plan.end; t += 0.05f)
    for (int fresh : {20, 21, 22}) EXPECT_FALSE(cardPlaceAt(plan, fresh, t, false)->shown) << fresh << " at " << t;
  EXPECT_EQ(dealtBy(plan, plan.end), 0);
  // The five kept close up into a row of five.
  EXPECT_TRUE(sameRect(flightOf(plan, 13)->to, handCardRect(5, 0, 0)));
  EXPECT_TRUE(sameRect(flightOf(plan, 17)->to, handCardRect(5, 4, 0)));
}
