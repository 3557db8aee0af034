// A scored hand as the sequence of steps that made it, for showing the count
// and explaining it: the category at its level, each played card, the boss's
// rule where it touched the hand, each relic that acted, the Performer bonus,
// the Echo penalty and the rounded total. Made from the figures the scoring
// pass recorded: its own steps are copied as they are, nothing is scored
// again.
#pragma once

#include <vector>

#include "core/card.h"

namespace lumora {

// The steps of `score` in the order they acted. The empty score has none;
// every other ends with its Total.
std::vector<ScoreStep> countSteps(const Score& score);

// Whether a step adds a figure of its own that the show ticks for: a scoring
// card, a relic, Performer and Echo.
bool stepTicks(const ScoreStep& step);

}  // namespace lumora
