// Geometry that depends on counts, as pure functions shared by the flat
// screens, hover and the self-check. The hand row itself is in ui/hand_row.h.
#pragma once

#include <vector>

#include "core/card.h"
#include "raylib.h"
#include "ui/hand_row.h"

namespace lumora {

// The blind tabs across the top of the table: label rows of 16 units, and the
// underline under each.
inline constexpr float blindTabLabelY = 277.0f;
inline constexpr float blindTabUnderlineY = 300.0f;
inline Rectangle blindTabRect(int index) {
  return Rectangle{292.0f + 321.0f * static_cast<float>(index), blindTabLabelY, 302.0f,
                   blindTabUnderlineY + 2.0f - blindTabLabelY};
}

// The shop's title row, the same height as the tabs.
inline constexpr Vector2 shopTitlePosition{292.0f, 276.0f};
inline constexpr float shopTitleSize = 32.0f;

// The status banner's box at its widest, centred over the table.
inline constexpr Rectangle statusBannerBounds{407.0f, 79.0f, 730.0f, 30.0f};

// The score panel above the hand, and its details button inside its top-right corner.
inline constexpr Rectangle scorePanelRect{516.0f, 308.0f, 696.0f, 153.0f};
inline constexpr Rectangle scoreDetailsRect{1166.0f, 341.0f, 36.0f, 32.0f};

// The miniature last played cards under the score panel: 30 x 44 at a 38 pitch, centred on x 772.
inline Rectangle lastPlayedCardRect(int count, int index) {
  const float left = handCentreX - (38.0f * static_cast<float>(count) - 8.0f) / 2.0f;
  return Rectangle{left + 38.0f * static_cast<float>(index), 466.0f, 30.0f, 44.0f};
}

// The mode's line under the score panel (the Echo's studied hand, the
// Performer's rhythm): below the last hand's cards and their shadows.
inline constexpr float tableModeLineY = 520.0f;
inline constexpr float cardShadowDrop = 7.0f;
// The played cards while they are counted, between the score panel and the
// hand: 84 x 117 at a 94 pitch, centred on x 772, tops at y 462.
inline Rectangle countCardRect(int count, int index) {
  constexpr float width = 84.0f, height = 117.0f, pitch = 94.0f, top = 462.0f;
  const float left = handCentreX - (pitch * static_cast<float>(count) - (pitch - width)) / 2.0f;
  return Rectangle{left + pitch * static_cast<float>(index), top, width, height};
}

// The relic row: five slots 177 x 114 at a 193 pitch from x 292.
inline constexpr int relicSlotCount = 5;
inline Rectangle relicSlotRect(int slot) {
  return Rectangle{292.0f + 193.0f * static_cast<float>(slot), 118.0f, 177.0f, 114.0f};
}

// The arrow in a relic slot's top corner that moves it by `direction` (-1 left, +1 right).
inline Rectangle relicArrowRect(int slot, int direction) {
  const Rectangle r = relicSlotRect(slot);
  return Rectangle{r.x + (direction < 0 ? 6.0f : 146.0f), 124.0f, 25.0f, 23.0f};
}

// Shop offers. Relic offers stand side by side in offer order; every other
// kind has one panel of its own.
inline Rectangle relicOfferRect(int relicIndex) {
  return Rectangle{292.0f + 210.0f * static_cast<float>(relicIndex), 367.0f, 194.0f, 329.0f};
}

// Which relic offer `index` is, counting only relic offers before it.
inline int relicOfferIndex(const std::vector<Offer>& offers, int index) {
  int n = 0;
  for (int i = 0; i < index; ++i)
    if (offers[static_cast<size_t>(i)].kind == OfferKind::Relic) ++n;
  return n;
}

// The panel offer `index` is drawn in.
inline Rectangle offerPanelRect(const std::vector<Offer>& offers, int index) {
  switch (offers[static_cast<size_t>(index)].kind) {
    case OfferKind::HandLevel:
      return Rectangle{718.0f, 367.0f, 534.0f, 97.0f};
    case OfferKind::DeckUpgrade:
      return Rectangle{718.0f, 504.0f, 534.0f, 129.0f};
    case OfferKind::Extra:
      return Rectangle{718.0f, 648.0f, 534.0f, 48.0f};
    default:
      return relicOfferRect(relicOfferIndex(offers, index));
  }
}

// The buy button of offer `index`.
inline Rectangle offerBuyRect(const std::vector<Offer>& offers, int index) {
  const Rectangle panel = offerPanelRect(offers, index);
  switch (offers[static_cast<size_t>(index)].kind) {
    case OfferKind::HandLevel:
      return Rectangle{1100.0f, 398.0f, 136.0f, 38.0f};
    case OfferKind::DeckUpgrade:
      return Rectangle{1100.0f, 556.0f, 136.0f, 38.0f};
    case OfferKind::Extra:
      return Rectangle{1100.0f, 655.0f, 136.0f, 33.0f};
    default:
      return Rectangle{panel.x + 14.0f, 624.0f, 166.0f, 36.0f};
  }
}

}  // namespace lumora
