// Writing and reading replay files, and starting the run they describe.
#include "persistence/replay_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>

#include "core/real_text.h"
#include "persistence/run_id.h"
#include "persistence/run_save.h"
#include "platform/files.h"

namespace lumora {

namespace {

// 17 significant digits: the Echo strength reads back to the identical double.
std::string realText(double value) {
  // An empty text would leave the echo line a word short, and readHeaderLine would refuse it, so
  // "1" stands in.
  std::string text = generalText(value, 17);
  return text.empty() ? std::string("1") : text;
}

// The whole word must be a number within low..high: "12x", an empty word or a value too big for T
// gives false. `value` is written only on success, so callers can rely on what it held before.
template <typename T>
bool parseWhole(std::string_view word, T low, T high, T& value) {
  T parsed{};
  if constexpr (std::is_floating_point_v<T>) {
    const std::optional<double> real = parseReal(word);
    if (!real || !std::isfinite(*real)) return false;
    parsed = static_cast<T>(*real);
  } else {
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), parsed);
    if (word.empty() || ec != std::errc() || ptr != word.data() + word.size()) return false;
  }
  if (!(parsed >= low && parsed <= high)) return false;
  value = parsed;
  return true;
}

// The words are views into `line` and last only as long as its text. A carriage return counts as
// blank, so a line from a file with Windows line ends splits the same way.
std::vector<std::string_view> wordsOf(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Blank as the action parser has it, so that both count the same action lines.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Every line is looked at, and only a checkpoint's in full.
std::string_view firstWordOf(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && isBlank(line[i])) ++i;
  const size_t start = i;
  while (i < line.size() && !isBlank(line[i])) ++i;
  return line.substr(start, i - start);
}

ReplayRead fault(ReplayFault kind, int line, const std::string& what) {
  return ReplayRead{kind, line, line > 0 ? "line " + std::to_string(line) + ": " + what : what};
}

// One header line into `start`; false when the line is not a header line.
// A header word with wrong values sets `bad`. Version 1 knows fewer words.
bool readHeaderLine(const std::vector<std::string_view>& words, int version, Replay& replay, bool& bad) {
  // The caller passes at least one word. In version 1 the words `run`, `resumed` and `tier` match
  // no branch and end the header like any unknown word.
  const std::string_view key = words[0];
  RunStart& start = replay.start;
  int number = 0;
  if (version >= 2 && key == "run") {
    bad = words.size() != 2 || !isRunId(words[1]);
    if (!bad) replay.runId = std::string(words[1]);
  } else if (version >= 2 && key == "resumed") {
    bad = words.size() != 1;
    replay.resumed = true;
  } else if (key == "seed") {
    bad = words.size() != 2 || !parseWhole<uint32_t>(words[1], 0, UINT32_MAX, start.seed);
  } else if (key == "mode") {
    // A failed parse leaves `number` at 0, so the cast below still gives a mode; with `bad` set,
    // parseReplay drops the whole result.
    bad = words.size() != 2 || !parseWhole(words[1], 0, modeCount - 1, number);
    start.mode = static_cast<RunMode>(number);
  } else if (key == "starter") {
    bad = words.size() != 2 || !parseWhole(words[1], 0, starterCount - 1, number);
    start.starter = static_cast<Starter>(number);
  } else if (key == "echo") {
    // Either "none" or a strength with a favored category; both fields are set or cleared
    // together, so a later echo line fully replaces an earlier one. A favored value of -1 is read
    // as -1, not as an empty optional.
    double strength = 0.0;
    if (words.size() == 2 && words[1] == "none") {
      start.echoMultiplier.reset();
      start.echoFavored.reset();
    } else if (words.size() == 3 && parseWhole(words[1], minEchoMultiplier, maxEchoMultiplier, strength) &&
               parseWhole(words[2], -1, categoryCount - 1, number)) {
      start.echoMultiplier = strength;
      start.echoFavored = number;
    } else {
      bad = true;
    }
  } else if (version >= 2 && key == "tier") {
    bad = words.size() != 2 || !parseWhole(words[1], 1, maxTier, start.tier);
  } else if (key == "incomplete") {
    bad = words.size() != 1;
    replay.incomplete = true;
  } else {
    // Not a fault: the caller takes this line as the first one after the header.
    return false;
  }
  return true;
}

// The save is framed by its byte count, so its own lines are never mistaken for actions: a save of
// 8000 bytes after 300 actions starts with "checkpoint 300 8000". The save must end in a line
// feed, or the log would share its last line; parseReplay refuses such a block.
std::string blockText(size_t actions, std::string_view save, const RunLog& log) {
  std::string text = "checkpoint " + std::to_string(actions) + ' ' + std::to_string(save.size()) + '\n';
  text += save;
  text += logLine(log);
  text += '\n';
  return text;
}

