// Table contracts: optional goals for one blind that pay a bonus at the clear.
#pragma once

#include <array>

#include "core/enum_number.h"

namespace lumora {

enum class ContractId { NoContract = 0, FirstImpression = 1, MixItUp = 2, PocketHand = 3, NoSwaps = 4, OverTheTop = 5 };

struct ContractInfo {
  const char* name;
  const char* description;
  int bonus;  // dollars added to the clear when the goal is met
};

inline constexpr int contractCount = 6;
inline constexpr std::array<ContractInfo, contractCount> contracts = {{
    {"None", "", 0},
    {"First impression", "Clear the blind with your first played hand.", 4},
    {"Mix it up", "Play at least two different hand categories before clearing.", 4},
    {"Pocket hand", "Clear with a final hand of three cards or fewer.", 3},
    {"No swaps", "Clear without using a discard.", 3},
    {"Over the top", "Finish with at least 150% of the target score.", 5},
}};

}  // namespace lumora
