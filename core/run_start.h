// How a run begins: the seed, mode and starter the run set-up chooses, and
// the Echo table's set-up. Every way into a run (a new run, the same seed
// again, a typed seed, a replay) is one of these.
#pragma once

#include <cstdint>
#include <optional>

#include "core/game.h"
#include "core/modes.h"

namespace lumora {

struct RunStart {
  uint32_t seed = previewSeed;
  RunMode mode = RunMode::Classic;
  Starter starter = Starter::Balanced;
  // An Echo table's strength and favoured hand; none: an empty library's set-up.
  std::optional<double> echoMultiplier;
  std::optional<int> echoFavored;
  int tier = 0;  // the ladder's rung, 0..maxTier

  bool operator==(const RunStart&) const = default;
};

// A seed from the platform's non-deterministic source, for a run not dealt
// from a seed of the player's or the day's.
uint32_t freshRunSeed();

// A start with no Echo set-up of its own: the session gives an Echo table
// the library's, a replay an empty library's.
RunStart plainStart(uint32_t seed, RunMode mode, Starter starter, int tier = 0);

// The start of a run that has just been started, as read from the run itself.
RunStart startOf(const Game& game);

// Deals the run as the run set-up does, Echo table set-up included.
Game startRun(const RunStart& start);

}  // namespace lumora
