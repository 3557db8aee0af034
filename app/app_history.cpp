// The run history as the App keeps it: loaded at start-up, a record added
// whenever a run finishes (lost, or won and then lost or replaced), and every
// new run started through one door so none slips past unrecorded.
#include "app/app.h"
#include "core/modes.h"
#include "persistence/run_keeper.h"
#include "platform/clock.h"

namespace lumora {

void App::loadHistoryFrom(const std::filesystem::path& folder) {
  history.path = folder / historyFileName;
  HistoryRead read;
  const FileLoad load = loadHistory(history.path, read);
  if (load == FileLoad::Absent) return;
  history.records = std::move(read.records);
  history.text = historyText(history.records);
  const std::string damage = load == FileLoad::Loaded ? historyReadNotice(read) : std::string();
  if (load == FileLoad::Loaded && damage.empty()) return;

  // The file as found is kept aside whole; the records that read are written
  // anew beside it, so nothing is lost to the next write.
  const std::filesystem::path kept = keepUnreadable(history.path, keptFileStamp(secondsSinceEpoch()));
  if (kept.empty()) {
    history.path.clear();
    history.notice = "The run history could not be read or moved aside, so this session will not keep its runs.";
    return;
  }
  history.notice = load == FileLoad::Unreadable ? "The run history could not be read." : damage;
  history.notice += " The file was kept as " + kept.filename().string() + ".";
  if (!history.records.empty()) history.saver.save(history.path, history.text);
}

void App::noteRunAction(const RunPoint& before) {
  noteAction(history.log, before, game);
  if (before.phase != Lost && game.phase == Lost) recordFinishedRun(resultOfLoss(game));
}

void App::recordFinishedRun(RunResult result) {
  const size_t dropped =
      addRecord(history.records, makeRecord(game, history.log, result, keptFileStamp(secondsSinceEpoch())));
  addRecordToText(history.text, history.records.back(), dropped);
  history.page = 0;
  history.chosen = -1;
  if (!history.path.empty() && !previewSession && !lockedOut) history.saver.save(history.path, history.text);
}

void App::beginRun(uint32_t seed, RunMode mode, int starter) {
  // A won run is finished only when it is left: it is recorded as it goes.
  if (const std::optional<RunResult> result = resultIfReplaced(game)) recordFinishedRun(*result);
  game.newRun(seed, mode, starter);
  history.log = RunLog{};
}

void App::settleNewRun() {
  // The new run's journal starts here, with the run as it was dealt.
  beginJournal();
  clearTable();
  closeDialog();
  // A new run's opening sentence is news even when it reads as the last one did.
  bannerMessage.clear();
  finishAction(true, Audio::Confirm);
}

void App::startSameSeedAgain() {
  const uint32_t seed = game.seed;
  const RunMode mode = game.mode;
  const int starter = game.starter;
  const double echoMultiplier = game.echoMultiplier;
  const int echoFavored = game.echoFavored;
  beginRun(seed, mode, starter);
  // The same table as before: an Echo table keeps the set-up it was dealt.
  if (mode == EchoTable) {
    game.echoMultiplier = echoMultiplier;
    game.echoFavored = echoFavored;
    game.message = echoTableMessage(echoMultiplier);
  }
  settleNewRun();
}

}  // namespace lumora
