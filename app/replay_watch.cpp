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
  Replay replay;
  const ReplayRead read = readReplayFile(path, replay);
  if (read.fault != ReplayFault::None) {
    const std::string text = replayFaultText(read);
    showLibraryMessage(text);
    game.message = text;
    bannerMessage = text;
    messageTimer = 3.0f;
    noteChange();
    return false;
  }
  return watchReplay(std::move(replay), path.filename().string());
}

bool App::watchReplay(Replay replay, std::string title) {
  if (watching()) stopWatching();
  ReplayWatch& watch = replays.watch;
  watch.heldRun = game;
  watch.heldDialog = dialog();
  watch.heldSortBySuit = sortBySuit;
  watch.replay = std::move(replay);
  watch.title = std::move(title);
  watch.position = 0;
  watch.playing = true;
  watch.untilNext = replayStepSeconds;
  watch.active = true;
  game = startRun(watch.replay.start);
  sortBySuit = false;
  closeDialog();
  clearTable();
  bannerMessage = game.message;
  messageTimer = 3.0f;
  noteChange();
  return true;
}

void App::stopWatching() {
  ReplayWatch& watch = replays.watch;
  if (!watch.active) return;
  game = std::move(*watch.heldRun);
  sortBySuit = watch.heldSortBySuit;
  const auto held = static_cast<DialogKind>(watch.heldDialog);
  watch = ReplayWatch{};
  clearTable();
  if (held == None)
    closeDialog();
  else
    openDialog(held);
  bannerMessage = game.message;
  messageTimer = 0.0f;
  noteChange();
}

bool App::stepReplay() {
  ReplayWatch& watch = replays.watch;
  if (!watch.active || watch.position >= watch.replay.actions.size()) return false;
  // The table's pause after a blind ends is cut short by a step.
  resultDelay = 0.0f;
  // The action is played with no dialog open, as every action may be.
  if (dialog() != None) closeDialog();
  carryOutAction(watch.replay.actions[watch.position++].action);
  return true;
}

void App::seekReplay(size_t position) {
  ReplayWatch& watch = replays.watch;
  if (!watch.active) return;
  position = std::min(position, watch.replay.actions.size());
  // Backwards means from the start: the run has no way back.
  if (position < watch.position) {
    game = startRun(watch.replay.start);
    watch.position = 0;
  }
  while (watch.position < position) apply(game, watch.replay.actions[watch.position++].action);
  if (dialog() != None) closeDialog();
  clearTable();
  bannerMessage = game.message;
  messageTimer = 3.0f;
  noteChange();
}

void App::updateReplay(float dt) {
  ReplayWatch& watch = replays.watch;
  if (!watch.active || !watch.playing) return;
  const int speed = replaySpeeds[static_cast<size_t>(watch.speed)];
  if (speed == 0) {
    seekReplay(watch.replay.actions.size());
    watch.playing = false;
    return;
  }
  // The table holds after a blind ends, as in play.
  if (resultDelay > 0.0f) return;
  watch.untilNext -= dt * static_cast<float>(speed);
  if (watch.untilNext > 0.0f) return;
  watch.untilNext = replayStepSeconds;
  if (!stepReplay()) watch.playing = false;
}

void App::askForReplayFile(bool saving) {
  replays.promptForReplay = true;
  replays.watch.playing = false;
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
  const std::error_code error = replaceFileOrSayWhy(path, replayText(replays.watch.replay));
  game.message =
      error ? "Export failed: " + writeFailureReason(error) + "." : "Replay exported. Share the file yourself.";
  bannerMessage = game.message;
  messageTimer = 3.0f;
  noteChange();
}

}  // namespace lumora
