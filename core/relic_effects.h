// What each relic does to a hand being scored. Deep Pockets pays out at a
// clear and does nothing here. Defined inline: scoring asks once per owned
// relic for every hand it scores, the preview every frame.
#pragma once

#include <cstdint>

#include "core/enum_number.h"
#include "core/relics.h"

namespace lumora {

// Counts of the scoring cards that relic conditions read, one byte each in
// a 64-bit word, so that the counts of a whole hand add up in a single sum.
enum class CardCount { FaceCount, SevenCount, KingCount, AceCount, SpadeCount, ClubCount, RedCount };

// Where a count's byte sits in the word.
constexpr int countShift(CardCount which) {
  return 8 * numberOf(which);
}

// The facts about a hand that relic conditions read. Card counts cover the
// scoring cards only; `played` counts every card of the hand.
struct HandFacts {
  int category = 0;
  int played = 0;
  uint64_t cardCounts = 0;  // by CardCount
  int debtCash = 0;
  int handsLeft = 0;
  int blindsReached = 0;

  int count(CardCount which) const { return static_cast<int>((cardCounts >> countShift(which)) & 0xFF); }
};

// A relic either adds chips and/or mult, or multiplies the mult by `factor`.
struct RelicEffect {
  int chips = 0;
  int mult = 0;
  double factor = 1.0;
};

namespace relic_categories {

constexpr int catPair = 1, catTwoPair = 2, catStraight = 4, catFlush = 5, catStraightFlush = 8;

}  // namespace relic_categories

// The cash Debt Collector counts: what is held, less the $2 The Tax is
// about to take when its fee is still to be paid.
inline int debtCashHeld(int cash, bool taxPending) {
  const int debt = taxPending ? cash - 2 : cash;
  return debt < 0 ? 0 : debt;
}

// Whether a relic's effect reads only the run, not the hand: its value
// stands between hands (Debt Collector, Feedback Loop).
constexpr bool relicKeepsValue(int id) {
  return id == DebtCollector || id == FeedbackLoop;
}

// Whether relic `id` multiplies the mult rather than adding to it: such a
// relic adds nothing, and the others leave the factor at 1.
constexpr bool relicMultiplies(int id) {
  return id == GlassDealer || id == RoyalStatic || id == LastLight || id == Compound;
}

// Effect of relic `id` on the hand; no effect for an unknown id or a failed
// condition. Always inline: out of line, the call per relic would cost more
// than the effect.
[[gnu::always_inline]] inline RelicEffect relicEffect(int id, const HandFacts& hand) {
  using namespace relic_categories;
  RelicEffect effect;
  const int c = hand.category;
  switch (id) {
    case ChromeSmile:
      effect.mult = 3 * hand.count(CardCount::FaceCount);
      break;
    case StaticJacket:
      if (c == catPair || c == catTwoPair) effect.chips = 45;
      break;
    case GlassDealer:
      if (c == catFlush || c == catStraightFlush) effect.factor = 1.8;
      break;
    case LuckyTeeth:
      effect.mult = 11 * hand.count(CardCount::SevenCount);
      break;
    case AceEngine:
      effect.chips = 26 * hand.count(CardCount::AceCount);
      effect.mult = 2 * hand.count(CardCount::AceCount);
      break;
    case SignalCrown:
      if (c == catStraight || c == catStraightFlush) {
        effect.chips = 70;
        effect.mult = 3;
      }
      break;
    case Afterimage:
      if (hand.played == 5) effect.mult = 5;
      break;
    case DebtCollector:
      effect.mult = hand.debtCash / 2;
      break;
    case BlueWire:
      effect.chips = 9 * hand.count(CardCount::SpadeCount);
      effect.mult = 2 * hand.count(CardCount::ClubCount);
      break;
    case RoyalStatic:
      if (hand.count(CardCount::KingCount) > 0 && hand.count(CardCount::AceCount) > 0) effect.factor = 2.1;
      break;
    case LastLight:
      if (hand.handsLeft == 1) effect.factor = 3.0;
      break;
    case BloodMoon:
      effect.mult = 4 * hand.count(CardCount::RedCount);
      break;
    case Compound:
      effect.factor = 1.5;
      break;
    case PocketReactor:
      if (hand.played <= 3) effect.chips = 80;
      break;
    case FeedbackLoop:
      effect.mult = hand.blindsReached;
      break;
    default:  // Deep Pockets and unknown ids
      break;
  }
  return effect;
}

}  // namespace lumora
