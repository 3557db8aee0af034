// Opening a data folder: the lock, the library, the history, the run and
// its journals, and putting right what a kill or a damaged file left.
#include <algorithm>
#include <system_error>

#include "persistence/daily_seed.h"
#include "persistence/replay_journal.h"
#include "persistence/run_id.h"
#include "persistence/run_keeper.h"
#include "persistence/run_save.h"
#include "platform/files.h"
#include "session/commit_writer.h"
#include "session/run_session.h"

namespace lumora {

namespace fs = std::filesystem;

namespace {

constexpr const char* saveFileName = "run-v2.save";
constexpr const char* libraryFileName = "build-library.txt";

}  // namespace

SessionOpening RunSession::open(const fs::path& folder) {
  SessionOpening opening;
  // 1. The folder, and this copy alone in it.
  if (createFolders(folder)) {
    opening.folderFailed = true;
    return opening;
  }
  if (lock_.take(folder) == FolderLockState::TakenByAnother) {
    opening.locked = true;
    return opening;
  }
  folder_ = folder;
  historyPath_ = folder / historyFileName;
  libraryPath_ = folder / libraryFileName;
  createFolders(replayFolderIn(folder));
  // Writes cut short by a kill leave their temporaries; nothing else makes them.
  removeStaleTemporaries(folder);
  removeStaleTemporaries(replayFolderIn(folder));
  writer_ = std::make_unique<CommitWriter>(folder / saveFileName);

  // 2. The records, then the run and its journals.
  loadLibraryFrom(opening);
  loadHistoryFrom(opening);
  loadAchievementsFrom(opening);
  fs::path unreadableRun;
  const FileLoad run = loadSavedRun(game_, folder, unreadableRun);
  settleJournals(opening, run == FileLoad::Loaded, run == FileLoad::Unreadable ? unreadableRun : fs::path());
  // What the history earned (rebuilt, or runs recorded just now) reaches the disk.
  if (writer_) {
    Commit commit;
    handAchievements(commit);
    if (!commit.records.empty()) writer_->hand(std::move(commit));
  }
  // Earned before this session: nothing to announce.
  freshAchievements_.clear();
  checkValid();
  return opening;
}

void RunSession::loadLibraryFrom(SessionOpening& opening) {
  if (loadLibrary(library_, libraryPath_) != FileLoad::Unreadable) return;
  const fs::path kept = keepAsideOrStopWriting(libraryPath_, keptFileStamp(sources_.now()));
  if (!kept.empty()) {
    opening.libraryNotice = "The build library could not be read. It was kept as " + kept.string() + ".";
  } else {
    opening.libraryNotice = "The build library could not be read or moved aside, so this session will not save builds.";
  }
}

void RunSession::loadHistoryFrom(SessionOpening& opening) {
  HistoryRead read;
  const FileLoad load = loadHistory(historyPath_, read);
  if (load == FileLoad::Absent) return;
  history_ = std::move(read.records);
  historyText_ = lumora::historyText(history_);
  const std::string damage = load == FileLoad::Loaded ? historyReadNotice(read) : std::string();
  if (load == FileLoad::Loaded && damage.empty()) return;

  // The file as found is kept aside whole; the records that read are
  // written anew beside it, so nothing is lost to the next write.
  const fs::path kept = keepAsideOrStopWriting(historyPath_, keptFileStamp(sources_.now()));
  if (kept.empty()) {
    opening.historyNotice = "The run history could not be read or moved aside, so this session will not keep its runs.";
    return;
  }
  opening.historyNotice = load == FileLoad::Unreadable ? "The run history could not be read." : damage;
  opening.historyNotice += " The file was kept as " + kept.filename().string() + ".";
  if (!history_.empty()) {
    Commit commit;
    handRecords(commit, true, false);
    writer_->hand(std::move(commit));
  }
}

void RunSession::settleJournals(SessionOpening& opening, bool runLoaded, const fs::path& unreadableRun) {
  const std::string stamp = keptFileStamp(sources_.now());
  const std::string day = utcDayAt(sources_.now());
  std::vector<fs::path> journals = journalsIn(folder_);
  std::reverse(journals.begin(), journals.end());  // newest first: the run in play's is the newest

  // 1. The journal that leads to the save, or, for a damaged save, the
  // newest readable one, from which the run is rebuilt.
  std::vector<JournalRead> reads;
  for (const fs::path& journal : journals) reads.push_back(readJournal(journal));
  auto usable = [&reads](size_t i) { return reads[i].fault == ReplayFault::None && !reads[i].damaged; };
  const std::string saved = runLoaded ? saveText(game_) : std::string();
  std::optional<size_t> live;
  std::optional<JournalPoint> point;
  for (size_t i = 0; i < reads.size() && !live; ++i) {
    if (!usable(i)) continue;
    if (runLoaded)
      point = matchSave(reads[i].replay, saved);
    else if (!unreadableRun.empty())
      point = endOf(reads[i].replay);
    if (point) live = i;
  }
  // Without a journal that leads to the save, the newest damaged one is
  // taken for the run's: kept aside, and the run told it starts afresh.
  std::optional<size_t> damagedLive;
  if (runLoaded && !live)
    for (size_t i = 0; i < reads.size() && !damagedLive; ++i)
      if (!usable(i)) damagedLive = i;
  std::string damagedId;

  // 2. The run itself.
  if (!unreadableRun.empty()) {
    const fs::path kept = keepUnreadable(unreadableRun, stamp);
    if (live) {
      game_ = point->run;
      // Told over the table, so short; the damaged file's name is in the folder.
      opening.runNotice = "The saved run was damaged. It was rebuilt from its journal.";
      runLoaded = true;
    } else if (!kept.empty()) {
      opening.runNotice = "The saved run could not be read. It was kept as " + kept.string() + ".";
    } else {
      opening.runNotice = "The saved run could not be read or moved aside, so this session will not save the run.";
      writer_.reset();
    }
  }
  opening.runLoaded = runLoaded;

  // 3. Every other journal: damaged ones kept aside whole, a start never
  // saved removed, a run that ended or was left recorded and filed.
  for (size_t i = 0; i < reads.size(); ++i) {
    if (live && i == *live) continue;
    const fs::path& journal = journals[i];
    if (!usable(i)) {
      const fs::path kept = keepUnreadable(journal, stamp);
      if (damagedLive && i == *damagedLive) {
        // Its name is free again only once it was moved aside.
        if (!kept.empty() && isRunId(reads[i].replay.runId)) damagedId = reads[i].replay.runId;
        opening.journalNotice = kept.empty() ? "The run's journal could not be read. Its replay starts here."
                                             : "The run's journal was damaged and kept aside. Its replay starts here.";
      }
      continue;
    }
    const Replay& replay = reads[i].replay;
    if (replay.actions.empty()) {
      std::error_code ec;
      fs::remove(journal, ec);
      continue;
    }
    // A left run's missing records; legacy journals without an id were
    // recorded before they were left.
    const JournalPoint end = endOf(replay);
    Commit commit;
    bool libraryChanged = false;
    const bool unrecorded = !replay.runId.empty() && !findRecord(history_, replay.runId) && recordedResult(end.run);
    if (unrecorded)
      libraryChanged = recordEnd(end.run, end.log, replay.runId);
    else
      libraryChanged = takeBuild(end.run);
    handRecords(commit, unrecorded, libraryChanged);
    commit.records.push_back({RecordWrite::FileReplay, journal, day});
    if (writer_) writer_->hand(std::move(commit));
  }
  if (!writer_) {
    runId_ = sources_.newId();
    return;
  }

  // 4. The run in play goes on with its journal, or a fresh one from its save.
  // Without one, the run dealt behind the set-up gets an id, and its journal
  // with its first action.
  if (!runLoaded) {
    runId_ = sources_.newId();
    return;
  }
  if (live) {
    Replay& replay = reads[*live].replay;
    runId_ = replay.runId.empty() ? sources_.newId() : replay.runId;
    log_ = point->log;
    const bool trimmed = point->actions < replay.actions.size() || reads[*live].cutTail;
    const bool renamed = replay.runId.empty() || journals[*live] != journalPath();
    if (trimmed || renamed) {
      // Written anew: without what never reached the save, and under the run's id.
      replay.actions.resize(point->actions);
      replay.runId = runId_;
      writer_->hand(Commit{{{journalPath(), true, replayText(replay)}}, std::nullopt, {}});
      if (journals[*live] != journalPath())
        writer_->hand(Commit{{}, std::nullopt, {{RecordWrite::Remove, journals[*live], {}}}});
    }
    journaled_ = true;
    actions_ = static_cast<int64_t>(point->actions);
    checkpointAt_ = replay.checkpoints.empty() ? 0 : static_cast<int64_t>(replay.checkpoints.back().actions);
    // A finished run whose records a kill or a failed write cut off gets
    // them now; the library takes a build only once, so asking again is harmless.
    if (recordedResult(game_)) {
      const bool unrecorded = !findRecord(history_, runId_);
      const bool libraryChanged = unrecorded ? recordEnd(game_, log_, runId_) : takeBuild(game_);
      if (unrecorded || libraryChanged) {
        Commit commit;
        handRecords(commit, unrecorded, libraryChanged);
        writer_->hand(std::move(commit));
      }
    }
  } else {
    runId_ = damagedId.empty() ? sources_.newId() : damagedId;
    // The run's earlier discards went with its journal.
    log_.discards = -1;
    journalFromHere();
  }
  if (!unreadableRun.empty()) writer_->hand(Commit{{}, saveText(game_), {}});
}

}  // namespace lumora