bool loadSave(std::string_view save, Game& game) {
  std::istringstream in{std::string(save)};
  return readRunSave(in, game);
}

// The save text of a checkpoint: `size` bytes from `at`, where a carriage
// return before a line feed (a file written with Windows line ends) is not
// counted. Moves `at` past it; false when the text ends first.
bool takeSave(std::string_view text, size_t& at, size_t size, std::string& save, int& lines) {
  // `at` must not lie past the end of the text, or substr throws.
  const std::string_view rest = text.substr(at);
  const size_t plain = std::min(size, rest.size());
  // With no carriage return in the first `size` bytes the save is copied in one piece.
  if (std::memchr(rest.data(), '\r', plain) == nullptr) {
    if (rest.size() < size) return false;
    save.assign(rest.substr(0, size));
    at += size;
  } else {
    // Otherwise bytes are copied one at a time until `size` are kept. A save of 6 bytes, "ab",
    // line feed, "cd", line feed, takes 8 bytes with Windows line ends: 6 are kept and `at` moves
    // by 8.
    save.clear();
    size_t i = 0;
    for (; i < rest.size() && save.size() < size; ++i)
      if (!(rest[i] == '\r' && i + 1 < rest.size() && rest[i + 1] == '\n')) save.push_back(rest[i]);
    if (save.size() < size) return false;
    at += i;
  }
  // The caller adds these lines to its own count, so that faults after the block name the right
  // line of the file.
  for (char c : save) lines += c == '\n';
  return true;
}

// Where the action lines between checkpoints lie, for the action parser.
struct ActionRun {
  // `begin` and `end` are byte offsets into the whole text, `end` not included; `firstLine` is the
  // 1-based line number at `begin`.
  size_t begin = 0;
  size_t end = 0;
  int firstLine = 0;
};

}  // namespace

std::string saveText(const Game& game) {
  std::ostringstream out;
  writeRunSave(out, game);
  return out.str();
}

std::string replayHeader(const RunStart& start, std::string_view runId, bool incomplete, bool resumed) {
  std::string text = std::string(replayMagic) + ' ' + std::to_string(replayVersion) + '\n';
  if (!runId.empty()) text += "run " + std::string(runId) + '\n';
  text += "seed " + std::to_string(start.seed) + '\n';
  text += "mode " + std::to_string(static_cast<int>(start.mode)) + '\n';
  text += "starter " + std::to_string(numberOf(start.starter)) + '\n';
  // The strength alone decides whether there is an echo; a missing favorite is written as -1.
  if (start.echoMultiplier)
    text += "echo " + realText(*start.echoMultiplier) + ' ' + std::to_string(start.echoFavored.value_or(-1)) + '\n';
  else
    text += "echo none\n";
  // Only a tiered run names its tier: tier 0 headers read as they always did.
  if (start.tier > 0) text += "tier " + std::to_string(start.tier) + '\n';
  if (incomplete) text += "incomplete\n";
  if (resumed) text += "resumed\n";
  return text;
}

// Checkpoints must be in ascending order of their counts: the iterator waits at the first one not
// yet due, so one out of order would keep itself and those after it out of the text. The loop runs
// one step past the last action to write a checkpoint that follows it.
std::string replayText(const Replay& replay) {
  std::string text = replayHeader(replay.start, replay.runId, replay.incomplete, replay.resumed);
  auto checkpoint = replay.checkpoints.begin();
  for (size_t i = 0; i <= replay.actions.size(); ++i) {
    for (; checkpoint != replay.checkpoints.end() && checkpoint->actions == i; ++checkpoint)
      text += blockText(i, checkpoint->save, checkpoint->log);
    if (i == replay.actions.size()) break;
    text += actionText(replay.actions[i].action);
    text += '\n';
  }
  return text;
}

std::string checkpointText(size_t actions, const Game& run, const RunLog& log) {
  return blockText(actions, saveText(run), log);
}

// The first `game` only gives loadCheckpoint something to fill. A resumed replay whose opening
// save is absent or does not load falls back to the deal.
Game openingOf(const Replay& replay) {
  Game game(replay.start.seed);
  if (replay.resumed && !replay.checkpoints.empty() && replay.checkpoints.front().actions == 0 &&
      loadCheckpoint(replay.checkpoints.front(), game))
    return game;
  return startRun(replay.start);
}

