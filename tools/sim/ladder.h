// The difficulty ladder measured: the same runs played at every tier by both
// bench players, as win rates and mean antes.
#pragma once

#include <array>
#include <ostream>

#include "core/house_limits.h"
#include "tools/sim/bench.h"

namespace lumora::sim {

struct LadderConfig {
  // Runs per tier and player: a multiple of 12 plays every mode and starter
  // equally often.
  int runs = 480;
  uint32_t seed = 20261231;  // fixed, so the curve is a figure of the rules alone
  int jobs = 0;
};

struct LadderStep {
  int runs = 0;
  int won = 0;
  int64_t anteSum = 0;
};

struct LadderResult {
  // Indexed by player (0 plain, 1 strong), then tier.
  std::array<std::array<LadderStep, tierCount>, 2> steps{};
};

LadderResult runLadder(const LadderConfig& config);

// One line per tier: its limit, then both players' win rate and mean ante.
void printLadder(const LadderResult& result, std::ostream& out);

}  // namespace lumora::sim
