#include "core/game.h"

#include <algorithm>

#include "core/hand_order.h"

namespace lumora {

namespace {

bool contains(const std::vector<int>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

Game::Game(uint32_t runSeed) : rng(5489u) {
  newRun(runSeed, Classic, Balanced);
}

bool Game::toggle(int cardId) {
  if (phase != Playing) return false;
  if (!contains(hand, cardId)) return false;
  auto it = std::find(selected.begin(), selected.end(), cardId);
  if (it != selected.end()) {
    selected.erase(it);
    return true;
  }
  if (static_cast<int>(selected.size()) >= maxSelected) {
    message = "Five cards maximum.";
    return false;
  }
  selected.push_back(cardId);
  return true;
}

void Game::sort(bool bySuit) {
  std::stable_sort(hand.begin(), hand.end(), [&](int a, int b) { return sortsBefore(cards[a], cards[b], bySuit); });
}

void Game::fillHand() {
  while (static_cast<int>(hand.size()) < handSize && !drawPile.empty()) {
    hand.push_back(drawPile.back());
    drawPile.pop_back();
  }
}

void Game::removeSelected() {
  std::erase_if(hand, [&](int id) { return contains(selected, id); });
  selected.clear();
  fillHand();
}

bool Game::discard() {
  if (phase != Playing || discards <= 0 || selected.empty()) return false;
  discardsUsed += 1;
  discards -= 1;
  actedThisBlind = true;
  removeSelected();
  message = "Fresh cards dealt.";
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
