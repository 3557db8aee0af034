// The controls over a replay being watched: what is played, play or pause,
// a step, the speed, the position bar and the way back to one's own run.
#include <cmath>
#include <string>

#include "app/app.h"
#include "screens/dialog_frame.h"
#include "ui/theme.h"

namespace lumora {

namespace {

constexpr Rectangle controlsPanel{300, 702, 680, 92};
constexpr Rectangle exportButton{882, 708, 84, 28};
constexpr float titleX = 318, titleY = 712, titleSize = 17;
constexpr Rectangle positionText{700, 712, 170, 20};
constexpr Rectangle playButton{316, 740, 92, 40};
constexpr Rectangle stepButton{416, 740, 72, 40};
constexpr Rectangle speedRow{496, 740, 262, 40};
constexpr Rectangle positionBar{772, 752, 98, 16};
constexpr Rectangle leaveButton{882, 740, 84, 40};
constexpr float smallSize = 15;

}  // namespace

void App::drawReplayControls() {
  ReplayWatch& watch = replays.watch;
  if (!watching()) return;
  // Only these controls take clicks while a replay plays, and none while
  // the export's path prompt is open over them.
  ui.interactive = !buildFilePrompt.open;
  const size_t total = watch.replay.actions.size();
  drawDialogFrame(ui, controlsPanel);
  const std::string title = "Replay  /  seed " + std::to_string(watch.replay.start.seed) + "  /  " + run().modeName() +
                            (watch.replay.incomplete ? "  /  incomplete" : "");
  ui.drawFittedText(title, {titleX, titleY, positionText.x - titleX - 10, 20}, titleSize, theme::gold, true);
  const std::string where = "Action " + std::to_string(watch.position) + " of " + std::to_string(total);
  ui.drawFittedText(where, positionText, smallSize, theme::muted, false);

  const bool atEnd = watch.position >= total;
  if (ui.button(playButton, watch.playing ? "Pause" : "Play", theme::mint, true, !atEnd || watch.playing))
    watch.playing = !watch.playing;
  if (ui.button(stepButton, "Step", theme::line, false, !atEnd)) {
    watch.playing = false;
    stepReplay();
  }
  const int speed = ui.choice(speedRow, replaySpeedNames, watch.speed);
  if (speed >= 0) watch.speed = speed;

  const float shown = total == 0 ? 1.0f : static_cast<float>(watch.position) / static_cast<float>(total);
  const Ui::SliderMove moved = ui.slider(positionBar, shown, watch.barHeld);
  if (moved.value != shown) {
    watch.playing = false;
    seekReplay(static_cast<size_t>(std::lround(moved.value * static_cast<float>(total))));
  }
  if (ui.button(exportButton, "Export", theme::line, false, true)) askForReplayFile(true);
  if (ui.button(leaveButton, "Leave", theme::coral, false, true)) {
    stopWatching();
    return;
  }
  // Where no desktop dialog can be shown, the export asks here.
  drawBuildFilePrompt();
}

}  // namespace lumora
