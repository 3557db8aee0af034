// Many runs played by the built-in player across every mode and starter:
// speed figures, win shares and a signature of the final saves.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "core/modes.h"

namespace lumora::sim {

struct BenchConfig {
  int runs = 1000;
  uint32_t seed = previewSeed;  // run i uses seed + i
};

struct GroupStats {
  int runs = 0;
  int won = 0;
  int64_t anteSum = 0;
};

struct BenchResult {
  int runs = 0;
  int64_t hands = 0;
  int64_t actions = 0;
  double seconds = 0.0;
  // Indexed by mode, then starter.
  std::array<std::array<GroupStats, starterCount>, modeCount> groups{};
  std::string signature;  // FNV-1a of the final save texts, in run order
};

// Run i is played with seed + i, mode i % 4 and starter (i / 4) % 3. Echo
// table runs get the set-up of an empty build library (+10%, no studied hand).
BenchResult runBench(const BenchConfig& config);

void printBench(const BenchResult& result, std::ostream& out);

}  // namespace lumora::sim
