// Writing and reading replay files, and starting the run they describe.
#include "persistence/replay_file.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "persistence/run_save.h"
#include "platform/files.h"

namespace lumora {

namespace {

// 17 significant digits: the Echo strength reads back to the identical double.
std::string realText(double value) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
  return ec == std::errc() ? std::string(buffer, end) : std::string("1");
}

template <typename T>
bool parseWhole(std::string_view word, T low, T high, T& value) {
  T parsed{};
  const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), parsed);
  if (word.empty() || ec != std::errc() || ptr != word.data() + word.size()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(parsed)) return false;
  }
  if (!(parsed >= low && parsed <= high)) return false;
  value = parsed;
  return true;
}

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

ReplayRead fault(ReplayFault kind, int line, const std::string& what) {
  return ReplayRead{kind, line, line > 0 ? "line " + std::to_string(line) + ": " + what : what};
}

// One header line into `start`; false when the line is not a header line.
// A header word with wrong values sets `bad`.
bool readHeaderLine(const std::vector<std::string_view>& words, Replay& replay, bool& bad) {
  const std::string_view key = words[0];
  RunStart& start = replay.start;
  int number = 0;
  if (key == "seed") {
    bad = words.size() != 2 || !parseWhole<uint32_t>(words[1], 0, UINT32_MAX, start.seed);
  } else if (key == "mode") {
    bad = words.size() != 2 || !parseWhole(words[1], 0, modeCount - 1, number);
    start.mode = static_cast<RunMode>(number);
  } else if (key == "starter") {
    bad = words.size() != 2 || !parseWhole(words[1], 0, starterCount - 1, start.starter);
  } else if (key == "echo") {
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
  } else if (key == "incomplete") {
    bad = words.size() != 1;
    replay.incomplete = true;
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::string saveText(const Game& game) {
  std::ostringstream out;
  writeRunSave(out, game);
  return out.str();
}

std::string replayHeader(const RunStart& start, bool incomplete) {
  std::string text = std::string(replayMagic) + ' ' + std::to_string(replayVersion) + '\n';
  text += "seed " + std::to_string(start.seed) + '\n';
  text += "mode " + std::to_string(static_cast<int>(start.mode)) + '\n';
  text += "starter " + std::to_string(start.starter) + '\n';
  if (start.echoMultiplier)
    text += "echo " + realText(*start.echoMultiplier) + ' ' + std::to_string(start.echoFavored.value_or(-1)) + '\n';
  else
    text += "echo none\n";
  if (incomplete) text += "incomplete\n";
  return text;
}

std::string replayText(const Replay& replay) {
  std::string text = replayHeader(replay.start, replay.incomplete);
  for (const ScriptLine& line : replay.actions) {
    text += actionText(line.action);
    text += '\n';
  }
  return text;
}

bool looksLikeReplay(std::string_view text) {
  const std::string_view magic = replayMagic;
  return text.substr(0, magic.size()) == magic &&
         (text.size() == magic.size() || text[magic.size()] == ' ' || text[magic.size()] == '\t' ||
          text[magic.size()] == '\r' || text[magic.size()] == '\n');
}

ReplayRead parseReplay(std::string_view text, Replay& replay) {
  if (text.size() > maxReplayFileBytes)
    return fault(ReplayFault::TooLarge, 0, "larger than " + std::to_string(maxReplayFileBytes) + " bytes");
  Replay read;
  int line = 0;
  size_t start = 0;
  bool sawSeed = false, sawMode = false, sawStarter = false;
  // The magic and version, then header lines up to the first action.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view current = text.substr(start, end - start);
    ++line;
    if (current.size() > maxReplayLineBytes)
      return fault(ReplayFault::TooLarge, line, "longer than " + std::to_string(maxReplayLineBytes) + " bytes");
    const std::vector<std::string_view> words = wordsOf(current);
    if (line == 1) {
      int version = 0;
      if (words.size() != 2 || words[0] != replayMagic || !parseWhole(words[1], 1, 1 << 30, version))
        return fault(ReplayFault::NotReplay, 1, "not a replay file (no \"" + std::string(replayMagic) + "\" header)");
      if (version > replayVersion)
        return fault(ReplayFault::NewerVersion, 1,
                     "replay version " + std::to_string(version) + " is newer than " + std::to_string(replayVersion));
      start = end + 1;
      continue;
    }
    if (!words.empty() && words[0][0] != '#') {
      bool bad = false;
      const std::string_view key = words[0];
      if (!readHeaderLine(words, read, bad)) break;
      if (bad) return fault(ReplayFault::BadHeader, line, "bad \"" + quoteInput(key) + "\" line");
      sawSeed = sawSeed || key == "seed";
      sawMode = sawMode || key == "mode";
      sawStarter = sawStarter || key == "starter";
    }
    start = end + 1;
  }
  if (line == 0) return fault(ReplayFault::NotReplay, 0, "not a replay file (empty)");
  if (!sawSeed || !sawMode || !sawStarter)
    return fault(ReplayFault::BadHeader, line, "the header needs \"seed\", \"mode\" and \"starter\"");
  if (read.start.mode != EchoTable && read.start.echoMultiplier)
    return fault(ReplayFault::BadHeader, line, "only an Echo table run has an Echo set-up");

  // The actions, each line bounded, each through the parser.
  const std::string_view rest = start < text.size() ? text.substr(start) : std::string_view{};
  const int firstActionLine = start < text.size() ? line : line + 1;
  int restLine = firstActionLine - 1;
  for (size_t at = 0; at < rest.size();) {
    size_t end = rest.find('\n', at);
    if (end == std::string_view::npos) end = rest.size();
    ++restLine;
    if (end - at > maxReplayLineBytes)
      return fault(ReplayFault::TooLarge, restLine, "longer than " + std::to_string(maxReplayLineBytes) + " bytes");
    at = end + 1;
  }
  std::string error;
  if (!parseActionLines(rest, firstActionLine, read.actions, error)) {
    // The parser's sentence starts with its line number.
    const int bad = std::atoi(error.c_str() + 5);
    return ReplayRead{ReplayFault::BadAction, bad, error};
  }
  replay = std::move(read);
  return {};
}

ReplayRead readReplayFile(const std::filesystem::path& file, Replay& replay) {
  std::string text;
  const ReadFault read = readSmallFileOrSayWhy(file, maxReplayFileBytes, text);
  if (read == ReadFault::TooLarge)
    return fault(ReplayFault::TooLarge, 0, "larger than " + std::to_string(maxReplayFileBytes) + " bytes");
  if (read != ReadFault::None) return fault(ReplayFault::Unreadable, 0, "cannot be read");
  return parseReplay(text, replay);
}

}  // namespace lumora
