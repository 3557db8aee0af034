// The one door to a run and its records. A session owns the run, its id,
// its log (the figures the run itself does not keep), its journal, the run
// history, the build library and the filed replays, and it alone writes
// them. Everything that changes a run comes through `act`, `start`, `watch`
// or, for prepared situations, `stage`.
//
// Commit order, kept by every path (one writer thread, in this order):
//   1. the journal: the action's line, every checkpointEvery-th action a
//      checkpoint (the run's save text and log), or a new run's whole journal;
//   2. the run's save;
//   3. only once that save is on the disk, the records of a run that ended
//      or was left, each keyed by the run's id so that writing one twice is
//      harmless: the history record (put in place by id), the library (a
//      build is added once), and the finished run's journal filed among the
//      replays (removed instead when it holds no action).
// A kill can stop the files anywhere in that order; opening the folder puts
// them right (see `open`), so a record never stands beside a save still in
// play and no run is recorded twice.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/action.h"
#include "core/game.h"
#include "core/run_start.h"
#include "persistence/achievements.h"
#include "persistence/build_library.h"
#include "persistence/replay_file.h"
#include "persistence/run_history.h"
#include "platform/data_folder.h"
#include "session/save_trouble.h"

namespace lumora {

class CommitWriter;
struct Commit;

// A checkpoint every so many actions bounds what start-up plays again.
inline constexpr int64_t checkpointEvery = 256;

// What opening a data folder found; each notice is empty when all was well.
struct SessionOpening {
  bool locked = false;     // another copy holds the folder: nothing was read or written
  bool runLoaded = false;  // a run in progress was found (or rebuilt from its journal)
  std::string runNotice;
  std::string libraryNotice;
  std::string historyNotice;
  std::string journalNotice;
  std::string achievementsNotice;
  bool folderFailed = false;  // the folder could not be made: nothing will be saved
};

// Where the session takes what it does not decide itself; tests replace them.
struct SessionSources {
  std::function<std::string()> newId;
  std::function<int64_t()> now;  // seconds since the epoch, UTC
};

SessionSources systemSources();

// The result a run is recorded with now: its loss, its win, or how far it
// played on past the win; none for a run short of the win and not lost.
std::optional<RunResult> recordedResult(const Game& run);

// How adding a build to the library went.
enum class BuildAdd { Added, Duplicate, TooWeak, Invalid };

class RunSession {
 public:
  // A session that keeps nothing: previews, tests and replays watched.
  explicit RunSession(SessionSources sources = systemSources());
  RunSession(const RunSession&) = delete;
  RunSession& operator=(const RunSession&) = delete;
  // Finishes what was handed to the disk.
  ~RunSession();

  // Takes the folder's lock, then loads the library, the history and the run
  // and checks the journals against the save:
  //   - a journal that leads to the save (after dropping the action in flight)
  //     goes on being the run's; one that is damaged is kept aside whole and
  //     the run goes on with a fresh journal from its save;
  //   - a damaged save is rebuilt from its journal and kept aside;
  //   - any other journal is a run that ended or was left: its missing
  //     records are written and it is filed (removed when it holds no action);
  //   - a finished run whose records are missing gets them.
  SessionOpening open(const std::filesystem::path& folder);

  // The run.
  const Game& run() const { return game_; }
  const std::string& runId() const { return runId_; }
  const RunLog& log() const { return log_; }
  // Applies an action: journaled, refused ones included, then saved when it
  // went ahead, and the records of a run it ended. False when refused.
  bool act(const Action& action);
  // Begins a run. The run left behind is recorded when it counts as a
  // finished run and filed when it holds an action. An Echo table start
  // without a set-up takes the library's strongest build.
  void start(RunStart start);
  // Puts a replay's opening on the table, in a session that keeps nothing.
  void watch(const Replay& replay);
  // Prepared situations (preview scenes, tests): edits the run, then, in a
  // session that keeps files, starts its journal again from the edited run.
  void stage(const std::function<void(Game&)>& edit);
  void stageRecords(const std::function<void(RunLog&, std::vector<RunRecord>&)>& edit);

