// What a finished run costs the frame: the history's text for a full file of
// a thousand runs written whole, or kept line by line (the saver's thread
// writes it), beside the build library's save, which the frame makes itself
// when a run ends.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game.h"
#include "persistence/build_library.h"
#include "persistence/run_history.h"

namespace {

using namespace lumora;

std::vector<RunRecord> fullHistory() {
  std::vector<RunRecord> records;
  for (size_t i = 0; i < historyLimit; ++i) {
    RunRecord r;
    r.date = "20261215T114500Z";
    r.seed = static_cast<uint32_t>(i * 2654435761u);
    r.ante = 8;
    r.blind = 2;
    r.bestScore = 123456;
    r.runScore = 987654321;
    for (int b = 0; b < 24; ++b) r.blinds.push_back({1 + b / 3, b % 3, 1000LL * b + 17, 900LL * b + 300});
    r.relics = {0, 4, 9, 12, 15};
    r.categoryPlays.fill(7);
    records.push_back(r);
  }
  return records;
}

void BM_HistoryTextOfAThousandRuns(benchmark::State& state) {
  const std::vector<RunRecord> records = fullHistory();
  for (auto _ : state) benchmark::DoNotOptimize(historyText(records));
}
BENCHMARK(BM_HistoryTextOfAThousandRuns)->Unit(benchmark::kMicrosecond);

// What the App does at a run's end: the new line added to the kept text, the
// oldest dropped, and the copy handed to the saver's thread.
void BM_HistoryRecordAddedToAThousandRuns(benchmark::State& state) {
  std::vector<RunRecord> records = fullHistory();
  std::string text = historyText(records);
  const RunRecord added = records.back();
  for (auto _ : state) {
    const size_t dropped = addRecord(records, added);
    addRecordToText(text, records.back(), dropped);
    std::string handed = text;
    benchmark::DoNotOptimize(handed);
  }
}
BENCHMARK(BM_HistoryRecordAddedToAThousandRuns)->Unit(benchmark::kMicrosecond);

void BM_LibrarySaveOfEightBuilds(benchmark::State& state) {
  BuildLibrary library;
  for (uint32_t seed = 1; library.profiles.size() < libraryCapacity && seed < 100; ++seed) {
    Game game(seed);
    game.newRun(seed, RunMode::Classic, static_cast<Starter>(seed % 3));
    game.ante = 1 + static_cast<int>(seed % 8);
    game.bestHand = 1000 * seed;
    library.add(captureBuild(game));
  }
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "lumora-bench-library.txt";
  for (auto _ : state) benchmark::DoNotOptimize(library.save(file));
  std::filesystem::remove(file);
}
BENCHMARK(BM_LibrarySaveOfEightBuilds)->Unit(benchmark::kMicrosecond);

}  // namespace
