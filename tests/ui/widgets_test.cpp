#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/allocation_counter.h"
#include "ui/button_look.h"
#include "ui/theme.h"
#include "ui/tooltip_layout.h"
#include "ui/ui.h"

using namespace lumora;

namespace {

constexpr Rectangle front{100, 100, 80, 40};
constexpr Rectangle behind{120, 110, 80, 40};  // overlaps `front`
constexpr Vector2 overBoth{130, 120};

void startFrame(Ui& ui, Vector2 mouse, bool clicked, bool interactive = true) {
  ui.mouse = mouse;
  ui.clicked = clicked;
  ui.beginFrame(interactive);
}

}  // namespace

TEST(ClickRule, FirstDrawnWidgetUnderThePointerTakesTheClick) {
  Ui ui;
  startFrame(ui, overBoth, true);
  EXPECT_TRUE(ui.isHovered(front));
  EXPECT_TRUE(ui.isHovered(behind));
  EXPECT_TRUE(ui.wasClicked(front, true));
  EXPECT_FALSE(ui.wasClicked(behind, true));
  EXPECT_TRUE(ui.clickTaken);
  EXPECT_TRUE(ui.pointerWanted);

  // The next frame starts fresh.
  startFrame(ui, overBoth, true);
  EXPECT_FALSE(ui.clickTaken);
  EXPECT_TRUE(ui.wasClicked(behind, true));

  // Hovering without a press wants the hand cursor but reports nothing.
  startFrame(ui, overBoth, false);
  EXPECT_FALSE(ui.wasClicked(front, true));
  EXPECT_TRUE(ui.pointerWanted);
  EXPECT_FALSE(ui.clickTaken);

  // A press away from every widget is taken by none.
  startFrame(ui, {5, 5}, true);
  EXPECT_FALSE(ui.wasClicked(front, true));
  EXPECT_FALSE(ui.pointerWanted);
}

TEST(ClickRule, DisabledAndInactiveWidgetsTakeNothing) {
  Ui ui;
  // A disabled widget neither takes the click nor asks for the hand cursor,
  // so an enabled one drawn after it still gets the click.
  startFrame(ui, overBoth, true);
  EXPECT_FALSE(ui.wasClicked(front, false));
  EXPECT_FALSE(ui.pointerWanted);
  EXPECT_FALSE(ui.clickTaken);
  EXPECT_TRUE(ui.wasClicked(behind, true));

  // Widgets drawn while not interactive (under a dialog) ignore the pointer;
  // the dialog's widgets, drawn after interactive is set again, react.
  startFrame(ui, overBoth, true, false);
  EXPECT_FALSE(ui.isHovered(front));
  EXPECT_FALSE(ui.wasClicked(front, true));
  EXPECT_FALSE(ui.pointerWanted);
  ui.interactive = true;
  EXPECT_TRUE(ui.wasClicked(behind, true));
}

// The frame's record of controls: each drawn control with its label and
// rectangle, whether it could take a click and whether it took it; a new
// frame starts an empty record.
TEST(ControlRecord, EachControlOfTheFrameByLabel) {
  Ui ui;
  startFrame(ui, overBoth, true, false);
  ui.wasClicked(front, true, "under a dialog");
  ui.interactive = true;
  ui.wasClicked({0, 0, 10, 10}, true);
  ui.wasClicked(front, false, "disabled");
  const std::string label = "Reroll  $" + std::to_string(12);
  ui.wasClicked(front, true, label);
  ui.wasClicked(behind, true, "too late");

  struct Expected {
    const char* label;
    Rectangle rect;
    bool live, tookClick;
  };
  const Expected expected[] = {{"under a dialog", front, false, false},
                               {"", {0, 0, 10, 10}, true, false},
                               {"disabled", front, false, false},
                               {"Reroll  $12", front, true, true},
                               {"too late", behind, true, false}};
  ASSERT_EQ(ui.drawnControlCount(), 5);
  for (int i = 0; i < 5; ++i) {
    const Ui::DrawnControl c = ui.drawnControl(i);
    SCOPED_TRACE(expected[i].label);
    EXPECT_EQ(c.label, expected[i].label);
    EXPECT_EQ(c.rect.x, expected[i].rect.x);
    EXPECT_EQ(c.rect.width, expected[i].rect.width);
    EXPECT_EQ(c.live, expected[i].live);
    EXPECT_EQ(c.tookClick, expected[i].tookClick);
  }
  ASSERT_TRUE(ui.clickedControl().has_value());
  EXPECT_EQ(ui.clickedControl()->label, "Reroll  $12");

  startFrame(ui, overBoth, false);
  EXPECT_EQ(ui.drawnControlCount(), 0);
  EXPECT_FALSE(ui.clickedControl().has_value());
  ui.wasClicked(front, true, "hovered, not clicked");
  EXPECT_FALSE(ui.clickedControl().has_value());
}

