// Placeholder until scoring lands.
#include "core/game.h"
#include "core/hands.h"

namespace lumora {

// Gives any hand category 0 and a default Score; preview skips evaluate when nothing is selected.
int classify(const std::vector<Card>&) { return 0; }
Score Game::evaluate(const std::vector<Card>&) const { return Score{}; }
Score Game::preview() const { return selected.empty() ? Score{} : evaluate(selectedCards()); }

}  // namespace lumora
