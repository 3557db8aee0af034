// Plain stand-ins for the screens of play, enough to play a run by mouse and
// keyboard until the real screens are drawn.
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

void App::drawHeader() {
  ui.drawText("Lumora Poker", 24, 18, 28, theme::ink, true);
  // The line is rebuilt from the game on each draw and nothing is cached, so a changed score or
  // cash figure needs no separate refresh.
  const std::string status = game.blindName() + "   Ante " + std::to_string(game.ante) + "   Target " +
                             number(game.target()) + "   Score " + number(game.roundScore) + "   $" +
                             std::to_string(game.cash);
  ui.drawText(status, 280, 24, 20, theme::muted, false);
  if (ui.button(Rectangle{1150, 16, 110, 36}, "Menu", theme::blue, false, true)) openDialog(Menu);
}

void App::drawSidebar() {
  const std::string counters = "Hands " + std::to_string(game.hands) + "   Discards " + std::to_string(game.discards);
  ui.drawText(counters, 24, 90, 18, theme::ink, false);
}

// Names advance by a fixed 180 units whatever their length: the first three start at x 24, 204 and
// 384. The ids in ownedRelics index the relics table directly.
void App::drawRelicRow() {
  float x = 24;
  for (int relic : game.ownedRelics) {
    ui.drawText(relics[relic].name, x, 740, 16, theme::gold, false);
    x += 180;
  }
}

void App::drawScorePreview() {
  const Score score = game.preview();
  // An empty selection has no hand to name, so nothing is drawn for it. The score category is used
  // as an index into handNames only after this check.
  if (game.selected.empty()) return;
  ui.drawText(std::string(handNames[score.category]) + "  " + number(score.chips) + " x " + multiplierText(score.mult) +
                  " = " + number(score.total),
              300, 160, 22, theme::mint, true);
}

void App::drawTable() {
  drawScorePreview();
  const float width = 104, height = 145, gap = 14;
  // The row is centred on x 770, which is 640 shifted by 130. The last card has no gap after it,
  // hence the subtraction: five cards take 5 * 118 - 14 = 576 units, so the first starts at 640 -
  // 288 + 130 = 482.
  const float startX = 640 - (game.hand.size() * (width + gap) - gap) / 2 + 130;
  for (size_t i = 0; i < game.hand.size(); ++i) {
    const int id = game.hand[i];
    // The lift is looked up by card id and not by place in the hand, so a raised card keeps its
    // height when the order of the hand changes.
    const Rectangle rect{startX + i * (width + gap), 460 - cardLift[id], width, height};
    const bool isSelected = std::find(game.selected.begin(), game.selected.end(), id) != game.selected.end();
    ui.drawCard(game.cards[id], rect, isSelected, false, false);
    // Clicks count only in the Playing phase. The highlight was read before the toggle, so the
    // card shows its new state on the next draw.
    if (ui.wasClicked(rect, game.phase == Playing)) finishAction(game.toggle(id), Audio::Select);
  }
  // Both actions need the Playing phase and at least one selected card. Each button then adds its
  // own counter, so running out of discards does not block playing a hand.
  const bool canAct = game.phase == Playing && !game.selected.empty();
  if (ui.button(Rectangle{560, 650, 170, 44}, "Play hand", theme::mint, true, canAct && game.hands > 0))
    playSelectedHand();
  if (ui.button(Rectangle{750, 650, 170, 44}, "Discard", theme::coral, true, canAct && game.discards > 0))
    finishAction(game.discard(), Audio::Discard);
}

void App::drawShop() {
  ui.drawText("Shop", 300, 140, 30, theme::gold, true);
  for (size_t i = 0; i < game.offers.size(); ++i) {
    const Offer& offer = game.offers[i];
    // Rows are 70 units apart, the description 26 below the name. The row number is also the index
    // passed to buy, so offers must be shown in their stored order.
    const float y = 200 + i * 70.0f;
    ui.drawText(game.offerName(offer) + "  $" + std::to_string(offer.price), 300, y, 20, theme::ink, true);
    ui.drawText(game.offerDescription(offer), 300, y + 26, 16, theme::muted, false);
    // A sold offer stays in the list with its label changed and its button disabled, which keeps
    // the other rows in place. Cash equal to the price is enough to buy.
    if (ui.button(Rectangle{900, y, 120, 40}, offer.sold ? "Sold" : "Buy", theme::gold, true,
                  !offer.sold && game.cash >= offer.price))
      finishAction(game.buy(static_cast<int>(i)), Audio::Confirm);
  }
  if (ui.button(Rectangle{300, 620, 160, 44}, "Reroll", theme::blue, false, true))
    finishAction(game.reroll(), Audio::Discard);
  // The button call is the last part of the condition, so it is drawn only while a relic draft is
  // still unresolved.
  if (game.mode == RelicDraft && !game.draftResolved &&
      ui.button(Rectangle{480, 620, 160, 44}, "Pass draft", theme::blue, false, true))
    finishAction(game.passDraft(), Audio::Select);
  if (ui.button(Rectangle{860, 620, 160, 44}, "Next blind", theme::mint, true, true))
    finishAction(game.next(), Audio::Confirm);
}

void App::drawEndScreen() {
  const bool won = game.phase == Won;
  ui.drawCenteredText(won ? "Run won" : "Run lost", 780, 300, 40, won ? theme::gold : theme::coral, true);
  ui.drawCenteredText("Run score " + number(game.runScore), 780, 360, 20, theme::ink, false);
  // The test of won comes first, so a lost run never shows this button. It continues through the
  // same game.next() call that leaves the shop.
  if (won && ui.button(Rectangle{600, 430, 170, 44}, "Keep playing", theme::gold, true, true))
    finishAction(game.next(), Audio::Confirm);
  if (ui.button(Rectangle{790, 430, 170, 44}, "New run", theme::mint, true, true)) openDialog(RunSetup);
}

void App::drawClubStory() {
  drawMenuDialog();
}

}  // namespace lumora
