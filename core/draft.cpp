// The free relic draft of Relic draft runs: drawn at every clear, then taken
// or passed before the run may leave the shop.
#include <algorithm>

#include "core/game.h"
#include "core/relics.h"
#include "core/shop.h"

namespace lumora {

namespace {}  // namespace

void Game::prepareDraft() {
  // Outside Relic draft there is nothing to decide and nothing is drawn.
  draftChoices.clear();
  draftResolved = mode != RelicDraft;
  if (draftResolved) return;

  // Up to three unowned relics, in shuffled order.
  std::vector<int> candidates = unownedRelics(ownedRelics);
  shuffleIds(rng, candidates);
  const int count = std::min(draftSize, static_cast<int>(candidates.size()));
  draftChoices.assign(candidates.begin(), candidates.begin() + count);
}

bool Game::takeDraft(int index) {
  if (mode != RelicDraft || phase != Shop) return false;
  if (index < 0 || draftResolved || index >= static_cast<int>(draftChoices.size())) return false;
  if (static_cast<int>(ownedRelics.size()) >= maxRelics) {
    message = "Sell a relic first, or pass on this draft.";
    return false;
  }
  const int id = draftChoices[index];
  if (id < 0 || id >= relicCount) return false;
  if (std::find(ownedRelics.begin(), ownedRelics.end(), id) != ownedRelics.end()) {
    message = "You already own this relic. Choose another, or pass.";
    return false;
  }
  ownedRelics.push_back(id);
  draftResolved = true;
  message = std::string("Drafted ") + relics[id].name + " for free.";
  return true;
}

bool Game::passDraft() {
  if (mode != RelicDraft || phase != Shop || draftResolved) return false;
  draftResolved = true;
  message = "Draft passed.";
  return true;
}

}  // namespace lumora
