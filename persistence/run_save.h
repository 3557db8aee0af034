// The run save file: the whole persistent state of a run as text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <ostream>
#include <vector>

#include "core/game.h"

namespace lumora {

// A run save is about 10 KB; anything past this is not read at all.
inline constexpr std::uintmax_t runSaveFileLimit = 1 << 20;

// Writes the version 2 text (3 for a tiered run) exactly as saveRun puts it in the file.
void writeRunSave(std::ostream& out, const Game& game);

// Reads a version 1, 2 or 3 (a tiered run) text into `game`; on failure `game` is untouched.
bool readRunSave(std::istream& in, Game& game);

// The run save file: written whole or not at all; on a failed load `game` is
// untouched.
bool saveRun(const Game& game, const std::filesystem::path& path);
bool loadRun(Game& game, const std::filesystem::path& path);

void writeVector(std::ostream& out, const std::vector<int>& list);
bool readVector(std::istream& in, std::vector<int>& list, size_t max);

}  // namespace lumora
