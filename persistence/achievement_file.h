// The text file "achievements.txt": the achievements earned, in the order
// they were earned, one "earned KEY DATE" line each under a version line.
// The history can rebuild it; the file keeps what the history no longer
// holds (records dropped past its limit) and the dates achievements were
// earned in the middle of a run.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/achievements.h"
#include "persistence/run_keeper.h"

namespace lumora {

inline constexpr const char* achievementsFileName = "achievements.txt";
inline constexpr const char* achievementsMagic = "LUMORA_ACHIEVEMENTS";
inline constexpr int achievementsVersion = 1;
inline constexpr std::uintmax_t achievementsSizeLimit = 64 * 1024;

std::string achievementsText(const std::vector<EarnedAchievement>& earned);

// False, leaving `earned` as it was, for a text that is not an achievements
// file or has a line that does not read. A well-formed line of a key this
// version does not know is a newer game's and is skipped; a key twice keeps
// the first.
bool readAchievements(std::string_view text, std::vector<EarnedAchievement>& earned);

// Anything but Loaded leaves `earned` empty.
FileLoad loadAchievements(const std::filesystem::path& file, std::vector<EarnedAchievement>& earned);

}  // namespace lumora
