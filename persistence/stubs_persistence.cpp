// Placeholders until the save file lands.
#include "core/game.h"
#include "persistence/run_save.h"

namespace lumora {

bool Game::save(const std::filesystem::path&) const { return false; }
bool Game::load(const std::filesystem::path&) { return false; }
// Accepts every run without a check. run_validity.cpp defines this same member, so one program can
// link only one of the two files.
bool Game::valid() const { return true; }
void writeRunSave(std::ostream&, const Game&) {}
bool readRunSave(std::istream&, Game&) { return false; }
void writeVector(std::ostream&, const std::vector<int>&) {}
bool readVector(std::istream&, std::vector<int>&, size_t) { return false; }

}  // namespace lumora
