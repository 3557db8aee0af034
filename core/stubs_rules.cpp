// Placeholders until the rules land; each moves to its own file.
#include "core/game.h"

namespace lumora {

// Answers these Game calls with fixed neutral values: player actions and queries return false,
// texts come back empty and completedContract gives 0. Arguments are ignored throughout. makeShop
// is the only one with an effect, as it empties offers; prepareDraft returns without touching the
// game.
void Game::makeShop() { offers.clear(); }
bool Game::buy(int) { return false; }
bool Game::sell(int) { return false; }
bool Game::reroll() { return false; }
bool Game::moveRelic(int, int) { return false; }
std::string Game::offerName(const Offer&) const { return {}; }
std::string Game::offerDescription(const Offer&) const { return {}; }
bool Game::canChooseContract() const { return false; }
bool Game::chooseContract(int) { return false; }
std::string Game::contractName() const { return {}; }
int Game::completedContract(const Score&, int) const { return 0; }
void Game::prepareDraft() {}
bool Game::takeDraft(int) { return false; }
bool Game::passDraft() { return false; }
bool Game::clubStoryPending() const { return false; }
bool Game::chooseClubStory(int) { return false; }
std::string Game::clubEnding() const { return {}; }
std::string Game::modeName() const { return {}; }
std::string Game::starterName() const { return {}; }

}  // namespace lumora
