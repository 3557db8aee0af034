// Reading and writing the lines of an action script.
#include "persistence/action_script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <string_view>

#include "persistence/replay_file.h"

namespace lumora {

namespace {

// Turns script text into actions and actions back into the same lines. readScriptText gathers the
// stream into one string through readLine, under byte limits; parseActionLines then cuts it at
// line feeds, splits each line into words and has parseLine match them against the keyword table.
// actionText reads that table the other way, so an action with plain number arguments needs one
// row to work in both directions, while "sort" is written out in both. Numbers are checked here
// for form only, not against the state of a game.
struct Keyword {
  const char* word;
  ActionKind kind;
  int numbers;
};

// "sort" is absent: its argument is a word, handled on its own.
constexpr std::array<Keyword, 14> keywords = {{
    {"toggle", ActionKind::Toggle, 1},
    {"key", ActionKind::ToggleAt, 1},
    {"play", ActionKind::Play, 0},
    {"discard", ActionKind::Discard, 0},
    {"clear", ActionKind::Clear, 0},
    {"buy", ActionKind::Buy, 1},
    {"sell", ActionKind::Sell, 1},
    {"reroll", ActionKind::Reroll, 0},
    {"move", ActionKind::Move, 2},
    {"next", ActionKind::Next, 0},
    {"contract", ActionKind::Contract, 1},
    {"take", ActionKind::Take, 1},
    {"pass", ActionKind::Pass, 0},
    {"story", ActionKind::Story, 1},
}};

// A decimal integer with an optional minus sign. Values beyond int are
// clamped: no operation accepts them, so they are refused like any other
// out-of-range number.
bool parseNumber(const std::string& word, int& value) {
  const char* begin = word.data();
  const char* end = begin + word.size();
  long long wide = 0;
  auto [ptr, ec] = std::from_chars(begin, end, wide);
  // from_chars stops at the first character that is not part of the number, so "12x" ends here. A
  // run of digits too long for long long is still consumed to the end and goes on to the range
  // case.
  if (ptr != end || word.empty()) return false;
  if (ec == std::errc::result_out_of_range) {
    // On overflow from_chars leaves `wide` unchanged, so only the sign tells which end to clamp
    // to.
    value = word[0] == '-' ? INT_MIN : INT_MAX;
    return true;
  }
  if (ec != std::errc()) return false;
  // For values that fit long long but not int: 3000000000 becomes 2147483647.
  value = static_cast<int>(std::clamp<long long>(wide, INT_MIN, INT_MAX));
  return true;
}

std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& w : words) {
    if (!out.empty()) out += ' ';
    out += w;
  }
  return out;
}

// Whitespace as a stream's word reading knows it.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The words of a line, split at whitespace.
void splitWords(std::string_view text, std::vector<std::string>& words) {
  words.clear();
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isBlank(text[i])) ++i;
    const size_t start = i;
    while (i < text.size() && !isBlank(text[i])) ++i;
    // Whitespace at the end of a line leaves nothing after it; the test keeps that from becoming
    // an empty word.
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
}

// End means no byte was left, which is not the same as an empty line. After TooLong the rest of
// the line is still in the stream, so reading cannot go on with the next line.
enum class LineRead { Line, End, TooLong, Failed };

// One line without its ending, never longer than the limit. `total` counts
// every byte taken from the stream.
LineRead readLine(std::istream& in, std::string& line, size_t& total, size_t limit) {
  line.clear();
  char c = 0;
  bool any = false;
  while (in.get(c)) {
    any = true;
    ++total;
    if (c == '\n') return LineRead::Line;
    // Tested after the line feed, so a line of exactly `limit` bytes passes. With 4096, the 4097th
    // byte that is not a line feed gives TooLong.
    if (line.size() == limit) return LineRead::TooLong;
    line.push_back(c);
  }
  if (in.bad()) return LineRead::Failed;
  // A last line without a line feed is still a line; the call after it takes no byte and returns
  // End.
  return any ? LineRead::Line : LineRead::End;
}

