// The difficulty ladder as the bench's two players climb it: the curve the
// house limits were chosen for holds, and its figures are pinned like the
// bench signature, so any rule change that moves them is noticed.
#include "tools/sim/ladder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/sim/bench.h"
#include "tools/sim/commands.h"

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

// The runner's commands take the tier: a replayed tiered run saves its tier,
// the bench plays at one, and a tier past the ladder is refused.
TEST(Ladder, CommandsPlayAtTheTierAsked) {
  auto run = [](const std::vector<std::string>& args, const std::string& script = "") {
    std::istringstream in(script);
    std::ostringstream out, err;
    const int code = runCommand(args, in, out, err);
    return std::pair{code, out.str()};
  };
  const auto [code, save] = run({"replay", "--tier", "6", "-"}, "key 1\nplay\n");
  ASSERT_EQ(code, exitOk);
  EXPECT_EQ(save.rfind("LUMORA_DESKTOP 3\n", 0), 0u);
  EXPECT_NE(save.find("\nTIER 6\n"), std::string::npos);
  EXPECT_EQ(run({"bench", "--tier", "9"}).first, exitBadInput);
  EXPECT_EQ(run({"replay", "--tier", "9", "-"}, "play\n").first, exitBadInput);

  // The bench at tier 0 is the bench as it always was; at a tier it plays other runs.
  BenchConfig house{12, 20261215};
  BenchConfig top = house;
  top.tier = maxTier;
  EXPECT_NE(runBench(top).signature, runBench(house).signature);
  top.strong = true;
  EXPECT_GT(runBench(top).actions, 0);
  const auto [ladderCode, curve] = run({"ladder", "--runs", "12", "--jobs", "1"});
  ASSERT_EQ(ladderCode, exitOk);
  EXPECT_NE(curve.find("8    Steep Climb"), std::string::npos);
}
