// The controller's side of persistence without any window code: where the
// data lives, loading the run at start-up and saving after each action.
#pragma once

#include <filesystem>

#include "core/game.h"
#include "persistence/build_library.h"

namespace lumora {

// Records a finished run's build once (copy, add, save, then swap in; retried on
// the next call while the library cannot be saved), then always saves the run.
// False when the run save or the library part failed.
bool saveRunAndBuild(Game& game, BuildLibrary& library, const std::filesystem::path& libraryPath,
                     const std::filesystem::path& savePath);

// Loads folder/run-v2.save, or the older folder/run.save only when the newer file
// does not exist. False leaves `game` untouched.
bool loadSavedRun(Game& game, const std::filesystem::path& folder);

// LOCALAPPDATA/LumoraPoker where set; else XDG_DATA_HOME/LumoraPoker (absolute
// only), else HOME/.local/share/LumoraPoker; else the executable's folder.
// The values are UTF-8; null or empty values count as unset.
std::filesystem::path chooseDataFolder(const char* localAppData, const char* xdgDataHome, const char* home,
                                       const std::filesystem::path& executableFolder);

}  // namespace lumora
