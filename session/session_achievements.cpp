// The session's achievements: loaded beside the history, earned from it when
// a run is recorded and from the run in play after each action, and written
// after the history they come from.
#include <utility>

#include "persistence/achievement_file.h"
#include "persistence/run_keeper.h"
#include "session/commit_writer.h"
#include "session/run_session.h"

namespace lumora {

namespace fs = std::filesystem;

void RunSession::loadAchievementsFrom(SessionOpening& opening) {
  achievementsPath_ = folder_ / achievementsFileName;
  historyFacts_ = HistoryFacts{};
  for (const RunRecord& r : history_) addToFacts(historyFacts_, r);
  const FileLoad load = loadAchievements(achievementsPath_, achievements_);
  if (load == FileLoad::Unreadable) {
    const fs::path kept = keepUnreadable(achievementsPath_, keptFileStamp(sources_.now()));
    if (kept.empty()) {
      achievementsPath_.clear();
      opening.achievementsNotice =
          "The achievements could not be read or moved aside. They are rebuilt from your runs but not saved.";
    } else {
      // The name alone: the file sits beside the history, in the data folder.
      opening.achievementsNotice =
          "The achievements could not be read and were rebuilt from your runs. The file was "
          "kept as " +
          kept.filename().string() + ".";
    }
  }
  // The history earns what the file lacks: all of it when the file was lost.
  const int added = mergeEarned(achievements_, earnedFrom(history_));
  achievementsChanged_ = added > 0 || load == FileLoad::Unreadable;
}

void RunSession::earnFromHistory(bool appended) {
  if (appended) {
    addToFacts(historyFacts_, history_.back());
  } else {
    historyFacts_ = HistoryFacts{};
    for (const RunRecord& r : history_) addToFacts(historyFacts_, r);
  }
  earn(newlyMet(historyFacts_, achievements_));
}

void RunSession::earnFromRunInPlay() {
  HistoryFacts facts = historyFacts_;
  addToFacts(facts, makeRecord(game_, log_, RunResult::Lost, {}), false);
  earn(newlyMet(facts, achievements_));
}

void RunSession::earn(const std::vector<int>& rules) {
  if (rules.empty()) return;
  const std::string date = keptFileStamp(sources_.now());
  for (int rule : rules) {
    achievements_.push_back({rule, date});
    freshAchievements_.push_back(rule);
  }
  achievementsChanged_ = true;
}

void RunSession::handAchievements(Commit& commit) {
  if (!achievementsChanged_ || achievementsPath_.empty()) return;
  commit.records.push_back({RecordWrite::Replace, achievementsPath_, achievementsText(achievements_)});
  achievementsChanged_ = false;
}

std::vector<int> RunSession::takeFreshAchievements() {
  return std::exchange(freshAchievements_, {});
}

}  // namespace lumora
