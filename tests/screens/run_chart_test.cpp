// The run chart's scale and axis labels, worked out without drawing.
#include "screens/run_chart.h"

#include <gtest/gtest.h>

using namespace lumora;

namespace {

std::vector<std::string> labels(const ChartScale& scale) {
  std::vector<std::string> out;
  for (const ChartTick& t : scale.ticks) out.push_back(t.label);
  return out;
}

}  // namespace

TEST(RunChart, NoBlindsGiveAQuietScale) {
  const ChartScale scale = chartScale({});
  EXPECT_FALSE(scale.logarithmic);
  EXPECT_EQ(scale.top, 1);
  EXPECT_EQ(scale.position(0), 0);
  EXPECT_EQ(scale.position(5), 1) << "a figure past the top stays on the chart";
}

TEST(RunChart, OneRunOnALinearScaleFromZero) {
  // A run lost in its second ante: the top is the next round figure above all.
  const std::vector<BlindScore> blinds = {{1, 0, 412, 300}, {1, 1, 530, 475}, {1, 2, 760, 720}, {2, 0, 210, 465}};
  const ChartScale scale = chartScale(blinds);
  EXPECT_FALSE(scale.logarithmic);
  EXPECT_EQ(scale.bottom, 0);
  EXPECT_EQ(scale.top, 1000);
  EXPECT_EQ(labels(scale), (std::vector<std::string>{"0", "500", "1,000"}));
  EXPECT_FLOAT_EQ(scale.position(760), 0.76f);
  EXPECT_FLOAT_EQ(scale.ticks[1].position, 0.5f);
  // Round figures step 1, 2, 5: a best blind of 1,300 tops out at 2,000.
  EXPECT_EQ(chartScale({{1, 0, 1300, 300}}).top, 2000);
  EXPECT_EQ(chartScale({{1, 0, 3100, 300}}).top, 5000);
}

TEST(RunChart, AScoreAMillionTimesItsTargetTurnsTheScaleLogarithmic) {
  const std::vector<BlindScore> blinds = {{1, 0, 300'000'000, 300}, {1, 1, 480, 475}};
  const ChartScale scale = chartScale(blinds);
  ASSERT_TRUE(scale.logarithmic);
  EXPECT_EQ(scale.bottom, 100);
  EXPECT_EQ(scale.top, 1e9);
  EXPECT_EQ(labels(scale), (std::vector<std::string>{"100", "10K", "1M", "100M"}));
  // The small bars keep a readable height beside the huge one.
  EXPECT_GT(scale.position(300), 0.05f);
  EXPECT_GT(scale.position(300'000'000), scale.position(480));
  EXPECT_LT(scale.position(300'000'000), 1.0f);
  EXPECT_EQ(scale.ticks.front().position, 0);
  EXPECT_LE(scale.ticks.back().position, 1);
  EXPECT_EQ(scale.position(0), 0) << "a blind with no score sits on the axis";
}

TEST(RunChart, CompactNumbers) {
  const std::vector<std::pair<double, std::string>> cases = {
      {0, "0"},          {950, "950"},        {9500, "9,500"}, {15'500, "15.5K"}, {100'000, "100K"},
      {2'000'000, "2M"}, {1'240'000, "1.2M"}, {1e9, "1B"},     {3.5e12, "3.5T"},  {9e18, "9e+18"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(compactNumber(value), text) << value;
}

// An earlier run of the seed is matched blind by blind; where it never got to,
// or played past, nothing is marked.
TEST(RunChart, EarlierScoresMatchByAnteAndBlind) {
  const std::vector<BlindScore> now = {{1, 0, 400, 300}, {1, 1, 500, 475}, {1, 2, 100, 720}};
  const std::vector<BlindScore> earlier = {{1, 1, 650, 475}, {1, 0, 200, 300}, {2, 0, 900, 465}};
  EXPECT_EQ(earlierScores(now, earlier), (std::vector<int64_t>{200, 650, -1}));
  EXPECT_EQ(earlierScores(now, {}), (std::vector<int64_t>{-1, -1, -1}));
}
