// The running worth of the counting relics, from the run alone.
#include "core/relic_values.h"

#include "core/blinds.h"
#include "core/game.h"
#include "core/relic_effects.h"

namespace lumora {

int debtCash(const Game& game) {
  return debtCashHeld(game.cash, game.boss() == Boss::TheTax && !game.taxPaid);
}

int relicRunningMult(const Game& game, int relic) {
  if (relic != DebtCollector && relic != FeedbackLoop) return -1;
  HandFacts facts;
  facts.debtCash = debtCash(game);
  facts.blindsReached = game.blindsReached;
  return relicEffect(relic, facts).mult;
}

}  // namespace lumora
