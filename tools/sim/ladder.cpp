// Playing the bench at every tier of the ladder and printing the curve.
#include "tools/sim/ladder.h"

#include <cstdio>
#include <string>

namespace lumora::sim {

namespace {

// Runs one bench per player and tier, cuts each result down to three sums with stepOf, and prints
// the players side by side. Every bench gets the same seed and run count, so a row differs from
// the next only by its tier. Rates are worked out at printing, from the sums.
std::string line(const char* pattern, auto... values) {
  char text[200];
  std::snprintf(text, sizeof text, pattern, values...);
  return text;
}

LadderStep stepOf(const BenchResult& bench) {
  LadderStep step;
  for (const auto& byStarter : bench.groups) {
    for (const GroupStats& g : byStarter) {
      step.runs += g.runs;
      step.won += g.won;
      step.anteSum += g.anteSum;
    }
  }
  return step;
}

double percent(const LadderStep& s) {
  // No runs gives 0 instead of a division by zero.
  return s.runs > 0 ? 100.0 * s.won / s.runs : 0.0;
}

double meanAnte(const LadderStep& s) {
  return s.runs > 0 ? static_cast<double>(s.anteSum) / s.runs : 0.0;
}

}  // namespace

LadderResult runLadder(const LadderConfig& config) {
  LadderResult result;
  for (int player = 0; player < 2; ++player) {
    for (int tier = 0; tier < tierCount; ++tier) {
      BenchConfig bench;
      bench.runs = config.runs;
      bench.seed = config.seed;
      bench.jobs = config.jobs;
      bench.tier = tier;
      // Index 1 is the strong player; printLadder relies on the same order.
      bench.strong = player == 1;
      result.steps[player][tier] = stepOf(runBench(bench));
    }
  }
  return result;
}

void printLadder(const LadderResult& result, std::ostream& out) {
  out << line("%-4s %-14s %14s %14s\n", "tier", "adds", "plain won/ante", "strong won/ante");
  for (int tier = 0; tier < tierCount; ++tier) {
    const LadderStep& plain = result.steps[0][tier];
    const LadderStep& strong = result.steps[1][tier];
    // Tier 0 adds no limit, so the table is shifted by one: tier 3 shows houseLimits[2].
    const char* adds = tier == 0 ? "-" : houseLimits[tier - 1].name;
    out << line("%-4d %-14s %6.1f%% %6.2f %6.1f%% %6.2f\n", tier, adds, percent(plain), meanAnte(plain),
                percent(strong), meanAnte(strong));
  }
  // Any step would do, as all have the same run count.
  out << line("runs per tier and player: %d\n", result.steps[0][0].runs);
}

}  // namespace lumora::sim
