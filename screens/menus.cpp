// The menu and the new-run confirmation, where a run in progress is given up.
#include "app/app.h"
#include "screens/dialog_frame.h"
#include "screens/view_choices.h"
#include "ui/theme.h"

namespace lumora {

namespace {

// Menu.
constexpr Rectangle menuPanel{428, 130, 424, 540};
constexpr float menuCentreX = 640;
constexpr float menuTitleY = 164, menuTitleSize = 36;
constexpr float menuSubtitleY = 210, menuSubtitleSize = 16;
constexpr float menuButtonX = 468, menuButtonWidth = 344;
constexpr Rectangle resumeButton{menuButtonX, 259, menuButtonWidth, 48};
constexpr Rectangle newRunButton{menuButtonX, 324, menuButtonWidth, 45};
constexpr Rectangle handReferenceButton{menuButtonX, 446, menuButtonWidth, 45};
// Settings and Statistics share a row, so the buttons around them keep their
// places; the sound switch and the Collection share another.
constexpr float halfButtonWidth = (menuButtonWidth - 10) / 2;
// Half the row is (344 - 10) / 2 = 167 wide. The right-hand button starts at 468 + 344 - 167 =
// 645, which leaves a gap of 10 and ends at 812, level with the full-width buttons.
constexpr Rectangle soundButton{menuButtonX, 385, halfButtonWidth, 45};
constexpr Rectangle collectionButton{menuButtonX + menuButtonWidth - halfButtonWidth, 385, halfButtonWidth, 45};
constexpr Rectangle settingsButton{menuButtonX, 507, halfButtonWidth, 45};
constexpr Rectangle statisticsButton{menuButtonX + menuButtonWidth - halfButtonWidth, 507, halfButtonWidth, 45};
constexpr Rectangle saveQuitButton{menuButtonX, 568, menuButtonWidth, 45};
constexpr float menuFooterY = 632, menuFooterSize = 16;
// While saving fails: the way out that gives up the unsaved actions, with the
// panel grown to hold it, the footer moved below it and a line saying what is lost.
constexpr Rectangle unsavedMenuPanel{428, 130, 424, 600};
// This button spans y 626 to 666 and so covers the usual footer line at 632, which is why the two
// lines below have positions of their own.
constexpr Rectangle quitUnsavedButton{menuButtonX, 626, menuButtonWidth, 40};
// At size 16 the second line ends near 716, inside the grown panel, whose bottom edge is at 730.
constexpr float unsavedFooterY = 678, unsavedLossY = 700;
constexpr const char* unsavedLossText = "Quitting now loses what you did since the last save.";

// New-run confirmation.
constexpr Rectangle confirmPanel{428, 239, 424, 321};
constexpr float confirmTitleY = 272, confirmTitleSize = 28;
// The box ends at 388, which leaves 13 units before the first button at 401.
constexpr Rectangle confirmTextBox{467, 328, 346, 60};
constexpr float confirmTextSize = 19;
constexpr Rectangle startNewRunButton{468, 401, 344, 47};
constexpr Rectangle keepPlayingButton{468, 469, 344, 43};

}  // namespace

void App::drawMenuDialog() {
  // The same condition picks the panel here and the footer at the end, so the taller panel goes
  // with the extra button and its two lines.
  drawDialogFrame(ui, offersQuitWithoutSaving() ? unsavedMenuPanel : menuPanel);
  ui.drawCenteredText("LUMORA", menuCentreX, menuTitleY, menuTitleSize, theme::ink, true);
  ui.drawCenteredText("POKER", menuCentreX, menuSubtitleY, menuSubtitleSize, theme::mint, true);

  if (ui.button(resumeButton, "Resume", theme::mint, true, true)) closeDialog();
  if (ui.button(newRunButton, "New run", theme::line, false, true)) {
    // The confirmation is opened first, and the run is then started directly if replacing the
    // current one loses no progress. Either way the return leaves the rest of the menu undrawn for
    // this frame, so no further menu button is handled.
    openDialog(DialogKind::NewRun);
    // With nothing to lose the new run starts without the question.
    if (!replacingRunLosesProgress(run())) startConfiguredRun();
    return;
  }
  // A missing device is tested before the mute setting, so its label wins even when the sound is
  // also muted. The button is disabled in that case.
  const char* soundLabel = audio.noDevice ? "No sound device" : audio.muted ? "Sound off" : "Sound on";
  if (ui.button(soundButton, soundLabel, theme::line, false, !audio.noDevice)) toggleMute();
  if (ui.button(collectionButton, "Collection", theme::line, false, true)) openCollection(DialogKind::CollectionDialog);
  if (ui.button(handReferenceButton, "Hand reference", theme::line, false, true)) openDialog(DialogKind::HandReference);
  if (ui.button(settingsButton, "Settings", theme::line, false, true)) openDialog(DialogKind::Settings);
  if (ui.button(statisticsButton, "Statistics", theme::line, false, true)) openStatistics();
  if (ui.button(saveQuitButton, "Save & quit", theme::line, false, true)) saveAndQuit();

  // The footer shows one state by priority: failing saves first, then a missing data folder, then
  // the ordinary line.
  if (offersQuitWithoutSaving()) {
    if (ui.button(quitUnsavedButton, "Quit without saving", theme::coral, false, true)) quitWithoutSaving();
    // The way out can be offered while the session reports no trouble; None is then replaced by
    // Other, so that the line still describes a failure.
    ui.drawCenteredText(
        troubleText(session().trouble() == SaveTrouble::None ? SaveTrouble::Other : session().trouble()), menuCentreX,
        unsavedFooterY, menuFooterSize, theme::coral, false);
    ui.drawCenteredText(unsavedLossText, menuCentreX, unsavedLossY, menuFooterSize, theme::muted, false);
  } else if (withoutDataFolder) {
    ui.drawCenteredText("No home folder found. This session is not saved.", menuCentreX, menuFooterY, menuFooterSize,
                        theme::coral, false);
  } else {
    // A preview session gets its own wording in place of the promise that the run is saved.
    ui.drawCenteredText(previewSession ? "Preview session" : "Your run saves automatically.", menuCentreX, menuFooterY,
                        menuFooterSize, theme::muted, false);
  }
}

void App::drawNewRunDialog() {
  drawDialogFrame(ui, confirmPanel);
  ui.drawCenteredText("Start a new run?", menuCentreX, confirmTitleY, confirmTitleSize, theme::ink, true);
  ui.drawWrappedText("Your current run will be replaced.", confirmTextBox, confirmTextSize, theme::muted);
  // The return matters: the code below can open the menu, which must not happen in the frame that
  // starts the run.
  if (ui.button(startNewRunButton, "Start new run", theme::coral, true, true)) {
    startConfiguredRun();
    return;
  }
  // Leads back to the menu rather than straight to the table; the current run is left as it was.
  if (ui.button(keepPlayingButton, "Keep playing", theme::line, false, true)) openDialog(DialogKind::Menu);
}

}  // namespace lumora
