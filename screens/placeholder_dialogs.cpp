// Plain stand-ins for the menus and dialogs, until the real ones are drawn.
#include <algorithm>
#include <string>

#include "app/app.h"
#include "core/hands.h"
#include "core/modes.h"
#include "core/relics.h"
#include "core/text.h"
#include "persistence/daily_seed.h"
#include "raylib.h"
#include "ui/theme.h"

namespace lumora {

// Most dialogs in this file fall back to this one, so its three buttons must make sense from
// wherever it is opened. Resume sets the dialog to None directly, which returns the player to the
// screen beneath.
void App::drawMenuDialog() {
  ui.drawBox(Rectangle{440, 250, 400, 300}, Color{15, 28, 34, 250}, theme::line, 0.08f);
  ui.drawCenteredText("Menu", 640, 275, 28, theme::ink, true);
  if (saveFailed) ui.drawCenteredText(saveFailedText, 640, 315, 16, theme::coral, false);
  if (ui.button(Rectangle{540, 350, 200, 40}, "Resume", theme::mint, true, true)) dialog = None;
  if (ui.button(Rectangle{540, 400, 200, 40}, "New run", theme::blue, false, true)) dialog = RunSetup;
  if (ui.button(Rectangle{540, 450, 200, 40}, "Quit", theme::coral, false, true)) quitRequested = true;
}

// Both notices are drawn below the box, which ends at y 550, so neither can cover the buttons.
// Start replaces the current run at once, without a question.
void App::drawRunSetup() {
  ui.drawBox(Rectangle{440, 250, 400, 300}, Color{15, 28, 34, 250}, theme::line, 0.08f);
  ui.drawCenteredText("New run", 640, 275, 28, theme::ink, true);
  // Why there is no run to resume, and what became of a damaged library.
  if (!runLoadNotice.empty()) ui.drawCenteredText(runLoadNotice, 640, 575, 14, theme::coral, false);
  if (!libraryNotice.empty()) ui.drawCenteredText(libraryNotice, 640, 600, 14, theme::coral, false);
  if (ui.button(Rectangle{540, 380, 200, 44}, "Start", theme::mint, true, true)) startConfiguredRun();
  if (ui.button(Rectangle{540, 440, 200, 40}, "Close", theme::blue, false, true)) dialog = None;
}

void App::startConfiguredRun() {
  // 1-3. Seed by mode, the run itself, then the Echo table's harder targets.
  const auto mode = static_cast<RunMode>(setupMode);
  // Both candidate seeds are computed up front and chooseRunSeed picks by mode and preview flag.
  const uint32_t seed = chooseRunSeed(mode, previewSession, freshRunSeed(), dailySeedFor(utcDay()));
  // The run must exist before applyEchoSetup adjusts it, so the order of these calls matters.
  game.newRun(seed, mode, setupStarter);
  const BuildProfile* strongest = library.strongest();
  // With an empty library strongest is null, and the call receives true, a strength of 1.0 and -1
  // for the favoured hand, so the null pointer is not followed.
  applyEchoSetup(game, strongest == nullptr, strongest ? strongest->strength(library.profiles.size()) : 1.0,
                 strongest ? strongest->favoredHand() : -1);

  // 4. A clean table.
  cardLift.fill(0.0f);
  particles.clear();
  resultDelay = 0.0f;
  dialog = None;
  // This comes last, once the animations and the dialog have been reset, so that it acts on the
  // finished new state.
  finishAction(true, Audio::Confirm);
}

void App::drawNewRunDialog() {
  drawRunSetup();
}
void App::drawDeckDialog() {
  drawMenuDialog();
}
void App::drawHandReferenceDialog() {
  drawMenuDialog();
}
void App::drawRelicDialog() {
  drawMenuDialog();
}
void App::drawScoreDialog() {
  drawMenuDialog();
}
void App::drawContractDialog() {
  drawMenuDialog();
}
void App::drawDraftDialog() {
  drawMenuDialog();
}

}  // namespace lumora
