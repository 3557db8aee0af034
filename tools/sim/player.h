// The bench's built-in player: plays the best-scoring hand it can find, buys
// what it can afford, and never discards. Simple on purpose, so its results
// depend on the rules alone.
#pragma once

#include <functional>
#include <vector>

#include "core/action.h"

namespace lumora::sim {

// Antes beyond this are not played: the run stops in the shop after the boss
// blind of this ante, so endless runs end.
inline constexpr int benchMaxAnte = 12;
// A guard against a run that stops making progress.
inline constexpr int benchMaxActions = 5000;

struct RunOutcome {
  bool won = false;  // the boss blind of ante 8 was cleared
  int ante = 1;      // the ante the run ended in
  int hands = 0;     // hands played
  int actions = 0;   // operations called, refused ones included
};

// The card ids of the hand subset (1 to 5 cards; exactly 5 under Velvet Lock)
// with the highest total by Game::evaluate; the first found wins ties.
std::vector<int> bestSelection(const Game& game);

// Called with the run as it stands before each action the player takes.
using ActionWatcher = std::function<void(const Game&, const Action&)>;

// Plays the run from its current state until it is lost, reaches the bound,
// or stalls. A won run goes on into endless play.
RunOutcome playRun(Game& game, const ActionWatcher& watch = {});

// The loop every bench player shares: `playBlind` for a blind in play,
// `visitShop` for the shop, each false when the run cannot go on; the win's
// "next" and the bounds are the loop's own.
using PhaseStep = std::function<bool(Game&, RunOutcome&, const ActionWatcher&)>;
RunOutcome playRunWith(Game& game, const ActionWatcher& watch, const PhaseStep& playBlind, const PhaseStep& visitShop);

}  // namespace lumora::sim
