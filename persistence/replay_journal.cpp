// The journal's file work: started, appended, checked at start-up, archived
// when the run is over, and the replay folder kept to its size.
#include "persistence/replay_journal.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace lumora {

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, modeCount> modeSlugs = {"classic", "daily", "draft", "echo"};

// A name nobody else in the folder has: the wanted one, else "-2", "-3"...
fs::path freeName(const fs::path& folder, const std::string& stem, const std::string& extension) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    const fs::path candidate = folder / (stem + (n == 1 ? std::string() : "-" + std::to_string(n)) + extension);
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
  return {};
}

bool endsWith(const std::string& text, std::string_view tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Text up to, not including, 1-based line `line`.
std::string_view linesBefore(std::string_view text, int line) {
  size_t at = 0;
  for (int n = 1; n < line && at < text.size(); ++n) {
    const size_t end = text.find('\n', at);
    at = end == std::string_view::npos ? text.size() : end + 1;
  }
  return text.substr(0, at);
}

}  // namespace

fs::path replayFolderIn(const fs::path& dataFolder) {
  return dataFolder / "replays";
}

fs::path journalPathIn(const fs::path& dataFolder) {
  return replayFolderIn(dataFolder) / journalFileName;
}

void noteRunRecorded(Game& game) {
  if (game.phase == Lost || game.phase == Won) game.buildRecorded = true;
}

bool startJournal(const fs::path& journal, const RunStart& start) {
  std::error_code ec;
  fs::create_directories(journal.parent_path(), ec);
  return replaceFile(journal, replayHeader(start));
}

bool appendJournal(const fs::path& journal, std::string_view lines) {
  return appendToFile(journal, lines);
}

std::string replayFileName(const std::string& day, uint32_t seed, int mode, bool incomplete) {
  const char* slug = mode >= 0 && mode < modeCount ? modeSlugs[static_cast<size_t>(mode)] : "run";
  return day + "-" + std::to_string(seed) + "-" + slug + (incomplete ? "-incomplete" : "") + replayExtension;
}

fs::path archiveJournal(const fs::path& journal, const std::string& day) {
  Replay replay;
  if (readReplayFile(journal, replay).fault != ReplayFault::None) return {};
  const std::string name = replayFileName(day, replay.start.seed, replay.start.mode, replay.incomplete);
  const std::string extension = replayExtension;
  const fs::path target = freeName(journal.parent_path(), name.substr(0, name.size() - extension.size()), extension);
  if (target.empty()) return {};
  std::error_code ec;
  fs::rename(journal, target, ec);
  if (ec) return {};
  pruneReplays(journal.parent_path(), keptReplayCount);
  return target;
}

std::vector<fs::path> replaysFiled(const fs::path& folder, const std::string& day, uint32_t seed, int mode) {
  const std::string name = replayFileName(day, seed, mode, false);
  const std::string stem = name.substr(0, name.size() - std::string(replayExtension).size());
  std::vector<std::pair<fs::file_time_type, fs::path>> found;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    if (!file.starts_with(stem) || !file.ends_with(replayExtension)) continue;
    // Only the name itself, "-2" and the like, and "-kept" may follow the stem.
    const std::string rest = file.substr(stem.size(), file.size() - stem.size() - std::string(replayExtension).size());
    const bool numbered =
        rest.size() > 1 && rest[0] == '-' &&
        rest.find_first_not_of("0123456789", 1) == (rest.ends_with("-kept") ? rest.size() - 5 : std::string::npos);
    if (!rest.empty() && rest != "-kept" && !numbered) continue;
    std::error_code timeError;
    found.emplace_back(fs::last_write_time(it->path(), timeError), it->path());
  }
  std::sort(found.begin(), found.end());
  std::vector<fs::path> paths;
  for (auto& [time, path] : found) paths.push_back(std::move(path));
  return paths;
}

