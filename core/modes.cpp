// Names of modes and starters, the seed choice and the Echo table set-up.
#include "core/modes.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"

namespace lumora {

std::string Game::modeName() const {
  const int index = numberOf(mode);
  return modeNames[index >= 0 && index < modeCount ? index : numberOf(RunMode::Classic)];
}

std::string Game::starterName() const {
  const int index = numberOf(starter);
  return starterNames[index >= 0 && index < starterCount ? index : numberOf(Starter::Balanced)];
}

// Daily seed is tested first, so it keeps the day's seed even in a preview session.
uint32_t chooseRunSeed(RunMode mode, bool previewSession, uint32_t randomValue, uint32_t dailySeed) {
  if (mode == RunMode::DailySeed) return dailySeed;
  return previewSession ? previewSeed : randomValue;
}

// Must follow newRun, which resets both echo fields and sets its own message.
void applyEchoSetup(Game& game, bool libraryEmpty, double strongestStrength, int strongestFavoredHand) {
  if (game.mode != RunMode::EchoTable) return;
  if (libraryEmpty) {
    game.echoMultiplier = emptyLibraryEcho;
    game.echoFavored = -1;
  } else {
    // A damaged or hand-edited library must not make the run unsaveable.
    const double strength = std::isfinite(strongestStrength) ? strongestStrength : minEchoMultiplier;
    // The finite test has to come first, because clamp would pass a NaN through. An infinite
    // strength therefore ends at the minimum, not the maximum.
    game.echoMultiplier = std::clamp(strength, minEchoMultiplier, maxEchoMultiplier);
    const bool favoredValid = strongestFavoredHand >= 0 && strongestFavoredHand < categoryCount;
    game.echoFavored = favoredValid ? strongestFavoredHand : -1;
  }
  game.message = echoTableMessage(game.echoMultiplier);
}

// Adding one half before the cast rounds multipliers of 1.0 and above. For 1.15 the product falls
// just under 15, and truncating it alone would give 14.
int echoTargetPercent(double echoMultiplier) {
  return static_cast<int>((echoMultiplier - 1.0) * 100.0 + 0.5);
}

std::string echoTableMessage(double echoMultiplier) {
  return "Echo table. Target +" + std::to_string(echoTargetPercent(echoMultiplier)) + "%.";
}

}  // namespace lumora