bool loadCheckpoint(const Checkpoint& checkpoint, Game& run) {
  return loadSave(checkpoint.save, run);
}

// The magic must end at a blank or at the end of the text, so a longer word with the same
// beginning does not count. The version is left to parseReplay.
bool looksLikeReplay(std::string_view text) {
  const std::string_view magic = replayMagic;
  return text.substr(0, magic.size()) == magic &&
         (text.size() == magic.size() || text[magic.size()] == ' ' || text[magic.size()] == '\t' ||
          text[magic.size()] == '\r' || text[magic.size()] == '\n');
}

// Works in three steps: the header, then a scan that reads checkpoint blocks and marks the
// stretches of action lines between them, then the action parser over those stretches. Everything
// is gathered in `read` and moved to `replay` at the very end, so a fault leaves the caller's
// replay as it was.
ReplayRead parseReplay(std::string_view text, Replay& replay) {
  if (text.size() > maxReplayFileBytes)
    return fault(ReplayFault::TooLarge, 0, "larger than " + std::to_string(maxReplayFileBytes) + " bytes");
  Replay read;
  int line = 0;
  int version = 0;
  size_t start = 0;
  bool sawSeed = false, sawMode = false, sawStarter = false;
  // The magic and version, then header lines up to the first action.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a line feed ends with the text. `start` then moves one past the size,
    // which is why later code compares with < and clamps.
    if (end == std::string_view::npos) end = text.size();
    const std::string_view current = text.substr(start, end - start);
    ++line;
    if (current.size() > maxReplayLineBytes)
      return fault(ReplayFault::TooLarge, line, "longer than " + std::to_string(maxReplayLineBytes) + " bytes");
    const std::vector<std::string_view> words = wordsOf(current);
    if (line == 1) {
      if (words.size() != 2 || words[0] != replayMagic || !parseWhole(words[1], 1, 1 << 30, version))
        return fault(ReplayFault::NotReplay, 1, "not a replay file (no \"" + std::string(replayMagic) + "\" header)");
      if (version > replayVersion)
        return fault(ReplayFault::NewerVersion, 1,
                     "replay version " + std::to_string(version) + " is newer than " + std::to_string(replayVersion));
      start = end + 1;
      continue;
    }
    // Blank lines and lines starting with # are passed over but still counted.
    if (!words.empty() && words[0][0] != '#') {
      bool bad = false;
      const std::string_view key = words[0];
      // `start` stays at this line, so the scan below reads it again as the first line of the
      // body.
      if (!readHeaderLine(words, version, read, bad)) break;
      if (bad) return fault(ReplayFault::BadHeader, line, "bad \"" + quoteInput(key) + "\" line");
      sawSeed = sawSeed || key == "seed";
      sawMode = sawMode || key == "mode";
      sawStarter = sawStarter || key == "starter";
    }
    start = end + 1;
  }
  if (line == 0) return fault(ReplayFault::NotReplay, 0, "not a replay file (empty)");
  // Without this check a missing line would silently leave its default in `read.start`.
  if (!sawSeed || !sawMode || !sawStarter)
    return fault(ReplayFault::BadHeader, line, "the header needs \"seed\", \"mode\" and \"starter\"");
  // Checked after the whole header, since the mode and echo lines may come in either order.
  if (read.start.mode != RunMode::EchoTable && read.start.echoMultiplier)
    return fault(ReplayFault::BadHeader, line, "only an Echo table run has an Echo set-up");

  // The lines after the header, each bounded: checkpoint blocks read here,
  // the action lines between them kept for the action parser.
  std::vector<ActionRun> runs;
  size_t counted = 0;  // action lines so far
  bool needOpening = read.resumed;
  size_t at = start < text.size() ? start : text.size();
  int current = (start < text.size() ? line : line + 1) - 1;
  ActionRun run{at, at, current + 1};
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    ++current;
    if (end - at > maxReplayLineBytes)
      return fault(ReplayFault::TooLarge, current, "longer than " + std::to_string(maxReplayLineBytes) + " bytes");
    const std::string_view first = firstWordOf(text.substr(at, end - at));
    // Version 1 has no checkpoints, so there the word goes to the action parser like any other
    // line.
    if (version < 2 || first != "checkpoint") {
      if (!first.empty() && first[0] != '#') {
        // Only a checkpoint block clears `needOpening`. As no action can come before it, `counted`
        // is still 0 there and the block must say 0.
        if (needOpening)
          return fault(ReplayFault::BadHeader, current, "a resumed replay starts with its checkpoint at 0 actions");
        ++counted;
      }
      at = end + 1;
      continue;
    }
    const std::vector<std::string_view> words = wordsOf(text.substr(at, end - at));
    const int blockLine = current;
    size_t before = 0, size = 0;
    if (words.size() != 3 || !parseWhole(words[1], size_t{0}, std::numeric_limits<size_t>::max(), before) ||
        !parseWhole(words[2], size_t{0}, std::numeric_limits<size_t>::max(), size))
      return fault(ReplayFault::BadAction, blockLine, "a checkpoint needs its action count and save size");
    // The stated count must match the action lines seen so far, which ties each save to its place
    // in the run.
    if (before != counted)
      return fault(ReplayFault::BadAction, blockLine,
                   "the checkpoint follows " + std::to_string(counted) + " actions, not " + std::to_string(before));
    // Tested before the save is copied.
    if (size > maxCheckpointSaveBytes)
      return fault(ReplayFault::TooLarge, blockLine,
                   "a checkpoint's save is larger than " + std::to_string(maxCheckpointSaveBytes) + " bytes");
    // The stretch closes before the checkpoint line, so no byte of the block reaches the action
    // parser.
    run.end = at;
    runs.push_back(run);
    Checkpoint checkpoint;
    checkpoint.actions = counted;
    size_t next = end + 1;
    int saveLines = 0;
    // The order of the tests matters: `next` lies within the text only once the checkpoint line is
    // known to end in a line feed. Text that ends before the log line is also cut short, and
    // `endsInBlock` sets this apart from a malformed block.
    if (end >= text.size() || !takeSave(text, next, size, checkpoint.save, saveLines) || next >= text.size()) {
      ReplayRead cut = fault(ReplayFault::BadAction, blockLine, "the checkpoint stops short");
      cut.endsInBlock = true;
      return cut;
    }
    size_t logEnd = text.find('\n', next);
    if (logEnd == std::string_view::npos) logEnd = text.size();
    std::string_view log = text.substr(next, logEnd - next);
    if (log.ends_with('\r')) log.remove_suffix(1);
    current = blockLine + saveLines + 1;
    if (log.size() > maxLogLineBytes)
      return fault(ReplayFault::TooLarge, current, "longer than " + std::to_string(maxLogLineBytes) + " bytes");
    if (!readLogLine(log, checkpoint.log)) return fault(ReplayFault::BadAction, current, "bad \"log\" line");
    // Loaded only to prove that the save is a run; the game is dropped and the checkpoint keeps
    // the text.
    Game loaded(0);
    if (!checkpoint.save.ends_with('\n') || !loadSave(checkpoint.save, loaded))
      return fault(ReplayFault::BadAction, blockLine, "the checkpoint's save is not a run");
    read.checkpoints.push_back(std::move(checkpoint));
    needOpening = false;
    at = logEnd + 1;
    run = ActionRun{at, at, current + 1};
  }
  // Reached when a resumed file has neither actions nor a checkpoint after its header.
  if (needOpening)
    return fault(ReplayFault::BadHeader, current, "a resumed replay starts with its checkpoint at 0 actions");
  // `at` may be one past the size when the last line has no line feed.
  run.end = std::min(at, text.size());
  runs.push_back(run);

  std::string error;
  read.actions.reserve(counted);
  for (const ActionRun& lines : runs) {
    // Two blocks in a row, or one at the end of the text, leave an empty stretch.
    if (lines.begin >= lines.end) continue;
    if (!parseActionLines(text.substr(lines.begin, lines.end - lines.begin), lines.firstLine, read.actions, error)) {
      // The parser's sentence starts with its line number.
      const int bad = std::atoi(error.c_str() + 5);
      // The parser's message already names its line, so it does not pass through fault(), which
      // would add the number again.
      return ReplayRead{ReplayFault::BadAction, bad, error};
    }
  }
  replay = std::move(read);
  return {};
}

// A file over the limit gives the same fault as parseReplay does for long text; any other read
// failure becomes Unreadable with the reason kept in `cause`. `replay` is not touched in either
// case.
ReplayRead readReplayFile(const std::filesystem::path& file, Replay& replay) {
  std::string text;
  const ReadFault read = readSmallFileOrSayWhy(file, maxReplayFileBytes, text);
  if (read == ReadFault::TooLarge)
    return fault(ReplayFault::TooLarge, 0, "larger than " + std::to_string(maxReplayFileBytes) + " bytes");
  if (read != ReadFault::None) {
    ReplayRead unreadable = fault(ReplayFault::Unreadable, 0, "cannot be read");
    unreadable.cause = read;
    return unreadable;
  }
  return parseReplay(text, replay);
}

}  // namespace lumora
