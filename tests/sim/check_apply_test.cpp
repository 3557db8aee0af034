// check and apply agree: at every step of the bench player's runs, every
// action the player could send is tried on a copy of the run. An action goes
// ahead exactly when check allows it; a refusal says check's sentence, and a
// silent one changes nothing at all.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "core/action.h"
#include "core/contracts.h"
#include "tools/sim/player.h"
#include "tools/sim/replay.h"

using namespace lumora;
using namespace lumora::sim;

namespace {

// Every action with its numbers just inside and just outside what the rules
// take, for the run as it stands.
std::vector<Action> everyAction(const Game& game) {
  std::vector<Action> all;
  auto add = [&all](ActionKind kind, int first = 0, int second = 0) { all.push_back({kind, first, second}); };
  for (int id = -1; id <= deckSize; ++id) add(ActionKind::Toggle, id);
  for (int n = 0; n <= handSize + 1; ++n) add(ActionKind::ToggleAt, n);
  for (ActionKind kind : {ActionKind::Play, ActionKind::Discard, ActionKind::Clear, ActionKind::Reroll,
                          ActionKind::Next, ActionKind::Pass})
    add(kind);
  add(ActionKind::Sort, 0);
  add(ActionKind::Sort, 1);
  for (int i = -1; i <= static_cast<int>(game.offers.size()); ++i) add(ActionKind::Buy, i);
  for (int i = -1; i <= maxRelics; ++i) {
    add(ActionKind::Sell, i);
    for (int d : {-2, -1, 0, 1}) add(ActionKind::Move, i, d);
  }
  for (int id = -1; id <= contractCount; ++id) add(ActionKind::Contract, id);
  for (int i = -1; i <= static_cast<int>(game.draftChoices.size()); ++i) add(ActionKind::Take, i);
  for (int r = -1; r <= 2; ++r) add(ActionKind::Story, r);
  return all;
}

// What an action may change, compared field by field: the save text would
// do, but costs too much a million times over.
auto fingerprint(const Game& g) {
  return std::tie(g.phase, g.ante, g.blind, g.cash, g.hands, g.discards, g.extraHands, g.extraDiscards, g.rerolls,
                  g.roundScore, g.hand, g.selected, g.drawPile, g.ownedRelics, g.draftChoices, g.draftResolved,
                  g.handLevels, g.storyChoices, g.contract, g.actedThisBlind, g.endless, g.message, g.rng);
}

bool sameRun(const Game& a, const Game& b) {
  if (fingerprint(a) != fingerprint(b)) return false;
  for (size_t i = 0; i < a.offers.size() && i < b.offers.size(); ++i)
    if (a.offers[i].sold != b.offers[i].sold || a.offers[i].value != b.offers[i].value) return false;
  return a.offers.size() == b.offers.size();
}

struct Tally {
  long allowed = 0;
  long refused = 0;
  long unavailable = 0;
  int failures = 0;
};

void tryEveryAction(const Game& before, Tally& tally) {
  for (const Action& action : everyAction(before)) {
    if (tally.failures > 20) return;  // one fault is enough to read
    Game game = before;
    const Verdict verdict = check(game, action);
    const bool done = apply(game, action);
    const bool agrees = done == verdict.allowed();
    EXPECT_TRUE(agrees) << "kind " << static_cast<int>(action.kind) << " (" << action.first << ", " << action.second
                        << "): check " << static_cast<int>(verdict.allowance) << ", apply " << done;
    EXPECT_TRUE(game.valid()) << "kind " << static_cast<int>(action.kind);
    tally.failures += agrees ? 0 : 1;
    switch (verdict.allowance) {
      case Allowance::Allowed:
        ++tally.allowed;
        break;
      case Allowance::Refused:
        ++tally.refused;
        EXPECT_STRNE(verdict.sentence, "");
        EXPECT_EQ(game.message, verdict.sentence);
        game.message = before.message;
        EXPECT_TRUE(sameRun(game, before)) << "a refusal changed the run";
        break;
      case Allowance::Unavailable:
        ++tally.unavailable;
        EXPECT_TRUE(sameRun(game, before)) << "kind " << static_cast<int>(action.kind) << " changed the run";
        break;
    }
  }
}

}  // namespace

// The count of allowed, refused and unavailable answers over the same twelve
// runs as the recorded bench: a change to either check or the rules moves it.
TEST(CheckAndApply, AgreeAtEveryStepOfTheBenchPlayersRuns) {
  constexpr uint32_t firstSeed = 20261215;
  Tally tally;
  long steps = 0;
  for (int i = 0; i < 12; ++i) {
    RunSetup setup;
    setup.seed = firstSeed + static_cast<uint32_t>(i);
    setup.mode = static_cast<RunMode>(i % modeCount);
    setup.starter = static_cast<Starter>((i / modeCount) % starterCount);
    Game game = startRun(setup);
    playRun(game, [&](const Game& now, const Action&) {
      ++steps;
      tryEveryAction(now, tally);
    });
    tryEveryAction(game, tally);  // the run where it ended
  }
  std::cout << "steps " << steps << ", allowed " << tally.allowed << ", refused " << tally.refused << ", unavailable "
            << tally.unavailable << '\n';
  EXPECT_EQ(tally.failures, 0);
  EXPECT_EQ(steps, 7729);
  EXPECT_EQ(tally.allowed, 205811);
  EXPECT_EQ(tally.refused, 13109);
  EXPECT_EQ(tally.unavailable, 749379);
}