std::string lineError(int line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

// `words` must hold at least one word. On failure `script` may be partly filled and only `error`
// is meant to be used. "move 2 -1" gives the kind Move with first 2 and second -1.
bool parseLine(const std::vector<std::string>& words, int line, ScriptLine& script, std::string& error) {
  script.line = line;
  script.text = joined(words);
  Action& action = script.action;
  const std::string& head = words[0];

  if (head == "sort") {
    if (words.size() == 2 && (words[1] == "rank" || words[1] == "suit")) {
      action.kind = ActionKind::Sort;
      action.first = words[1] == "suit" ? 1 : 0;
      return true;
    }
    error = lineError(line, "\"sort\" takes \"rank\" or \"suit\"");
    return false;
  }

  for (const Keyword& k : keywords) {
    if (head != k.word) continue;
    const int given = static_cast<int>(words.size()) - 1;
    if (given != k.numbers) {
      error = lineError(line, "\"" + quoteInput(head) + "\" takes " + std::to_string(k.numbers) +
                                  (k.numbers == 1 ? " number" : " numbers") + ", got " + std::to_string(given));
      return false;
    }
    action.kind = k.kind;
    // Arguments fill the action in the order written. There are two slots, so a table row may ask
    // for at most two numbers.
    int* slots[2] = {&action.first, &action.second};
    for (int i = 0; i < k.numbers; ++i) {
      if (!parseNumber(words[i + 1], *slots[i])) {
        error = lineError(line, "\"" + quoteInput(words[i + 1]) + "\" is not a number");
        return false;
      }
    }
    return true;
  }

  error = lineError(line, "unknown action \"" + quoteInput(head) + "\"");
  return false;
}

}  // namespace

// The limit counts bytes of input, not of output: sixty NUL bytes come out as 240 characters.
std::string quoteInput(std::string_view text) {
  constexpr size_t shown = 60;
  std::string out;
  for (size_t i = 0; i < text.size() && i < shown; ++i) {
    // Taken as unsigned, since a char may be signed and a byte such as 0xEF would then be negative
    // and spoil the hex index below.
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7f) {
      out.push_back(static_cast<char>(byte));
    } else {
      static constexpr char hex[] = "0123456789abcdef";
      out += "\\x";
      out.push_back(hex[byte >> 4]);
      out.push_back(hex[byte & 15]);
    }
  }
  if (text.size() > shown) out += "...";
  return out;
}

bool readScriptText(std::istream& in, std::string& script, std::string& readError, std::string& error) {
  // The whole script, bounded, before any line is parsed: a script past the
  // size limit costs no more than reading up to the limit.
  std::string text;
  size_t total = 0;
  int lineCount = 0;
  size_t limit = maxScriptLineBytes;
  while (true) {
    const LineRead read = readLine(in, text, total, limit);
    if (read == LineRead::End) break;
    // Counted before the result is examined, so that an error names the line that failed.
    ++lineCount;
    if (read == LineRead::Failed) {
      readError = lineError(lineCount, "read error");
      break;
    }
    if (read == LineRead::TooLong) {
      readError = lineError(lineCount, "longer than " + std::to_string(limit) + " bytes");
      break;
    }
    // Only the first line can raise the limit, and it is itself read under the smaller one.
    if (lineCount == 1 && looksLikeReplay(text)) limit = maxReplayScriptLineBytes;
    // `total` includes the line feeds and is tested after each line, so reading passes the bound
    // by less than one line.
    if (total > maxScriptBytes) {
      error = lineError(lineCount, "the script is larger than " + std::to_string(maxScriptBytes) + " bytes");
      return false;
    }
    script += text;
    script += '\n';
  }
  return true;
}

// On failure `actions` already holds the lines before the bad one, so the result must be checked
// before the list is used.
bool parseActionLines(std::string_view script, int firstLine, std::vector<ScriptLine>& actions, std::string& error) {
  std::vector<std::string> list;
  // Starts one low because the count goes up before blank and "#" lines are skipped; these keep
  // their numbers, so errors match the file.
  int line = firstLine - 1;
  for (size_t start = 0; start < script.size();) {
    size_t end = script.find('\n', start);
    // A last line without a line feed runs to the end of the text; `start` then lands past the end
    // and the loop stops.
    if (end == std::string_view::npos) end = script.size();
    ++line;
    splitWords(script.substr(start, end - start), list);
    start = end + 1;
    if (list.empty() || list[0][0] == '#') continue;
    ScriptLine action;
    if (!parseLine(list, line, action, error)) return false;
    actions.push_back(std::move(action));
  }
  return true;
}

std::string actionText(const Action& action) {
  if (action.kind == ActionKind::Sort) return action.first != 0 ? "sort suit" : "sort rank";
  for (const Keyword& k : keywords) {
    if (k.kind != action.kind) continue;
    std::string text = k.word;
    if (k.numbers >= 1) text += ' ' + std::to_string(action.first);
    if (k.numbers >= 2) text += ' ' + std::to_string(action.second);
    return text;
  }
  // Reached only for a kind that is neither Sort nor in the table.
  return {};
}

}  // namespace lumora
