// Unrolling a scored hand into its steps, from the figures scoring kept.
#include "core/score_steps.h"

#include "core/blinds.h"
#include "core/hands.h"
#include "core/relics.h"

namespace lumora {

namespace {

// A step of `kind` that adds nothing: the counts stay as `chips` and `mult`.
ScoreStep stillStep(ScoreStep::Kind kind, int chips, double mult, double scoreFactor) {
  return {.kind = kind,
          .index = -1,
          .relic = -1,
          .chipsAdded = 0,
          .percent = 0,
          .cash = 0,
          .chips = chips,
          .foil = false,
          .factor = 1.0,
          .multBefore = mult,
          .mult = mult,
          .scoreFactor = scoreFactor};
}

}  // namespace

std::vector<ScoreStep> countSteps(const Score& score) {
  using enum ScoreStep::Kind;
  std::vector<ScoreStep> steps;
  if (score.total == 0) return steps;
  steps.reserve(static_cast<size_t>(score.cardCount + score.stepCount + 3));

  // 1. The category at its level.
  ScoreStep base = stillStep(Base, levelChips(score.category, score.level),
                             static_cast<double>(levelMult(score.category, score.level)), 1.0);
  base.chipsAdded = base.chips;
  steps.push_back(base);

  // 2. Each played card in play order.
  int chips = base.chips;
  bool anyLeftOut = false;
  for (int i = 0; i < score.cardCount; ++i) {
    const CardStep& card = score.cards[static_cast<size_t>(i)];
    chips += card.chips;
    ScoreStep step = stillStep(card.scores ? CardScored : CardLeftOut, chips, base.mult, 1.0);
    step.index = i;
    step.foil = card.foil;
    step.chipsAdded = card.chips;
    steps.push_back(step);
    anyLeftOut |= !card.scores;
  }

  // 3. A boss rule, only where it changed something: Redout's hearts (already
  //    shown as not scoring) and the fee The Tax keeps from Debt Collector's
  //    count.
  bool debtCollectorActed = false;
  for (int i = 0; i < score.stepCount; ++i) {
    const ScoreStep& s = score.steps[static_cast<size_t>(i)];
    debtCollectorActed |= s.kind == Relic && s.relic == DebtCollector;
  }
  if ((score.boss == Boss::Redout && anyLeftOut) ||
      (score.boss == Boss::TheTax && score.taxHeld > 0 && debtCollectorActed)) {
    ScoreStep rule = stillStep(BossRule, chips, base.mult, 1.0);
    rule.index = numberOf(*score.boss);
    rule.cash = score.boss == Boss::TheTax ? score.taxHeld : 0;
    steps.push_back(rule);
  }

  // 4. The relics and the mode steps, as scoring recorded them.
  steps.insert(steps.end(), score.steps.begin(), score.steps.begin() + score.stepCount);

  // 5. The total.
  steps.push_back(stillStep(Total, score.chips, score.mult, score.factor));
  return steps;
}

bool stepTicks(const ScoreStep& step) {
  switch (step.kind) {
    case ScoreStep::Kind::CardScored:
    case ScoreStep::Kind::Relic:
    case ScoreStep::Kind::PerformerBonus:
    case ScoreStep::Kind::EchoPenalty:
      return true;
    default:
      return false;
  }
}

}  // namespace lumora