// The frame loop lets a click act in a pass that draws nothing, then draws:
// the drawn pass's record names the control that took it, drawn there again
// or gone with what it closed, and the pass after that names nothing.
TEST(ControlRecord, AClickCarriedIntoTheNextPassIsThatPassesClick) {
  for (const bool drawnAgain : {true, false}) {
    SCOPED_TRACE(drawnAgain ? "drawn again" : "gone");
    Ui ui;
    startFrame(ui, overBoth, true);
    ui.wasClicked(front, true, "Close");
    ui.carryClickIntoNextPass();
    startFrame(ui, overBoth, false);
    ui.wasClicked(behind, true, "Close");  // same label, elsewhere: not it
    if (drawnAgain) ui.wasClicked(front, true, "Close");
    ASSERT_TRUE(ui.clickedControl().has_value());
    EXPECT_EQ(ui.clickedControl()->label, "Close");
    EXPECT_EQ(ui.clickedControl()->rect.x, front.x);
    EXPECT_FALSE(ui.drawnControl(0).tookClick);
    if (drawnAgain) {
      EXPECT_TRUE(ui.drawnControl(1).tookClick);
    }
    startFrame(ui, overBoth, false);
    ui.wasClicked(front, true, "Close");
    EXPECT_FALSE(ui.clickedControl().has_value());
  }
}

// Recording is on in every frame of the game: the first frame reserves room
// once, and no frame allocates for its controls after that.
TEST(ControlRecord, AllocatesNothingAfterTheFirstBeginFrame) {
  Ui ui;
  const std::string labels(40, 'x');
  for (int frame = 0; frame < 3; ++frame) {
    startFrame(ui, overBoth, true);
    const int before = lumora::testing::allocationCount();
    for (int i = 0; i < 100; ++i)
      ui.wasClicked(front, true, std::string_view(labels).substr(0, static_cast<size_t>(i % 40)));
    EXPECT_EQ(lumora::testing::allocationCount() - before, 0) << frame;
    EXPECT_EQ(ui.drawnControlCount(), 100);
  }
}

TEST(Tooltip, LastHoveredAreaWinsAndFramesClearIt) {
  Ui ui;
  startFrame(ui, overBoth, false);
  ui.showTooltip("front", front);
  ui.showTooltip("elsewhere", {500, 500, 10, 10});
  EXPECT_EQ(ui.tooltip, "front");
  ui.showTooltip("behind", behind);
  EXPECT_EQ(ui.tooltip, "behind");
  ui.clearTooltip();
  EXPECT_EQ(ui.tooltip, "");

  ui.showTooltip("kept", front);
  startFrame(ui, overBoth, false, false);
  EXPECT_EQ(ui.tooltip, "");
  ui.showTooltip("under a dialog", front);
  EXPECT_EQ(ui.tooltip, "");
}

namespace {

// Every character is half the size wide; records the sizes it was asked for.
struct FakeFont {
  mutable std::vector<float> sizes;
};

float halfSizeWidth(const void* context, const char* text, float size) {
  static_cast<const FakeFont*>(context)->sizes.push_back(size);
  return static_cast<float>(std::char_traits<char>::length(text)) * size * 0.5f;
}

}  // namespace

// The text is measured at the size it is drawn at, so a short tip stays on
// one line in a panel just wide enough for it; a long one wraps within the
// widest panel and is cut after four lines.
TEST(Tooltip, TextIsWrappedAtItsDrawnSize) {
  FakeFont font;
  const TextMeasure measure{halfSizeWidth, &font};
  std::vector<std::string> lines;

  TooltipText tip = layoutTooltipText(measure, "Score details", lines);  // 13 characters, 9 wide each
  EXPECT_EQ(tip.wrapped.lineCount, 1);
  EXPECT_FLOAT_EQ(tip.size.x, 117);
  EXPECT_FLOAT_EQ(tip.size.y, 18);
  for (float size : font.sizes) EXPECT_EQ(size, tooltipTextSize);

  const std::string sentence = "Relic slots are full. Sell one to make room before you buy another.";  // 67 characters
  tip = layoutTooltipText(measure, sentence, lines);
  EXPECT_EQ(tip.wrapped.lineCount, 2);
  EXPECT_FALSE(tip.wrapped.cut);
  EXPECT_LE(tip.size.x, tooltipMaxWidth - 2 * tooltipPadX);
  EXPECT_FLOAT_EQ(tip.size.y, 18 + 5 + 18);

  std::string essay;
  for (int i = 0; i < 40; ++i) essay += "word ";
  tip = layoutTooltipText(measure, essay, lines);
  EXPECT_EQ(tip.wrapped.lineCount, 4);
  EXPECT_TRUE(tip.wrapped.cut);
  EXPECT_FLOAT_EQ(tip.size.y, 4 * 18 + 3 * 5);
}

