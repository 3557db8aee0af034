// The play view of a blind: the blind tabs, the score panel, the hand and the action bar.
#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <optional>
#include <string>

#include "app/app.h"
#include "core/bit_cast.h"
#include "core/blinds.h"
#include "core/hands.h"
#include "core/text.h"
#include "raylib.h"
#include "screens/layout.h"
#include "screens/view_choices.h"
#include "ui/card_marks.h"
#include "ui/pointer_damage.h"
#include "ui/rect.h"
#include "ui/theme.h"

namespace lumora {

namespace {

// Blind tabs.
constexpr std::array<const char*, 2> tabLabels = {"1  SMALL BLIND", "2  BIG BLIND"};

// Score panel.
constexpr Rectangle panelBox = scorePanelRect;
constexpr Color panelFill{10, 29, 42, 235};
constexpr float panelCentreX = 772, headingY = 317, titleY = 338;
constexpr Rectangle chipsBox{552, 386, 112, 48};
constexpr Color chipsFill{25, 63, 72, 255};
constexpr Rectangle multBox{704, 386, 91, 48};
constexpr Color multFill{72, 37, 42, 255};
constexpr float chipsCentreX = 608, multCentreX = 749, valueY = 393, timesX = 684, timesY = 397;
constexpr Vector2 factorPosition{812, 399};
constexpr Rectangle totalBox{902, 390, 286, 45};
constexpr float captionY = 438;
constexpr float flashCentreX = 1080, flashBottomY = 450, flashRise = 35;
constexpr Rectangle detailsButton = scoreDetailsRect;
constexpr float suitMarksX = 727, suitMarksPitch = 30, suitMarksY = 409;
constexpr float modeLineY = tableModeLineY;
constexpr float footerLineY = 471, footerTextY = 480;

// A boss blind's intro over the score panel.
constexpr Vector2 introBadgeCentre{600, 384};
constexpr float introBadgeRadius = 40, introTextX = 668, introCaptionY = 330, introNameY = 352, introSlide = 24;
constexpr Rectangle introRuleBox{668, 398, 500, 48};

// Hand.
constexpr float captionRowY = 537, handCaptionX = 292, selectionCountX = 1062, captionPlatePad = 8;
constexpr float hoverRise = 4;
// Cards in the air are pasted from pictures made at a hand card's size.
constexpr Vector2 flightCardSize{handCardWidth, handCardHeight};
constexpr float badgeY = 721, badgeTextY = 725;
constexpr Color badgeFill = theme::night;

// Action bar.
constexpr Rectangle playButton{292, 742, 230, 42};
constexpr Rectangle discardButton{535, 742, 174, 42};
constexpr Vector2 sortCaption{755, 755};
constexpr Rectangle rankButton{805, 742, 92, 42};
constexpr Rectangle suitButton{907, 742, 92, 42};
constexpr Rectangle clearButton{1080, 742, 172, 42};

bool contains(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void drawBlindTabs(Ui& ui, const Game& game) {
  const int currentBlind = game.blind;
  for (int i = 0; i < 3; ++i) {
    const Rectangle tab = blindTabRect(i);
    const bool current = i == currentBlind;
    const Color color = current ? theme::mint : theme::muted;
    if (i == 2) {
      ui.drawText(bossTabLabel(game), tab.x, tab.y, 16, color, true);
      if (ui.isHovered(tab)) ui.showTooltip(bossTabTip(game), tab);
    } else {
      ui.drawText(tabLabels[static_cast<size_t>(i)], tab.x, tab.y, 16, color, true);
    }
    DrawRectangle(static_cast<int>(tab.x), static_cast<int>(blindTabUnderlineY), static_cast<int>(tab.width), 2,
                  current ? theme::mint : Fade(theme::line, 0.7f));
  }
}

// The chips, multiplier, factor and total of a scored hand, with their captions.
void drawScoreFigures(Ui& ui, const Score& shown, bool withTotal = true) {
  ui.drawBox(chipsBox, chipsFill, Fade(theme::blue, 0.6f), 0.08f);
  ui.drawCenteredText(number(shown.chips), chipsCentreX, valueY, 29, theme::blue, true);
  ui.drawCenteredText("x", timesX, timesY, 23, theme::muted, false);
  ui.drawBox(multBox, multFill, Fade(theme::coral, 0.6f), 0.08f);
  ui.drawCenteredText(multiplierText(shown.mult), multCentreX, valueY, 29, theme::coral, true);
  ui.drawText(factorStep(shown.factor), factorPosition.x, factorPosition.y, 20, theme::muted, false);
  // Only the figure is held back without withTotal. The "HAND SCORE" caption below is drawn either
  // way, so the panel's layout stays put while a count is running.
  if (withTotal) ui.drawFittedText(number(shown.total), totalBox, 35, theme::gold, true);
  ui.drawCenteredText("CHIPS", chipsCentreX, captionY, 16, theme::muted, true);
  ui.drawCenteredText("MULTIPLIER", multCentreX, captionY, 16, theme::muted, true);
  ui.drawText("HAND SCORE", totalBox.x, captionY, 16, theme::muted, true);
}

void drawFooter(Ui& ui, const Game& game) {
  switch (scoreFooter(game)) {
    case ScoreFooter::Invitation:
      DrawLine(636, static_cast<int>(footerLineY), 908, static_cast<int>(footerLineY), Fade(theme::muted, 0.14f));
      ui.drawCenteredText("BUILD YOUR HAND. BREAK THE HOUSE.", panelCentreX, footerTextY, 16, theme::muted, true);
      break;
    case ScoreFooter::LastPlayed: {
      const int count = static_cast<int>(game.lastPlayed.size());
      // The card count goes into the layout along with the position, so the row is laid out for as
      // many cards as were played; an empty list draws nothing.
      for (int k = 0; k < count; ++k)
        ui.drawCard(game.lastPlayed[static_cast<size_t>(k)], lastPlayedCardRect(count, k), false, true, false);
      break;
    }
    case ScoreFooter::Nothing:
      break;
  }
}

// What the panel's heading says while a hand is counted: its level, then
// the rule or bonus acting, then the total.
std::string countingHeading(const ScoringShow& show, const ShowMoment& m) {
  if (m.step < 0) return "PLAYED HAND";
  if (m.step >= static_cast<int>(show.steps.size())) return "HAND SCORE";
  const ScoreStep& step = show.steps[static_cast<size_t>(m.step)];
  switch (step.kind) {
    case ScoreStep::Kind::BossRule:
      return step.index == numberOf(Boss::Redout)
                 ? "REDOUT: HEARTS SCORE NOTHING"
                 : "THE TAX: DEBT COLLECTOR COUNTS $" + std::to_string(step.cash) + " LESS";
    case ScoreStep::Kind::PerformerBonus:
      return "PERFORMER: VARIED HANDS +" + std::to_string(step.percent) + "%";
    case ScoreStep::Kind::EchoPenalty:
      return "ECHO STUDIED THIS HAND: x" + multiplierText(step.factor);
    case ScoreStep::Kind::Total:
      return "HAND SCORE";
    default:
      return "LEVEL " + std::to_string(show.level);
  }
}

// The panel during the count: the figures of the moment, rolling as each
// step acts; the total shows once chips and mult roll into it.
void drawCountingPanel(Ui& ui, const ScoringShow& show) {
  // The moment is read once and passed on, so the heading and the figures below it describe the
  // same instant.
  const ShowMoment m = show.now();
  ui.drawBox(panelBox, panelFill, Fade(theme::blue, 0.3f), 0.12f);
  ui.drawCenteredText(countingHeading(show, m), panelCentreX, headingY, 16, theme::muted, true);
  if (!m.baseShown) return;
  ui.drawDisplayText(handNames[static_cast<size_t>(show.category)], panelCentreX, titleY, 34, theme::ink, true);
  // Only the four fields that drawScoreFigures reads are filled in. The category name is drawn
  // above from the show itself.
  Score counted;
  counted.chips = m.chips;
  counted.mult = m.mult;
  counted.factor = m.scoreFactor;
  counted.total = m.total;
  drawScoreFigures(ui, counted, m.total > 0);
}

}  // namespace

void App::drawScorePreview() {
  if (show.running) {
    drawCountingPanel(ui, show);
    return;
  }
  Score preview;
  const Score& shown = scorePanelScore(run(), preview);
  const bool hasScore = shown.total != 0;
  ui.drawBox(panelBox, panelFill, Fade(theme::blue, 0.3f), 0.12f);
  ui.drawCenteredText(scorePanelHeading(run(), shown), panelCentreX, headingY, 16, theme::muted, true);
  if (hasScore)
    ui.drawDisplayText(handNames[static_cast<size_t>(shown.category)], panelCentreX, titleY, 34, theme::ink, true);
  else
    ui.drawDisplayText("The table is open", panelCentreX, titleY, 34, Fade(theme::ink, 0.8f), true);

  if (hasScore) {
    drawScoreFigures(ui, shown);
    if (run().selected.empty() && playFlash > 0.0f)
      ui.drawCenteredText("+" + number(shown.total), flashCentreX, flashBottomY - flashRise * playFlash, 28,
                          Fade(theme::gold, playFlash), true);
    if (ui.button(detailsButton, "i", theme::blue, false, true)) openDialog(DialogKind::ScoreDetail);
    ui.showTooltip("Score details", detailsButton);
  } else {
    for (int s = 0; s < 4; ++s)
      ui.drawSuit(s, Vector2{suitMarksX + suitMarksPitch * static_cast<float>(s), suitMarksY}, 9, theme::muted);
  }

  const ColoredLine mode = modeLine(run());
  if (!mode.text.empty()) ui.drawCenteredText(mode.text, panelCentreX, modeLineY, 16, mode.color, true);
  drawFooter(ui, run());
}

void App::tableMotion(Motion& motion) const {
  // The played hand's total rising and fading over the panel.
  if (playFlash > 0.0f) {
    constexpr float flashHalfWidth = 200, flashSlack = 8;
    motion[MovingThing::Flash] = {Rectangle{flashCentreX - flashHalfWidth, flashBottomY - flashRise - flashSlack,
                                            2 * flashHalfWidth, flashRise + 28 + 2 * flashSlack},
                                  mixLook(0, playFlash)};
  }
  // The score panel through the count: whole as the base values come up or
  // the total first shows; otherwise its heading, its figures and its total,
  // each as it changes.
  if (show.running) {
    constexpr float slack = 4;
    const ShowMoment m = show.now();
    motion[MovingThing::ShowPanel] = {
        grownRect(panelBox, slack),
        mixLook(mixLook(0, static_cast<uint64_t>(m.baseShown)), static_cast<uint64_t>(m.total > 0))};
    uint64_t heading = 0;
    for (const char c : countingHeading(show, m)) heading = mixLook(heading, static_cast<uint64_t>(c));
    motion[MovingThing::ShowHeading] = {Rectangle{panelBox.x, headingY - slack, panelBox.width, 16 + 2 * slack},
                                        heading};
    // The chips up to the "x", then the multiplier and factor up to the
    // total's box: one rolls while the cards count, the other while the
    // relics do. A long figure may reach past its box.
    constexpr float timesGap = 6;
    const float figuresTop = chipsBox.y - slack, figuresHeight = chipsBox.height + 2 * slack;
    const float chipsLeft = chipsBox.x - 4 * slack, multLeft = timesX + 2 * timesGap;
    motion[MovingThing::ShowChips] = {Rectangle{chipsLeft, figuresTop, timesX - timesGap - chipsLeft, figuresHeight},
                                      mixLook(0, static_cast<uint64_t>(m.chips))};
    motion[MovingThing::ShowMult] = {Rectangle{multLeft, figuresTop, totalBox.x - multLeft, figuresHeight},
                                     mixLook(mixLook(0, bitCast<uint64_t>(m.mult)), bitCast<uint64_t>(m.scoreFactor))};
    motion[MovingThing::ShowTotal] = {grownRect(totalBox, slack), mixLook(0, static_cast<uint64_t>(m.total))};
  }

  // The cards still rising or settling, where they are now, with the reach of
  // a hovered card (and of its tilt in 3D).
  MovingArea& hand = motion[MovingThing::Hand];
  const int count = static_cast<int>(run().hand.size());
  for (int k = 0; k < count; ++k) {
    const int id = run().hand[static_cast<size_t>(k)];
    const float lift = cardLift[static_cast<size_t>(id)];
    if (lift == targetLift(id)) continue;
    const Rectangle rect = handCardRect(count, k, lift);
    const Rectangle reach{rect.x - hoverReach, rect.y - hoverRise - hoverReach, rect.width + 2 * hoverReach,
                          rect.height + hoverRise + 2 * hoverReach};
    hand.area = hand.look == 0 ? reach : joinedRect(hand.area, reach);
    hand.look = mixLook(mixLook(hand.look, static_cast<uint64_t>(id)), lift);
  }
}

void App::drawBossIntro() {
  const float alpha = bossIntroAlpha(moments.introClock, moments.introLength);
  if (alpha <= 0.0f) return;
  // It comes in from above the panel, unless nothing is to move.
  const float drop = ui.reducedMotion ? 0.0f : introSlide * (1.0f - alpha);
  const Color tint = blindColor(2);
  ui.drawBox(panelBox, Fade(theme::night, alpha), Fade(tint, 0.8f * alpha), 0.12f);
  const Vector2 badge{introBadgeCentre.x, introBadgeCentre.y - drop};
  DrawCircleV(badge, introBadgeRadius, Fade(tint, 0.16f * alpha));
  DrawCircleLinesV(badge, introBadgeRadius, Fade(tint, alpha));
  ui.drawSuit(3, badge, 26, Fade(tint, alpha));
  ui.drawText("BOSS BLIND", introTextX, introCaptionY - drop, 16, Fade(tint, alpha), true);
  ui.drawDisplayText(run().blindName(), introTextX, introNameY - drop, 34, Fade(theme::ink, alpha), false);
  ui.drawWrappedText(sidebarRule(run()),
                     Rectangle{introRuleBox.x, introRuleBox.y - drop, introRuleBox.width, introRuleBox.height}, 18,
                     Fade(theme::muted, alpha));
}

void App::bossIntroMotion(Motion& motion) const {
  if (moments.introLength <= 0.0f) return;
  constexpr float slack = 6;
  motion[MovingThing::BossIntro] = {grownRect(panelBox, slack),
                                    mixLook(0, bossIntroAlpha(moments.introClock, moments.introLength))};
}

void App::eachCardInAir(const std::function<void(const Card&, const CardPlace&, bool dimmed)>& visit) const {
  if (!handMotion.running) return;
  for (const CardFlight& flight : handMotion.plan.flights) {
    if (flight.kind == FlightKind::Slide || !inFlight(flight.card)) continue;
    const std::optional<CardPlace> place = handPlaceOf(flight.card);
    if (!place || !place->shown) continue;
    const Card& card = run().cards[static_cast<size_t>(flight.card)];
    visit(card, *place, !scoresUnderBoss(run().boss(), card.suit));
  }
}

void App::prepareMovingPictures() {
  prepareShowCards();
  if (showMoves()) {
    const int owned = std::min(static_cast<int>(run().ownedRelics.size()), relicSlotCount);
    for (int i = 0; i < owned; ++i) {
      const Rectangle slot = relicSlotRect(i);
      ui.prepareRelicPicture(run().ownedRelics[static_cast<size_t>(i)], Vector2{slot.width, slot.height});
    }
  }
  eachCardInAir([this](const Card& card, const CardPlace& place, bool dimmed) {
    ui.prepareMovingCard(card, flightCardSize, dimmed, place.faceDown);
  });
}

void App::drawHandFlights() {
  eachCardInAir([this](const Card& card, const CardPlace& place, bool dimmed) {
    ui.drawMovingCard(card, flightCardSize, place.rect, dimmed, place.faceDown);
  });
}

void App::handFlightMotion(Motion& motion) const {
  // The cards in the air floating over the canvas change nothing in it: only
  // a card in the hand does, sliding or landing, also in the frame that ends
  // the motion.
  const float last = handMotion.lastClock, now = handMotion.clock;
  const bool justEnded = !handMotion.running && last < now;
  if (!handMotion.running && !(floatingMotion && justEnded)) return;
  // Every card the motion moves, where it is now, with the reach of its
  // shadow and glow (and of the 3D hand's tilt); the 3D hand picture changes
  // only where its cards move. A card waiting or landed changes nothing; one
  // that moved since the frame before is drawn again where it was then and
  // where it is now.
  const bool still = settings.reducedMotion;
  const auto& flights = handMotion.plan.flights;
  for (size_t i = 0; i < flights.size(); ++i) {
    const CardFlight& flight = flights[i];
    if (!flightMovedBetween(flight, last, now)) continue;
    const bool inHand =
        flight.kind == FlightKind::Slide || (flight.kind == FlightKind::Arrive && now >= flight.start + flight.length);
    if (floatingMotion && !inHand) continue;
    const std::optional<CardPlace> was = cardPlaceAt(handMotion.plan, flight.card, std::max(last, flight.start), still);
    const std::optional<CardPlace> is = cardPlaceAt(handMotion.plan, flight.card, now, still);
    if (!was || !is) continue;
    // A card in the air is drawn flat, reaching only its glow and shadow; in
    // the hand (sliding, or just landed) the 3D hand's fan and tilt raise its
    // corner past a hover's reach.
    constexpr float handReach = hoverReach + 12;
    const Rectangle reach = grownRect(joinedRect(was->rect, is->rect), inHand ? handReach : cardAirReach);
    MovingArea& area = motion[static_cast<MovingThing>(static_cast<int>(MovingThing::HandFlight1) +
                                                       static_cast<int>(i % handFlightSlots))];
    area.area = area.look == 0 ? reach : joinedRect(area.area, reach);
    area.look = mixLook(mixLook(mixLook(area.look, static_cast<uint64_t>(flight.card)), is->rect.x),
                        mixLook(static_cast<uint64_t>(is->shown) | static_cast<uint64_t>(is->faceDown) << 1,
                                is->rect.y + 1000.0f * is->rect.width));
  }
}

void App::drawTable() {
  drawBlindTabs(ui, run());
  drawScorePreview();
  drawBossIntro();

  ui.drawText("YOUR HAND", handCaptionX, captionRowY, 16, theme::muted, true);
  // On a plate: in 3D the caption lies over the deck's pale edge.
  const std::string selectionCount = std::to_string(run().selected.size()) + " / 5 SELECTED";
  const float countWidth = ui.measureText(selectionCount, 16, true);
  ui.drawBox(Rectangle{selectionCountX - captionPlatePad, captionRowY - 3, countWidth + 2 * captionPlatePad, 22},
             Fade(theme::night, 0.88f), Fade(theme::line, 0.6f), 0.4f);
  ui.drawText(selectionCount, selectionCountX, captionRowY, 16, theme::muted, true);

  // The 3D scene draws the card faces itself; badges, hover, clicks and tooltips stay here.
  const bool flatCards = !ui.hasScene3D();
  if (!flatCards) ui.drawHand3D();
  const int count = static_cast<int>(run().hand.size());
  ui.markFocusStart("hand");
  for (int k = 0; k < count; ++k) {
    const int id = run().hand[static_cast<size_t>(k)];
    const Card& card = run().cards[static_cast<size_t>(id)];
    Rectangle rect = handCardRect(count, k, cardLift[static_cast<size_t>(id)]);
    const bool hovered = ui.isHovered(rect) || ui.focusedOn(rect);
    // A moving card is drawn where it is; clicks and tips keep to its place.
    const HandPose& pose = ui.handPoses[static_cast<size_t>(id)];
    Rectangle drawn{rect.x + pose.offset.x, rect.y + pose.offset.y, rect.width, rect.height};
    if (hovered && !ui.reducedMotion) drawn.y -= hoverRise;
    if (flatCards && !pose.hidden)
      ui.drawCard(card, drawn, contains(run().selected, id), !scoresUnderBoss(run().boss(), card.suit), false);
    // Foil, wild and forged as badges, as the deck shows them: the card's
    // own stripes and dots are too fine to read in the hand.
    if (!pose.hidden) drawCardMarks(ui, card, id / 4 + 2, drawn);

    const float badgeX = handCardRect(count, k, 0).x;
    ui.drawBox(Rectangle{badgeX + 40, badgeY, 24, 18}, Fade(badgeFill, 0.8f), Fade(theme::line, 0.7f), 0.15f);
    ui.drawCenteredText(std::to_string(k + 1), badgeX + 52, badgeTextY, 16, theme::muted, true);

    if (ui.wasClicked(rect, true, handCardLabels[static_cast<size_t>(k)])) act({ActionKind::Toggle, id});
    if (hovered) ui.showTooltip(cardTooltip(card), rect);
  }
  if (!floatingMotion) drawHandFlights();
  drawShow();

  const Verdict play = tableVerdict(run(), {ActionKind::Play}, resultHeld());
  if (ui.button(playButton, "Play hand", theme::mint, true, play.allowed(), play.sentence)) act({ActionKind::Play});
  const Verdict discard = tableVerdict(run(), {ActionKind::Discard}, resultHeld());
  if (ui.button(discardButton, "Discard", theme::coral, false, discard.allowed(), discard.sentence))
    act({ActionKind::Discard});
  ui.drawText("SORT", sortCaption.x, sortCaption.y, 16, theme::muted, true);
  if (ui.button(rankButton, "Rank", theme::blue, sortButtonLit(run(), sortBySuit, false), true))
    act({ActionKind::Sort, 0});
  if (ui.button(suitButton, "Suit", theme::blue, sortButtonLit(run(), sortBySuit, true), true))
    act({ActionKind::Sort, 1});
  const bool clearable = run().hasSelectionToClear() && !resultHeld();
  if (ui.button(clearButton, "Clear", theme::blue, false, clearable)) act({ActionKind::Clear});
}

}  // namespace lumora
