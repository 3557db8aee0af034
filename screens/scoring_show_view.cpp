// The scoring show on the table: the played cards in the middle, each
// lifting as it scores with its chips rising from it, the acting relic
// pulsing in its slot with what it did, and the total flying to the blind's
// score bar. The score panel follows the same moment (table.cpp).
#include <algorithm>
#include <bit>
#include <string>

#include "app/app.h"
#include "core/blinds.h"
#include "core/relics.h"
#include "core/text.h"
#include "raylib.h"
#include "screens/layout.h"
#include "ui/theme.h"

namespace lumora {

namespace {

// The played cards lift as they score (their row is in layout.h).
constexpr float showCardLift = 18;
constexpr float gatherDrop = 110;  // how far below its place a card starts
constexpr float popupRise = 26;
constexpr Color plateFill{8, 16, 24, 235};
// The counted cards' size, as their row lays them out.
const Vector2 showCardSize{countCardRect(1, 0).width, countCardRect(1, 0).height};
// The total's flight, from the score panel's total to the sidebar's score.
constexpr Vector2 flyFrom{1045, 402};
constexpr Vector2 flyTo{132, 372};

// A short label on a dark plate, centred on x.
void drawPlateLabel(Ui& ui, const std::string& text, float centreX, float y, float size, Color color, float alpha) {
  const float width = ui.measureText(text, size, true) + 14;
  ui.drawBox(Rectangle{centreX - width / 2, y - 3, width, size + 8}, Fade(plateFill, alpha), Fade(color, 0.5f * alpha),
             0.4f);
  ui.drawCenteredText(text, centreX, y, size, Fade(color, alpha), true);
}

// One played card of the count at a moment: where it is and what it shows.
struct ShownCard {
  bool shown = false;  // on its way or arrived
  Rectangle rect{};
  bool acting = false;   // its step is on: lifted, its chips rising from it
  bool counted = false;  // its step has been
  bool leftOut = false;  // it scores nothing under the boss
  int chips = 0;
  float labelRise = 0.0f;  // how far the acting card's label has risen
};

// The played cards at moment `m`; with reduced motion (`still`) the cards
// are simply there, and the one scoring is marked by its label alone.
std::array<ShownCard, maxSelected> shownCards(const ScoringShow& show, const ShowMoment& m, bool still) {
  std::array<ShownCard, maxSelected> cards{};
  const int count = std::min(static_cast<int>(show.cards.size()), maxSelected);
  // Which cards have had their step, and what each added.
  for (int i = 0; i < static_cast<int>(show.steps.size()); ++i) {
    const ScoreStep& s = show.steps[static_cast<size_t>(i)];
    if ((s.kind != ScoreStep::Kind::CardScored && s.kind != ScoreStep::Kind::CardLeftOut) || s.index < 0 ||
        s.index >= count)
      continue;
    ShownCard& card = cards[static_cast<size_t>(s.index)];
    card.chips = s.chipsAdded;
    card.leftOut = s.kind == ScoreStep::Kind::CardLeftOut;
    card.counted = i < m.step;
  }
  // They arrive one after another in play order, then lift in turn.
  for (int k = 0; k < count; ++k) {
    ShownCard& card = cards[static_cast<size_t>(k)];
    const float lift = m.cardLift[static_cast<size_t>(k)];
    const float arrival = still ? 1.0f : std::clamp(m.gather * 1.6f - 0.15f * static_cast<float>(k), 0.0f, 1.0f);
    card.shown = arrival > 0.0f;
    const float ease = 1.0f - (1.0f - arrival) * (1.0f - arrival);
    card.rect = countCardRect(count, k);
    card.rect.y += (1.0f - ease) * gatherDrop - (still ? 0.0f : showCardLift * lift);
    card.acting = lift > 0.0f;
    if (card.acting) card.labelRise = still ? 0.0f : popupRise * std::min(m.progress * 1.5f, 1.0f);
  }
  return cards;
}

std::string relicDidText(const ScoreStep& step) {
  std::string text;
  if (step.chipsAdded != 0) text += "+" + number(step.chipsAdded) + " chips";
  if (step.factor != 1.0) {
    text += "x" + multiplierText(step.factor);
  } else if (step.mult != step.multBefore) {
    if (!text.empty()) text += "  ";
    text += "+" + multiplierText(step.mult - step.multBefore) + " mult";
  }
  return text;
}

}  // namespace

void App::showMotion(Motion& motion) const {
  if (!show.running) return;
  const ShowMoment m = show.now();
  const int count = std::min(static_cast<int>(show.cards.size()), maxSelected);

  // Each played card where it is, with its shadow below and, when it acts,
  // the label over it (a plate above the card, risen as far as it goes); a
  // label reaches a little past the card's sides.
  const std::array<ShownCard, maxSelected> cards = shownCards(show, m, ui.reducedMotion);
  for (int k = 0; k < count; ++k) {
    constexpr float sideReach = 24, edge = 4, labelReach = 22 + popupRise + 12, bottomSlack = 10;
    const ShownCard& card = cards[static_cast<size_t>(k)];
    if (!card.shown) continue;
    const float topReach = card.acting ? labelReach : edge;
    uint64_t look = mixLook(mixLook(0, card.rect.y), card.labelRise);
    look = mixLook(look, static_cast<uint64_t>(card.acting) | static_cast<uint64_t>(card.counted) << 1);
    motion[static_cast<MovingThing>(static_cast<int>(MovingThing::ShowCard1) + k)] = {
        Rectangle{card.rect.x - sideReach, card.rect.y - topReach, card.rect.width + 2 * sideReach,
                  topReach + card.rect.height + bottomSlack},
        look};
  }

  // The pulsing relic, its glow and what it did, under its slot; the
  // longest sentence ("+120 chips  +15 mult") is a little wider than a slot.
  if (m.pulsingSlot >= 0 && m.pulsingSlot < relicSlotCount) {
    constexpr float sideReach = 30, topSlack = 8, labelDrop = 28;
    const Rectangle slot = relicSlotRect(m.pulsingSlot);
    motion[MovingThing::ShowRelic] = {
        Rectangle{slot.x - sideReach, slot.y - topSlack, slot.width + 2 * sideReach,
                  slot.height + topSlack + labelDrop},
        mixLook(mixLook(mixLook(0, static_cast<uint64_t>(m.pulsingSlot)), m.pulse), static_cast<uint64_t>(m.step))};
  }

  // The total on its way, its plate as wide as a long total can make it.
  if (m.fly > 0.0f && m.fly < 1.0f && !ui.reducedMotion) {
    constexpr float halfWidth = 170, topSlack = 8, height = 48;
    const float e = m.fly * m.fly * (3 - 2 * m.fly);
    const Vector2 at{flyFrom.x + (flyTo.x - flyFrom.x) * e, flyFrom.y + (flyTo.y - flyFrom.y) * e};
    motion[MovingThing::ShowFlight] = {Rectangle{at.x - halfWidth, at.y - topSlack, 2 * halfWidth, height},
                                       mixLook(0, m.fly)};
  }
}

bool App::showMoves() const {
  // A count held still (for a capture) draws its cards and relics from
  // shapes, as a still picture does.
  return show.running && !show.held;
}

void App::prepareShowCards() {
  if (!showMoves()) return;
  const std::array<ShownCard, maxSelected> cards = shownCards(show, show.now(), ui.reducedMotion);
  const int count = std::min(static_cast<int>(show.cards.size()), maxSelected);
  for (int k = 0; k < count; ++k)
    ui.prepareMovingCard(show.cards[static_cast<size_t>(k)], showCardSize, cards[static_cast<size_t>(k)].leftOut,
                         false);
}

void App::drawShow() {
  if (!show.running) return;
  const ShowMoment m = show.now();
  const int count = std::min(static_cast<int>(show.cards.size()), maxSelected);
  const bool still = ui.reducedMotion;

  // The cards arrive one after another in play order, then score in turn.
  const std::array<ShownCard, maxSelected> cards = shownCards(show, m, still);
  for (int k = 0; k < count; ++k) {
    const size_t ks = static_cast<size_t>(k);
    const ShownCard& card = cards[ks];
    if (!card.shown) continue;
    const Rectangle rect = card.rect;
    // While the count runs its cards move: pasted from their pictures.
    if (showMoves())
      ui.drawMovingCard(show.cards[ks], showCardSize, rect, card.leftOut, false);
    else
      ui.drawCard(show.cards[ks], rect, false, card.leftOut, false);
    const float centreX = rect.x + rect.width / 2;
    if (card.acting) {
      if (card.leftOut)
        drawPlateLabel(ui, "NO SCORE", centreX, rect.y - 20 - card.labelRise, 16, theme::muted, 1.0f);
      else
        drawPlateLabel(ui, "+" + number(card.chips) + (show.cards[ks].foil ? " FOIL" : ""), centreX,
                       rect.y - 22 - card.labelRise, 20, show.cards[ks].foil ? theme::mint : theme::blue, 1.0f);
    } else if (card.counted) {
      // What a counted card gave stays on it, quietly.
      drawPlateLabel(ui, card.leftOut ? "NO SCORE" : "+" + number(card.chips), centreX, rect.y + rect.height - 26, 16,
                     card.leftOut ? theme::muted : theme::blue, 0.9f);
    }
  }

  // The relic acting now pulses in its slot and says what it did.
  if (m.pulsingSlot >= 0 && m.pulsingSlot < relicSlotCount && m.step >= 0) {
    const ScoreStep& step = show.steps[static_cast<size_t>(m.step)];
    const Rectangle slot = relicSlotRect(m.pulsingSlot);
    const Color accent = step.relic >= 0 && step.relic < relicCount
                             ? theme::accent[static_cast<size_t>(relics[static_cast<size_t>(step.relic)].accent)]
                             : theme::gold;
    const float grow = still ? 0.0f : 4 * m.pulse;
    ui.drawBox(Rectangle{slot.x - grow, slot.y - grow, slot.width + 2 * grow, slot.height + 2 * grow},
               Fade(accent, 0.12f * m.pulse), Fade(accent, 0.35f + 0.65f * m.pulse), 0.1f);
    drawPlateLabel(ui, relicDidText(step), slot.x + slot.width / 2, slot.y + slot.height - 4, 20,
                   step.factor != 1.0 ? theme::coral : (step.chipsAdded != 0 ? theme::blue : theme::coral), 1.0f);
  }

  // The total flies to the blind's score bar.
  if (m.fly > 0.0f && m.fly < 1.0f && !still) {
    const float e = m.fly * m.fly * (3 - 2 * m.fly);
    const Vector2 at{flyFrom.x + (flyTo.x - flyFrom.x) * e, flyFrom.y + (flyTo.y - flyFrom.y) * e};
    drawPlateLabel(ui, "+" + number(show.total), at.x, at.y, 26 - 6 * e, theme::gold, 1.0f);
  }
}

}  // namespace lumora
