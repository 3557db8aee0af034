// Playing and summing up the bench runs.
#include "tools/sim/bench.h"

#include <chrono>
#include <cstdio>

#include "tools/sim/player.h"
#include "tools/sim/replay.h"
#include "tools/sim/signature.h"

namespace lumora::sim {

namespace {

std::string format(const char* pattern, auto... values) {
  char text[160];
  std::snprintf(text, sizeof text, pattern, values...);
  return text;
}

}  // namespace

BenchResult runBench(const BenchConfig& config) {
  BenchResult result;
  Signature signature;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < config.runs; ++i) {
    RunSetup setup;
    setup.seed = config.seed + static_cast<uint32_t>(i);
    setup.mode = static_cast<RunMode>(i % modeCount);
    setup.starter = (i / modeCount) % starterCount;
    Game game = startRun(setup);
    const RunOutcome outcome = playRun(game);
    signature.add(saveText(game));

    GroupStats& group = result.groups[setup.mode][setup.starter];
    group.runs += 1;
    group.won += outcome.won ? 1 : 0;
    group.anteSum += outcome.ante;
    result.runs += 1;
    result.hands += outcome.hands;
    result.actions += outcome.actions;
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.signature = signature.hex();
  return result;
}

void printBench(const BenchResult& result, std::ostream& out) {
  const double seconds = result.seconds > 0.0 ? result.seconds : 1e-9;
  out << format("runs %d, hands %lld, actions %lld in %.3f s\n", result.runs, static_cast<long long>(result.hands),
                static_cast<long long>(result.actions), result.seconds);
  out << format("runs per second: %.1f\n", result.runs / seconds);
  out << format("hands per second: %.1f\n", result.hands / seconds);
  out << format("%-12s %-10s %6s %7s %10s\n", "mode", "starter", "runs", "won", "mean ante");
  for (size_t m = 0; m < result.groups.size(); ++m) {
    for (size_t s = 0; s < result.groups[m].size(); ++s) {
      const GroupStats& g = result.groups[m][s];
      if (g.runs == 0) continue;
      out << format("%-12s %-10s %6d %6.1f%% %10.2f\n", modeNames[m], starterNames[s], g.runs, 100.0 * g.won / g.runs,
                    static_cast<double>(g.anteSum) / g.runs);
    }
  }
  out << "signature " << result.signature << '\n';
}

}  // namespace lumora::sim
