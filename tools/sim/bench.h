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
  // A shard of a larger bench plays runs firstRun .. firstRun + runs - 1.
  int firstRun = 0;
  bool shard = false;  // print the sums a merge of shards needs
  // Threads playing runs; 0 means one per core. Results do not depend on it.
  int jobs = 0;
  int tier = 0;         // every run plays at this rung of the ladder
  bool strong = false;  // the stronger player plays instead of the plain one
};

struct GroupStats {
  int runs = 0;
  int won = 0;
  int64_t anteSum = 0;
};

struct BenchResult {
  uint32_t seed = 0;
  int firstRun = 0;
  bool shard = false;
  int runs = 0;
  int64_t hands = 0;
  int64_t actions = 0;
  double seconds = 0.0;  // wall clock
  // Indexed by mode, then starter.
  std::array<std::array<GroupStats, starterCount>, modeCount> groups{};
  // The sum, modulo 2^64, of each run's FNV-1a hash of its final save text.
  // A sum does not depend on the order runs finish in, and the signatures of
  // shards add up to the signature of the whole bench.
  uint64_t signature = 0;
};

// Run i is played with seed + i, mode i % 4 and starter (i / 4) % 3. Echo
// table runs get the set-up of an empty build library (+10%, no studied hand).
BenchResult runBench(const BenchConfig& config);

// Adds a shard's counts and signature to a total; seconds add up too.
void addBench(BenchResult& total, const BenchResult& shard);

std::string signatureHex(uint64_t signature);

void printBench(const BenchResult& result, std::ostream& out);

}  // namespace lumora::sim
