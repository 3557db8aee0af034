// What reading the journal at start-up costs: finding the save in a journal
// of 10 actions and in one of 100,000 with a checkpoint every 256, against
// the whole-journal check that played every action and wrote the save text
// after each. Also the parse of the long journal's text, which start-up pays
// before either.
#include <benchmark/benchmark.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/action.h"
#include "persistence/replay_journal.h"
#include "tools/sim/player.h"

namespace {

using namespace lumora;

constexpr size_t checkpointEvery = 256;
constexpr size_t longJournalActions = 100'000;
constexpr size_t shortJournalActions = 10;

struct Journal {
  Replay replay;
  std::string text;       // the file as the game would have appended it
  std::string target;     // the save after its last action
  std::string oneBehind;  // the save before its last action
};

void note(Journal& journal, JournalPoint& point, const Action& action) {
  const RunPoint before = runPoint(point.run);
  if (apply(point.run, action)) noteAction(point.log, before, point.run);
  noteRunRecorded(point.run);
  journal.replay.actions.push_back(ScriptLine{action, 0, actionText(action)});
  if (++point.actions % checkpointEvery == 0)
    journal.replay.checkpoints.push_back({point.actions, saveText(point.run), point.log});
}

std::vector<Action> playerActions(Game run) {
  std::vector<Action> actions;
  sim::playRun(run, [&](const Game&, const Action& action) { actions.push_back(action); });
  return actions;
}

// A long run's journal: cards picked up and put down and the hand sorted in
// the first blind, as many times as it takes, then the bench's player plays
// the run to its end, so the last checkpoints are followed by real play.
Journal journalOf(size_t actions) {
  Journal journal;
  journal.replay.start.seed = 2026;
  journal.replay.runId = "be4c4be4c4be4c00";
  JournalPoint point{0, startRun(journal.replay.start), {}};
  const int a = point.run.hand[0], b = point.run.hand[1];
  const Action idle[] = {{ActionKind::Toggle, a, 0}, {ActionKind::Toggle, b, 0}, {ActionKind::Toggle, a, 0},
                         {ActionKind::Toggle, b, 0}, {ActionKind::Sort, 1, 0},   {ActionKind::Sort, 0, 0}};
  const size_t played = std::min(playerActions(point.run).size(), actions);
  for (size_t i = 0; point.actions + played < actions; ++i) note(journal, point, idle[i % std::size(idle)]);
  const std::vector<Action> play = playerActions(point.run);
  const Action refused{ActionKind::Toggle, 9999, 0};
  for (size_t i = 0; point.actions < actions; ++i) {
    if (point.actions + 1 == actions) journal.oneBehind = saveText(point.run);
    note(journal, point, i < play.size() ? play[i] : refused);
  }
  journal.text = replayText(journal.replay);
  journal.target = saveText(point.run);
  return journal;
}

const Journal& shortJournal() {
  static const Journal journal = journalOf(shortJournalActions);
  return journal;
}

const Journal& longJournal() {
  static const Journal journal = journalOf(longJournalActions);
  return journal;
}

// Start-up as it was: from the deal, the save text after every action that
// went ahead, compared with the saved run's.
size_t wholeJournalCheck(const Replay& replay, const std::string& target) {
  Game game = startRun(replay.start);
  bool matching = saveText(game) == target;
  size_t matched = matching ? 0 : std::string::npos;
  for (size_t i = 0; i < replay.actions.size(); ++i) {
    if (apply(game, replay.actions[i].action)) {
      noteRunRecorded(game);
      matching = saveText(game) == target;
    }
    if (matching) matched = i + 1;
  }
  return matched;
}

void BM_MatchSaveIn10Actions(benchmark::State& state) {
  const Journal& journal = shortJournal();
  for (auto _ : state) benchmark::DoNotOptimize(matchSave(journal.replay, journal.target));
}
BENCHMARK(BM_MatchSaveIn10Actions)->Unit(benchmark::kMicrosecond);

void BM_MatchSaveIn100kActions(benchmark::State& state) {
  const Journal& journal = longJournal();
  for (auto _ : state) benchmark::DoNotOptimize(matchSave(journal.replay, journal.target));
}
BENCHMARK(BM_MatchSaveIn100kActions)->Unit(benchmark::kMicrosecond);

// A kill between the journal's append and the save: the save is one behind.
void BM_MatchSaveOneBehindIn100kActions(benchmark::State& state) {
  const Journal& journal = longJournal();
  const std::optional<JournalPoint> found = matchSave(journal.replay, journal.oneBehind);
  if (!found || found->actions + 1 != journal.replay.actions.size())
    state.SkipWithError("the last action did not change the run");
  for (auto _ : state) benchmark::DoNotOptimize(matchSave(journal.replay, journal.oneBehind));
}
BENCHMARK(BM_MatchSaveOneBehindIn100kActions)->Unit(benchmark::kMicrosecond);

void BM_ParseJournalOf100kActions(benchmark::State& state) {
  const Journal& journal = longJournal();
  for (auto _ : state) {
    Replay replay;
    benchmark::DoNotOptimize(parseReplay(journal.text, replay));
  }
  state.counters["bytes"] = static_cast<double>(journal.text.size());
}
BENCHMARK(BM_ParseJournalOf100kActions)->Unit(benchmark::kMicrosecond);

void BM_WholeJournalCheckOf10Actions(benchmark::State& state) {
  const Journal& journal = shortJournal();
  for (auto _ : state) benchmark::DoNotOptimize(wholeJournalCheck(journal.replay, journal.target));
}
BENCHMARK(BM_WholeJournalCheckOf10Actions)->Unit(benchmark::kMicrosecond);

void BM_WholeJournalCheckOf100kActions(benchmark::State& state) {
  const Journal& journal = longJournal();
  for (auto _ : state) benchmark::DoNotOptimize(wholeJournalCheck(journal.replay, journal.target));
}
BENCHMARK(BM_WholeJournalCheckOf100kActions)->Unit(benchmark::kMillisecond);

}  // namespace
