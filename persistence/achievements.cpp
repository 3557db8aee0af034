// The achievement rules as one table, and earning them from the records.
// A rule is one row: adding one is adding a row and, when it needs a figure
// the facts lack, that figure's fold.
#include "persistence/achievements.h"

#include <algorithm>

#include "core/relics.h"

namespace lumora {

namespace {

// Folds run records one at a time into a HistoryFacts and tests the table's rules against those
// figures to tell which achievements are met. earnedFrom drives that path: addToFacts updates the
// facts, newlyMet asks metBy about each rule not yet earned, and the new ones take the record's
// date. The records must come oldest first, since a rule is dated by the record after which it
// first holds. Elsewhere a rule is known by its index in the table, so progressOf and metBy must
// be given one from 0 to achievementCount - 1.
constexpr int64_t handGoalSmall = 10'000;
// The hand rules compare with >, so a hand of exactly 100,000 does not earn this one and 100,001
// does.
constexpr int64_t handGoalLarge = 100'000;
constexpr int64_t handGoalHuge = 1'000'000;
// The endless goals count on from the final ante, while their keys and texts spell the numbers
// out: with finalAnte at 8 they are 9 and 12. If finalAnte changes, the texts must follow.
constexpr int endlessAnteGoal = finalAnte + 1;
constexpr int deepEndlessGoal = finalAnte + 4;
constexpr int fullRow = 5;
constexpr int colourGoal = 4;
constexpr int runsGoal = 10;
constexpr int winsGoal = 10;

// Turns a condition into 0 or 1, so that a yes-or-no rule with goal 1 goes through the same
// comparison as a counted one.
int yes(bool b) {
  return b ? 1 : 0;
}

int countSeen(const Collection& c, CollectionPart part) {
  return seenIn(c, part).seen;
}

// Counts bosses, not victories: one boss beaten three times adds 1.
int bossesBeaten(const HistoryFacts& f) {
  return static_cast<int>(std::count_if(f.collection.bosses.begin(), f.collection.bosses.end(),
                                        [](const BossSeen& b) { return b.beaten > 0; }));
}

}  // namespace

// Conditions in the game's voice.
const std::array<AchievementRule, achievementCount> achievementRules = {{
    {"first-run", "First hand dealt", "Finish a run.", 1, [](const HistoryFacts& f) { return yes(f.runs > 0); }},
    {"first-win", "The house is yours", "Win a run.", 1, [](const HistoryFacts& f) { return yes(f.wins > 0); }},
    {"win-balanced", "Steady hands", "Win with the Balanced starter.", 1,
     [](const HistoryFacts& f) { return yes(f.winsByStarter[indexOf(Starter::Balanced)] > 0); }},
    {"win-planner", "Everything to plan", "Win with the Planner starter.", 1,
     [](const HistoryFacts& f) { return yes(f.winsByStarter[indexOf(Starter::Planner)] > 0); }},
    {"win-performer", "Encore", "Win with the Performer starter.", 1,
     [](const HistoryFacts& f) { return yes(f.winsByStarter[indexOf(Starter::Performer)] > 0); }},
    {"win-classic", "Old circuit", "Win a Classic run.", 1,
     [](const HistoryFacts& f) { return yes(f.winsByMode[indexOf(RunMode::Classic)] > 0); }},
    {"win-daily", "Today's table", "Win a Daily seed run.", 1,
     [](const HistoryFacts& f) { return yes(f.winsByMode[indexOf(RunMode::DailySeed)] > 0); }},
    {"win-draft", "First pick", "Win a Relic draft run.", 1,
     [](const HistoryFacts& f) { return yes(f.winsByMode[indexOf(RunMode::RelicDraft)] > 0); }},
    {"win-echo", "Louder than the echo", "Win an Echo table run.", 1,
     [](const HistoryFacts& f) { return yes(f.winsByMode[indexOf(RunMode::EchoTable)] > 0); }},
    {"hand-10k", "Warm lights", "Score a hand over 10,000.", 1,
     [](const HistoryFacts& f) { return yes(f.bestHand > handGoalSmall); }},
    {"hand-100k", "Bright lights", "Score a hand over 100,000.", 1,
     [](const HistoryFacts& f) { return yes(f.bestHand > handGoalLarge); }},
    {"hand-1m", "A million lamps", "Score a hand over 1,000,000.", 1,
     [](const HistoryFacts& f) { return yes(f.bestHand > handGoalHuge); }},
    {"full-row", "A full row", "End a run holding five relics.", 1,
     [](const HistoryFacts& f) { return yes(f.fullRows > 0); }},
    {"one-colour", "All one colour", "End a run holding four relics of one colour.", colourGoal,
     [](const HistoryFacts& f) { return f.mostOfOneColour; }},
    {"whole-story", "Every regular heard", "Answer all eight chapters of the story in one run.", 1,
     [](const HistoryFacts& f) { return yes(f.fullStories > 0); }},
    {"open-door", "The door stays open", "Win and reach the open-door ending.", 1,
     [](const HistoryFacts& f) { return yes(f.collection.endings[indexOf(ClubEndingId::OpenDoorEnding)] > 0); }},
    {"new-page", "A page for someone new", "Win and reach the new-page ending.", 1,
     [](const HistoryFacts& f) { return yes(f.collection.endings[indexOf(ClubEndingId::NewPageEnding)] > 0); }},
    {"endless-9", "After hours", "Reach ante 9 in endless play.", 1,
     [](const HistoryFacts& f) { return yes(f.furthestEndless >= endlessAnteGoal); }},
    {"endless-12", "Until the sun comes up", "Reach ante 12 in endless play.", 1,
     [](const HistoryFacts& f) { return yes(f.furthestEndless >= deepEndlessGoal); }},
    {"no-discards", "Clean hands", "Win a run without a single discard.", 1,
     [](const HistoryFacts& f) { return yes(f.cleanWins > 0); }},
    {"every-hand", "The whole book", "Play every kind of hand.", categoryCount,
     [](const HistoryFacts& f) { return countSeen(f.collection, CollectionPart::Hands); }},
    {"every-boss", "Nobody left to fear", "Beat every boss.", bossCount, bossesBeaten},
    {"every-relic", "Collector", "Hold every relic at least once.", relicCount,
     [](const HistoryFacts& f) { return countSeen(f.collection, CollectionPart::Relics); }},
    {"every-upgrade", "Workshop regular", "Buy every deck upgrade.", upgradeKindCount,
     [](const HistoryFacts& f) { return countSeen(f.collection, CollectionPart::Upgrades); }},
    {"ten-runs", "A regular", "Finish ten runs.", runsGoal, [](const HistoryFacts& f) { return f.runs; }},
    {"ten-wins", "House favourite", "Win ten runs.", winsGoal, [](const HistoryFacts& f) { return f.wins; }},
    {"tier-1", "Up the ladder", "Win a run at tier 1 or above.", 1,
     [](const HistoryFacts& f) { return yes(f.highestTierWon >= 1); }},
    {"tier-8", "Top of the house", "Win a run at tier 8.", maxTier,
     [](const HistoryFacts& f) { return f.highestTierWon; }},
}};

// Works in two parts: what the run has shown is folded whatever its state, then the figures of
// finished and won runs. The counts add up, so a record folded twice is counted twice; fold the
// run in play into a copy of the facts if they will be used again.
void addToFacts(HistoryFacts& f, const RunRecord& r, bool finished) {
  addToCollection(f.collection, r);
  f.bestHand = std::max(f.bestHand, r.bestScore);
  // A choice of 0 is a chapter not answered, and a single one keeps the run from counting.
  if (std::all_of(r.storyChoices.begin(), r.storyChoices.end(), [](int c) { return c != 0; })) f.fullStories += 1;
  if (r.relics.size() >= fullRow) f.fullRows += 1;
  // The counters start afresh for each record, because the rule is about relics held together. A
  // run with 3, 1, 0 and 1 lifts the best to 3; a later run with at most 2 of a colour leaves it
  // there.
  std::array<int, 4> colours{};
  // The id is checked before it indexes the relic table, and an unknown one is skipped. The
  // remainder keeps the accent within the four counters.
  for (int id : r.relics)
    if (id >= 0 && id < relicCount) colours[static_cast<size_t>(relics[id].accent) % colours.size()] += 1;
  f.mostOfOneColour = std::max(f.mostOfOneColour, *std::max_element(colours.begin(), colours.end()));
  // A finished run counts only when its result is Endless. A run in play may not have that result
  // yet, so being past finalAnte is enough: with finalAnte at 8, ante 9 counts and ante 8 does
  // not.
  if (r.result == RunResult::Endless || (!finished && r.ante > finalAnte))
    f.furthestEndless = std::max(f.furthestEndless, r.ante);
  if (!finished) return;
  f.runs += 1;
  // Every result but Lost is a win from here on, Endless included, so a run played on past its win
  // still counts as won.
  if (r.result == RunResult::Lost) return;
  f.wins += 1;
  // The clamp keeps the index inside the array: a number out of range is counted under the first
  // or last starter.
  f.winsByStarter[static_cast<size_t>(std::clamp(numberOf(r.starter), 0, starterCount - 1))] += 1;
  f.winsByMode[indexOf(r.mode)] += 1;
  if (r.discards == 0) f.cleanWins += 1;
  f.highestTierWon = std::max(f.highestTierWon, r.tier);
}

// Compares the whole key, case included. The index is only the row's place in the table and shifts
// if rows are reordered; the key is what stays stable in the file.
int achievementIndex(std::string_view key) {
  for (int i = 0; i < achievementCount; ++i)
    if (key == achievementRules[i].key) return i;
  return -1;
}

// Cut to 0 through the goal, so 13 runs towards a goal of 10 show as 10.
int progressOf(int rule, const HistoryFacts& facts) {
  const AchievementRule& r = achievementRules[rule];
  return std::clamp(r.progress(facts), 0, r.goal);
}

// progressOf stops at the goal, so this holds exactly when the capped figure equals it.
bool metBy(int rule, const HistoryFacts& facts) {
  return progressOf(rule, facts) >= achievementRules[rule].goal;
}

bool isEarned(const std::vector<EarnedAchievement>& earned, int rule) {
  return std::any_of(earned.begin(), earned.end(), [&](const EarnedAchievement& e) { return e.rule == rule; });
}

// Only reads `earned`: the caller must append the result before asking again, or the same rules
// come back.
std::vector<int> newlyMet(const HistoryFacts& facts, const std::vector<EarnedAchievement>& earned) {
  std::vector<int> met;
  for (int i = 0; i < achievementCount; ++i)
    if (!isEarned(earned, i) && metBy(i, facts)) met.push_back(i);
  return met;
}

// The facts grow across the whole list, so a counted rule is dated by the record that completes
// it: "ten-runs" takes the date of the tenth record. Each record is folded as a finished run.
std::vector<EarnedAchievement> earnedFrom(const std::vector<RunRecord>& records) {
  HistoryFacts facts;
  std::vector<EarnedAchievement> earned;
  for (const RunRecord& r : records) {
    // Must come before newlyMet, or a rule this record completes would get the next record's date,
    // and the last record's rules would be missed.
    addToFacts(facts, r);
    // newlyMet returns a list of its own, so appending to `earned` inside the loop does not
    // disturb the iteration.
    for (int rule : newlyMet(facts, earned)) earned.push_back({rule, r.date});
  }
  return earned;
}

// `kept` is searched as it grows, so a rule that appears twice in `derived` is added once. A rule
// already kept stays with its own date even if `derived` has another.
int mergeEarned(std::vector<EarnedAchievement>& kept, const std::vector<EarnedAchievement>& derived) {
  int added = 0;
  for (const EarnedAchievement& e : derived)
    if (!isEarned(kept, e.rule)) {
      kept.push_back(e);
      ++added;
    }
  return added;
}

}  // namespace lumora
