// The difficulty ladder: tiers 1 to 8 each add one house limit to the ones
// below them. Tier 0 is the game's own rules. Each limit's numbers live beside
// the rule it changes (blinds.h, shop.h); this file names them and says which
// tier turns each one on.
#pragma once

#include <algorithm>
#include <array>

namespace lumora {

inline constexpr int maxTier = 8;
inline constexpr int tierCount = maxTier + 1;

// In ladder order: a run at tier N plays under every limit numbered 1..N.
// The order and the numbers come from the bench's ladder: each step costs
// the plain bench player roughly the same share of its wins.
enum class HouseLimit {
  NoTips = 1,
  TightRow = 2,
  HighStakes = 3,
  IronBoss = 4,
  LeanPurse = 5,
  ShortHand = 6,
  DearShop = 7,
  SteepClimb = 8,
};

struct HouseLimitInfo {
  const char* name;
  const char* rule;
};

// Entry N - 1 is the limit tier N adds.
inline constexpr std::array<HouseLimitInfo, maxTier> houseLimits = {{
    {"No Tips", "Hands left over pay nothing."},
    {"Tight Row", "Four relic slots, not five."},
    {"High Stakes", "Blind targets are 10% higher."},
    {"Iron Boss", "Boss targets are 15% higher."},
    {"Lean Purse", "Every blind pays $1 less."},
    {"Short Hand", "One hand fewer every blind."},
    {"Dear Shop", "Shop prices are up by a quarter."},
    {"Steep Climb", "Targets grow 66% an ante, not 55%."},
}};

constexpr int clampTier(int tier) {
  return std::clamp(tier, 0, maxTier);
}

// The tier that turns `limit` on: its number.
constexpr int tierOf(HouseLimit limit) {
  return static_cast<int>(limit);
}

constexpr bool hasLimit(int tier, HouseLimit limit) {
  return tier >= tierOf(limit);
}

// "Tier 3" for tiers 1 to 8, "Tier 0" for the house's own rules.
inline constexpr std::array<const char*, tierCount> tierNames = {"Tier 0", "Tier 1", "Tier 2", "Tier 3", "Tier 4",
                                                                 "Tier 5", "Tier 6", "Tier 7", "Tier 8"};

}  // namespace lumora
