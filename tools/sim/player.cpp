// The bench player's decisions: which cards to play and what to do in the shop.
#include "tools/sim/player.h"

#include <bit>

#include "core/blinds.h"

namespace lumora::sim {

namespace {

// Every action of the player goes through here, so a watcher sees each one
// with the run as it stood before it.
bool perform(Game& game, const Action& action, const ActionWatcher& watch) {
  if (watch) watch(game, action);
  return apply(game, action);
}

// Answers the story, resolves a draft, buys in offer order, then leaves.
// Returns the result of leaving the shop.
bool visitShop(Game& game, RunOutcome& outcome, const ActionWatcher& watch) {
  if (game.clubStoryPending()) {
    ++outcome.actions;
    perform(game, {ActionKind::Story, 0}, watch);
  }
  if (!game.draftResolved) {
    bool taken = false;
    for (int i = 0; i < static_cast<int>(game.draftChoices.size()) && !taken; ++i) {
      ++outcome.actions;
      taken = perform(game, {ActionKind::Take, i}, watch);
    }
    if (!taken) {
      ++outcome.actions;
      perform(game, {ActionKind::Pass}, watch);
    }
  }
  for (int i = 0; i < static_cast<int>(game.offers.size()); ++i) {
    const Offer& offer = game.offers[i];
    if (offer.sold || offer.price > game.cash) continue;
    ++outcome.actions;
    perform(game, {ActionKind::Buy, i}, watch);
  }
  ++outcome.actions;
  return perform(game, {ActionKind::Next}, watch);
}

// Selects the best cards and plays them; false when the run cannot go on.
bool playBestHand(Game& game, RunOutcome& outcome, const ActionWatcher& watch) {
  const std::vector<int> choice = bestSelection(game);
  if (choice.empty()) return false;
  perform(game, {ActionKind::Clear}, watch);
  for (int id : choice) {
    ++outcome.actions;
    perform(game, {ActionKind::Toggle, id}, watch);
  }
  ++outcome.actions;
  if (!perform(game, {ActionKind::Play}, watch)) return false;
  ++outcome.hands;
  return true;
}

}  // namespace

std::vector<int> bestSelection(const Game& game) {
  const int n = static_cast<int>(game.hand.size());
  const bool exactlyFive = game.boss() == Boss::VelvetLock;
  std::vector<int> best;
  int64_t bestTotal = -1;
  std::vector<Card> played;
  for (unsigned mask = 1; mask < (1u << n); ++mask) {
    const int count = std::popcount(mask);
    if (count > maxSelected || (exactlyFive && count != maxSelected)) continue;
    played.clear();
    for (int i = 0; i < n; ++i)
      if (mask & (1u << i)) played.push_back(game.cards[game.hand[i]]);
    const int64_t total = game.evaluateTotals(played).total;
    if (total <= bestTotal) continue;
    bestTotal = total;
    best.clear();
    for (int i = 0; i < n; ++i)
      if (mask & (1u << i)) best.push_back(game.hand[i]);
  }
  return best;
}

RunOutcome playRunWith(Game& game, const ActionWatcher& watch, const PhaseStep& playBlind, const PhaseStep& visitShop) {
  RunOutcome outcome;
  bool going = true;
  while (going && outcome.actions < benchMaxActions) {
    switch (game.phase) {
      case RunPhase::Playing:
        going = playBlind(game, outcome, watch);
        break;
      case RunPhase::Shop:
        going = !(game.ante >= benchMaxAnte && game.blind == 2) && visitShop(game, outcome, watch);
        break;
      case RunPhase::Won:
        outcome.won = true;
        ++outcome.actions;
        going = perform(game, {ActionKind::Next}, watch);
        break;
      case RunPhase::Lost:
        going = false;
        break;
    }
  }
  outcome.ante = game.ante;
  return outcome;
}

RunOutcome playRun(Game& game, const ActionWatcher& watch) {
  return playRunWith(game, watch, playBestHand, visitShop);
}

}  // namespace lumora::sim
