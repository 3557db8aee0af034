// Choosing a table contract before the first action of a blind, and testing
// whether the clearing hand met it.
#include "core/contracts.h"

#include <bit>

#include "core/action.h"
#include "core/blinds.h"
#include "core/game.h"

namespace lumora {

bool Game::canChooseContract() const {
  return phase == RunPhase::Playing && !actedThisBlind && hands == handsPerBlind(extraHands, tier) && discardsUsed == 0;
}

Verdict checkContract(const Game& game, int id) {
  if (!game.canChooseContract() || id < 0 || id >= contractCount) return unavailableVerdict;
  return allowedVerdict;
}

bool Game::chooseContract(int id) {
  if (const Verdict v = checkContract(*this, id); !v.allowed()) return refuse(*this, v);
  contract = static_cast<ContractId>(id);
  actedThisBlind = true;  // even "none" closes the choice for this blind
  message = id > 0 ? "Table challenge: " + contractName() + "." : "No table challenge this blind.";
  return true;
}

std::string Game::contractName() const {
  const int id = numberOf(contract);
  return contracts[id >= 0 && id < contractCount ? id : numberOf(ContractId::NoContract)].name;
}

// Called by play after the clearing hand is counted in hands, the category bits
// and roundScore; the score itself decides nothing.
int Game::completedContract(const Score&, int playedCount) const {
  bool met = false;
  switch (contract) {
    case ContractId::FirstImpression:
      met = hands == handsPerBlind(extraHands, tier) - 1;
      break;
    case ContractId::MixItUp:
      met = std::popcount(static_cast<unsigned>(categoriesThisBlind) & ((1u << categoryCount) - 1)) >= 2;
      break;
    case ContractId::PocketHand:
      met = playedCount <= 3;
      break;
    case ContractId::NoSwaps:
      met = discardsUsed == 0;
      break;
    case ContractId::OverTheTop:
      met = static_cast<double>(roundScore) >= 1.5 * static_cast<double>(target());
      break;
    default:
      return 0;
  }
  return met ? contracts[indexOf(contract)].bonus : 0;
}

}  // namespace lumora
