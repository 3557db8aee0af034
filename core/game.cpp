/*
 * Moves cards between the draw pile, the hand and the selection, and carries out a discard. All
 * three lists hold card ids that index cards, so a card's rank and suit stay in one place.
 * Toggling and discarding first run a check that only reads the game, and change the lists only if
 * it allows. The removal of selected cards also refills the hand, and playing a hand uses that
 * same step.
 */
#include "core/game.h"

#include <algorithm>

#include "core/action.h"
#include "core/hand_order.h"

namespace lumora {

namespace {

bool contains(const std::vector<int>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// The generator's first value never reaches a deal, because newRun seeds it again with runSeed.
Game::Game(uint32_t runSeed) : rng(5489u) {
  newRun(runSeed, RunMode::Classic, Starter::Balanced);
}

Verdict checkToggle(const Game& game, int cardId) {
  if (game.phase != RunPhase::Playing || !contains(game.hand, cardId)) return unavailableVerdict;
  // A selected card can always be put back.
  if (contains(game.selected, cardId)) return allowedVerdict;
  if (static_cast<int>(game.selected.size()) >= maxSelected) return refusal("Five cards maximum.");
  return allowedVerdict;
}

bool Game::toggle(int cardId) {
  if (const Verdict v = checkToggle(*this, cardId); !v.allowed()) return refuse(*this, v);
  auto it = std::find(selected.begin(), selected.end(), cardId);
  if (it != selected.end()) {
    selected.erase(it);
    return true;
  }
  selected.push_back(cardId);
  return true;
}

void Game::clearSelection() {
  selected.clear();
}

void Game::sort(bool bySuit) {
  std::stable_sort(hand.begin(), hand.end(), [&](int a, int b) { return sortsBefore(cards[a], cards[b], bySuit); });
}

// An exhausted pile leaves the hand short, which velvetLockOutOfCards relies on.
void Game::fillHand() {
  while (static_cast<int>(hand.size()) < handSize && !drawPile.empty()) {
    hand.push_back(drawPile.back());
    drawPile.pop_back();
  }
}

void Game::removeSelected() {
  // Filter before clearing: the test reads selected.
  std::erase_if(hand, [&](int id) { return contains(selected, id); });
  selected.clear();
  fillHand();
}

Verdict checkDiscard(const Game& game) {
  if (game.phase != RunPhase::Playing) return unavailableVerdict;
  if (game.discards <= 0) return unavailableWithHint("No discards left this blind.");
  if (game.selected.empty()) return unavailableWithHint("Select the cards to discard.");
  return allowedVerdict;
}

bool Game::discard() {
  if (const Verdict v = checkDiscard(*this); !v.allowed()) return refuse(*this, v);
  discardsUsed += 1;
  discards -= 1;
  actedThisBlind = true;
  removeSelected();
  message = "Fresh cards dealt.";
  // Judged after the refill; a loss replaces the message above.
  if (velvetLockOutOfCards()) loseRun();
  return true;
}

std::vector<Card> Game::selectedCards() const {
  std::vector<Card> out;
  out.reserve(selected.size());
  for (int id : selected) out.push_back(cards[id]);
  return out;
}

}  // namespace lumora
