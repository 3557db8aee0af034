// Playing and summing up the bench runs, on as many threads as asked.
#include "tools/sim/bench.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>
#include <vector>

#include "tools/sim/player.h"
#include "tools/sim/replay.h"
#include "tools/sim/signature.h"
#include "tools/sim/strong_player.h"

namespace lumora::sim {

namespace {

// Plays a range of run indexes on one or more threads and prints the sums. runBench hands out
// indexes through a shared atomic counter, playOne turns an index into a whole run, and each job
// adds up in a BenchResult of its own, so the sums need no lock. Once the threads have joined,
// addBench folds those parts into one result, which printBench writes as a table and, for a shard,
// as exact counts too.
std::string format(const char* pattern, auto... values) {
  char text[160];
  std::snprintf(text, sizeof text, pattern, values...);
  return text;
}

void playOne(const BenchConfig& config, int index, BenchResult& result) {
  RunSetup setup;
  // The sum is unsigned and wraps: seed 4294967295 with index 1 plays seed 0.
  setup.seed = config.seed + static_cast<uint32_t>(index);
  setup.mode = static_cast<RunMode>(index % modeCount);
  // The starter moves on only after a full round of modes, so modeCount * starterCount runs in a
  // row meet each pair once. With 4 modes and 3 starters, index 17 gives mode 17 % 4 = 1 and
  // starter (17 / 4) % 3 = 1.
  setup.starter = static_cast<Starter>((index / modeCount) % starterCount);
  setup.tier = config.tier;
  Game game = startRun(setup);
  const RunOutcome outcome = config.strong ? playRunStrong(game) : playRun(game);
  Signature hash;
  hash.add(saveText(game));

  GroupStats& group = result.groups[indexOf(setup.mode)][indexOf(setup.starter)];
  group.runs += 1;
  group.won += outcome.won ? 1 : 0;
  group.anteSum += outcome.ante;
  result.runs += 1;
  result.hands += outcome.hands;
  result.actions += outcome.actions;
  result.signature += hash.value();
}

}  // namespace

BenchResult runBench(const BenchConfig& config) {
  // hardware_concurrency may return 0, hence the floor of 1. Threads beyond the number of runs
  // would find nothing to do, so 8 jobs for 3 runs become 3.
  const int jobs = std::max(
      1, std::min(config.jobs > 0 ? config.jobs : static_cast<int>(std::thread::hardware_concurrency()), config.runs));
  const auto start = std::chrono::steady_clock::now();
  // Runs are handed out one at a time, so a long run does not hold up a
  // whole block of them; every figure is a sum, so the order does not show.
  std::atomic<int> next{0};
  std::vector<BenchResult> parts(jobs);
  std::vector<std::exception_ptr> failures(jobs);
  auto work = [&](int job) {
    try {
      // The fetch in next++ is atomic, so no index is played twice; i counts from 0 and firstRun
      // shifts it into the larger bench.
      for (int i = next++; i < config.runs; i = next++) playOne(config, config.firstRun + i, parts[job]);
    } catch (...) {
      // An exception leaving a thread's function would end the whole program, so it is kept here
      // for the calling thread to rethrow.
      failures[job] = std::current_exception();
      // Uses up the counter, so the other jobs stop after the run they are in.
      next = config.runs;
    }
  };
  if (jobs == 1) {
    work(0);
  } else {
    // A jthread joins when destroyed, so leaving this block waits for the workers; reading parts
    // or failures earlier would be a race.
    std::vector<std::jthread> threads;
    for (int job = 0; job < jobs; ++job) threads.emplace_back(work, job);
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }

  BenchResult result;
  result.seed = config.seed;
  result.firstRun = config.firstRun;
  result.shard = config.shard;
  for (const BenchResult& part : parts) addBench(result, part);
  // The parts carry 0 seconds, so the wall time is set here, after they are added.
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

void addBench(BenchResult& total, const BenchResult& shard) {
  total.runs += shard.runs;
  total.hands += shard.hands;
  total.actions += shard.actions;
  total.seconds += shard.seconds;
  for (size_t m = 0; m < total.groups.size(); ++m) {
    for (size_t s = 0; s < total.groups[m].size(); ++s) {
      total.groups[m][s].runs += shard.groups[m][s].runs;
      total.groups[m][s].won += shard.groups[m][s].won;
      total.groups[m][s].anteSum += shard.groups[m][s].anteSum;
    }
  }
  total.signature += shard.signature;
}

std::string signatureHex(uint64_t signature) {
  return format("%016llx", static_cast<unsigned long long>(signature));
}

void printBench(const BenchResult& result, std::ostream& out) {
  // Only the rates use this floor, against a division by zero; the time printed is the measured
  // one.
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
  out << "signature " << signatureHex(result.signature) << '\n';
  if (!result.shard) return;
  // Exact counts, one per line, for adding shards up: "shard NAME VALUE"
  // or "shard group MODE STARTER RUNS WON ANTESUM".
  out << format("shard seed %u\n", static_cast<unsigned>(result.seed));
  out << format("shard first-run %d\n", result.firstRun);
  out << format("shard runs %d\n", result.runs);
  out << format("shard hands %lld\n", static_cast<long long>(result.hands));
  out << format("shard actions %lld\n", static_cast<long long>(result.actions));
  out << format("shard seconds %.6f\n", result.seconds);
  for (size_t m = 0; m < result.groups.size(); ++m) {
    for (size_t s = 0; s < result.groups[m].size(); ++s) {
      const GroupStats& g = result.groups[m][s];
      // Unlike the table, this writes empty groups too, and by index instead of name.
      out << format("shard group %zu %zu %d %d %lld\n", m, s, g.runs, g.won, static_cast<long long>(g.anteSum));
    }
  }
  out << "shard signature " << signatureHex(result.signature) << '\n';
}

}  // namespace lumora::sim
