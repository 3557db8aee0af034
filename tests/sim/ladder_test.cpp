// The difficulty ladder as the bench's two players climb it: the curve the
// house limits were chosen for holds, and its figures are pinned like the
// bench signature, so any rule change that moves them is noticed.
#include "tools/sim/ladder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

using namespace lumora;
using namespace lumora::sim;

namespace {

std::string recordedCurve() {
  std::ifstream in(LUMORA_SIM_LADDER_FILE, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

double winShare(const LadderStep& s) {
  return static_cast<double>(s.won) / s.runs;
}

}  // namespace

TEST(Ladder, CurveFallsAtEveryTierAndMatchesTheRecordedOne) {
  const LadderResult result = runLadder(LadderConfig{});
  const auto& plain = result.steps[0];
  const auto& strong = result.steps[1];

  // 1. The shape asked of the ladder.
  EXPECT_GE(winShare(plain[0]), 0.90) << "the house's own rules stay easy to win";
  EXPECT_LE(winShare(plain[maxTier]), 0.10);
  for (int t = 1; t < tierCount; ++t) {
    SCOPED_TRACE(tierNames[t]);
    EXPECT_LT(plain[t].won, plain[t - 1].won) << "every tier is harder than the one below";
    EXPECT_LE(strong[t].won, strong[t - 1].won);
    EXPECT_GE(strong[t].won, plain[t].won) << "the strong player is the stronger";
  }
  EXPECT_LT(winShare(strong[maxTier]), 0.5) << "the strong player loses most runs at the top";

  // 2. The figures themselves.
  std::ostringstream text;
  printLadder(result, text);
  EXPECT_EQ(text.str(), recordedCurve())
      << "The ladder now plays differently from the recorded curve. If that change is intended, re-record with\n"
         "  build/tools/sim/lumora-sim ladder > tests/sim/ladder-curve.txt\n"
         "and commit the new figures together with the rule change, saying why they moved.";
}
