// Unrolling a scored hand into its steps, from the figures scoring kept.
#include "core/score_steps.h"

#include "core/blinds.h"
#include "core/hands.h"
#include "core/relics.h"

namespace lumora {

// Replays a scored hand as display steps: the category's base, the cards, a boss rule if it
// mattered, then the recorded relics and score factors, and last the total. Running chips, mult
// and score factor pass from step to step, so each entry shows the count as it stood once that
// step had acted. The boss rule goes before the relics although it may depend on one of them,
// which is why the records are read twice.
std::vector<CountStep> countSteps(const Score& score) {
  std::vector<CountStep> steps;
  if (score.total == 0) return steps;
  // The 3 are the base, a possible boss rule and the total.
  steps.reserve(static_cast<size_t>(score.cardCount + score.stepCount + 3));

  CountStep base;
  base.kind = CountStep::Base;
  base.chipsAdded = levelChips(score.category, score.level);
  base.chips = base.chipsAdded;
  base.mult = base.multBefore = static_cast<double>(levelMult(score.category, score.level));
  steps.push_back(base);

  int chips = base.chips;
  const double baseMult = base.mult;
  bool anyLeftOut = false;
  for (int i = 0; i < score.cardCount; ++i) {
    const CardStep& card = score.cards[static_cast<size_t>(i)];
    // Copying the base keeps its mult and a score factor of 1, since cards add chips only.
    CountStep step = base;
    step.kind = card.scores ? CountStep::CardScored : CountStep::CardLeftOut;
    step.index = i;
    step.foil = card.foil;
    step.chipsAdded = card.chips;
    chips += card.chips;
    step.chips = chips;
    steps.push_back(step);
    anyLeftOut |= !card.scores;
  }

  // Look ahead for Debt Collector: the fee matters only if that relic acted, and its own step is
  // added later.
  bool debtCollectorActed = false;
  for (int i = 0; i < score.stepCount; ++i) {
    const ScoreStep& s = score.steps[static_cast<size_t>(i)];
    debtCollectorActed |= s.kind == ScoreStep::RelicActed && s.relic == DebtCollector;
  }
  // A boss rule is a step only where it changed something: Redout's hearts
  // (already shown as not scoring) and the fee The Tax keeps from Debt
  // Collector's count.
  if ((score.boss == Redout && anyLeftOut) || (score.boss == TheTax && score.taxHeld > 0 && debtCollectorActed)) {
    CountStep rule = base;
    rule.kind = CountStep::BossRule;
    rule.index = score.boss;
    rule.chipsAdded = 0;
    rule.cash = score.boss == TheTax ? score.taxHeld : 0;
    rule.chips = chips;
    steps.push_back(rule);
  }

  double mult = baseMult;
  double scoreFactor = 1.0;
  for (int i = 0; i < score.stepCount; ++i) {
    const ScoreStep& s = score.steps[static_cast<size_t>(i)];
    CountStep step;
    step.multBefore = mult;
    switch (s.kind) {
      case ScoreStep::RelicActed:
        step.kind = CountStep::Relic;
        step.index = s.slot;
        step.relic = s.relic;
        step.chipsAdded = s.chips;
        step.factor = s.factor;
        chips += s.chips;
        // Taken from the record, not worked out again, so the shown mult is exactly the one
        // scoring reached. Two aces with Ace Engine at mult 10 give 52 chips and mult 14.
        mult = s.multAfter;
        break;
      case ScoreStep::PerformerBonus:
        step.kind = CountStep::PerformerBonus;
        step.percent = s.percent;
        step.factor = s.factor;
        // Performer and Echo scale the score, not the mult, so they gather in a separate product
        // and `mult` stays as the relics left it.
        scoreFactor *= s.factor;
        break;
      default:
        step.kind = CountStep::EchoPenalty;
        step.factor = s.factor;
        scoreFactor *= s.factor;
        break;
    }
    step.chips = chips;
    step.mult = mult;
    step.scoreFactor = scoreFactor;
    steps.push_back(step);
  }
  // Read from the score, not from the running counts, so it holds even if the record had no room
  // for some cards or relics.
  CountStep total;
  total.kind = CountStep::Total;
  total.chips = score.chips;
  total.multBefore = total.mult = score.mult;
  total.scoreFactor = score.factor;
  steps.push_back(total);
  return steps;
}

// The base, cards left out, the boss rule and the total stay silent.
bool stepTicks(const CountStep& step) {
  switch (step.kind) {
    case CountStep::CardScored:
    case CountStep::Relic:
    case CountStep::PerformerBonus:
    case CountStep::EchoPenalty:
      return true;
    default:
      return false;
  }
}

}  // namespace lumora
