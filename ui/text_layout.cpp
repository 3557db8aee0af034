// Line fitting and paragraph wrapping on top of a width measurement.
#include "ui/text_layout.h"

#include <algorithm>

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
                     std::vector<std::string>& lines) {
  WrappedText result;
  result.size = std::max(size, minWrappedSize);
  const int maxLines = std::max(1, static_cast<int>((height + wrappedLineGap) / (result.size + wrappedLineGap)));

  // Greedy fill, word by word. The current line is built in place in the
  // next free slot, so a word costs no new string once the slots are warm.
  const float d = result.size;
  int count = 0;      // finished lines
  bool open = false;  // lines[count] holds the unfinished current line
  size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && isSpace(text[pos])) ++pos;
    if (pos >= text.size()) break;
    size_t end = pos;
    while (end < text.size() && !isSpace(text[end])) ++end;
    const std::string_view word = text.substr(pos, end - pos);
    pos = end;

    if (!open) {
      lineSlot(lines, count).assign(word);
      open = true;
      continue;
    }
    std::string& line = lines[count];
    const size_t before = line.size();
    line += ' ';
    line.append(word);
    if (measure(line, d) > width) {
      line.resize(before);
      ++count;
      // A line beyond the box: the text is cut; no need to wrap the rest.
      if (count == maxLines) {
        result.cut = true;
        open = false;
        break;
      }
      lineSlot(lines, count).assign(word);
    }
  }
  if (open) ++count;

  // The last line that shows carries the "..." of a cut text.
  result.lineCount = std::min(count, maxLines);
  if (result.cut) cutWithEllipsis(measure, lines[result.lineCount - 1], d, width);
  return result;
}

}  // namespace lumora
