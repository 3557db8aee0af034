// What the relics that keep a count are worth between hands: Debt Collector
// counts the cash held, Feedback Loop the blinds reached. The same rules as
// scoring uses, so the figure a relic shows is the one it will add.
#pragma once

namespace lumora {

class Game;

// The cash Debt Collector counts: the cash held, less the fee The Tax is
// about to take when it has not yet been paid, never below 0.
int debtCash(const Game& game);

// The mult a counting relic adds to any hand now; -1 for a relic whose worth
// depends on the hand (or that keeps no count).
int relicRunningMult(const Game& game, int relic);

}  // namespace lumora
