// The rules that fit a label into a width and wrap a paragraph into a box.
// They depend only on a width measurement, so they run without a window.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

// Width of a terminated text at a size. A plain function pointer with a
// context, so the hot text path makes no allocation to call it.
struct TextMeasure {
  float (*width)(const void* context, const char* text, float size);
  const void* context;
  float operator()(const std::string& text, float size) const { return width(context, text.c_str(), size); }
};

inline constexpr float minTextSize = 16.0f;
inline constexpr float minWrappedSize = 18.0f;
inline constexpr float wrappedLineGap = 5.0f;
inline constexpr const char* ellipsis = "...";

// The size a single line is drawn at: the requested size (at least 16),
// lowered in whole steps until the text fits the width, never below 16.
float fittedSize(const TextMeasure& measure, const std::string& text, float size, float width);

// Drops characters from the end of `line` until it followed by "..." fits the
// width (or it is empty), then appends "...".
void cutWithEllipsis(const TextMeasure& measure, std::string& line, float size, float width);

struct FittedLine {
  float size = minTextSize;
  bool cut = false;
};

// Fits `text` on one line: `line` receives what to draw (the text, or a
// prefix of it followed by "...").
FittedLine fitLine(const TextMeasure& measure, std::string_view text, float size, float width, std::string& line);

struct WrappedText {
  float size = minWrappedSize;  // the size the lines are drawn at
  int lineCount = 0;            // lines to draw: the first lineCount entries
  bool cut = false;             // more lines than fit; the last one ends in "..."
};

// What wrapping does with a word wider than the box.
enum class LongWords {
  Keep,   // it stays whole on a line of its own
  Break,  // it breaks after a path separator where one fits, else after the
          // last character that fits, never inside a character
};

// A box height that holds every line: the caller shows them as it likes.
inline constexpr float unboundedHeight = std::numeric_limits<float>::infinity();

// Greedy word wrap into a box. Words split at any white space. `lines` is
// reused storage: entries beyond lineCount are left over from earlier calls.
WrappedText wrapText(const TextMeasure& measure, std::string_view text, float size, float width, float height,
                     std::vector<std::string>& lines, LongWords longWords = LongWords::Keep);

}  // namespace lumora
