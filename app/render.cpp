// Composing a frame: surface, side panels, the main area by phase, confetti,
// the status banner and the open dialog.
#include "app/app.h"
#include "raylib.h"
#include "screens/guide_layout.h"
#include "screens/layout.h"
#include "ui/theme.h"

namespace lumora {

void App::render() {
  // A copy locked out of the data folder shows nothing of a run.
  if (lockedOut) {
    ui.beginFrame(true);
    drawLockedScreen();
    ui.finishFrame();
    return;
  }
  // A click finishes the table's motion at once, and acts as always.
  if (ui.clicked && dialog() == DialogKind::None) finishMotion();
  // A click during the count jumps to its end and does nothing else.
  if (ui.clicked && show.running && dialog() == DialogKind::None && !watching()) {
    skipShow();
    ui.clicked = false;
  }
  // A guide note takes any click or press of this frame as its dismissal,
  // after the screens beneath took it; the pointer on its panel reaches none of them.
  const bool notePressed = ui.clicked || ui.focus.activating;
  if (shownNote_) ui.pointerCover = guideNotePlace(*shownNote_).panel;
  // A replay being watched shows the real screens with their input off.
  ui.beginFrame(tableTakesInput() && !watching());
  ui.drawTableSurface(shopShown());
  drawHeader();
  drawSidebar();
  drawRelicRow();
  if (tableShown()) {
    drawTable();
  } else if (run().phase == RunPhase::Shop) {
    drawShop();
  } else {
    drawEndScreen();
  }
  // Things in the air, unless the frame draws them over the canvas.
  if (!floatingMotion) {
    drawRelicFlights();
    drawParticles();
  }
  if (messageTimer > 0.0f && dialog() == DialogKind::None) drawStatusBanner();
  ui.pointerCover.reset();
  if (shownNote_ && dialog() == DialogKind::None)
    drawGuideNote(notePressed);
  else if (shownNote_ && notePressed)
    dismissNote();  // the click opened a dialog over it
  if (dialog() != DialogKind::None) {
    ui.clearTooltip();
    drawDialogs();
  }
  drawAchievementToast();
  drawReplayControls();
  // The banner answers a click on a disabled control, over a dialog too.
  if (messageTimer > 0.0f && dialog() != DialogKind::None && bannerRefusal) drawStatusBanner();
  ui.finishFrame();
  answerRefusedClick();
}

void App::answerRefusedClick() {
  if (ui.refusedClick.empty()) return;
  audio.play(Audio::Denied);
  say(ui.refusedClick, bannerSeconds, true);
}

void App::drawParticles() {
  for (const Particle& p : particles) {
    const Rectangle rect{p.position.x, p.position.y, 4.0f, 8.0f};
    DrawRectanglePro(rect, Vector2{2.0f, 4.0f}, p.life * 190.0f, Fade(p.color, std::min(p.life, 1.0f)));
  }
}

void App::drawStatusBanner() {
  constexpr Rectangle widest = statusBannerBounds;
  constexpr float centreX = widest.x + widest.width / 2, textDrop = 5;
  const std::string text = bannerText();
  const float width = std::min(ui.measureText(text, 17.0f, false) + 38.0f, widest.width);
  ui.drawBox(Rectangle{centreX - width / 2.0f, widest.y, width, widest.height}, Color{11, 22, 25, 245},
             Fade(theme::mint, 0.3f), 0.08f);
  ui.drawCenteredText(text, centreX, widest.y + textDrop, 17.0f, saveFailureInBanner ? theme::coral : theme::ink,
                      false);
}

void App::drawDialogs() {
  DrawRectangle(0, 0, 1280, 800, Color{4, 9, 12, 210});
  ui.interactive = true;
  switch (dialog()) {
    case DialogKind::HandReference:
      drawHandReferenceDialog();
      break;
    case DialogKind::Deck:
      drawDeckDialog();
      break;
    case DialogKind::RelicDetail:
      if (inspectedRelic >= 0 && inspectedRelic < static_cast<int>(run().ownedRelics.size()))
        drawRelicDialog();
      else
        drawMenuDialog();
      break;
    case DialogKind::NewRun:
      drawNewRunDialog();
      break;
    case DialogKind::ScoreDetail:
      drawScoreDialog();
      break;
    case DialogKind::RunSetup:
      drawRunSetup();
      break;
    case DialogKind::Contract:
      drawContractDialog();
      break;
    case DialogKind::Draft:
      drawDraftDialog();
      break;
    case DialogKind::ClubStory:
      drawClubStory();
      break;
    case DialogKind::Settings:
      drawSettingsDialog();
      break;
    case DialogKind::Statistics:
      drawStatisticsDialog();
      break;
    case DialogKind::CollectionDialog:
      drawCollectionDialog();
      break;
    case DialogKind::AchievementsDialog:
      drawAchievementsDialog();
      break;
    case DialogKind::DailyDialog:
      drawDailyDialog();
      break;
    default:
      drawMenuDialog();
      break;
  }
}

}  // namespace lumora
