// The text rules run for every label of every frame: once their reused
// buffers have grown, laying out the same texts again must not allocate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/allocation_counter.h"
#include "ui/text_layout.h"

namespace {

float sevenPerCharacter(const void*, const char* text, float) {
  return 7.0f * std::char_traits<char>::length(text);
}

}  // namespace

TEST(TextLayout, NoAllocationOnceWarm) {
  using namespace lumora;
  const TextMeasure measure{sevenPerCharacter, nullptr};
  const std::string paragraph =
      "Clearing a blind pays money, leftover hands and interest, then opens a shop that sells relics, hand "
      "level-ups and deck upgrades for the rest of the run.";
  const std::string label = "Pocket Reactor and a name too long for its plate";
  std::string line;
  std::vector<std::string> lines;

  const auto frame = [&] {
    fitLine(measure, label, 19, 157, line);
    fitLine(measure, "Short", 19, 157, line);
    wrapText(measure, paragraph, 18, 366, 95, lines);
    wrapText(measure, paragraph, 16, 216, 400, lines);
  };
  const int cold = lumora::testing::allocationCount();
  frame();
  ASSERT_GT(lumora::testing::allocationCount(), cold);  // the buffers grow once (and the counter works)
  const int before = lumora::testing::allocationCount();
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(lumora::testing::allocationCount(), before);
}
