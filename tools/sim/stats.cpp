// Columns padded by hand: the figures line up under their headings in any
// terminal, and the text is the same on every platform.
#include "tools/sim/stats.h"

#include <string>

#include "core/hands.h"
#include "core/modes.h"
#include "core/text.h"
#include "persistence/achievements.h"
#include "persistence/collection.h"

namespace lumora::sim {

namespace {

// Text as wide as the column or wider is returned whole, so a long figure pushes its row out and
// loses no digits. The test also keeps the unsigned subtraction from wrapping. "42" in 6 columns
// gets four spaces before it.
std::string padLeft(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string padRight(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

void printRow(const std::string& name, const RunTotals& t, std::ostream& out) {
  std::string best = t.runs == 0 ? "-" : number(t.bestHand);
  // A negative category means there is none to name, and must not reach the array as an index.
  if (t.runs > 0 && t.bestHandCategory >= 0) best += " " + std::string(handNames[t.bestHandCategory]);
  // The widths 12, 6, 6, 10, 11, 2, 30 and 15 make a row of 92 columns. They are repeated in the
  // heading of printHistoryTotals, so change both together. A dash stands where there is nothing
  // to show.
  out << padRight(name, 12) << padLeft(std::to_string(t.runs), 6) << padLeft(std::to_string(t.wins), 6)
      << padLeft(t.runs == 0 ? "-" : std::to_string(t.winPercent()) + "%", 10)
      << padLeft(t.runs == 0 ? "-" : std::to_string(t.bestAnte), 11) << "  " << padRight(best, 30)
      << padLeft(t.longestEndless == 0 ? "-" : std::to_string(t.longestEndless), 15) << '\n';
}

}  // namespace

void printHistoryTotals(const std::vector<RunRecord>& records, std::ostream& out) {
  const HistoryTotals totals = totalsOf(records);
  out << padRight("", 12) << padLeft("runs", 6) << padLeft("wins", 6) << padLeft("win rate", 10)
      << padLeft("best ante", 11) << "  " << padRight("best hand", 30) << padLeft("longest endless", 15) << '\n';
  printRow("All runs", totals.all, out);
  for (int m = 0; m < modeCount; ++m) printRow(modeNames[m], totals.byMode[m], out);
  for (int s = 0; s < starterCount; ++s) printRow(starterNames[s], totals.byStarter[s], out);
  // Tiers only once the ladder has been climbed, so older histories print as before.
  if (totals.byTier[0].runs < totals.all.runs)
    for (int t = 0; t < tierCount; ++t)
      if (totals.byTier[t].runs > 0) printRow(tierNames[t], totals.byTier[t], out);
  out << "\nHands played\n";
  for (int c = 0; c < categoryCount; ++c)
    out << padRight(handNames[c], 17) << padLeft(std::to_string(totals.plays[c]), 8) << '\n';
  printCollection(records, out);
  printAchievements(records, out);
}

void printCollection(const std::vector<RunRecord>& records, std::ostream& out) {
  const Collection collection = collectionOf(records);
  const SeenCount all = seenInAll(collection);
  out << "\nCollection: " << all.seen << " of " << all.of << " seen\n";
  for (int p = 0; p < collectionPartCount; ++p) {
    // The cast relies on the parts being numbered from 0, in the same order as their names.
    const SeenCount part = seenIn(collection, static_cast<CollectionPart>(p));
    out << padRight(collectionPartNames[p], 17) << padLeft(std::to_string(part.seen), 3) << " of " << part.of << '\n';
  }
}

void printAchievements(const std::vector<RunRecord>& records, std::ostream& out) {
  const std::vector<EarnedAchievement> earned = earnedFrom(records);
  out << "\nAchievements: " << earned.size() << " of " << achievementCount << " earned\n";
  for (const EarnedAchievement& e : earned) {
    // `rule` is an index into achievementRules, the same numbering that isEarned and progressOf
    // are given below.
    const AchievementRule& rule = achievementRules[e.rule];
    out << recordDateText(e.date) << "  " << padRight(rule.name, 26) << rule.condition << '\n';
  }
  // With everything earned, the second list is left out, heading included.
  if (earned.size() == achievementCount) return;
  HistoryFacts facts;
  // Progress is counted over the whole history, so every record goes into the facts before the
  // first progressOf call.
  for (const RunRecord& r : records) addToFacts(facts, r);
  out << "\nStill to earn\n";
  for (int i = 0; i < achievementCount; ++i) {
    if (isEarned(earned, i)) continue;
    const AchievementRule& rule = achievementRules[i];
    // A goal of 1 is either met or not, so it shows no count. Its empty text is still padded to 7
    // columns to keep the conditions in line; 3 towards a goal of 10 shows as "3/10".
    const std::string progress =
        rule.goal > 1 ? std::to_string(progressOf(i, facts)) + "/" + std::to_string(rule.goal) : "";
    out << padRight(rule.name, 26) << padRight(progress, 7) << rule.condition << '\n';
  }
}

}  // namespace lumora::sim
