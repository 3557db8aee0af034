// The scoring show on the table: the played cards in the middle, each
// lifting as it scores with its chips rising from it, the acting relic
// pulsing in its slot with what it did, and the total flying to the blind's
// score bar. The score panel follows the same moment (table.cpp).
#include <algorithm>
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

// The played cards, between the score panel and the hand.
constexpr float showCardWidth = 84, showCardHeight = 117, showCardPitch = 94;
constexpr float showRowCentreX = 772, showRowTop = 462;
constexpr float showCardLift = 18;
constexpr float gatherDrop = 110;  // how far below its place a card starts
constexpr float popupRise = 26;
constexpr Color plateFill{8, 16, 24, 235};
// The total's flight, from the score panel's total to the sidebar's score.
constexpr Vector2 flyFrom{1045, 402};
constexpr Vector2 flyTo{132, 372};

Rectangle showCardRect(int count, int index) {
  const float left = showRowCentreX - (showCardPitch * static_cast<float>(count) - (showCardPitch - showCardWidth)) / 2;
  return Rectangle{left + showCardPitch * static_cast<float>(index), showRowTop, showCardWidth, showCardHeight};
}

// A short label on a dark plate, centred on x.
void drawPlateLabel(Ui& ui, const std::string& text, float centreX, float y, float size, Color color, float alpha) {
  const float width = ui.measureText(text, size, true) + 14;
  ui.drawBox(Rectangle{centreX - width / 2, y - 3, width, size + 8}, Fade(plateFill, alpha), Fade(color, 0.5f * alpha),
             0.4f);
  ui.drawCenteredText(text, centreX, y, size, Fade(color, alpha), true);
}

std::string relicDidText(const CountStep& step) {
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

void App::drawShow() {
  if (!show.running) return;
  const ShowMoment m = show.now();
  const int count = std::min(static_cast<int>(show.cards.size()), maxSelected);
  const bool still = ui.reducedMotion;

  // Which cards have had their step, and what each added.
  std::array<int, maxSelected> chipsOf{};
  std::array<bool, maxSelected> counted{};
  std::array<bool, maxSelected> leftOut{};
  for (int i = 0; i < static_cast<int>(show.steps.size()); ++i) {
    const CountStep& s = show.steps[static_cast<size_t>(i)];
    if ((s.kind != CountStep::CardScored && s.kind != CountStep::CardLeftOut) || s.index < 0 || s.index >= count)
      continue;
    const size_t k = static_cast<size_t>(s.index);
    chipsOf[k] = s.chipsAdded;
    leftOut[k] = s.kind == CountStep::CardLeftOut;
    counted[k] = i < m.step;
  }

  // The cards arrive one after another in play order, then score in turn.
  for (int k = 0; k < count; ++k) {
    const size_t ks = static_cast<size_t>(k);
    // With reduced motion the cards are simply there, and the one scoring is
    // marked by its label alone.
    const float arrival = still ? 1.0f : std::clamp(m.gather * 1.6f - 0.15f * static_cast<float>(k), 0.0f, 1.0f);
    if (arrival <= 0.0f) continue;
    const float ease = 1.0f - (1.0f - arrival) * (1.0f - arrival);
    Rectangle rect = showCardRect(count, k);
    rect.y += (1.0f - ease) * gatherDrop - (still ? 0.0f : showCardLift * m.cardLift[ks]);
    ui.drawCard(show.cards[ks], rect, false, leftOut[ks], false);
    const float centreX = rect.x + rect.width / 2;
    const bool acting = m.cardLift[ks] > 0.0f;
    if (acting) {
      const float rise = still ? 0.0f : popupRise * std::min(m.progress * 1.5f, 1.0f);
      if (leftOut[ks])
        drawPlateLabel(ui, "NO SCORE", centreX, rect.y - 20 - rise, 16, theme::muted, 1.0f);
      else
        drawPlateLabel(ui, "+" + number(chipsOf[ks]) + (show.cards[ks].foil ? " FOIL" : ""), centreX,
                       rect.y - 22 - rise, 20, show.cards[ks].foil ? theme::mint : theme::blue, 1.0f);
    } else if (counted[ks]) {
      // What a counted card gave stays on it, quietly.
      drawPlateLabel(ui, leftOut[ks] ? "NO SCORE" : "+" + number(chipsOf[ks]), centreX, rect.y + rect.height - 26, 16,
                     leftOut[ks] ? theme::muted : theme::blue, 0.9f);
    }
  }

  // The relic acting now pulses in its slot and says what it did.
  if (m.pulsingSlot >= 0 && m.pulsingSlot < relicSlotCount && m.step >= 0) {
    const CountStep& step = show.steps[static_cast<size_t>(m.step)];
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
