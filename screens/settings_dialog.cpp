// The settings dialog: sound, pace, display, motion and the look of the
// cards on one page, each control applied at once and kept for the next game.
#include <array>
#include <cmath>
#include <string>

#include "app/app.h"
#include "app/pace.h"
#include "core/text.h"
#include "screens/dialog_frame.h"
#include "ui/theme.h"

namespace lumora {

namespace {

constexpr Rectangle settingsPanel{160, 96, 960, 608};
constexpr float titleX = 188, titleY = 118, titleSize = 32;
constexpr Rectangle closeButton{1060, 116, 36, 34};

// Two columns of groups: a gold caption, then rows of a label and a control.
constexpr float leftX = 188, rightX = 664, columnWidth = 428;
constexpr float captionSize = 16, labelSize = 19, noteSize = 16;
constexpr float firstGroupY = 176, secondGroupY = 330, thirdGroupY = 470;
constexpr float rowPitch = 48, firstRowDrop = 28;
constexpr float labelDrop = 8;
constexpr float toggleWidth = 64, toggleHeight = 30, toggleDrop = 4;

// Sound: the volume slider between its label and its figure.
constexpr float volumeTrackX = leftX + 130, volumeTrackWidth = 220, volumeTrackDrop = 17, volumeTrackHeight = 8;
constexpr float volumeFigureRight = leftX + columnWidth;
// Pace: three choices across the column, a line on what they change below.
constexpr float paceChoiceHeight = 40;
constexpr float paceNoteDrop = 52;
// Display: a line on the window's size under the fullscreen switch, which
// pushes the 3D switch down by this much, and a line under the 3D switch.
constexpr float displayNoteDrop = 38, windowNoteRoom = 22;
// Sound: a line under the switch when there is no device.
constexpr float soundNoteDrop = 42;
// Cards: four samples under the two switches, in the chosen look.
constexpr float sampleWidth = 46, sampleHeight = 69, samplePitch = 58, sampleDrop = 124;
// What happens to the settings, and the way out.
constexpr Rectangle statusBox{rightX, 548, columnWidth, 44};
constexpr Rectangle doneButton{946, 630, 150, 44};

constexpr std::array<const char*, paceCount> paceLabels{"Normal", "Fast", "Instant"};
constexpr std::array<Card, 4> sampleCards{
    {{14, 0, false, false}, {13, 1, false, false}, {12, 2, false, false}, {10, 3, false, false}}};

float rowY(float groupY, int row) {
  return groupY + firstRowDrop + rowPitch * static_cast<float>(row);
}

Rectangle toggleRect(float columnX, float y) {
  return {columnX + columnWidth - toggleWidth, y + toggleDrop, toggleWidth, toggleHeight};
}

std::string secondsText(float seconds) {
  return multiplierText(std::round(seconds * 100.0f) / 100.0) + " s";
}

}  // namespace

void App::drawSettingsDialog() {
  drawDialogFrame(ui, settingsPanel);
  ui.drawDisplayText("Settings", titleX, titleY, titleSize, theme::ink, false);
  if (ui.button(closeButton, "X", theme::line, false, true)) {
    closeDialog();
    return;
  }
  PlayerSettings changed = settings;
  const auto caption = [&](const char* text, float x, float y) {
    ui.drawText(text, x, y, captionSize, theme::gold, true);
  };
  const auto label = [&](const char* text, float x, float y) {
    ui.drawText(text, x, y + labelDrop, labelSize, theme::ink, false);
  };
  // A labelled switch; true when clicked.
  const auto switchRow = [&](const char* text, float x, float y, bool on, bool enabled = true) {
    label(text, x, y);
    return ui.toggle(toggleRect(x, y), on, enabled);
  };

  // Sound: heard at once while dragging, a sample when let go.
  caption("SOUND", leftX, firstGroupY);
  const float volumeY = rowY(firstGroupY, 0);
  label("Volume", leftX, volumeY);
  const Rectangle track{volumeTrackX, volumeY + volumeTrackDrop, volumeTrackWidth, volumeTrackHeight};
  const Ui::SliderMove move = ui.slider(track, static_cast<float>(settings.volume) / 100.0f, dialogState.volumeHeld);
  const int volume = static_cast<int>(std::lround(move.value * 100.0f));
  const std::string figure = std::to_string(volume) + " %";
  ui.drawText(figure, volumeFigureRight - ui.measureText(figure, labelSize, true), volumeY + labelDrop, labelSize,
              theme::mint, true);
  if (dialogState.volumeHeld) audio.setVolume(move.value);
  if (move.released) {
    changed.volume = volume;
    changeSettings(changed);
    audio.play(Audio::Select);
  }
  // No device: nothing can be heard, so the switch is off and says so.
  const float soundY = rowY(firstGroupY, 1);
  if (switchRow("Sound  (M)", leftX, soundY, !settings.muted && !audio.noDevice, !audio.noDevice)) toggleMute();
  if (audio.noDevice)
    ui.drawText("No sound device found. Playing without sound.", leftX, soundY + soundNoteDrop, noteSize, theme::coral,
                false);

  // Pace.
  caption("PACE OF SCORING", leftX, secondGroupY);
  const float paceY = rowY(secondGroupY, 0);
  const int pace =
      ui.choice({leftX, paceY, columnWidth, paceChoiceHeight}, paceLabels, static_cast<int>(settings.pace));
  if (pace >= 0) {
    changed.pace = static_cast<Pace>(pace);
    changeSettings(changed);
  }
  ui.drawText("A blind's result stays on the table for " + secondsText(resultDelayFor(settings.pace)) + ".", leftX,
              paceY + paceNoteDrop, noteSize, theme::muted, false);

  // Cards, with samples in the look chosen.
  caption("CARDS", leftX, thirdGroupY);
  if (switchRow("Four-colour deck", leftX, rowY(thirdGroupY, 0), settings.fourColourDeck)) {
    changed.fourColourDeck = !changed.fourColourDeck;
    changeSettings(changed);
  }
  if (switchRow("High contrast", leftX, rowY(thirdGroupY, 1), settings.highContrast)) {
    changed.highContrast = !changed.highContrast;
    changeSettings(changed);
  }
  for (size_t i = 0; i < sampleCards.size(); ++i) {
    ui.drawCard(sampleCards[i],
                {leftX + samplePitch * static_cast<float>(i), thirdGroupY + sampleDrop, sampleWidth, sampleHeight},
                false, false, false);
  }

  // Display. The 3D switch is off while the scene cannot be drawn here.
  caption("DISPLAY", rightX, firstGroupY);
  const float fullscreenY = rowY(firstGroupY, 0);
  if (switchRow("Fullscreen  (F11)", rightX, fullscreenY, settings.fullscreen)) toggleFullscreen();
  ui.drawText("The window keeps its size for next time.", rightX, fullscreenY + displayNoteDrop, noteSize, theme::muted,
              false);
  // Forced flat for the session (LUMORA_FLAT_TABLE), or the scene failed to load.
  const bool sceneFailed = ui.flatTable || (ui.scene3D != nullptr && !ui.flatTableChosen && !ui.hasScene3D());
  const float tableY = rowY(firstGroupY, 1) + windowNoteRoom;
  if (switchRow("3D table", rightX, tableY, !settings.flatTable && !sceneFailed, !sceneFailed)) {
    changed.flatTable = !changed.flatTable;
    changeSettings(changed);
  }
  if (sceneFailed)
    ui.drawText("3D cannot be drawn here, so the table is flat.", rightX, tableY + displayNoteDrop, noteSize,
                theme::muted, false);

  // Motion.
  // Below the display group's two notes.
  const float motionGroupY = secondGroupY + windowNoteRoom;
  caption("MOTION", rightX, motionGroupY);
  if (switchRow("Reduced motion", rightX, rowY(motionGroupY, 0), settings.reducedMotion)) {
    changed.reducedMotion = !changed.reducedMotion;
    changeSettings(changed);
  }
  ui.drawText("No confetti, no tilting cards; cards move at once.", rightX, rowY(motionGroupY, 1) + labelDrop, noteSize,
              theme::muted, false);

  // What becomes of the settings.
  std::string status = "Settings are kept for your next game.";
  Color statusColor = theme::muted;
  if (!settingsNotice.empty()) {
    status = settingsNotice;
    statusColor = theme::coral;
  } else if (settingsSaveFailed) {
    status = "Settings could not be saved. Check folder access.";
    statusColor = theme::coral;
  } else if (previewSession) {
    status = "Preview session: settings last until you quit.";
  }
  ui.drawWrappedText(status, statusBox, noteSize, statusColor);
  if (ui.button(doneButton, "Done", theme::mint, true, true)) closeDialog();
}

}  // namespace lumora
