// Focus by keys on the real screens: where it starts on each screen and in a
// dialog, how the arrows walk the hand, activation through the click path,
// the ring hidden by the pointer, and focus kept when its control goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/app.h"
#include "screen_driver.h"
#include "screens/view_choices.h"

using namespace lumora;
using namespace lumora::testing;

namespace {

const auto* const focusWindow = ::testing::AddGlobalTestEnvironment(new ScreenWindow);

// The pointer rests here between key presses: still, so the ring stays.
constexpr Vector2 restingPointer{-100, -100};

std::unique_ptr<App> tableApp() {
  auto app = std::make_unique<App>(true);
  app->closeDialog();
  runFrame(*app, restingPointer, false);
  return app;
}

// One frame with `set` pressed, as the frame loop applies keys before drawing.
void press(App& app, const std::function<void(KeyPresses&)>& set, Vector2 pointer = restingPointer) {
  KeyPresses keys;
  set(keys);
  app.applyKeys(keys);
  runFrame(app, pointer, false);
}

const auto right = [](KeyPresses& k) { k.right = true; };
const auto down = [](KeyPresses& k) { k.down = true; };
const auto tab = [](KeyPresses& k) { k.next = true; };
const auto space = [](KeyPresses& k) { k.activate = true; };
const auto enter = [](KeyPresses& k) { k.enter = true; };
const auto escape = [](KeyPresses& k) { k.escape = true; };

std::string focused(const App& app) {
  const int i = app.ui.focusedControl();
  return i < 0 ? "(nothing)" : std::string(app.ui.drawnControl(i).label);
}

TEST(Focus, StartsWhereAPlayerWouldOnEachScreen) {
  struct Case {
    const char* what;
    std::function<void(App&)> setUp;
    const char* start;  // a trailing '*' matches the first live control so named
  };
  const Case cases[] = {
      {"the table: the first card", [](App&) {}, "Card 1"},
      {"the shop: the first offer",
       [](App& a) {
         a.stage(clearBlind);
         a.skipShow();
         a.holdTable(0.0f);
       },
       "Buy*"},
      {"the menu: its first button", [](App& a) { a.openDialog(DialogKind::Menu); }, "Resume"},
      {"the deck: its only button", [](App& a) { a.openDialog(DialogKind::Deck); }, "X"},
      {"the new-run question: its first button", [](App& a) { a.openDialog(DialogKind::NewRun); }, "Start new run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto app = tableApp();
    c.setUp(*app);
    runFrame(*app, restingPointer, false);
    EXPECT_FALSE(app->ui.focus.shown);  // no ring until a key asks for it
    press(*app, right);                 // the first key shows the ring where focus starts
    EXPECT_TRUE(app->ui.focus.shown);
    const auto expected = controlNamed(*app, c.start);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(focused(*app), expected->label);
    EXPECT_EQ(app->ui.focus.current.rect.x, expected->rect.x);
  }
}

TEST(Focus, ArrowsAndTabWalkTheTableAndSpacePressesAsAClickWould) {
  auto app = tableApp();
  press(*app, right);
  press(*app, right);
  EXPECT_EQ(focused(*app), "Card 2");
  press(*app, tab);
  EXPECT_EQ(focused(*app), "Card 3");
  press(*app, space);
  ASSERT_EQ(app->run().selected.size(), 1u);
  EXPECT_EQ(app->run().selected[0], app->run().hand[2]);
  ASSERT_TRUE(app->ui.clickedControl().has_value());
  EXPECT_EQ(app->ui.clickedControl()->label, "Card 3");
  // The card rises as it is selected and keeps focus on the way up.
  for (int i = 0; i < 20; ++i) runFrame(*app, restingPointer, false);
  EXPECT_EQ(focused(*app), "Card 3");
  press(*app, down);
  EXPECT_EQ(focused(*app), "Discard");  // the button below the third card
  press(*app, [](KeyPresses& k) { k.up = true; });
  EXPECT_EQ(focused(*app), "Card 3");
  press(*app, [](KeyPresses& k) { k.left = true; });
  press(*app, [](KeyPresses& k) { k.left = true; });
  EXPECT_EQ(focused(*app), "Card 1");
  press(*app, down);
  EXPECT_EQ(focused(*app), "Play hand");
  press(*app, enter);  // with the ring showing Enter presses the focused button
  EXPECT_GT(app->run().roundScore, 0);
}

// What a pointer would show, the ring shows too: a card's tip, a relic's.
TEST(Focus, TheFocusedControlShowsItsTip) {
  auto app = tableApp();
  press(*app, right);
  ASSERT_EQ(focused(*app), "Card 1");
  runFrame(*app, restingPointer, false);
  EXPECT_EQ(app->ui.tooltip, cardTooltip(app->run().cards[static_cast<size_t>(app->run().hand[0])]));
  // The tip sits over the ringed card, wherever the pointer rests.
  for (int i = 0; i < 4; ++i) press(*app, right);
  ASSERT_EQ(focused(*app), "Card 5");
  runFrame(*app, restingPointer, false);
  const Rectangle card = app->ui.focus.current.rect;
  ASSERT_TRUE(app->ui.tipDrawn().has_value());
  const Rectangle tip = *app->ui.tipDrawn();
  EXPECT_LE(tip.y + tip.height, card.y) << "not above the card";
  EXPECT_LT(tip.x, card.x + card.width / 2);
  EXPECT_GT(tip.x + tip.width, card.x + card.width / 2) << "not over the card";
  for (int i = 0; i < 4; ++i) press(*app, [](KeyPresses& k) { k.left = true; });
  for (int i = 0; i < 3 && focused(*app) != "Chrome Smile"; ++i) press(*app, [](KeyPresses& k) { k.up = true; });
  ASSERT_EQ(focused(*app), "Chrome Smile");
  runFrame(*app, restingPointer, false);
  EXPECT_NE(app->ui.tooltip.find("Move slots to change scoring order."), std::string::npos) << app->ui.tooltip;
  // The pointer moved: the ring and its tip go.
  runFrame(*app, Vector2{5, 5}, false);
  EXPECT_TRUE(app->ui.tooltip.empty()) << app->ui.tooltip;
}

TEST(Focus, EnterPlaysAsBeforeOnceTheRingIsHidden) {
  auto app = tableApp();
  press(*app, right);
  press(*app, [](KeyPresses& k) { k.number[0] = true; });  // a play key puts the ring away
  EXPECT_FALSE(app->ui.focus.shown);
  press(*app, enter);
  EXPECT_GT(app->run().roundScore, 0);
  EXPECT_TRUE(app->run().selected.empty());
}

TEST(Focus, PointerMovementHidesTheRingAndAKeyBringsItBack) {
  auto app = tableApp();
  press(*app, right);
  EXPECT_TRUE(app->ui.focus.shown);
  runFrame(*app, {300, 300}, false);
  EXPECT_FALSE(app->ui.focus.shown);
  press(*app, tab, {300, 300});  // back where it was: the first key only shows it
  EXPECT_TRUE(app->ui.focus.shown);
  EXPECT_EQ(focused(*app), "Card 1");
}

TEST(Focus, ADialogTakesFocusAndGivesItBackWhenClosed) {
  auto app = tableApp();
  press(*app, right);
  press(*app, right);
  press(*app, right);
  EXPECT_EQ(focused(*app), "Card 3");
  press(*app, escape);
  EXPECT_EQ(app->dialog(), DialogKind::Menu);
  EXPECT_EQ(focused(*app), "Resume");
  press(*app, down);
  EXPECT_NE(focused(*app), "Resume");
  press(*app, escape);
  EXPECT_EQ(app->dialog(), DialogKind::None);
  EXPECT_EQ(focused(*app), "Card 3");
  // Through a button: the menu's Resume closes it the same way.
  press(*app, escape);
  press(*app, enter);
  EXPECT_EQ(app->dialog(), DialogKind::None);
  runFrame(*app, restingPointer, false);
  EXPECT_EQ(focused(*app), "Card 3");
}

TEST(Focus, StaysNearbyWhenItsControlGoesAway) {
  // Buying the focused offer sells it out: focus stays on its place, so a
  // second press spends nothing, even where another offer has the same price.
  auto app = tableApp();
  app->stage(clearBlind);
  app->skipShow();
  app->holdTable(0.0f);
  app->stage([](Game& g) {
    g.cash = 40;
    for (Offer& offer : g.offers) offer.price = 5;
  });
  runFrame(*app, restingPointer, false);
  press(*app, right);
  const Rectangle before = app->ui.focus.current.rect;
  press(*app, space);
  ASSERT_TRUE(app->run().offers[0].sold);
  const int cash = app->run().cash;
  runFrame(*app, restingPointer, false);
  EXPECT_EQ(focused(*app), "Sold");
  EXPECT_EQ(app->ui.focus.current.rect.x, before.x);
  press(*app, space);
  runFrame(*app, restingPointer, false);
  EXPECT_EQ(app->run().cash, cash) << "a second press bought the next offer";
  press(*app, right);
  EXPECT_TRUE(labelMatches(focused(*app), "Buy*")) << focused(*app);
  EXPECT_GT(app->ui.focus.current.rect.x, before.x);

  // Discarding the focused card deals a new one into its place: focus stays there.
  auto table = tableApp();
  press(*table, right);
  press(*table, right);
  press(*table, space);
  press(*table, [](KeyPresses& k) { k.backspace = true; });
  EXPECT_EQ(table->run().discards, 2);
  press(*table, tab);
  EXPECT_EQ(focused(*table), "Card 2");
}

// A slider has no pointer to follow by keys: with the ring on it Left and
// Right step the volume a tenth and keep it, Space steps it up, and neither
// goes past an end (Space once wrapped 100% round to 0%). Focus stays on it.
TEST(Focus, TheRingedSliderTakesTheArrowsAndStopsAtItsEnds) {
  auto app = tableApp();
  app->openDialog(DialogKind::Settings);
  runFrame(*app, restingPointer, false);
  int slider = -1;
  for (int i = 0; i < app->ui.drawnControlCount(); ++i) {
    const Ui::DrawnControl c = app->ui.drawnControl(i);
    if (c.live && c.label.empty() && (slider < 0 || c.rect.width > app->ui.drawnControl(slider).rect.width)) slider = i;
  }
  ASSERT_GE(slider, 0);
  const Rectangle track = app->ui.drawnControl(slider).rect;
  app->ui.focus.current = {true, "", track};
  app->ui.focus.shown = true;
  app->settings.volume = 75;
  runFrame(*app, restingPointer, false);
  const auto left = [](KeyPresses& k) { k.left = true; };
  const struct {
    const char* key;
    std::function<void(KeyPresses&)> press;
    int volume;
  } steps[] = {{"Space", space, 80},  {"Right", right, 90}, {"Space", space, 100}, {"Space", space, 100},
               {"Right", right, 100}, {"Left", left, 90},   {"Left", left, 80}};
  for (const auto& step : steps) {
    press(*app, step.press);
    EXPECT_EQ(app->settings.volume, step.volume) << step.key;
    EXPECT_EQ(app->ui.focus.current.rect.x, track.x) << step.key << " moved the ring off the slider";
  }
  app->settings.volume = 10;
  for (int n = 0; n < 3; ++n) press(*app, left);
  EXPECT_EQ(app->settings.volume, 0);
}

// Pictures of the ring, kept in the build folder for a person to look at:
// on a card, on a shop offer and on a dialog's button.
TEST(Focus, RingPictures) {
  struct Case {
    const char* name;
    std::function<void(App&)> setUp;
    int moves;
  };
  const Case cases[] = {
      {"focus-table", [](App&) {}, 2},
      {"focus-table-flat", [](App& a) { a.ui.flatTable = true; }, 1},
      {"focus-shop",
       [](App& a) {
         a.stage(clearBlind);
         a.skipShow();
         a.holdTable(0.0f);
       },
       1},
      {"focus-menu", [](App& a) { a.openDialog(DialogKind::Menu); }, 2},
  };
  std::filesystem::create_directories(LUMORA_CAPTURE_DIR);
  for (const Case& c : cases) {
    auto app = tableApp();
    app->ui.loadFonts();
    c.setUp(*app);
    runFrame(*app, restingPointer, false);
    for (int i = 0; i < c.moves; ++i) press(*app, down);
    for (int i = 0; i < 6; ++i) runFrame(*app, restingPointer, false, 0.05f);
    runFrame(*app, restingPointer, false);
    EXPECT_TRUE(app->ui.focus.shown) << c.name;
    saveCanvas((std::string(LUMORA_CAPTURE_DIR) + "/" + c.name + ".png").c_str());
    app->ui.unloadFonts();
  }
}

}  // namespace
