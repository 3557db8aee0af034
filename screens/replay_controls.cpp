// The controls over a replay being watched: what is played, play or pause,
// a step, the speed, the position bar and the way back to one's own run.
#include <cmath>
#include <string>

#include "app/app.h"
#include "screens/dialog_frame.h"
#include "ui/theme.h"

namespace lumora {

namespace {

// The panel and its controls, placed from the panel's corner: the title and
// the position on top, the position bar across the whole panel (at least a
// canvas unit for each of 500 actions), the buttons below.
constexpr Vector2 panelAtTable{300, 688}, panelOverEnd{300, 118};
constexpr Rectangle controlsPanel{0, 0, 680, 106};
constexpr Rectangle exportButton{582, 6, 84, 28};
constexpr float titleX = 18, titleY = 10, titleSize = 17;
constexpr Rectangle positionText{400, 10, 170, 20};
constexpr Rectangle positionBar{26, 46, 628, 10};
constexpr Rectangle playButton{16, 62, 92, 38};
constexpr Rectangle stepButton{116, 62, 72, 38};
constexpr Rectangle speedRow{196, 62, 262, 38};
constexpr Rectangle leaveButton{582, 62, 84, 38};
constexpr float smallSize = 15;

Rectangle placed(Rectangle r, Vector2 at) {
  return {r.x + at.x, r.y + at.y, r.width, r.height};
}

}  // namespace

void App::drawReplayControls() {
  ReplayWatch& watch = replayWatch;
  if (!watching()) return;
  // Only these controls take clicks while a replay plays, and none while
  // the export's path prompt is open over them.
  ui.interactive = !buildFilePrompt.open;
  const size_t total = watch.replay.actions.size();
  // Over the relic row once the run has ended, so the end screen's buttons show.
  const Vector2 at = run().phase == RunPhase::Lost || run().phase == RunPhase::Won ? panelOverEnd : panelAtTable;
  drawDialogFrame(ui, placed(controlsPanel, at));
  const std::string title = "Replay  /  seed " + std::to_string(watch.replay.start.seed) + "  /  " + run().modeName() +
                            (watch.replay.incomplete ? "  /  incomplete" : "");
  ui.drawFittedText(title, {at.x + titleX, at.y + titleY, positionText.x - titleX - 10, 20}, titleSize, theme::gold,
                    true);
  const std::string where = "Action " + std::to_string(watch.position) + " of " + std::to_string(total);
  ui.drawFittedText(where, placed(positionText, at), smallSize, theme::muted, false);

  const bool atEnd = watch.position >= total;
  if (ui.button(placed(playButton, at), watch.playing ? "Pause" : "Play", theme::mint, true, !atEnd || watch.playing))
    watch.playing = !watch.playing;
  if (ui.button(placed(stepButton, at), "Step", theme::line, false, !atEnd)) {
    watch.playing = false;
    stepReplay();
  }
  const int speed = ui.choice(placed(speedRow, at), replaySpeedNames, watch.speed);
  if (speed >= 0) watch.speed = speed;

  const float shown = total == 0 ? 1.0f : static_cast<float>(watch.position) / static_cast<float>(total);
  const Ui::SliderMove moved = ui.slider(placed(positionBar, at), shown, watch.barHeld);
  if (moved.value != shown) {
    watch.playing = false;
    seekReplay(static_cast<size_t>(std::lround(moved.value * static_cast<float>(total))));
  }
  if (ui.button(placed(exportButton, at), "Export", theme::line, false, true)) askForReplayFile(true);
  if (ui.button(placed(leaveButton, at), "Leave", theme::coral, false, true)) {
    stopWatching();
    return;
  }
  // Where no desktop dialog can be shown, the export asks here.
  drawBuildFilePrompt();
}

}  // namespace lumora
