// Dispatching an action to the rules: the precondition that answers for it,
// and the operation that carries it out.
#include "core/action.h"

#include <cassert>

namespace lumora {

namespace {

// The card at a 1-based hand position, or -1 outside the hand.
int cardAt(const Game& game, int position) {
  // Tested before the subtraction and the unsigned cast: in a hand of eight, positions 0 and 9
  // both give -1.
  if (position < 1 || position > static_cast<int>(game.hand.size())) return -1;
  return game.hand[static_cast<size_t>(position - 1)];
}

// The run's operation the action names; each starts by asking its check.
bool callOperation(Game& game, const Action& action) {
  switch (action.kind) {
    case ActionKind::Toggle:
      return game.toggle(action.first);
    case ActionKind::ToggleAt: {
      const int id = cardAt(game, action.first);
      return id >= 0 && game.toggle(id);
    }
    case ActionKind::Play:
      return game.play();
    case ActionKind::Discard:
      return game.discard();
    case ActionKind::Clear:
      game.clearSelection();
      return true;
    case ActionKind::Sort:
      game.sort(action.first != 0);
      return true;
    case ActionKind::Buy:
      return game.buy(action.first);
    case ActionKind::Sell:
      return game.sell(action.first);
    case ActionKind::Reroll:
      return game.reroll();
    case ActionKind::Move:
      return game.moveRelic(action.first, action.second);
    case ActionKind::Next:
      return game.next();
    case ActionKind::Contract:
      return game.chooseContract(action.first);
    case ActionKind::Take:
      return game.takeDraft(action.first);
    case ActionKind::Pass:
      return game.passDraft();
    case ActionKind::Story:
      return game.chooseClubStory(action.first);
    case ActionKind::Count:
      break;
  }
  return false;
}

}  // namespace

// The constant false lets an operation stop with `return refuse(*this, v)`, as `chooseContract`
// does. For an unavailable action the earlier message stays in place.
bool refuse(Game& game, const Verdict& verdict) {
  if (verdict.allowance == Allowance::Refused) game.message = verdict.sentence;
  return false;
}

// Mirrors the cases of `carryOut` without changing the run. A new kind needs a case in both
// switches, or the answer given here and the outcome of `apply` drift apart.
Verdict check(const Game& game, const Action& action) {
  switch (action.kind) {
    case ActionKind::Toggle:
      return checkToggle(game, action.first);
    case ActionKind::ToggleAt: {
      const int id = cardAt(game, action.first);
      // The position becomes a card id first, so both ways of toggling get their answer from the
      // same precondition.
      return id >= 0 ? checkToggle(game, id) : unavailableVerdict;
    }
    case ActionKind::Play:
      return checkPlay(game);
    case ActionKind::Discard:
      return checkDiscard(game);
    // Sorting and clearing have no condition: at worst they change nothing.
    case ActionKind::Clear:
    case ActionKind::Sort:
      return allowedVerdict;
    case ActionKind::Buy:
      return checkBuy(game, action.first);
    case ActionKind::Sell:
      return checkSell(game, action.first);
    case ActionKind::Reroll:
      return checkReroll(game);
    case ActionKind::Move:
      return checkMove(game, action.first, action.second);
    case ActionKind::Next:
      return checkNext(game);
    case ActionKind::Contract:
      return checkContract(game, action.first);
    case ActionKind::Take:
      return checkTake(game, action.first);
    case ActionKind::Pass:
      return checkPass(game);
    case ActionKind::Story:
      return checkStory(game, action.first);
    case ActionKind::Count:
      break;
  }
  return unavailableVerdict;
}

bool apply(Game& game, const Action& action) {
  const bool done = callOperation(game, action);
  // Every rule keeps the run whole; a debug build stops where one does not.
  assert(game.valid());
  return done;
}

}  // namespace lumora
