#include "ui/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumora;

namespace {

// Every character is half the size wide; records the sizes it was asked for.
struct FakeFont {
  mutable std::vector<float> sizes;
};

float halfSizeWidth(const void* context, const char* text, float size) {
  static_cast<const FakeFont*>(context)->sizes.push_back(size);
  return std::char_traits<char>::length(text) * size * 0.5f;
}

// Ten units a byte at any size.
float tenPerByte(const void*, const char* text, float) {
  return 10.0f * static_cast<float>(std::char_traits<char>::length(text));
}

std::vector<std::string> shown(const WrappedText& wrapped, const std::vector<std::string>& lines) {
  return {lines.begin(), lines.begin() + wrapped.lineCount};
}

}  // namespace

TEST(FitLine, ShrinksInWholeStepsThenCuts) {
  FakeFont font;
  const TextMeasure measure{halfSizeWidth, &font};
  std::string line;

  // Ten characters at 20 are 100 wide: 10 too wide for 90, which fits at 18.
  FittedLine fitted = fitLine(measure, "abcdefghij", 20, 90, line);
  EXPECT_EQ(fitted.size, 18);
  EXPECT_FALSE(fitted.cut);
  EXPECT_EQ(line, "abcdefghij");

  // A requested size under the minimum is raised to 16.
  fitted = fitLine(measure, "ab", 12, 500, line);
  EXPECT_EQ(fitted.size, 16);

  // A fractional size steps down by whole units and ends at 16.
  font.sizes.clear();
  fitted = fitLine(measure, "abcdefghij", 17.5f, 1, line);
  ASSERT_GE(font.sizes.size(), 3u);
  EXPECT_EQ(std::vector<float>(font.sizes.begin(), font.sizes.begin() + 3), (std::vector<float>{17.5f, 16.5f, 16}));
  EXPECT_EQ(fitted.size, 16);

  // Still too wide at 16 (8 per character): cut to what fits with "...".
  fitted = fitLine(measure, "Hello world", 20, 60, line);
  EXPECT_EQ(fitted.size, 16);
  EXPECT_TRUE(fitted.cut);
  EXPECT_EQ(line, "Hell...");

  // Narrower than "..." itself: every character goes.
  fitted = fitLine(measure, "Hello", 16, 10, line);
  EXPECT_TRUE(fitted.cut);
  EXPECT_EQ(line, "...");

  // Empty text is no error and nothing is cut.
  fitted = fitLine(measure, "", 16, 10, line);
  EXPECT_FALSE(fitted.cut);
  EXPECT_EQ(line, "");
}

TEST(WrapText, LinesThatFitTheBoxHeight) {
  FakeFont font;
  const TextMeasure measure{halfSizeWidth, &font};
  std::vector<std::string> lines;
  // At 18 a character is 9 wide: "aaaa bbbb" is 81, so a width of 45 holds one word a line.
  const std::string text = "aaaa bbbb cccc dddd eeee";

  struct Case {
    float height;
    int lineCount;
  };
  for (const Case& c : {Case{40, 1}, Case{41, 2}, Case{0, 1}, Case{500, 5}}) {
    const WrappedText wrapped = wrapText(measure, text, 18, 45, c.height, lines);
    EXPECT_EQ(wrapped.lineCount, c.lineCount) << "height " << c.height;
    EXPECT_EQ(wrapped.cut, c.lineCount < 5) << "height " << c.height;
  }

  // Five lines in a two-line box: line 1 whole, line 2 cut and ending in "...".
  WrappedText wrapped = wrapText(measure, text, 18, 45, 41, lines);
  EXPECT_EQ(shown(wrapped, lines), (std::vector<std::string>{"aaaa", "bb..."}));

  // The last shown line ends in "..." even when the line itself would fit.
  wrapped = wrapText(measure, "aa cccccc", 18, 70, 20, lines);
  EXPECT_EQ(shown(wrapped, lines), (std::vector<std::string>{"aa..."}));
}

TEST(WrapText, WhiteSpaceRunsAndLongWords) {
  FakeFont font;
  const TextMeasure measure{halfSizeWidth, &font};
  std::vector<std::string> lines;

  const WrappedText single = wrapText(measure, "one two three four", 16, 85, 500, lines);
  EXPECT_EQ(single.size, 18);  // the paragraph minimum
  const std::vector<std::string> expected = shown(single, lines);
  EXPECT_EQ(expected, (std::vector<std::string>{"one two", "three", "four"}));
  for (const char* variant : {"one  two three four", "one\ntwo\tthree   four", "  one two\r\nthree four \n"}) {
    EXPECT_EQ(shown(wrapText(measure, variant, 16, 85, 500, lines), lines), expected) << variant;
  }

  // A word wider than the box stays whole on its own line.
  EXPECT_EQ(shown(wrapText(measure, "a incomprehensibilities b", 18, 50, 500, lines), lines),
            (std::vector<std::string>{"a", "incomprehensibilities", "b"}));

  // Blank text has no lines, and the storage left over from before is not shown.
  EXPECT_EQ(wrapText(measure, " \n\t", 18, 50, 500, lines).lineCount, 0);
  EXPECT_EQ(wrapText(measure, "", 18, 50, 500, lines).lineCount, 0);
}

// Broken long words (a file's path in a notice): after a path separator where
// one fits, else after the last character that fits, never inside a character.
TEST(WrapText, BrokenLongWordsAfterASeparator) {
  const TextMeasure measure{tenPerByte, nullptr};
  std::vector<std::string> lines;
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // A line of at most 200: twenty bytes.
  const Case cases[] = {
      {"short words fill each line in turn", {"short words fill", "each line in turn"}},
      {"kept as /a/bb/ccc/dddd/eeeee/ffffff.save. ok", {"kept as /a/bb/ccc/", "dddd/eeeee/", "ffffff.save. ok"}},
      {"C:\\Users\\player\\AppData\\Local\\x", {"C:\\Users\\player\\", "AppData\\Local\\x"}},
      {"no-separator-in-this-long-word", {"no-separator-in-this", "-long-word"}},
      {"a /", {"a /"}},
      {"", {}},
      {"xxxxxxxxxxxxxxxxxxx\xC3\xA9yy", {"xxxxxxxxxxxxxxxxxxx", "\xC3\xA9yy"}},
  };
  for (const Case& c : cases) {
    const WrappedText wrapped = wrapText(measure, c.text, 18, 200, unboundedHeight, lines, LongWords::Break);
    EXPECT_FALSE(wrapped.cut) << c.text;
    EXPECT_EQ(shown(wrapped, lines), c.lines) << c.text;
    for (const std::string& line : shown(wrapped, lines)) EXPECT_LE(measure(line, 18), 200.0f) << line;
  }

  // Narrower than one character: each stands alone. In a box of two lines the
  // second is cut and ends in "...".
  EXPECT_EQ(shown(wrapText(measure, "ab", 18, 5, unboundedHeight, lines, LongWords::Break), lines),
            (std::vector<std::string>{"a", "b"}));
  const WrappedText boxed =
      wrapText(measure, "see /a/bb/ccc/dddd/eeeee/ffffff.save now", 18, 100, 41, lines, LongWords::Break);
  EXPECT_TRUE(boxed.cut);
  EXPECT_EQ(shown(boxed, lines), (std::vector<std::string>{"see /a/bb/", "ccc/ddd..."}));
}
