// Placeholders until the save file lands.
#include "core/game.h"

namespace lumora {

bool Game::save(const std::filesystem::path&) const { return false; }
bool Game::load(const std::filesystem::path&) { return false; }
bool Game::valid() const { return true; }

}  // namespace lumora
