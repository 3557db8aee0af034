// Saving a run with its finished build, loading it back, and the data folder.
#include "persistence/run_keeper.h"

#include <system_error>

#include "platform/environment.h"

namespace lumora {

namespace fs = std::filesystem;

namespace {

constexpr const char* folderName = "LumoraPoker";

bool isSet(const char* value) {
  return value != nullptr && value[0] != '\0';
}

}  // namespace

bool saveRunAndBuild(Game& game, BuildLibrary& library, const fs::path& libraryPath, const fs::path& savePath) {
  bool libraryOk = true;
  // 1. A finished run hands its build to the library once. The copy keeps the
  //    library in memory as it was when the file cannot be written.
  if ((game.phase == Lost || game.phase == Won) && !game.buildRecorded) {
    BuildLibrary updated = library;
    if (!updated.add(captureBuild(game))) {
      game.buildRecorded = true;  // already there
    } else if (updated.save(libraryPath)) {
      library = std::move(updated);
      game.buildRecorded = true;
    } else {
      libraryOk = false;  // buildRecorded stays false: the next save tries again
    }
  }
  // 2. The run itself, always.
  const bool runOk = game.save(savePath);
  return runOk && libraryOk;
}

bool loadSavedRun(Game& game, const fs::path& folder) {
  const fs::path current = folder / "run-v2.save";
  if (game.load(current)) return true;
  std::error_code ec;
  const bool currentExists = fs::exists(current, ec);
  if (currentExists || ec) return false;
  return game.load(folder / "run.save");
}

fs::path chooseDataFolder(const char* localAppData, const char* xdgDataHome, const char* home,
                          const fs::path& executableFolder) {
  if (isSet(localAppData)) return pathFromUtf8(localAppData) / folderName;
  if (isSet(xdgDataHome) && pathFromUtf8(xdgDataHome).is_absolute()) return pathFromUtf8(xdgDataHome) / folderName;
  if (isSet(home)) return pathFromUtf8(home) / ".local" / "share" / folderName;
  return executableFolder;
}

}  // namespace lumora
