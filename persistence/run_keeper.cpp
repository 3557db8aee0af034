// Saving a run with its finished build, loading both back, keeping damaged
// files, and the data folder.
#include "persistence/run_keeper.h"

#include <algorithm>
#include <ctime>
#include <system_error>
#include <vector>

#include "persistence/run_save.h"
#include "platform/clock.h"
#include "platform/environment.h"

namespace lumora {

namespace fs = std::filesystem;

namespace {

constexpr const char* folderName = "LumoraPoker";
constexpr const char* keptMark = ".unreadable-";
constexpr int maxNameAttempts = 99;

bool isAbsoluteSetting(const char* value) {
  return value != nullptr && value[0] != '\0' && pathFromUtf8(value).is_absolute();
}

// Removes all but the newest kept files of `name` in `folder`. Stamps sort by
// time, and numbered names of the same second after the plain one.
void pruneKept(const fs::path& folder, const std::string& name) {
  const std::string prefix = name + keptMark;
  std::vector<fs::path> kept;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename().string().starts_with(prefix)) kept.push_back(it->path());
  }
  if (static_cast<int>(kept.size()) <= keptUnreadableFiles) return;
  std::sort(kept.begin(), kept.end(), [](const fs::path& a, const fs::path& b) { return a.filename() > b.filename(); });
  // Never recursive: a folder kept aside is left alone unless it is empty.
  for (size_t i = keptUnreadableFiles; i < kept.size(); ++i) fs::remove(kept[i], ec);
}

}  // namespace

bool somethingAt(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(path, ec);
  if (ec) return ec != std::errc::no_such_file_or_directory;
  return fs::exists(status);
}

FileLoad loadSavedRun(Game& game, const fs::path& folder, fs::path& unreadable) {
  // The older file counts only when the newer one is not there at all.
  for (const char* name : {"run-v2.save", "run.save"}) {
    const fs::path file = folder / name;
    if (loadRun(game, file)) return FileLoad::Loaded;
    if (somethingAt(file)) {
      unreadable = file;
      return FileLoad::Unreadable;
    }
  }
  return FileLoad::Absent;
}

FileLoad loadLibrary(BuildLibrary& library, const fs::path& file) {
  if (library.load(file)) return FileLoad::Loaded;
  return somethingAt(file) ? FileLoad::Unreadable : FileLoad::Absent;
}

fs::path keepUnreadable(const fs::path& file, const std::string& stamp) {
  const std::string name = file.filename().string();
  const fs::path base = file.parent_path() / (name + keptMark + stamp);
  auto numbered = [&](int n) {
    fs::path candidate = base;
    if (n > 1) candidate += (n < 10 ? "-0" : "-") + std::to_string(n);
    return candidate;
  };
  // Always after the last name taken in this second, even when older ones were
  // pruned, so the newest file never sorts among the oldest.
  int last = 0;
  for (int n = 1; n <= maxNameAttempts; ++n)
    if (somethingAt(numbered(n))) last = n;
  if (last == maxNameAttempts) return {};
  const fs::path target = numbered(last + 1);
  std::error_code ec;
  fs::rename(file, target, ec);
  if (ec) return {};
  pruneKept(file.parent_path(), name);
  return target;
}

fs::path keepAsideOrStopWriting(fs::path& file, const std::string& stamp) {
  fs::path kept = keepUnreadable(file, stamp);
  if (kept.empty()) file.clear();
  return kept;
}

std::string keptFileStamp(int64_t seconds) {
  std::tm date{};
  char text[32];
  if (!utcCalendar(seconds, date)) return "unknown-time";
  const size_t n = std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &date);
  return n == 0 ? std::string("unknown-time") : std::string(text, n);
}

fs::path chooseDataFolder(const char* localAppData, const char* xdgDataHome, const char* home,
                          const fs::path& accountDataHome) {
  // As the XDG rule has it for its own variable: a relative folder is ignored,
  // so where the data lives never depends on the working directory. Never the
  // program's own folder: an installed game cannot write there, and a shared
  // one would mix the users' runs.
  if (isAbsoluteSetting(localAppData)) return pathFromUtf8(localAppData) / folderName;
  if (isAbsoluteSetting(xdgDataHome)) return pathFromUtf8(xdgDataHome) / folderName;
  if (isAbsoluteSetting(home)) return pathFromUtf8(home) / ".local" / "share" / folderName;
  if (accountDataHome.is_absolute()) return accountDataHome / folderName;
  return {};
}

}  // namespace lumora
