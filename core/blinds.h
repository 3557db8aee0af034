// What each blind and boss is: names, rule texts and the constants that
// targets and rewards are computed from.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "core/enum_number.h"
#include "core/house_limits.h"

namespace lumora {

enum class Boss { TheTax = 0, VelvetLock = 1, Redout = 2, DryWell = 3, TheNeedle = 4 };

inline constexpr int bossCount = 5;
inline constexpr std::array<const char*, bossCount> bossNames = {"The Tax", "Velvet Lock", "Redout", "Dry Well",
                                                                 "The Needle"};
inline constexpr std::array<const char*, bossCount> bossRules = {
    "First hand costs $2.", "Play exactly five cards.", "Hearts contribute no bonuses.", "No discards this blind.",
    "Target is 28% higher. +$3 reward."};

inline constexpr std::array<const char*, 2> plainBlindNames = {"Small Blind", "Big Blind"};
inline constexpr std::array<double, 3> baseTargets = {300.0, 475.0, 720.0};
inline constexpr std::array<int, 3> blindRewards = {4, 6, 9};
inline constexpr int needleReward = 12;
inline constexpr double anteGrowth = 1.55;
inline constexpr double needleFactor = 1.28;
inline constexpr double targetCap = 9e14;
inline constexpr int64_t handScoreCap = 9'000'000'000'000'000LL;
inline constexpr int64_t runScoreCap = 9'000'000'000'000'000'000LL;
inline constexpr int cashCap = 100'000'000;
// Cash earned on a clear for the cash held: $1 for every $5, at most $5.
inline constexpr int interestStep = 5;
inline constexpr int interestCap = 5;
constexpr int interestOn(int cash) {
  return std::min(cash / interestStep, interestCap);
}
// Each hand left at a clear pays $1, except under No Tips.
inline int leftoverHandsPay(int handsLeft, int tier) {
  return hasLimit(tier, HouseLimit::NoTips) ? 0 : handsLeft;
}
// Lean Purse takes this much off every blind's reward, never below $1.
inline constexpr int leanPurseCut = 1;
inline int blindRewardAt(int reward, int tier) {
  return hasLimit(tier, HouseLimit::LeanPurse) ? std::max(reward - leanPurseCut, 1) : reward;
}
// High Stakes raises every target, Steep Climb the growth per ante, Iron Boss
// the boss blinds'. Tier 0 uses none of them, so its targets stay exact.
inline constexpr double highStakesFactor = 1.1;
inline constexpr double steepClimbGrowth = 1.66;
inline constexpr double ironBossFactor = 1.15;
// Under Redout hearts are no scoring cards: they add neither chips nor counts.
inline constexpr int redoutSuit = 2;
constexpr bool scoresUnderBoss(std::optional<Boss> boss, int suit) {
  return !(boss == Boss::Redout && suit == redoutSuit);
}
inline constexpr int levelCap = 100'000;
// Hands and discards every blind starts with, before permanent extras.
inline constexpr int baseHands = 4;
inline constexpr int baseDiscards = 3;
// Short Hand deals one hand fewer.
inline int handsPerBlind(int extraHands, int tier) {
  return extraHands + baseHands - (hasLimit(tier, HouseLimit::ShortHand) ? 1 : 0);
}
// Clearing this ante's boss blind wins the run; endless play goes on past it.
inline constexpr int finalAnte = 8;
// A loaded run goes no further than this ante.
inline constexpr int anteCap = 10'000;

}  // namespace lumora