// The panel never covers the area it explains, and stays on the canvas.
TEST(Tooltip, PanelSitsBesideItsAreaOnTheCanvas) {
  struct Case {
    const char* what;
    Vector2 mouse;
    Rectangle anchor;
    Vector2 text;
    Rectangle panel;
  };
  const Case cases[] = {
      // The score panel's "i": above it, centred on the pointer.
      {"small control", {1184, 357}, {1166, 341, 36, 32}, {117, 18}, {1113.5f, 295, 141, 38}},
      // A header button has no room above: below it, under the banner.
      {"header button", {1094, 37}, {1066, 19, 56, 37}, {160, 18}, {1002, 112, 184, 38}},
      // A relic in the row under the top bar: below it, not over the banner.
      {"relic slot", {380, 175}, {292, 118, 177, 114}, {366, 41}, {185, 240, 390, 61}},
      // A hovered card: above the card, not over its corner.
      {"hand card", {330, 600}, {310.5f, 549, 104, 145}, {366, 41}, {135, 480, 390, 61}},
      // Near the right edge: pulled in, still above.
      {"right edge", {1275, 500}, {1200, 480, 80, 40}, {200, 18}, {1048, 434, 224, 38}},
      // An area as tall as the canvas: beside it, level with the pointer.
      {"tall area, left", {100, 400}, {0, 0, 200, 800}, {200, 18}, {208, 381, 224, 38}},
      {"tall area, right", {1200, 400}, {1080, 0, 200, 800}, {200, 18}, {848, 381, 224, 38}},
      // Wider than the widest panel: capped.
      {"wide text", {640, 400}, {600, 380, 80, 40}, {900, 18}, {445, 334, 390, 38}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Rectangle p = tooltipPanel(c.mouse, c.anchor, c.text);
    EXPECT_FLOAT_EQ(p.x, c.panel.x);
    EXPECT_FLOAT_EQ(p.y, c.panel.y);
    EXPECT_FLOAT_EQ(p.width, c.panel.width);
    EXPECT_FLOAT_EQ(p.height, c.panel.height);
    EXPECT_FALSE(CheckCollisionRecs(p, c.anchor));
    EXPECT_GE(p.x, tooltipMargin);
    EXPECT_GE(p.y, tooltipTopClear) << "over the top bar or the banner";
    EXPECT_LE(p.x + p.width, 1280 - tooltipMargin);
    EXPECT_LE(p.y + p.height, 800 - tooltipMargin);
  }
}

namespace {

bool sameColor(Color a, Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

TEST(ButtonLook, ColoursByState) {
  constexpr Color gold = theme::gold;
  constexpr Color clear{238, 204, 139, 0};
  struct Case {
    const char* name;
    Color color;
    bool primary, enabled, hovered;
    Color body, outline, label, highlight;
  };
  // Hovering brightens by 0.16: each channel moves 16 % of the way to 255.
  const Case cases[] = {
      {"primary", gold, true, true, false, gold, gold, {13, 17, 31, 255}, {255, 255, 255, 25}},
      {"primary hovered", gold, true, true, true, {240, 212, 157, 255}, gold, {13, 17, 31, 255}, {255, 255, 255, 63}},
      {"primary, clear colour", clear, true, true, false, clear, clear, {13, 17, 31, 255}, {255, 255, 255, 25}},
      {"secondary", gold, false, true, false, {25, 33, 52, 255}, theme::line, theme::ink, {249, 248, 242, 25}},
      {"secondary hovered", gold, false, true, true, {61, 68, 84, 255}, theme::line, theme::ink, {249, 248, 242, 63}},
      {"disabled primary", gold, true, false, false, {19, 25, 36, 255}, {48, 53, 57, 255}, {108, 120, 136, 255}, {}},
      {"disabled secondary", gold, false, false, false, {19, 25, 36, 255}, {48, 53, 57, 255}, {108, 120, 136, 255}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ButtonLook look = buttonLook(c.color, c.primary, c.enabled, c.hovered, 120);
    EXPECT_TRUE(sameColor(look.body, c.body));
    EXPECT_TRUE(sameColor(look.outline, c.outline));
    EXPECT_TRUE(sameColor(look.label, c.label));
    EXPECT_EQ(look.highlighted, c.enabled);
    if (c.enabled) {
      EXPECT_TRUE(sameColor(look.highlight, c.highlight));
    }
  }
}

TEST(ButtonLook, LabelSizeByWidth) {
  for (const auto& [width, size] : {std::pair{36.0f, 18.0f}, {39.9f, 18.0f}, {40.0f, 20.0f}, {240.0f, 20.0f}}) {
    EXPECT_EQ(buttonLook(theme::gold, true, true, false, width).labelSize, size) << width;
    EXPECT_EQ(buttonLook(theme::gold, false, false, false, width).labelSize, size) << width;
  }
}
