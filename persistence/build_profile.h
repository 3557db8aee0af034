// A compact snapshot of what a run built, and its text block.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "core/card.h"

namespace lumora {

class Game;

struct BuildProfile {
  uint32_t seed = 0;
  RunMode mode = RunMode::Classic;
  int32_t ante = 1;
  int32_t blindsReached = 1;
  int64_t bestHand = 0;
  int64_t runScore = 0;
  std::array<int32_t, categoryCount> handLevels{};
  std::array<uint32_t, categoryCount> categoryPlays{};
  std::array<Card, deckSize> cards{};
  std::vector<int32_t> relics;

  bool valid() const;
  // The most played category (lowest on a tie), or -1 when nothing was played.
  int favoredHand() const;
  // How hard an echo of this build should be, 1.05..1.8, for a library of n profiles.
  double strength(uint64_t n) const;
  // "Ante 3 / Pair / 1 relics"
  std::string summary() const;
};

BuildProfile captureBuild(const Game& game);

void writeProfile(std::ostream& out, const BuildProfile& profile);
// Reads one profile block; `profile` is untouched unless the block is read and valid.
bool readProfile(std::istream& in, BuildProfile& profile);

}  // namespace lumora
