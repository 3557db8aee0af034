// The run session's play: actions, new runs, replays watched, prepared
// situations, and the commits each hands to the writer thread.
#include "session/run_session.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "persistence/daily_seed.h"
#include "persistence/replay_journal.h"
#include "persistence/run_id.h"
#include "persistence/run_keeper.h"
#include "platform/clock.h"
#include "session/commit_writer.h"

namespace lumora {

namespace fs = std::filesystem;

namespace {

Replay journalOpening(const Game& run, const std::string& id, const RunLog& log, bool resumed) {
  Replay replay;
  replay.start = startOf(run);
  replay.runId = id;
  if (resumed) {
    replay.resumed = true;
    replay.checkpoints.push_back({0, saveText(run), log});
  }
  return replay;
}

}  // namespace

std::optional<RunResult> recordedResult(const Game& run) {
  if (run.phase == RunPhase::Lost) return resultOfLoss(run);
  return resultIfReplaced(run);
}

SessionSources systemSources() {
  return SessionSources{newRunId, [] { return secondsSinceEpoch(); }};
}

RunSession::RunSession(SessionSources sources) : sources_(std::move(sources)), game_(freshRunSeed()) {}

RunSession::~RunSession() = default;

bool RunSession::act(const Action& action) {
  // The run on the table when the folder held none is journaled from its first action.
  if (writer_ && !journaled_) journalFromHere();
  const RunPoint before = runPoint(game_);
  const bool ok = apply(game_, action);
  bool ended = false;
  if (ok) {
    noteAction(log_, before, game_);
    // A run is finished when it is lost or won; its build goes to the
    // library once, which the save remembers.
    ended = (game_.phase == RunPhase::Lost && before.phase != RunPhase::Lost) ||
            (game_.phase == RunPhase::Won && before.phase != RunPhase::Won);
    if (ended) noteRunRecorded(game_);
    earnFromRunInPlay();
  }
  ++actions_;
  commitAction(ok, ended, action);
  checkValid();
  return ok;
}

void RunSession::commitAction(bool ranAhead, bool ended, const Action& action) {
  bool libraryChanged = false;
  if (ended) libraryChanged = recordEnd(game_, log_, runId_);
  if (!writer_) return;
  Commit commit;
  if (journaled_) {
    std::string lines = actionText(action) + '\n';
    // After an action that went ahead, so the checkpoint is the save beside it.
    if (ranAhead && actions_ - checkpointAt_ >= checkpointEvery) {
      lines += checkpointText(static_cast<size_t>(actions_), game_, log_);
      checkpointAt_ = actions_;
    }
    commit.journal.push_back({journalPath(), false, std::move(lines)});
  }
  if (ranAhead) commit.save = saveText(game_);
  handRecords(commit, ended, libraryChanged);
  handAchievements(commit);
  writer_->hand(std::move(commit));
}

bool RunSession::recordEnd(const Game& run, const RunLog& log, const std::string& id) {
  if (const std::optional<RunResult> result = recordedResult(run)) putInHistory(run, log, *result, id);
  return takeBuild(run);
}

void RunSession::putInHistory(const Game& run, const RunLog& log, RunResult result, const std::string& id) {
  RunRecord record = makeRecord(run, log, result, keptFileStamp(sources_.now()));
  record.runId = id;
  const size_t before = history_.size();
  // A record added at the end is added to the text; one put in place of its
  // earlier self (or dropping the oldest) writes the text anew.
  const bool appended = putRecord(history_, std::move(record)) && history_.size() > before;
  if (appended)
    addRecordToText(historyText_, history_.back(), 0);
  else
    historyText_ = lumora::historyText(history_);
  earnFromHistory(appended);
}

bool RunSession::takeBuild(const Game& run) {
  // The caller hands the library over with the records it belongs with.
  return (run.phase == RunPhase::Lost || run.phase == RunPhase::Won) &&
         intoLibrary(captureBuild(run)) == BuildAdd::Added;
}

void RunSession::handRecords(Commit& commit, bool history, bool library) const {
  if (history && !historyPath_.empty()) commit.records.push_back({RecordWrite::Replace, historyPath_, historyText_});
  if (!library || libraryPath_.empty()) return;
  if (const std::optional<std::string> text = libraryText(library_))
    commit.records.push_back({RecordWrite::Replace, libraryPath_, *text});
}

void RunSession::start(RunStart start) {
  // 1. The run left behind: a win replaced is finished now; a lost run was
  // recorded when it was lost.
  const fs::path leftJournal = journaled_ ? journalPath() : fs::path();
  const bool leftActions = actions_ > 0;
  bool recorded = false;
  if (game_.phase != RunPhase::Lost && resultIfReplaced(game_)) {
    putInHistory(game_, log_, *resultIfReplaced(game_), runId_);
    recorded = true;
  }

  // 2. The new run, with the library's strongest build for an Echo table.
  const BuildProfile* strongest = library_.strongest();
  if (start.mode == RunMode::EchoTable && !start.echoMultiplier && strongest != nullptr) {
    start.echoMultiplier = strongest->strength(library_.profiles.size());
    start.echoFavored = strongest->favoredHand();
  }
  game_ = startRun(start);
  runId_ = sources_.newId();
  log_ = RunLog{};
  actions_ = 0;
  checkpointAt_ = 0;
  checkValid();
  if (!writer_) return;

  // 3. Its journal and save, then what the run left behind needs.
  journaled_ = true;
  Commit commit;
  commit.journal.push_back({journalPath(), true, replayText(journalOpening(game_, runId_, log_, false))});
  commit.save = saveText(game_);
  handRecords(commit, recorded, false);
  handAchievements(commit);
  if (!leftJournal.empty() && leftJournal != journalPath()) {
    if (leftActions)
      commit.records.push_back(
          {keepLeft_ ? RecordWrite::FileKeptReplay : RecordWrite::FileReplay, leftJournal, utcDayAt(sources_.now())});
    else
      commit.records.push_back({RecordWrite::Remove, leftJournal, {}});
  }
  keepLeft_ = false;
  writer_->hand(std::move(commit));
}

void RunSession::watch(const Replay& replay) {
  assert(!writer_);
  game_ = openingOf(replay);
  runId_ = replay.runId;
  log_ = replay.resumed && !replay.checkpoints.empty() ? replay.checkpoints.front().log : RunLog{};
  actions_ = 0;
  checkValid();
}

void RunSession::stage(const std::function<void(Game&)>& edit) {
  edit(game_);
  checkValid();
  if (writer_) journalFromHere();
}

void RunSession::stageRecords(const std::function<void(RunLog&, std::vector<RunRecord>&)>& edit) {
  edit(log_, history_);
  historyText_ = lumora::historyText(history_);
  historyFacts_ = HistoryFacts{};
  for (const RunRecord& r : history_) addToFacts(historyFacts_, r);
  achievements_ = earnedFrom(history_);
}

void RunSession::journalFromHere() {
  journaled_ = true;
  actions_ = 0;
  checkpointAt_ = 0;
  Commit commit;
  commit.journal.push_back({journalPath(), true, replayText(journalOpening(game_, runId_, log_, true))});
  commit.save = saveText(game_);
  writer_->hand(std::move(commit));
}

BuildAdd RunSession::addBuild(const BuildProfile& build) {
  const BuildAdd added = intoLibrary(build);
  if (added == BuildAdd::Added && writer_) {
    Commit commit;
    handRecords(commit, false, true);
    writer_->hand(std::move(commit));
  }
  return added;
}

BuildAdd RunSession::intoLibrary(const BuildProfile& build) {
  if (!build.valid()) return BuildAdd::Invalid;
  BuildLibrary updated = library_;
  if (!updated.add(build)) return BuildAdd::Duplicate;
  // A full library drops its weakest build, which may be the one just added.
  bool kept = false;
  for (const BuildProfile& p : updated.profiles) kept = kept || sameBuild(p, build);
  if (!kept) return BuildAdd::TooWeak;
  library_ = std::move(updated);
  return BuildAdd::Added;
}

fs::path RunSession::journalPath() const {
  return journalPathFor(folder_, runId_);
}

fs::path RunSession::replayOfThisRun() const {
  if (!writer_ || !journaled_ || actions_ == 0) return {};
  return journalPath();
}

fs::path RunSession::replayOf(const RunRecord& record) {
  if (!writer_) return {};
  writer_->flush();
  if (record.runId.empty()) {
    // Records from before runs had ids pair with replays by day, seed and mode.
    const auto at = std::find(history_.begin(), history_.end(), record);
    return at == history_.end() ? fs::path()
                                : replayOfRun(folder_, history_, static_cast<size_t>(at - history_.begin()));
  }
  if (record.runId == runId_) return replayOfThisRun();
  // Where this session filed it, unless it was marked (renamed) since.
  std::error_code ec;
  if (const std::optional<fs::path> filed = writer_->filedAs(journalPathFor(folder_, record.runId));
      filed && fs::exists(*filed, ec))
    return *filed;
  return filedReplayOf(folder_, record.runId);
}

fs::path RunSession::keepReplay(const RunRecord& record) {
  const fs::path replay = replayOf(record);
  if (replay.empty()) return {};
  // The run in play's journal is marked as it is filed.
  if (replay == journalPath()) {
    keepLeft_ = true;
    return replay;
  }
  return markReplayKept(replay);
}

SaveTrouble RunSession::trouble() const {
  if (!writer_) return SaveTrouble::None;
  const WriterState state = writer_->state();
  if (!state.waiting) return SaveTrouble::None;
  const SaveTrouble cause = troubleFor(state.failure);
  return cause == SaveTrouble::None ? SaveTrouble::Other : cause;
}

bool RunSession::flush() {
  return !writer_ || writer_->flush();
}

uint64_t RunSession::writeRounds() const {
  return writer_ ? writer_->state().rounds : 0;
}

bool RunSession::valid() const {
  if (!game_.valid()) return false;
  if (writer_ && (runId_.empty() || folder_.empty())) return false;
  return actions_ >= 0 && checkpointAt_ <= actions_ && log_.blinds.size() <= recordBlindLimit;
}

void RunSession::checkValid() const {
  assert(valid());
}

}  // namespace lumora
