// The two panels around every screen of a run: the sidebar with the blind,
// its target and the player's resources, and the row of relic slots.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/app.h"
#include "core/relic_effects.h"
#include "core/relics.h"
#include "core/text.h"
#include "raylib.h"
#include "screens/layout.h"
#include "screens/view_choices.h"
#include "ui/rect.h"
#include "ui/theme.h"

namespace lumora {

namespace {

// Sidebar.
constexpr Color sidebarTop{28, 35, 54, 255};
constexpr Color sidebarBottom{15, 24, 41, 255};
constexpr int sidebarWidth = 264;
constexpr Vector2 badgeCentre{49, 151};
constexpr float badgeRadius = 25;
constexpr Rectangle blindNameBox{87, 132, 158, 28};
constexpr Rectangle ruleBox{24, 199, 216, 68};
constexpr Rectangle targetBox{24, 297, 216, 40};
constexpr Rectangle progressTrack{24, 346, 216, 8};
constexpr Color progressTrackFill{11, 21, 23, 255};
constexpr Rectangle scoredBox{24, 368, 216, 24};
constexpr float handsX = 24, discardsX = 135;
constexpr float bankCaptionY = 539, bankFigureY = 561, bankFigureSize = 40, interestY = 612;
// The bank's figure, the item counting into it and its interest line.
constexpr Rectangle bankArea{20, 533, 226, 100};
constexpr float bankItemRight = 240;
constexpr Rectangle contextButton{24, 644, 216, 36};
// The line lies within the button's place, 650 to 677 against 644 to 680; only one of the two is
// drawn in a frame.
constexpr Rectangle contextLineBox{24, 650, 216, 27};
constexpr Rectangle deckButton{24, 725, 216, 42};

// Relic row.
constexpr Vector2 relicHeading{292, 92};
constexpr Vector2 relicCountPosition{1209, 92};
constexpr Color emptySlotFill = theme::night;
constexpr Vector2 relicHelp{292, 240};
// A relic's figure (what it adds to the selected hand, or the count it
// keeps) right of its emblem: chips over mult.
constexpr float relicFigureInset = 10, relicFigureSize = 18, relicChipsDrop = 42, relicMultDrop = 61;
// The widest figure a relic shows ("+1,234"), for the area a counting bank redraws.
constexpr float relicFigureWidth = 64;
// A reacting relic's wobble.
constexpr float wobbleReach = 4, wobbleTurns = 2;

// Indexed by the blind, 0 to 2, so the order matters.
constexpr const char* blindKinds[] = {"OPENING BLIND", "SECOND BLIND", "BOSS BLIND"};

}  // namespace

void App::drawSidebar() {
  const int blind = std::clamp(run().blind, 0, 2);
  const Color blindTint = blindColor(blind);
  DrawRectangleGradientV(0, 75, sidebarWidth, 725, sidebarTop, sidebarBottom);
  DrawLine(sidebarWidth, 75, sidebarWidth, 800, theme::line);

  ui.drawText("CURRENT BLIND", 24, 99, 16, theme::muted, true);
  DrawCircle(static_cast<int>(badgeCentre.x), static_cast<int>(badgeCentre.y), badgeRadius, Fade(blindTint, 0.12f));
  DrawCircleLines(static_cast<int>(badgeCentre.x), static_cast<int>(badgeCentre.y), badgeRadius, blindTint);
  ui.drawSuit(blind == 2 ? 3 : 1, badgeCentre, 16, blindTint);
  ui.drawFittedText(run().blindName(), blindNameBox, 25, theme::ink, true);
  ui.drawText(blindKinds[blind], 87, 162, 16, blindTint, true);
  ui.drawWrappedText(sidebarRule(run()), ruleBox, 16, theme::muted);

  ui.drawText("TARGET", 24, 276, 16, theme::muted, true);
  const int64_t target = run().target();
  ui.drawFittedText(number(target), targetBox, 37, theme::ink, true);
  ui.drawBox(progressTrack, progressTrackFill, Color{0, 0, 0, 0}, 0.7f);
  // A hand being counted joins the score when its total lands here.
  const int64_t scored = run().roundScore - scoreInFlight(show);
  const double fraction = target > 0 ? std::min(static_cast<double>(scored) / static_cast<double>(target), 1.0) : 0.0;
  if (fraction > 0.0)
    ui.drawBox(Rectangle{progressTrack.x, progressTrack.y, progressTrack.width * static_cast<float>(fraction),
                         progressTrack.height},
               blindTint, Color{0, 0, 0, 0}, 0.7f);
  ui.drawFittedText(number(scored) + " scored", scoredBox, 21, blindTint, true);

  DrawLine(24, 411, 240, 411, theme::line);
  ui.drawText("HANDS", handsX, 432, 16, theme::muted, true);
  ui.drawText("DISCARDS", discardsX, 432, 16, theme::muted, true);
  ui.drawText(std::to_string(run().hands), handsX, 455, 40, theme::blue, true);
  ui.drawText(std::to_string(run().discards), discardsX, 455, 40, theme::coral, true);

  DrawLine(24, 515, 240, 515, theme::line);
  // The bank counts toward the run's cash; a payout says each item as it comes.
  const int bank = bankShown();
  ui.drawText("BANK", 24, bankCaptionY, 16, theme::muted, true);
  ui.drawText("$" + number(bank), 24, bankFigureY, bankFigureSize, theme::gold, true);
  ui.drawText(interestText(bank), 24, interestY, 16, theme::muted, false);
  if (bankRoll.running) {
    const BankMoment m = bankRoll.now();
    if (m.item >= 0 && !bankRoll.plan.items[static_cast<size_t>(m.item)].label.empty()) {
      const BankItem& item = bankRoll.plan.items[static_cast<size_t>(m.item)];
      const std::string text = (item.amount < 0 ? "-$" : "+$") + number(std::abs(item.amount)) + " " + item.label;
      ui.drawText(text, bankItemRight - ui.measureText(text, 16, true), bankCaptionY, 16,
                  item.amount < 0 ? theme::coral : theme::gold, true);
    }
  }

  switch (contextSlot(run(), shopShown())) {
    case ContextSlot::ClubStory:
      if (ui.button(contextButton, clubButtonLabel(run()), theme::gold, true, true)) openDialog(DialogKind::ClubStory);
      break;
    case ContextSlot::TableChallenge:
      if (ui.button(contextButton, "Table challenge", theme::blue, false, true)) openDialog(DialogKind::Contract);
      break;
    case ContextSlot::Line: {
      const ColoredLine line = contextLine(run());
      ui.drawFittedText(line.text, contextLineBox, 18, line.color, true);
      break;
    }
  }

  ui.drawText(runLine(run()), 24, 695, 16, theme::muted, false);
  if (ui.button(deckButton, "Deck  " + std::to_string(run().drawPile.size()) + " / 52", theme::blue, false, true)) {
    openDialog(DialogKind::Deck);
    audio.play(Audio::Select);
  }
}

Rectangle App::reactingSlot(int relic, Rectangle slot) const {
  if (!bankRoll.running) return slot;
  const BankMoment m = bankRoll.now();
  if (m.item < 0 || bankRoll.plan.items[static_cast<size_t>(m.item)].relic != relic) return slot;
  // A small wobble while its item counts; with reduced motion it stays put.
  if (!ui.reducedMotion) slot.x += wobbleReach * std::sin(wobbleTurns * 6.2831853f * m.progress);
  return slot;
}

void App::drawRelicFlights() {
  if (!relicMotion.running) return;
  for (const RelicFlight& flight : relicMotion.plan.flights) {
    const std::optional<RelicPlace> place = relicPlaceOf(flight.relic);
    if (place && place->shown) ui.drawRelic(flight.relic, place->rect);
  }
}

void App::relicFlightMotion(Motion& motion) const {
  MovingArea& area = motion[MovingThing::RelicFlight];
  const bool still = settings.reducedMotion;
  constexpr float shadowReach = relicShadowReach;
  if (floatingMotion) {
    // The relics on their way float over the canvas; the frame the motion
    // ends puts them in their slots.
    if (relicMotion.running || !(relicMotion.lastClock < relicMotion.clock)) return;
    for (const RelicFlight& flight : relicMotion.plan.flights) {
      const RelicPlace rest = *relicPlaceAt(relicMotion.plan, flight.relic, relicMotion.plan.end, still);
      if (!rest.shown) continue;
      const Rectangle reach = grownRect(rest.rect, shadowReach);
      area.area = area.look == 0 ? reach : joinedRect(area.area, reach);
      area.look = mixLook(mixLook(area.look, static_cast<uint64_t>(flight.relic)), rest.rect.x);
    }
    return;
  }
  if (!relicMotion.running) return;
  // Every relic where it was the frame before and where it is now, with its shadow.
  for (const RelicFlight& flight : relicMotion.plan.flights) {
    const RelicPlace was = *relicPlaceAt(relicMotion.plan, flight.relic, relicMotion.lastClock, still);
    const RelicPlace is = *relicPlaceAt(relicMotion.plan, flight.relic, relicMotion.clock, still);
    const Rectangle reach = grownRect(joinedRect(was.rect, is.rect), shadowReach);
    area.area = area.look == 0 ? reach : joinedRect(area.area, reach);
    area.look = mixLook(mixLook(mixLook(area.look, static_cast<uint64_t>(flight.relic)), is.rect.x),
                        mixLook(static_cast<uint64_t>(is.shown), is.rect.y + 1000.0f * is.rect.width));
  }
}

void App::bankMotion(Motion& motion) const {
  if (!bankRoll.running) return;
  const BankMoment m = bankRoll.now();
  // The relic acting with the item counting, wobbling in its slot.
  if (m.item >= 0) {
    const int relic = bankRoll.plan.items[static_cast<size_t>(m.item)].relic;
    const auto slot = std::find(run().ownedRelics.begin(), run().ownedRelics.end(), relic);
    if (relic >= 0 && slot != run().ownedRelics.end()) {
      const Rectangle r = relicSlotRect(static_cast<int>(slot - run().ownedRelics.begin()));
      const Rectangle shown = reactingSlot(relic, r);
      motion[MovingThing::RelicReaction] = {grownRect(r, wobbleReach + 8), mixLook(0, shown.x)};
    }
  }
  // A value kept on a relic follows the bank's figure (Debt Collector's).
  MovingArea& kept = motion[MovingThing::RelicValue];
  for (size_t i = 0; i < run().ownedRelics.size() && i < static_cast<size_t>(relicSlotCount); ++i) {
    if (!relicKeepsValue(run().ownedRelics[i])) continue;
    const Rectangle slot = relicSlotRect(static_cast<int>(i));
    // The figure right of the emblem (drawRelicRow), both its lines.
    const float figureRight = slot.x + slot.width - relicFigureInset;
    const Rectangle badge{figureRight - relicFigureWidth, slot.y + relicChipsDrop, relicFigureWidth,
                          relicMultDrop - relicChipsDrop + relicFigureSize + 2};
    kept.area = kept.look == 0 ? badge : joinedRect(kept.area, badge);
    kept.look = mixLook(kept.look, static_cast<uint64_t>(m.shown));
  }
  motion[MovingThing::Bank] = {bankArea, mixLook(mixLook(0, static_cast<uint64_t>(m.shown)),
                                                 static_cast<uint64_t>(static_cast<int64_t>(m.item) + 2))};
}

void App::drawRelicRow() {
  const int owned = static_cast<int>(run().ownedRelics.size());
  ui.drawText("YOUR RELICS", relicHeading.x, relicHeading.y, 16, theme::ink, true);
  const int open = relicSlotsAt(run().tier);
  ui.drawText(std::to_string(owned) + " / " + std::to_string(open), relicCountPosition.x, relicCountPosition.y, 16,
              theme::muted, true);

  // What each relic adds to the hand selected, or the count it keeps; while
  // the bank counts a payout in, the count follows the bank as shown.
  const bool selecting = run().phase == RunPhase::Playing && !run().selected.empty();
  const Score selectionScore = selecting ? run().preview() : Score{};
  const Score* selection = selecting ? &selectionScore : nullptr;
  std::optional<Game> rolling;
  if (bankRoll.running) {
    rolling = run();
    rolling->cash = bankShown();
  }
  const Game& counted = rolling ? *rolling : run();

  int moveSlot = -1;
  int moveDirection = 0;
  for (int i = 0; i < relicSlotCount; ++i) {
    const Rectangle slot = relicSlotRect(i);
    // A relic on its way leaves its slot empty; it is drawn over everything
    // where it is (drawRelicFlights). A click has ended the motion before
    // any control here is asked.
    const bool away = i < owned && relicPlaceOf(run().ownedRelics[static_cast<size_t>(i)]).has_value();
    if (i < owned && !away) {
      const int relic = run().ownedRelics[static_cast<size_t>(i)];
      // It wobbles while it acts in the bank's count.
      // While the count pulses over the row, the relics are pasted from
      // their pictures, not drawn again under every pulse.
      if (showMoves())
        ui.drawRelicPicture(relic, reactingSlot(relic, slot));
      else
        ui.drawRelic(relic, reactingSlot(relic, slot));
      const RelicFigure figure = relicFigure(counted, i, selection);
      const float figureRight = slot.x + slot.width - relicFigureInset;
      if (!figure.chips.empty())
        ui.drawText(figure.chips, figureRight - ui.measureText(figure.chips, relicFigureSize, true),
                    slot.y + relicChipsDrop, relicFigureSize, theme::blue, true);
      if (!figure.mult.empty())
        ui.drawText(figure.mult, figureRight - ui.measureText(figure.mult, relicFigureSize, true),
                    slot.y + relicMultDrop, relicFigureSize, theme::coral, true);
      const Rectangle left = relicArrowRect(i, -1);
      const Rectangle right = relicArrowRect(i, +1);
      const Verdict moveLeft = check(run(), {ActionKind::Move, i, -1});
      if (ui.button(left, "<", theme::blue, false, moveLeft.allowed(), moveLeft.sentence)) {
        moveSlot = i;
        moveDirection = -1;
      }
      const Verdict moveRight = check(run(), {ActionKind::Move, i, +1});
      if (ui.button(right, ">", theme::blue, false, moveRight.allowed(), moveRight.sentence)) {
        moveSlot = i;
        moveDirection = +1;
      }
      // The arrows are the slot's controls, enabled or not: a click on one
      // never falls through to open the relic.
      const bool onArrow = CheckCollisionPointRec(ui.mouse, left) || CheckCollisionPointRec(ui.mouse, right);
      if (ui.isHovered(slot) || ui.focusedOn(slot)) ui.showTooltip(relicTip(run(), i, selection), slot);
      if (!onArrow && ui.wasClicked(slot, true, relics[static_cast<size_t>(relic)].name)) {
        inspectRelic(i);
      }
    } else {
      const float centre = slot.x + 88.5f;
      ui.drawBox(slot, Fade(emptySlotFill, 0.25f), Fade(theme::line, 0.65f), 0.12f);
      DrawCircleLines(static_cast<int>(slot.x + 88.0f), 165, 17, Fade(theme::gold, 0.2f));
      ui.drawDisplayText(std::to_string(i + 1), centre, 153, 22, Fade(theme::gold, 0.6f), true);
      // A slot the house has closed (Tight Row) says so in place of its label.
      ui.drawCenteredText(i < open ? "RELIC SLOT" : "HOUSE CLOSED", centre, 202, 11,
                          i < open ? theme::muted : theme::coral, false);
    }
  }
  ui.drawText("Effects resolve left to right. Move a relic with its corner controls.", relicHelp.x, relicHelp.y, 16,
              theme::muted, false);

  if (moveSlot >= 0) act({ActionKind::Move, moveSlot, moveDirection});
}

}  // namespace lumora