void pruneReplays(const fs::path& folder, int keep) {
  std::error_code ec;
  std::vector<fs::path> replays;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name == journalFileName || !endsWith(name, replayExtension) || endsWith(name, keptReplaySuffix)) continue;
    if (!it->is_regular_file(ec)) continue;
    replays.push_back(it->path());
  }
  if (static_cast<int>(replays.size()) <= keep) return;
  // Names start with the date, so the oldest sort first; within a day the
  // file's own time decides.
  std::vector<std::pair<fs::file_time_type, fs::path>> dated;
  for (const fs::path& p : replays) dated.emplace_back(fs::last_write_time(p, ec), p);
  std::sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) {
    const std::string dayA = a.second.filename().string().substr(0, 10);
    const std::string dayB = b.second.filename().string().substr(0, 10);
    return dayA != dayB ? dayA < dayB : a.first < b.first;
  });
  for (size_t i = 0; i + keep < dated.size(); ++i) fs::remove(dated[i].second, ec);
}

fs::path markReplayKept(const fs::path& replay) {
  const std::string name = replay.filename().string();
  if (endsWith(name, keptReplaySuffix)) return replay;
  if (!endsWith(name, replayExtension) || name == journalFileName) return {};
  const std::string stem = name.substr(0, name.size() - std::string_view(replayExtension).size());
  const fs::path target = freeName(replay.parent_path(), stem, keptReplaySuffix);
  std::error_code ec;
  if (target.empty()) return {};
  fs::rename(replay, target, ec);
  return ec ? fs::path() : target;
}

JournalCheck checkJournal(const fs::path& journal, const Game* savedRun, const std::string& day, fs::path& keptAs) {
  keptAs.clear();
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(journal, ec))) return JournalCheck::Absent;

  // A line cut short by a crash, or damage past the header, loses that line
  // and what follows; a file without a readable header is kept as it is.
  std::string text;
  const bool read = readSmallFile(journal, maxReplayFileBytes, text);
  Replay replay;
  ReplayRead parsed = read ? parseReplay(text, replay) : ReplayRead{ReplayFault::Unreadable, 0, ""};
  bool damaged = false;
  if ((parsed.fault == ReplayFault::BadAction || parsed.fault == ReplayFault::TooLarge) && parsed.line > 1) {
    parsed = parseReplay(linesBefore(text, parsed.line), replay);
    damaged = true;
  }
  auto keepAside = [&](bool rewrite) {
    const std::string name = replayFileName(day, replay.start.seed, replay.start.mode, true);
    const std::string extension = replayExtension;
    keptAs = freeName(journal.parent_path(), name.substr(0, name.size() - extension.size()), extension);
    if (keptAs.empty()) return JournalCheck::KeptAside;
    if (rewrite) {
      replay.incomplete = true;
      if (replaceFile(keptAs, replayText(replay))) fs::remove(journal, ec);
    } else {
      fs::rename(journal, keptAs, ec);
    }
    if (ec) keptAs.clear();
    pruneReplays(journal.parent_path(), keptReplayCount);
    return JournalCheck::KeptAside;
  };
  if (parsed.fault != ReplayFault::None) return keepAside(false);
  if (savedRun == nullptr || replay.incomplete) return keepAside(true);

  // Play it, noting the longest beginning that leads to the saved run. A
  // refused action changes nothing that is saved, so it keeps the match.
  const std::string target = saveText(*savedRun);
  Game game = startRun(replay.start);
  auto matches = [&] {
    game.buildRecorded = savedRun->buildRecorded;
    return saveText(game) == target;
  };
  bool matching = matches();
  size_t matched = matching ? 0 : std::string::npos;
  for (size_t i = 0; i < replay.actions.size(); ++i) {
    if (apply(game, replay.actions[i].action)) matching = matches();
    if (matching) matched = i + 1;
  }
  if (matched == std::string::npos) return keepAside(true);
  if (matched == replay.actions.size() && !damaged) return JournalCheck::Matches;
  replay.actions.resize(matched);
  return replaceFile(journal, replayText(replay)) ? JournalCheck::Trimmed : keepAside(true);
}

}  // namespace lumora
