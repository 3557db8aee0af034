// A scored hand as the sequence of steps that made it, for showing the count
// and explaining it: the category at its level, each played card, the boss's
// rule where it touched the hand, each relic that acted, the Performer bonus,
// the Echo penalty and the rounded total. Made from the figures the scoring
// pass recorded; nothing is scored again.
#pragma once

#include <vector>

#include "core/card.h"

namespace lumora {

struct CountStep {
  enum Kind { Base, CardScored, CardLeftOut, BossRule, Relic, PerformerBonus, EchoPenalty, Total };
  Kind kind = Base;
  // CardScored and CardLeftOut: the card's position in play order; Relic: its
  // slot; BossRule: the boss.
  int index = -1;
  int relic = -1;
  bool foil = false;
  int chipsAdded = 0;   // Base: the category's chips; CardScored and Relic: chips gained
  double factor = 1.0;  // Relic: what it multiplied the mult by; PerformerBonus, EchoPenalty: the score factor step
  int percent = 0;      // PerformerBonus: the bonus in percent
  int cash = 0;         // BossRule for The Tax: the fee kept from Debt Collector's count
  // The counts once this step has acted.
  int chips = 0;
  double multBefore = 0.0;
  double mult = 0.0;
  double scoreFactor = 1.0;
};

// The steps of `score` in the order they acted. The empty score has none;
// every other ends with its Total.
std::vector<CountStep> countSteps(const Score& score);

// Whether a step adds a figure of its own that the show ticks for: a scoring
// card, a relic, Performer and Echo.
bool stepTicks(const CountStep& step);

}  // namespace lumora
