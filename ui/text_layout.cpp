// Line fitting and paragraph wrapping on top of a width measurement.
#include "ui/text_layout.h"

#include <algorithm>
#include <limits>

namespace lumora {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Line slot `index`, appended when the storage is still shorter.
std::string& lineSlot(std::vector<std::string>& lines, int index) {
  if (index >= static_cast<int>(lines.size())) lines.emplace_back();
  return lines[index];
}

// How many lines of `size` a box of `height` holds: at least one.
int linesThatFit(float height, float size) {
  const float fit = (height + wrappedLineGap) / (size + wrappedLineGap);
  if (fit >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return std::max(1, static_cast<int>(fit));
}

bool isContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool isPathSeparator(char c) {
  return c == '/' || c == '\\';
}

// Fills lines word by word. The current line is built in place in the next
// free slot, so a word costs no new string once the slots are warm. Each
// call returns false once the box is full and text is left over.
class LineFiller {
 public:
  LineFiller(const TextMeasure& measure, float size, float width, int maxLines, LongWords longWords,
             std::vector<std::string>& lines)
      : measure_(measure), size_(size), width_(width), maxLines_(maxLines), longWords_(longWords), lines_(lines) {}

  bool place(std::string_view word) {
    if (!open_) {
      open_ = true;
      lineSlot(lines_, count_).clear();
      if (!breaks(word)) {
        lines_[count_].assign(word);
        return true;
      }
      return breakWord(word);
    }
    std::string& line = lines_[count_];
    const size_t before = line.size();
    line += ' ';
    line.append(word);
    if (fits(line)) return true;
    line.resize(before);
    if (!breaks(word)) {
      if (!endLine()) return false;
      lines_[count_].assign(word);
      return true;
    }
    // Too long for any line: as much as fits goes on this one.
    line += ' ';
    return breakWord(word);
  }

  int lineCount() const { return std::min(count_ + (open_ ? 1 : 0), maxLines_); }

 private:
  bool fits(const std::string& line) const { return measure_(line, size_) <= width_; }

  // Whether `word` is broken across lines: only under Break, and only when it
  // does not fit a line of its own.
  bool breaks(std::string_view word) {
    if (longWords_ == LongWords::Keep) return false;
    alone_.assign(word);
    return !fits(alone_);
  }

  // Starts the next line; false when the box is full.
  bool endLine() {
    ++count_;
    if (count_ == maxLines_) {
      open_ = false;
      return false;
    }
    lineSlot(lines_, count_).clear();
    return true;
  }

  // Puts `word` on the current line and the ones after it, piece by piece.
  bool breakWord(std::string_view word) {
    while (!word.empty()) {
      std::string& line = lines_[count_];
      size_t taken = fittingPrefix(line, word);
      if (taken == 0 && !line.empty()) {
        line.pop_back();  // the space before the word
        if (!endLine()) return false;
        continue;
      }
      if (taken == 0) {
        // Not even one character fits: it stands alone.
        taken = 1;
        while (taken < word.size() && isContinuation(word[taken])) ++taken;
      }
      line.append(word.substr(0, taken));
      word.remove_prefix(taken);
      if (!word.empty() && !endLine()) return false;
    }
    return true;
  }

  // How much of `word` may follow `line` within the width: the longest prefix
  // that fits and ends in a path separator, else the longest that fits; never
  // inside a character. `line` is left as it was.
  size_t fittingPrefix(std::string& line, std::string_view word) const {
    const size_t before = line.size();
    size_t best = 0, bestAtSeparator = 0;
    for (size_t i = 0; i < word.size(); ++i) {
      line += word[i];
      const size_t length = i + 1;
      if (length < word.size() && isContinuation(word[length])) continue;
      if (!fits(line)) break;
      best = length;
      if (isPathSeparator(word[i])) bestAtSeparator = length;
    }
    line.resize(before);
    return best == word.size() || bestAtSeparator == 0 ? best : bestAtSeparator;
  }

  const TextMeasure& measure_;
  float size_, width_;
  int maxLines_;
  LongWords longWords_;
  std::vector<std::string>& lines_;
  int count_ = 0;      // finished lines
  bool open_ = false;  // lines_[count_] holds the unfinished current line
  std::string alone_;  // a word measured on its own
};

}  // namespace

float fittedSize(const TextMeasure& measure, const std::string& text, float size, float width) {
  float s = std::max(size, minTextSize);
  for (;;) {
    const float d = std::max(s, minTextSize);
    if (measure(text, d) <= width || s <= minTextSize) return d;
    s -= 1.0f;
  }
}

void cutWithEllipsis(const TextMeasure& measure, std::string& line, float size, float width) {
  const size_t base = line.size();
  line += ellipsis;
  // Keep the "..." at the end and remove the character just before it.
  for (size_t kept = base; kept > 0 && measure(line, size) > width; --kept) line.erase(kept - 1, 1);
}

FittedLine fitLine(const TextMeasure& measure, std::string_view text, float size, float width, std::string& line) {
  line.assign(text);
  FittedLine result;
  result.size = fittedSize(measure, line, size, width);
  if (measure(line, result.size) > width) {
    cutWithEllipsis(measure, line, result.size, width);
    result.cut = true;
  }
  return result;
}

WrappedText wrapText(const TextMeasure& measure, std::string_view text, float size, float width, float height,
                     std::vector<std::string>& lines, LongWords longWords) {
  WrappedText result;
  result.size = std::max(size, minWrappedSize);
  LineFiller filler{measure, result.size, width, linesThatFit(height, result.size), longWords, lines};

  // Greedy fill, word by word, until the text ends or the box is full.
  size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && isSpace(text[pos])) ++pos;
    if (pos >= text.size()) break;
    size_t end = pos;
    while (end < text.size() && !isSpace(text[end])) ++end;
    const bool room = filler.place(text.substr(pos, end - pos));
    pos = end;
    if (!room) {
      result.cut = true;
      break;
    }
  }

  // The last line that shows carries the "..." of a cut text.
  result.lineCount = filler.lineCount();
  if (result.cut) cutWithEllipsis(measure, lines[result.lineCount - 1], result.size, width);
  return result;
}

}  // namespace lumora
