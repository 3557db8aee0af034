// The settings file: written as one line per setting, read line by line with
// each value checked on its own and each line that does not read counted.
#include "persistence/settings.h"

#include <array>
#include <charconv>
#include <optional>
#include <sstream>

#include "platform/files.h"

namespace lumora {

namespace {

// A settings file is a few hundred bytes; anything far larger is not one.
constexpr std::uintmax_t settingsSizeLimit = 64 * 1024;

// Indexed by the value of Pace, for writing and reading alike, so the order must match the enum. A
// pace added without a word here would leave a null pointer in the array.
constexpr std::array<const char*, paceCount> paceWords{"normal", "fast", "instant"};

const char* onOff(bool on) {
  return on ? "on" : "off";
}

std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12px" stops at the p and gives nothing, as do empty text, a
  // leading + or space, and a number too large for int. A minus sign is accepted, so callers check
  // the range.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// One of two words; false, leaving `value` alone, for anything else.
bool readWord(std::string_view text, const char* no, const char* yes, bool& value) {
  if (text != no && text != yes) return false;
  value = text == yes;
  return true;
}

// "WIDTHxHEIGHT" within the window's limits.
bool readWindow(std::string_view text, PlayerSettings& settings) {
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) return false;
  const std::optional<int> width = wholeNumber(text.substr(0, cross));
  const std::optional<int> height = wholeNumber(text.substr(cross + 1));
  if (!width || !height) return false;
  if (*width < minWindowWidth || *width > maxWindowSide || *height < minWindowHeight || *height > maxWindowSide)
    return false;
  settings.windowWidth = *width;
  settings.windowHeight = *height;
  return true;
}

// "off", or the notes already read as a whole number of bits; bits of
// notes this version lacks are a newer one's and are kept.
bool readGuide(std::string_view text, PlayerSettings& settings) {
  if (text == "off") {
    settings.guideOn = false;
    settings.guideSeen = 0;
    return true;
  }
  uint32_t seen = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seen);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  settings.guideOn = true;
  settings.guideSeen = seen;
  return true;
}

// A name as the file writes them: a lowercase letter, then letters, digits
// and hyphens. A newer version's settings look the same.
bool wellFormedName(std::string_view name) {
  if (name.empty() || name.front() < 'a' || name.front() > 'z') return false;
  for (const char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  return true;
}

// A value any version could write: one word of printable ASCII.
bool wellFormedValue(std::string_view value) {
  if (value.empty()) return false;
  for (const char c : value)
    if (c < '!' || c > '~') return false;
  return true;
}

// False when a setting this version knows has a value it cannot take; a name
// it does not know is a newer version's and reads as nothing.
bool readLine(std::string_view name, std::string_view value, PlayerSettings& settings) {
  if (name == "volume") {
    const std::optional<int> volume = wholeNumber(value);
    if (!volume || *volume < 0 || *volume > 100) return false;
    settings.volume = *volume;
    return true;
  }
  if (name == "sound") {
    bool on = true;
    if (!readWord(value, "off", "on", on)) return false;
    settings.muted = !on;
    return true;
  }
  if (name == "pace") {
    for (int p = 0; p < paceCount; ++p) {
      if (value != paceWords[p]) continue;
      settings.pace = static_cast<Pace>(p);
      return true;
    }
    return false;
  }
  if (name == "fullscreen") return readWord(value, "off", "on", settings.fullscreen);
  if (name == "table") return readWord(value, "3d", "flat", settings.flatTable);
  if (name == "window") return readWindow(value, settings);
  if (name == "motion") return readWord(value, "full", "reduced", settings.reducedMotion);
  if (name == "deck") return readWord(value, "two-colour", "four-colour", settings.fourColourDeck);
  if (name == "contrast") return readWord(value, "normal", "high", settings.highContrast);
  if (name == "guide") return readGuide(value, settings);
  return true;
}

// The next whitespace-separated word of `line` from `at`, empty at the end.
std::string_view nextWord(std::string_view line, size_t& at) {
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  const size_t start = at;
  while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
  // At the end of the line start equals its size, which substr accepts, giving an empty view. The
  // view points into the caller's text and copies nothing.
  return line.substr(start, at - start);
}

}  // namespace

std::string settingsText(const PlayerSettings& s) {
  std::ostringstream out;
  out << settingsMagic << ' ' << settingsVersion << '\n';
  out << "volume " << s.volume << '\n';
  out << "sound " << onOff(!s.muted) << '\n';
  out << "pace " << paceWords[static_cast<size_t>(s.pace)] << '\n';
  out << "fullscreen " << onOff(s.fullscreen) << '\n';
  out << "table " << (s.flatTable ? "flat" : "3d") << '\n';
  out << "window " << s.windowWidth << 'x' << s.windowHeight << '\n';
  out << "motion " << (s.reducedMotion ? "reduced" : "full") << '\n';
  out << "deck " << (s.fourColourDeck ? "four-colour" : "two-colour") << '\n';
  out << "contrast " << (s.highContrast ? "high" : "normal") << '\n';
  if (s.guideOn)
    out << "guide " << s.guideSeen << '\n';
  else
    out << "guide off\n";
  return out.str();
}

bool readSettings(std::string_view text, PlayerSettings& settings, int& damagedLines) {
  PlayerSettings read;  // every setting starts at its default
  int damaged = 0;
  bool first = true;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t at = 0;
    const std::string_view name = nextWord(line, at);
    const std::string_view value = nextWord(line, at);
    const bool moreWords = !nextWord(line, at).empty();
    if (first) {
      // The version line: later versions only add lines, so any is read.
      const std::optional<int> version = wholeNumber(value);
      if (name != settingsMagic || !version || *version < 1 || moreWords) return false;
      first = false;
      continue;
    }
    if (name.empty()) continue;  // a blank line
    if (moreWords || !wellFormedName(name) || !wellFormedValue(value) || !readLine(name, value, read)) ++damaged;
  }
  if (first) return false;
  settings = read;
  damagedLines = damaged;
  return true;
}

FileLoad loadSettings(PlayerSettings& settings, const std::filesystem::path& file, int& damagedLines) {
  std::string text;
  if (readSmallFile(file, settingsSizeLimit, text) && readSettings(text, settings, damagedLines))
    return FileLoad::Loaded;
  return somethingAt(file) ? FileLoad::Unreadable : FileLoad::Absent;
}

}  // namespace lumora
