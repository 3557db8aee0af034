// The journal's file work: started, appended, read at start-up, filed when
// the run is over, and the replay folder kept to its size.
#include "persistence/replay_journal.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "core/action.h"
#include "persistence/run_id.h"
#include "platform/files.h"

namespace lumora {

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, modeCount> modeSlugs = {"classic", "daily", "draft", "echo"};
constexpr const char* journalStem = "current";
// Digits of the run id a filed replay's name carries.
constexpr size_t idPrefixLength = 8;
// Enough of a replay file's start for its header.
constexpr size_t headBytes = 512;
// "-2" up to "-999": the numbers freeName gives.
constexpr size_t maxCopyDigits = 3;

// "current.lumorareplay" and "current-ID.lumorareplay": never pruned or marked.
bool isJournalName(const std::string& name) {
  return name.starts_with(journalStem) && name.ends_with(replayExtension);
}

// The id a replay file's header names; empty when it names none.
std::string runIdInHead(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(headBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  size_t at = head.find('\n');
  while (at != std::string::npos && at + 1 < head.size()) {
    const size_t end = head.find('\n', at + 1);
    if (end == std::string::npos) break;
    std::string_view line = std::string_view(head).substr(at + 1, end - at - 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with("run ") && isRunId(line.substr(4))) return std::string(line.substr(4));
    at = end;
  }
  return {};
}

// Oldest first by the file's time, then by name.
std::vector<fs::path> oldestFirst(std::vector<std::pair<fs::file_time_type, fs::path>> found) {
  std::sort(found.begin(), found.end());
  std::vector<fs::path> paths;
  for (auto& [time, path] : found) paths.push_back(std::move(path));
  return paths;
}

fs::path filedIn(const fs::path& folder, std::string_view runId) {
  if (!isRunId(runId)) return {};
  const std::string mark = "-" + std::string(runId.substr(0, idPrefixLength));
  std::vector<std::pair<fs::file_time_type, fs::path>> found;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (isJournalName(name) || !name.ends_with(replayExtension) || name.find(mark) == std::string::npos) continue;
    if (name.find("-incomplete") != std::string::npos || runIdInHead(it->path()) != runId) continue;
    std::error_code timeError;
    found.emplace_back(fs::last_write_time(it->path(), timeError), it->path());
  }
  const std::vector<fs::path> paths = oldestFirst(std::move(found));
  return paths.empty() ? fs::path() : paths.front();
}

// A name nobody else in the folder has: the wanted one, else "-2", "-3"...
fs::path freeName(const fs::path& folder, const std::string& stem, const std::string& extension) {
  std::error_code ec;
  // Gives up after "-999" and returns an empty path, which the callers take as failure.
  for (int n = 1; n < 1000; ++n) {
    const fs::path candidate = folder / (stem + (n == 1 ? std::string() : "-" + std::to_string(n)) + extension);
    // symlink_status looks at the link itself, so a link whose target is gone still counts as a
    // taken name.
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

fs::path journalPathFor(const fs::path& dataFolder, std::string_view runId) {
  return replayFolderIn(dataFolder) / (std::string(journalStem) + "-" + std::string(runId) + replayExtension);
}

std::vector<fs::path> journalsIn(const fs::path& dataFolder) {
  std::vector<std::pair<fs::file_time_type, fs::path>> found;
  std::error_code ec;
  for (fs::directory_iterator it(replayFolderIn(dataFolder), ec), end; !ec && it != end; it.increment(ec)) {
    if (!isJournalName(it->path().filename().string()) || !it->is_regular_file(ec)) continue;
    std::error_code timeError;
    found.emplace_back(fs::last_write_time(it->path(), timeError), it->path());
  }
  return oldestFirst(std::move(found));
}

void noteRunRecorded(Game& game) {
  if (game.phase == RunPhase::Lost || game.phase == RunPhase::Won) game.buildRecorded = true;
}

std::string replayFileName(const std::string& day, uint32_t seed, RunMode mode, bool incomplete) {
  return replayFileName(day, seed, mode, "", incomplete);
}

std::string replayFileName(const std::string& day, uint32_t seed, RunMode mode, std::string_view runId,
                           bool incomplete) {
  const int n = numberOf(mode);
  const char* slug = n >= 0 && n < modeCount ? modeSlugs[static_cast<size_t>(n)] : "run";
  const std::string id = runId.empty() ? std::string() : "-" + std::string(runId.substr(0, idPrefixLength));
  return day + "-" + std::to_string(seed) + "-" + slug + id + (incomplete ? "-incomplete" : "") + replayExtension;
}

fs::path fileReplay(const fs::path& journal, const std::string& day) {
  const std::string name = journal.filename().string();
  if (!somethingAt(journal)) {
    // Filed already, by an earlier call that the caller did not see end.
    const std::string prefix = std::string(journalStem) + "-";
    const size_t idEnd = name.size() - std::string_view(replayExtension).size();
    if (!isJournalName(name) || !name.starts_with(prefix) || idEnd < prefix.size()) return {};
    return filedIn(journal.parent_path(), std::string_view(name).substr(prefix.size(), idEnd - prefix.size()));
  }
  const JournalRead read = readJournal(journal);
  if (read.fault != ReplayFault::None) return {};
  const Replay& replay = read.replay;
  const std::string filed = replayFileName(day, replay.start.seed, replay.start.mode, replay.runId, replay.incomplete);
  const std::string extension = replayExtension;
  const fs::path target = freeName(journal.parent_path(), filed.substr(0, filed.size() - extension.size()), extension);
  if (target.empty()) return {};
  // Only what reads goes among the replays.
  if ((read.cutTail || read.damaged) && !replaceFile(journal, replayText(replay))) return {};
  std::error_code ec;
  fs::rename(journal, target, ec);
  if (ec) return {};
  pruneReplays(journal.parent_path(), keptReplayCount);
  return target;
}

fs::path filedReplayOf(const fs::path& dataFolder, std::string_view runId) {
  return filedIn(replayFolderIn(dataFolder), runId);
}

std::vector<fs::path> replaysFiled(const fs::path& folder, const std::string& day, uint32_t seed, RunMode mode) {
  const std::string name = replayFileName(day, seed, mode, false);
  const std::string stem = name.substr(0, name.size() - std::string(replayExtension).size());
  std::vector<std::pair<fs::file_time_type, fs::path>> found;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    if (!file.starts_with(stem) || !file.ends_with(replayExtension)) continue;
    // Only the name itself, "-2" and the like, and "-kept" may follow the stem.
    const std::string rest = file.substr(stem.size(), file.size() - stem.size() - std::string(replayExtension).size());
    // A run id's digits after the stem make another run's name.
    const size_t digitsEnd = rest.ends_with("-kept") ? rest.size() - 5 : rest.size();
    const bool numbered =
        rest.size() > 1 && rest[0] == '-' && digitsEnd > 1 && digitsEnd - 1 <= maxCopyDigits &&
        rest.find_first_not_of("0123456789", 1) == (digitsEnd == rest.size() ? std::string::npos : digitsEnd);
    if (!rest.empty() && rest != "-kept" && !numbered) continue;
    std::error_code timeError;
    found.emplace_back(fs::last_write_time(it->path(), timeError), it->path());
  }
  return oldestFirst(std::move(found));
}

fs::path replayOfRun(const fs::path& dataFolder, const std::vector<RunRecord>& records, size_t index) {
  if (index >= records.size()) return {};
  const RunRecord& run = records[index];
  if (!run.runId.empty()) return filedReplayOf(dataFolder, run.runId);
  const std::string day = recordDateText(run.date).substr(0, 10);
  // Runs of the same day, seed and mode after this one were filed after it:
  // the replays pair with the records counting back from the newest.
  size_t newer = 0;
  for (size_t i = index + 1; i < records.size(); ++i) {
    const RunRecord& later = records[i];
    if (later.runId.empty() && later.seed == run.seed && later.mode == run.mode &&
        recordDateText(later.date).substr(0, 10) == day)
      ++newer;
  }
  const std::vector<fs::path> filed = replaysFiled(replayFolderIn(dataFolder), day, run.seed, run.mode);
  if (newer >= filed.size()) return {};
  return filed[filed.size() - 1 - newer];
}

void pruneReplays(const fs::path& folder, int keep) {
  std::error_code ec;
  std::vector<fs::path> replays;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (isJournalName(name) || !endsWith(name, replayExtension) || endsWith(name, keptReplaySuffix)) continue;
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
  if (!endsWith(name, replayExtension) || isJournalName(name)) return {};
  const std::string stem = name.substr(0, name.size() - std::string_view(replayExtension).size());
  const fs::path target = freeName(replay.parent_path(), stem, keptReplaySuffix);
  std::error_code ec;
  if (target.empty()) return {};
  fs::rename(replay, target, ec);
  return ec ? fs::path() : target;
}

namespace {

// Damage found in one reading can hide more before it; a few readings settle it.
constexpr int maxJournalReadings = 8;

bool finished(const Game& run) {
  return run.phase == RunPhase::Lost || run.phase == RunPhase::Won;
}

// Whether the run saves as `target`. A finished run's build goes to the
// library with its save, unless the library could not be written: the flag
// that says so is the one thing a replay cannot know.
bool savesAs(Game& run, std::string_view target) {
  if (saveText(run) == target) return true;
  if (!finished(run)) return false;
  run.buildRecorded = !run.buildRecorded;
  if (saveText(run) == target) return true;
  run.buildRecorded = !run.buildRecorded;
  return false;
}

// One action as the game takes it: its log noted when it went ahead, and a
// finished run's build marked recorded, as the game's save has it.
void step(JournalPoint& point, const Action& action) {
  const RunPoint before = runPoint(point.run);
  if (apply(point.run, action)) noteAction(point.log, before, point.run);
  noteRunRecorded(point.run);
  ++point.actions;
}

// Where playing starts: the last checkpoint that loads, else the opening.
JournalPoint tailStart(const Replay& replay) {
  JournalPoint point;
  for (auto it = replay.checkpoints.rbegin(); it != replay.checkpoints.rend(); ++it) {
    if (it->actions > replay.actions.size() || !loadCheckpoint(*it, point.run)) continue;
    point.actions = it->actions;
    point.log = it->log;
    return point;
  }
  point.run = openingOf(replay);
  return point;
}

}  // namespace

JournalRead readJournal(const fs::path& journal) {
  std::string text;
  const ReadFault read = readSmallFileOrSayWhy(journal, maxReplayFileBytes, text);
  if (read == ReadFault::None) return readJournalText(text);
  JournalRead result;
  result.fault = read == ReadFault::TooLarge ? ReplayFault::TooLarge : ReplayFault::Unreadable;
  return result;
}

JournalRead readJournalText(std::string_view text) {
  JournalRead result;
  // Every append ends in a line feed: a last line without one was cut short.
  std::string_view usable = text;
  if (!usable.empty() && usable.back() != '\n') {
    const size_t lastEnd = usable.rfind('\n');
    usable = usable.substr(0, lastEnd == std::string_view::npos ? 0 : lastEnd + 1);
    result.cutTail = true;
  }
  ReplayRead parsed = parseReplay(usable, result.replay);
  for (int reading = 1; parsed.fault != ReplayFault::None && reading < maxJournalReadings; ++reading) {
    const bool pastHeader =
        parsed.line > 1 && (parsed.fault == ReplayFault::BadAction || parsed.fault == ReplayFault::TooLarge);
    if (!pastHeader) break;
    if (parsed.endsInBlock) {
      result.cutTail = true;
    } else {
      result.damaged = true;
      result.line = parsed.line;
    }
    usable = linesBefore(usable, parsed.line);
    parsed = parseReplay(usable, result.replay);
  }
  if (parsed.fault != ReplayFault::None) {
    result.fault = parsed.fault;
    result.line = parsed.line;
    result.replay = Replay{};
  }
  return result;
}

std::optional<JournalPoint> matchSave(const Replay& replay, std::string_view target) {
  const JournalPoint start = tailStart(replay);
  const size_t total = replay.actions.size();
  const bool atCheckpoint = !replay.checkpoints.empty() && replay.checkpoints.back().actions == start.actions;
  // The common cases first: the save holds every action, or all but the one in flight.
  if (start.actions < total) {
    JournalPoint point = start;
    while (point.actions + 1 < total) step(point, replay.actions[point.actions].action);
    JournalPoint oneShort = point;
    step(point, replay.actions[point.actions].action);
    if (savesAs(point.run, target)) return point;
    if (savesAs(oneShort.run, target)) return oneShort;
  }
  // Else the longest beginning, action by action.
  JournalPoint point = start;
  std::optional<JournalPoint> found;
  bool matching = atCheckpoint && replay.checkpoints.back().save == target;
  if (!matching) matching = savesAs(point.run, target);
  if (matching) found = point;
  while (point.actions < total) {
    const RunPoint before = runPoint(point.run);
    const bool wentAhead = apply(point.run, replay.actions[point.actions].action);
    if (wentAhead) noteAction(point.log, before, point.run);
    noteRunRecorded(point.run);
    ++point.actions;
    if (wentAhead) matching = savesAs(point.run, target);
    if (matching) found = point;
  }
  return found;
}

JournalPoint endOf(const Replay& replay) {
  JournalPoint point = tailStart(replay);
  while (point.actions < replay.actions.size()) step(point, replay.actions[point.actions].action);
  return point;
}

}  // namespace lumora
