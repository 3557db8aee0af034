// Speed of the hot scoring path: classifying five cards and scoring a hand
// with a full relic row, as the table preview does every frame. The bare
// table lookup is the yardstick the other figures are read against, so
// compare them as ratios taken in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/five_card_rank.h"
#include "core/game.h"
#include "core/hands.h"
#include "core/relics.h"
#include "core/score_steps.h"

using namespace lumora;

namespace {

// A handful of five-card hands of different shapes, so no branch is always taken.
std::vector<std::vector<Card>> sampleHands() {
  return {
      {{14, 3, false, false}, {13, 3, false, false}, {12, 3, false, false}, {11, 3, false, false}, {10, 3}},
      {{9, 0}, {9, 1}, {4, 2}, {4, 3}, {13, 1}},
      {{7, 2}, {7, 2}, {2, 2}, {9, 2}, {13, 2, false, true}},
      {{5, 0}, {4, 1}, {3, 2}, {2, 3}, {14, 0}},
      {{12, 1}, {12, 2}, {12, 3}, {6, 0, true, false}, {3, 1}},
  };
}

// One load from a 2 MB table at a cheap pseudo-random index per iteration.
void BM_BareTableLookup(benchmark::State& state) {
  constexpr int indexBits = 20;
  std::vector<uint16_t> table(size_t{1} << indexBits);
  for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
  uint32_t x = 12345;
  for (auto _ : state) {
    x = x * 1664525u + 1013904223u;
    benchmark::DoNotOptimize(table[x >> (32 - indexBits)]);
  }
}
BENCHMARK(BM_BareTableLookup);

void BM_Evaluate5Cards(benchmark::State& state) {
  int a = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rankFiveCards(a, a + 5, a + 10, a + 15, a + 33));
    a = (a + 1) % 18;
  }
}
BENCHMARK(BM_Evaluate5Cards);

void BM_ClassifyFiveCards(benchmark::State& state) {
  const auto hands = sampleHands();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(classify(hands[i]));
    if (++i == hands.size()) i = 0;
  }
}
BENCHMARK(BM_ClassifyFiveCards);

// Totals only, as the headless player scores every subset of every hand.
void scoreTotals(benchmark::State& state, const std::vector<int>& relicRow) {
  Game game(32491);
  game.ownedRelics = relicRow;
  game.hands = 1;
  const auto hands = sampleHands();
  size_t i = 0;
  for (auto _ : state) {
    Score score = game.evaluateTotals(hands[i]);
    benchmark::DoNotOptimize(score);
    if (++i == hands.size()) i = 0;
  }
}

void BM_EvaluateWithFiveRelics(benchmark::State& state) {
  scoreTotals(state, {ChromeSmile, GlassDealer, AceEngine, RoyalStatic, Compound});
}
BENCHMARK(BM_EvaluateWithFiveRelics);

// What the card pass, the category and the rounding cost around classify,
// with no relic to act.
void BM_EvaluateWithoutRelics(benchmark::State& state) {
  scoreTotals(state, {});
}
BENCHMARK(BM_EvaluateWithoutRelics);

// Five relics, with the steps recorded and unrolled for the count and the
// score dialog.
void BM_EvaluateWithFiveRelicsAndSteps(benchmark::State& state) {
  Game game(32491);
  game.ownedRelics = {ChromeSmile, GlassDealer, AceEngine, RoyalStatic, Compound};
  game.hands = 1;
  const auto hands = sampleHands();
  size_t i = 0;
  for (auto _ : state) {
    std::vector<ScoreStep> steps = countSteps(game.evaluate(hands[i]));
    benchmark::DoNotOptimize(steps);
    if (++i == hands.size()) i = 0;
  }
}
BENCHMARK(BM_EvaluateWithFiveRelicsAndSteps);

}  // namespace
