// The controller's side of persistence without any window code: where the
// data lives, loading the run and the library at start-up, keeping damaged
// files out of the way of the next save, and saving after each action.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/game.h"
#include "persistence/build_library.h"

namespace lumora {

// Damaged files kept per kind; older ones are removed when another is kept.
inline constexpr int keptUnreadableFiles = 5;

// What start-up found at a data file's path.
enum class FileLoad {
  Loaded,
  Absent,
  Unreadable,  // something is there (a file, a link, a pipe, a folder) and did not load
};

// Anything at all at the path, a dangling link included. An error other than
// "not there" counts as present: such a file must not be written over blindly.
bool somethingAt(const std::filesystem::path& path);

// Loads folder/run-v2.save, or the older folder/run.save only when the newer
// file does not exist. Anything but Loaded leaves `game` untouched; with
// Unreadable, `unreadable` names the file that did not load.
FileLoad loadSavedRun(Game& game, const std::filesystem::path& folder, std::filesystem::path& unreadable);

// Loads the build library; anything but Loaded leaves `library` untouched.
FileLoad loadLibrary(BuildLibrary& library, const std::filesystem::path& file);

// Moves a file that did not load to "NAME.unreadable-STAMP" beside it (with
// "-02", "-03"... when that name is taken), then removes all but the newest
// keptUnreadableFiles such files of that name. Returns where it went, or an
// empty path when it could not be moved.
std::filesystem::path keepUnreadable(const std::filesystem::path& file, const std::string& stamp);

// The loading rule of every file: what did not read whole is kept aside as
// above; when it cannot be moved, `file` is cleared so that this session
// never writes over it. Returns where it went, empty when it stayed.
std::filesystem::path keepAsideOrStopWriting(std::filesystem::path& file, const std::string& stamp);

// The UTC date and time as "20261215T114500Z", for the names of kept files.
std::string keptFileStamp(int64_t secondsSinceEpoch);

// LOCALAPPDATA/LumoraPoker where set; else XDG_DATA_HOME/LumoraPoker; else
// HOME/.local/share/LumoraPoker; else LumoraPoker in `accountDataHome`, the
// account's data folder from the system's user records. Null, empty and
// relative values count as unset; the values are UTF-8. Empty when none is
// set: the session then has nowhere to save.
std::filesystem::path chooseDataFolder(const char* localAppData, const char* xdgDataHome, const char* home,
                                       const std::filesystem::path& accountDataHome);

}  // namespace lumora
