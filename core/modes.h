// Run modes and starters: their names and descriptions, where a run's seed
// comes from, and the Echo table set-up that the run set-up applies after
// starting a run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/card.h"

namespace lumora {

class Game;

inline constexpr int modeCount = 4;
inline constexpr int starterCount = 3;
// The Performer's run of changing hand categories counts up to this.
inline constexpr int maxVarietyStreak = 3;

inline constexpr std::array<const char*, modeCount> modeNames = {"Classic", "Daily seed", "Relic draft", "Echo table"};
inline constexpr std::array<const char*, modeCount> modeDescriptions = {
    "The original eight-ante circuit. Build a run at your pace.",
    "A repeatable seed for each UTC day. Replay and compare builds.",
    "Draft one free relic after each blind. Shape a synergy as you go.",
    "Harder targets shaped by saved runs and builds you import."};

inline constexpr std::array<const char*, starterCount> starterNames = {"Balanced", "Planner", "Performer"};
inline constexpr std::array<const char*, starterCount> starterDescriptions = {
    "$6 and Chrome Smile. A flexible start.", "$4, Chrome Smile, and one extra discard every blind.",
    "$6 and Chrome Smile. Alternate hand types to build a score bonus, up to +36%."};

// The fixed seed of every non-daily run in a preview session, so that its deal
// and shops never change.
inline constexpr uint32_t previewSeed = 32491;

// Target multiplier of an Echo table run when the build library is empty.
inline constexpr double emptyLibraryEcho = 1.1;
inline constexpr double minEchoMultiplier = 1.0;
inline constexpr double maxEchoMultiplier = 1.8;
// What an Echo table run's score is multiplied by on the studied hand, and
// how the player is told. Text, not made from the number, so a breakdown line
// costs no more than its own string.
inline constexpr double echoPenalty = 0.85;
inline constexpr const char* echoPenaltyText = "x0.85";

// The seed a newly configured run starts from: the day's seed for Daily seed,
// else the preview seed in a preview session, else the fresh random value.
uint32_t chooseRunSeed(RunMode mode, bool previewSession, uint32_t randomValue, uint32_t dailySeed);

// Completes an Echo table run just started with newRun: target multiplier and
// studied hand from the library's strongest build (strength and favored hand
// of that build, ignored when the library is empty), and the opening sentence.
// Runs of any other mode are left untouched.
void applyEchoSetup(Game& game, bool libraryEmpty, double strongestStrength, int strongestFavoredHand);

// The target raise of an Echo table run in whole percent, rounded: 10 for 1.1.
int echoTargetPercent(double echoMultiplier);

// "Echo table. Target +P%." for a target multiplier.
std::string echoTableMessage(double echoMultiplier);

}  // namespace lumora