  // The records.
  const std::vector<RunRecord>& history() const { return history_; }
  const BuildLibrary& library() const { return library_; }
  BuildAdd addBuild(const BuildProfile& build);
  // The replay of a recorded run: its filed replay, or the journal while the
  // run is still the one in play; empty when none was kept.
  std::filesystem::path replayOf(const RunRecord& record);
  // Marks a filed replay so pruning passes it by; its new path, empty on failure.
  std::filesystem::path keepReplay(const RunRecord& record);
  // The run in play's journal, for the end screen; empty when it has no action.
  std::filesystem::path replayOfThisRun() const;

  // Achievements: those earned, in the order earned; the history's figures
  // they are earned from; and those earned since the last call, for the
  // player to be told of (session_achievements.cpp).
  const std::vector<EarnedAchievement>& achievements() const { return achievements_; }
  const HistoryFacts& historyFacts() const { return historyFacts_; }
  std::vector<int> takeFreshAchievements();

  // The disk. `trouble` is why the latest writes are still waiting (None
  // once they are all on the disk); `flush` waits for them, trying once more.
  SaveTrouble trouble() const;
  bool flush();
  // Counts rounds of writing, so a frame can tell that `trouble` may have changed.
  uint64_t writeRounds() const;

  // Every bound the session keeps beside the run's own.
  bool valid() const;

 private:
  void commitAction(bool ranAhead, bool ended, const Action& action);
  // A finished run's records in memory: its history record put by id, and
  // its build offered to the library. True when the library took the build.
  bool recordEnd(const Game& run, const RunLog& log, const std::string& id);
  void putInHistory(const Game& run, const RunLog& log, RunResult result, const std::string& id);
  bool takeBuild(const Game& run);
  // Adds a build to the library in memory; the caller hands over its write.
  BuildAdd intoLibrary(const BuildProfile& build);
  // Adds to the commit the newest history and library texts asked for,
  // where this session may write them.
  void handRecords(Commit& commit, bool history, bool library) const;
  // Starts the run's journal again from the run as it stands.
  void journalFromHere();
  std::filesystem::path journalPath() const;
  void checkValid() const;
  // Start-up steps (session_open.cpp).
  void loadLibraryFrom(SessionOpening& opening);
  void loadHistoryFrom(SessionOpening& opening);
  void settleJournals(SessionOpening& opening, bool runLoaded, const std::filesystem::path& unreadableRun);
  void indexReplays();
  void loadAchievementsFrom(SessionOpening& opening);
  // Folds in the record just appended, or the whole history anew when one
  // was replaced or dropped, and earns what it meets now.
  void earnFromHistory(bool appended);
  // Earns what the run in play has shown so far (a big hand, an endless ante).
  void earnFromRunInPlay();
  void earn(const std::vector<int>& rules);
  // Adds the achievements file's newest text to the commit when it changed.
  void handAchievements(Commit& commit);

  SessionSources sources_;
  Game game_;
  std::string runId_;
  RunLog log_;
  int64_t actions_ = 0;       // actions journaled since the journal's opening
  int64_t checkpointAt_ = 0;  // the action count of the journal's newest checkpoint
  bool journaled_ = false;    // the run's journal leads to it
  bool keepLeft_ = false;     // the player asked to keep this run's replay
  std::vector<RunRecord> history_;
  std::string historyText_;  // the history file's text for history_
  BuildLibrary library_;
  std::filesystem::path folder_;
  std::filesystem::path historyPath_;
  std::filesystem::path libraryPath_;
  std::filesystem::path achievementsPath_;
  std::vector<EarnedAchievement> achievements_;
  HistoryFacts historyFacts_;
  std::vector<int> freshAchievements_;
  bool achievementsChanged_ = false;
  // Filed replays by the first digits of their run's id.
  std::map<std::string, std::filesystem::path> filed_;
  FolderLock lock_;
  std::unique_ptr<CommitWriter> writer_;  // last: destroyed first, after writing what waits
};

}  // namespace lumora
