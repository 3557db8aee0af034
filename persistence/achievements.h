// The achievements: a table of rules, each a name, a one-line condition and
// a goal that a figure of the run history must reach. Earned ones are
// derived from the records (oldest first, each dated by the record that
// earned it), so a lost achievements file is rebuilt from the history.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/modes.h"
#include "persistence/collection.h"
#include "persistence/run_history.h"

namespace lumora {

// The figures the rules ask about, folded from the records.
struct HistoryFacts {
  Collection collection;
  int runs = 0;  // finished runs only
  int wins = 0;
  std::array<int, starterCount> winsByStarter{};
  std::array<int, modeCount> winsByMode{};
  int64_t bestHand = 0;
  int furthestEndless = 0;  // the furthest ante of a run played on past the win
  int fullStories = 0;      // runs that answered all eight chapters
  int cleanWins = 0;        // won without a single discard
  int fullRows = 0;         // runs that ended holding five relics
  int mostOfOneColour = 0;  // relics of one accent held at a run's end
  int highestTierWon = 0;   // the ladder's highest tier a run was won at
};

// `finished` is false for the run still in play: it counts towards what it
// has shown (hands, relics, bosses) but not as a finished or won run.
void addToFacts(HistoryFacts& facts, const RunRecord& record, bool finished = true);

struct AchievementRule {
  const char* key;  // as the file stores it: lowercase and hyphens, never reused
  const char* name;
  const char* condition;
  int goal;  // 1 for a yes-or-no rule; a count shows progress
  int (*progress)(const HistoryFacts&);
};

inline constexpr int achievementCount = 28;
extern const std::array<AchievementRule, achievementCount> achievementRules;

// The rule of that key, or -1.
int achievementIndex(std::string_view key);
// The rule's figure, at most its goal.
int progressOf(int rule, const HistoryFacts& facts);
bool metBy(int rule, const HistoryFacts& facts);

struct EarnedAchievement {
  int rule = 0;
  std::string date;  // UTC, as "20261215T114500Z"

  bool operator==(const EarnedAchievement&) const = default;
};

// Every rule the records meet, in the order they were met, each dated by
// the record that met it.
std::vector<EarnedAchievement> earnedFrom(const std::vector<RunRecord>& records);
// The rules that `facts` meets and `earned` lacks, in table order.
std::vector<int> newlyMet(const HistoryFacts& facts, const std::vector<EarnedAchievement>& earned);
// Adds to `kept` (the file's, in its order and with its dates) what
// `derived` holds beyond it; returns how many were added.
int mergeEarned(std::vector<EarnedAchievement>& kept, const std::vector<EarnedAchievement>& derived);
bool isEarned(const std::vector<EarnedAchievement>& earned, int rule);

}  // namespace lumora
