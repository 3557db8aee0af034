// Everything a player can do to a run, as one record: keys, clicks and the
// replay script all say it the same way. `check` tells whether an action
// would go ahead; `apply` is the one way to carry it out.
#pragma once

#include "core/game.h"

namespace lumora {

enum class ActionKind {
  Toggle,    // first: a card id of the hand
  ToggleAt,  // first: a 1-based position in the hand
  Play,      //
  Discard,   //
  Clear,     // empty the selection
  Sort,      // first: 1 by suit, 0 by rank
  Buy,       // first: offer index
  Sell,      // first: owned relic slot
  Reroll,    //
  Move,      // first: owned relic slot, second: -1 or +1
  Next,      // leave the shop, or play on after a win
  Contract,  // first: contract id, 0 for none
  Take,      // first: draft choice
  Pass,      //
  Story,     // first: reply 0 or 1
  Count
};

struct Action {
  ActionKind kind = ActionKind::Play;
  int first = 0;
  int second = 0;
};

enum class Allowance {
  Allowed,
  Refused,      // the rules say no, with a sentence for the player
  Unavailable,  // the action means nothing now; the run says nothing
};

struct Verdict {
  Allowance allowance = Allowance::Allowed;
  // A refusal's words, which the run then says. An unavailable action may
  // carry a hint for its disabled control's tip; the run never says that.
  const char* sentence = "";

  bool allowed() const { return allowance == Allowance::Allowed; }
};

inline constexpr Verdict allowedVerdict{};
inline constexpr Verdict unavailableVerdict{Allowance::Unavailable, ""};
constexpr Verdict refusal(const char* sentence) {
  return Verdict{Allowance::Refused, sentence};
}
constexpr Verdict unavailableWithHint(const char* hint) {
  return Verdict{Allowance::Unavailable, hint};
}

// What `apply` would do with the action, without doing it.
Verdict check(const Game& game, const Action& action);

// Carries the action out through the run's operations; true when it went
// ahead. A refusal leaves its sentence in `game.message`, as the operation does.
bool apply(Game& game, const Action& action);

// The preconditions of the operations, each defined beside its operation,
// which starts by asking it.
Verdict checkToggle(const Game& game, int cardId);
Verdict checkPlay(const Game& game);
Verdict checkDiscard(const Game& game);
Verdict checkBuy(const Game& game, int index);
Verdict checkSell(const Game& game, int index);
Verdict checkReroll(const Game& game);
Verdict checkMove(const Game& game, int index, int direction);
Verdict checkNext(const Game& game);
Verdict checkContract(const Game& game, int id);
Verdict checkTake(const Game& game, int index);
Verdict checkPass(const Game& game);
Verdict checkStory(const Game& game, int reply);

// For an operation its precondition stops: says a refusal's sentence (never
// an unavailable action's hint) and answers false.
bool refuse(Game& game, const Verdict& verdict);

}  // namespace lumora
