// The journal of the run in progress: checked at start-up, started with
// each new run, appended with every action on the save thread, and moved
// among the finished runs' replays when the run is lost or left.
#include <memory>
#include <system_error>
#include <utility>

#include "app/app.h"
#include "persistence/daily_seed.h"
#include "persistence/replay_journal.h"
#include "persistence/run_history.h"

namespace lumora {

void App::openJournal(const std::filesystem::path& folder, bool runLoaded) {
  replays.journal.path = journalPathIn(folder);
  std::filesystem::path keptAs;
  const JournalCheck check = checkJournal(replays.journal.path, runLoaded ? &game : nullptr, utcDay(), keptAs);
  // A run from before journals, or one whose journal was kept aside, stays
  // without one: what is appended now would replay as a different run.
  replays.journal.active = check == JournalCheck::Matches || check == JournalCheck::Trimmed;
}

void App::beginJournal() {
  RunJournal& journal = replays.journal;
  if (journal.path.empty() || previewSession || watching()) return;
  // The run left behind, finished or not, joins the replays first.
  const std::filesystem::path path = journal.path;
  const std::string day = utcDay();
  const RunStart start = startOf(game);
  saver.run([path, day, start] {
    archiveJournal(path, day);
    startJournal(path, start);
  });
  journal.active = true;
  journal.waiting = std::make_shared<JournalLines>();
  journal.lastReplay.reset();
}

void App::journalAction(const Action& action) {
  RunJournal& journal = replays.journal;
  if (!journal.active || watching()) return;
  const std::filesystem::path path = journal.path;
  {
    std::lock_guard lock(journal.waiting->mutex);
    journal.waiting->text += actionText(action);
    journal.waiting->text += '\n';
  }
  saver.run([path, waiting = journal.waiting] {
    std::string lines;
    {
      std::lock_guard lock(waiting->mutex);
      lines.swap(waiting->text);
    }
    if (!lines.empty()) appendJournal(path, lines);
  });
  // A lost run is over: its replay is filed now, for the end screen to offer.
  if (game.phase == Lost) {
    const std::string day = utcDay();
    auto filed = std::make_shared<std::filesystem::path>();
    journal.lastReplay = filed;
    saver.run([path, day, filed] { *filed = archiveJournal(path, day); });
    journal.active = false;
  }
}

std::filesystem::path App::replayOfThisRun() {
  // The archive's own name may carry "-2": the saver settles it first.
  waitForSaves();
  std::error_code ec;
  if (replays.journal.lastReplay && std::filesystem::exists(*replays.journal.lastReplay, ec))
    return *replays.journal.lastReplay;
  if (replays.journal.active) return replays.journal.path;
  return {};
}

std::filesystem::path App::replayOfRecord(int index) const {
  const std::vector<RunRecord>& records = history.records;
  if (replays.journal.path.empty() || index < 0 || index >= static_cast<int>(records.size())) return {};
  const RunRecord& run = records[static_cast<size_t>(index)];
  const std::string day = recordDateText(run.date).substr(0, 10);
  // Runs of the same day, seed and mode after this one were filed after it:
  // the replays pair with the records counting back from the newest.
  size_t newer = 0;
  for (size_t i = static_cast<size_t>(index) + 1; i < records.size(); ++i) {
    const RunRecord& later = records[i];
    if (later.seed == run.seed && later.mode == run.mode && recordDateText(later.date).substr(0, 10) == day) ++newer;
  }
  const std::vector<std::filesystem::path> filed =
      replaysFiled(replays.journal.path.parent_path(), day, run.seed, static_cast<int>(run.mode));
  if (newer >= filed.size()) return {};
  return filed[filed.size() - 1 - newer];
}

}  // namespace lumora
