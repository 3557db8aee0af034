#include "screens/layout.h"

#include <gtest/gtest.h>

#include "screens/dialog_layout.h"
#include "ui/table_frame.h"

using namespace lumora;

namespace {

void expectRect(Rectangle got, Rectangle want) {
  EXPECT_FLOAT_EQ(got.x, want.x);
  EXPECT_FLOAT_EQ(got.y, want.y);
  EXPECT_FLOAT_EQ(got.width, want.width);
  EXPECT_FLOAT_EQ(got.height, want.height);
}

}  // namespace

TEST(Layout, HandRowIsCentredAndLifted) {
  struct Case {
    int count, index;
    float lift;
    Rectangle want;
  };
  const Case cases[] = {
      {8, 0, 0, {310.5f, 573, 104, 145}},
      {8, 7, 0, {1129.5f, 573, 104, 145}},
      {1, 0, 0, {720, 573, 104, 145}},
      {5, 2, 20, {720, 553, 104, 145}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " cards, card " << c.index);
    expectRect(handCardRect(c.count, c.index, c.lift), c.want);
  }
  // The last of eight ends at 1233.5.
  const Rectangle last = handCardRect(8, 7, 0);
  EXPECT_FLOAT_EQ(last.x + last.width, 1233.5f);
}

// The tabs and the shop's title stand inside the flat table's frame, below
// its stitching, and above the score panel.
TEST(Layout, TabsAndShopTitleClearTheTableFrame) {
  constexpr float clearance = 4;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(testing::Message() << "tab " << i);
    const Rectangle tab = blindTabRect(i);
    EXPECT_GE(tab.y, stitchingTopY + clearance);
    EXPECT_GE(tab.x, flatFrameInner.x + clearance);
    EXPECT_LE(tab.x + tab.width, flatFrameInner.x + flatFrameInner.width - clearance);
    EXPECT_LE(tab.y + tab.height, scorePanelRect.y - clearance);
  }
  EXPECT_GE(shopTitlePosition.y, stitchingTopY + clearance);
  EXPECT_GE(shopTitlePosition.x, flatFrameInner.x + clearance);
}

// The details button sits inside the score panel, clear of its rounded edge.
TEST(Layout, ScoreDetailsButtonLiesInsideThePanel) {
  const Rectangle panel = scorePanelRect, button = scoreDetailsRect;
  constexpr float inset = 8;
  EXPECT_GE(button.x, panel.x + inset);
  EXPECT_GE(button.y, panel.y + inset);
  EXPECT_LE(button.x + button.width, panel.x + panel.width - inset);
  EXPECT_LE(button.y + button.height, panel.y + panel.height - inset);
}

TEST(Layout, MiniatureCardsAreCentredUnderThePanel) {
  expectRect(lastPlayedCardRect(5, 0), {681, 466, 30, 44});
  expectRect(lastPlayedCardRect(5, 4), {833, 466, 30, 44});
  expectRect(lastPlayedCardRect(1, 0), {757, 466, 30, 44});
  // Between the panel and the mode line (the Echo's studied hand), shadows included.
  for (int count = 1; count <= 5; ++count) {
    const Rectangle first = lastPlayedCardRect(count, 0), last = lastPlayedCardRect(count, count - 1);
    EXPECT_GT(first.y, scorePanelRect.y + scorePanelRect.height);
    EXPECT_LE(first.y + first.height + cardShadowDrop, tableModeLineY) << count << " cards";
    EXPECT_NEAR((first.x + last.x + last.width) / 2, handCentreX, 0.5f) << count << " cards";
  }
}

TEST(Layout, RelicSlotsAndTheirArrows) {
  expectRect(relicSlotRect(0), {292, 118, 177, 114});
  expectRect(relicSlotRect(4), {1064, 118, 177, 114});
  expectRect(relicArrowRect(2, -1), {684, 124, 25, 23});
  expectRect(relicArrowRect(2, +1), {824, 124, 25, 23});
}

TEST(Layout, OffersFindTheirPanelsAndButtons) {
  const std::vector<Offer> offers = {
      {OfferKind::HandLevel, 1, 4, false}, {OfferKind::Relic, 3, 6, false}, {OfferKind::DeckUpgrade, 0, 5, false},
      {OfferKind::Relic, 9, 7, false},     {OfferKind::Extra, 1, 8, false},
  };
  struct Case {
    int index;
    Rectangle panel, buy;
  };
  const Case cases[] = {
      {0, {718, 367, 534, 97}, {1100, 398, 136, 38}},
      {1, {292, 367, 194, 329}, {306, 624, 166, 36}},
      {2, {718, 504, 534, 129}, {1100, 556, 136, 38}},
      {3, {502, 367, 194, 329}, {516, 624, 166, 36}},  // the second relic offer, whatever sits between
      {4, {718, 648, 534, 48}, {1100, 655, 136, 33}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "offer " << c.index);
    expectRect(offerPanelRect(offers, c.index), c.panel);
    expectRect(offerBuyRect(offers, c.index), c.buy);
  }
}

TEST(Layout, ScoreStepLinesAllEndAboveTheTotal) {
  // Every count a score can carry (a boss rule, five relics, the Performer,
  // the Echo) keeps the full spacing; one more would close up, still clear
  // of the product and total and of each other.
  for (int count = 1; count <= Score::maxSteps + 2; ++count) {
    SCOPED_TRACE(testing::Message() << count << " lines");
    for (int i = 0; i < count; ++i) {
      const Rectangle line = scoreLineRect(count, i);
      EXPECT_LE(line.y + line.height, scoreLinesBottom) << "line " << i;
      if (i > 0) {
        const Rectangle above = scoreLineRect(count, i - 1);
        EXPECT_GE(line.y, above.y + above.height) << "line " << i << " overlaps the one above";
      }
      if (count <= Score::maxSteps + 1) {
        EXPECT_FLOAT_EQ(line.y, scoreLinesTop + scoreLinePitch * static_cast<float>(i));
      }
    }
  }
}
