// The bench's stronger player: it takes a table challenge and sorts by suit at
// each blind, discards toward better hands when its best hand falls short,
// buys relics by a simple value (selling a much weaker one), rerolls when rich
// and puts its multiplying relics last. Still plain rules of thumb, so that
// the ladder's upper tiers can be checked against a player who tries; and
// between them it takes every kind of action, so its bench signature covers
// them all.
#pragma once

#include "tools/sim/player.h"

namespace lumora::sim {

// Plays the run as playRun does (same bounds and outcome), by these choices.
RunOutcome playRunStrong(Game& game, const ActionWatcher& watch = {});

// The cards the strong player throws away from this hand: those outside its
// best selection and outside a four-card flush draw, lowest rank first, at
// most five. Empty when nothing is worth throwing.
std::vector<int> strongDiscard(const Game& game, const std::vector<int>& best);

// The strong player's worth of a relic, 1 to 10.
int relicValue(int id);

}  // namespace lumora::sim
