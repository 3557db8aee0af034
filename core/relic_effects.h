// What each relic does to a hand being scored.
#pragma once

namespace lumora {

// The facts about a hand that relic conditions read. Card counts cover the
// scoring cards only; `played` counts every card of the hand.
struct HandFacts {
  int category = 0;
  int played = 0;
  int faces = 0;
  int sevens = 0;
  int aces = 0;
  int kings = 0;
  int spades = 0;
  int clubs = 0;
  int reds = 0;
  int debtCash = 0;
  int handsLeft = 0;
  int blindsReached = 0;
};

// A relic either adds chips and/or mult, or multiplies the mult by `factor`.
struct RelicEffect {
  int chips = 0;
  int mult = 0;
  double factor = 1.0;
};

// Effect of relic `id` on the hand; no effect for an unknown id or a failed condition.
RelicEffect relicEffect(int id, const HandFacts& hand);

}  // namespace lumora
