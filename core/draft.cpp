// The free relic draft of Relic draft runs: drawn at every clear, then taken
// or passed before the run may leave the shop.
#include <algorithm>

#include "core/action.h"
#include "core/game.h"
#include "core/relics.h"
#include "core/shop.h"

namespace lumora {

void Game::prepareDraft() {
  // Outside Relic draft there is nothing to decide and nothing is drawn.
  draftChoices.clear();
  draftResolved = mode != RunMode::RelicDraft;
  if (draftResolved) return;

  // Up to three unowned relics, in shuffled order.
  std::vector<int> candidates = unownedRelics(ownedRelics);
  shuffleIds(rng, candidates);
  const int count = std::min(draftSize, static_cast<int>(candidates.size()));
  draftChoices.assign(candidates.begin(), candidates.begin() + count);
}

Verdict checkTake(const Game& game, int index) {
  if (game.mode != RunMode::RelicDraft || game.phase != RunPhase::Shop) return unavailableVerdict;
  if (index < 0 || game.draftResolved || index >= static_cast<int>(game.draftChoices.size())) return unavailableVerdict;
  if (static_cast<int>(game.ownedRelics.size()) >= relicSlotsAt(game.tier))
    return refusal("Sell a relic first, or pass on this draft.");
  const int id = game.draftChoices[index];
  if (id < 0 || id >= relicCount) return unavailableVerdict;
  if (std::find(game.ownedRelics.begin(), game.ownedRelics.end(), id) != game.ownedRelics.end())
    return refusal("You already own this relic. Choose another, or pass.");
  return allowedVerdict;
}

bool Game::takeDraft(int index) {
  if (const Verdict v = checkTake(*this, index); !v.allowed()) return refuse(*this, v);
  const int id = draftChoices[index];
  ownedRelics.push_back(id);
  draftResolved = true;
  message = std::string("Drafted ") + relics[id].name + " for free.";
  return true;
}

Verdict checkPass(const Game& game) {
  if (game.mode != RunMode::RelicDraft || game.phase != RunPhase::Shop || game.draftResolved) return unavailableVerdict;
  return allowedVerdict;
}

bool Game::passDraft() {
  if (const Verdict v = checkPass(*this); !v.allowed()) return refuse(*this, v);
  draftResolved = true;
  message = "Draft passed.";
  return true;
}

}  // namespace lumora
