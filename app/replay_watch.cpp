// Watching a replay: the run in progress is put aside, the replay's run is
// played again on the real screens, action by action, and leaving puts the
// run back as it was. Nothing of a replay is saved or journaled.
#include <algorithm>
#include <string>
#include <utility>

#include "app/app.h"
#include "app/replay_messages.h"
#include "app/share_messages.h"
#include "core/modes.h"
#include "platform/file_dialog.h"
#include "platform/files.h"

namespace lumora {

bool App::watchReplay(const std::filesystem::path& path) {
  // The run in play's own journal is read whole only once its lines are on the disk.
  session_.flush();
  Replay replay;
  const ReplayRead read = readReplayFile(path, replay);
  if (read.fault != ReplayFault::None) {
    const std::string text = replayFaultText(read, path.filename().string());
    showLibraryMessage(text);
    say(text, bannerSeconds, true);
    return false;
  }
  return watchReplay(std::move(replay), path.filename().string());
}

bool App::watchReplay(Replay replay, std::string title) {
  if (watching()) stopWatching();
  ReplayWatch& watch = replayWatch;
  watch.heldDialog = dialog();
  watch.heldSortBySuit = sortBySuit;
  watch.replay = std::move(replay);
  watch.title = std::move(title);
  watch.position = 0;
  watch.playing = true;
  watch.untilNext = replayStepSeconds;
  watched_ = std::make_unique<RunSession>();
  watched_->watch(watch.replay);
  sortBySuit = false;
  closeDialog();
  clearTable();
  bannerMessage = run().message;
  messageTimer = 3.0f;
  noteChange();
  return true;
}

void App::stopWatching() {
  ReplayWatch& watch = replayWatch;
  if (!watching()) return;
  watched_.reset();
  sortBySuit = watch.heldSortBySuit;
  const auto held = static_cast<DialogKind>(watch.heldDialog);
  watch = ReplayWatch{};
  clearTable();
  if (held == DialogKind::None)
    closeDialog();
  else
    openDialog(held);
  bannerMessage = run().message;
  messageTimer = 0.0f;
  noteChange();
}

bool App::stepReplay() {
  ReplayWatch& watch = replayWatch;
  if (!watching() || watch.position >= watch.replay.actions.size()) return false;
  // The table's pause after a blind ends is cut short by a step.
  resultDelay = 0.0f;
  // The action is played with no dialog open, as every action may be.
  if (dialog() != DialogKind::None) closeDialog();
  const Action& action = watch.replay.actions[watch.position++].action;
  const TableBefore before = tableBefore();
  const bool ok = watched_->act(action);
  showAction(action, ok);
  if (ok) startMotion(action, before);
  return true;
}

void App::seekReplay(size_t position) {
  ReplayWatch& watch = replayWatch;
  if (!watching()) return;
  position = std::min(position, watch.replay.actions.size());
  // Backwards means from the start: the run has no way back.
  if (position < watch.position) {
    watched_->watch(watch.replay);
    sortBySuit = false;
    watch.position = 0;
  }
  // Played as in play, the hand's sorting with it, but without the show.
  while (watch.position < position) {
    const Action& action = watch.replay.actions[watch.position++].action;
    if (watched_->act(action) && action.kind == ActionKind::Sort) sortBySuit = action.first != 0;
  }
  if (dialog() != DialogKind::None) closeDialog();
  clearTable();
  bannerMessage = run().message;
  messageTimer = 3.0f;
  noteChange();
}

void App::updateReplay(float dt) {
  ReplayWatch& watch = replayWatch;
  if (!watching() || !watch.playing) return;
  const int speed = replaySpeeds[static_cast<size_t>(watch.speed)];
  if (speed == 0) {
    seekReplay(watch.replay.actions.size());
    watch.playing = false;
    return;
  }
  // The table holds after a blind ends, as in play.
  if (resultHeld()) return;
  watch.untilNext -= dt * static_cast<float>(speed);
  if (watch.untilNext > 0.0f) return;
  watch.untilNext = replayStepSeconds;
  if (!stepReplay()) watch.playing = false;
}

void App::askForReplayFile(bool saving) {
  promptForReplay = true;
  replayWatch.playing = false;
  const std::filesystem::path path = chooseShareFileOrAsk(replayFiles, saving, "Watch");
  if (path.empty()) return;
  if (saving)
    exportReplayTo(path);
  else
    importReplayFrom(path);
}

void App::importReplayFrom(const std::filesystem::path& path) {
  // Read as untrusted input, bounded and parsed whole before anything plays.
  watchReplay(path);
}

void App::exportReplayTo(const std::filesystem::path& path) {
  if (!watching()) return;
  const std::error_code error = replaceFileOrSayWhy(path, replayText(replayWatch.replay));
  say(error ? "Export failed: " + writeFailureReason(error) + "." : "Replay exported. Share the file yourself.");
}

}  // namespace lumora
