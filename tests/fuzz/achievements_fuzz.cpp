// Fuzzes the achievements reader: a text it refuses changes nothing; one it
// reads names each rule at most once, with a valid date, and writes back to
// a text that reads the same.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/achievement_file.h"

using namespace lumora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<EarnedAchievement> untouched = {{0, "20200101T000000Z"}};
  std::vector<EarnedAchievement> earned = untouched;
  if (!readAchievements(input, earned)) {
    if (earned != untouched) __builtin_trap();
    return 0;
  }
  std::vector<bool> seen(achievementCount, false);
  for (const EarnedAchievement& e : earned) {
    if (e.rule < 0 || e.rule >= achievementCount || seen[static_cast<size_t>(e.rule)] || !isDateStamp(e.date))
      __builtin_trap();
    seen[static_cast<size_t>(e.rule)] = true;
  }
  std::vector<EarnedAchievement> again;
  if (!readAchievements(achievementsText(earned), again) || again != earned) __builtin_trap();
  return 0;
}
