// The Collection, Achievements and Daily dialogs clicked through the real
// App::render: opened from the menu and the run set-up, the tabs between
// them and back, a part of the collection chosen; and the toast of an
// achievement earned, held back through the count.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "app/app.h"
#include "app/preview_scenes.h"
#include "core/modes.h"
#include "persistence/achievements.h"
#include "persistence/collection.h"
#include "screen_driver.h"

using namespace lumora;
using namespace lumora::testing;

namespace {

const auto* const collectionWindow = ::testing::AddGlobalTestEnvironment(new ScreenWindow);

using CollectionScreen = PreviewAppTest;

}  // namespace

TEST_F(CollectionScreen, OpensFromTheMenuAndTheSetUpAndTheTabsKeepTheWayBack) {
  app->openDialog(DialogKind::Menu);
  click(*app, "Collection");
  EXPECT_EQ(app->dialog(), DialogKind::CollectionDialog);
  click(*app, "Achievements");
  EXPECT_EQ(app->dialog(), DialogKind::AchievementsDialog);
  click(*app, "Daily");
  EXPECT_EQ(app->dialog(), DialogKind::DailyDialog);
  click(*app, "Collection");
  EXPECT_EQ(app->dialog(), DialogKind::CollectionDialog);
  click(*app, "X");
  EXPECT_EQ(app->dialog(), DialogKind::Menu);

  app->openDialog(DialogKind::RunSetup);
  app->setupMode = RunMode::RelicDraft;
  app->setupStarter = Starter::Planner;
  click(*app, "Collection");
  click(*app, "Achievements");
  click(*app, "X");
  EXPECT_EQ(app->dialog(), DialogKind::RunSetup);
  EXPECT_EQ(app->setupMode, RunMode::RelicDraft);
  EXPECT_EQ(app->setupStarter, Starter::Planner);
}

TEST_F(CollectionScreen, APartIsChosenByItsButton) {
  preparePreview(*app, "collection");
  ASSERT_EQ(app->dialog(), DialogKind::CollectionDialog);
  drawStaged(*app);
  click(*app, "Story chapters*");
  EXPECT_EQ(app->collection.part, static_cast<int>(CollectionPart::Chapters));
  click(*app, "Bosses*");
  EXPECT_EQ(app->collection.part, static_cast<int>(CollectionPart::Bosses));
}

// Without a mouse: Tab steps through every control of the three, Space
// presses the one the ring is on.
TEST_F(CollectionScreen, KeysReachEveryControl) {
  const auto press = [&](void (*set)(KeyPresses&)) {
    KeyPresses keys;
    set(keys);
    app->applyKeys(keys);
    runFrame(*app, {-100, -100}, false);
  };
  const auto tab = [](KeyPresses& k) { k.next = true; };
  const auto space = [](KeyPresses& k) { k.activate = true; };
  for (const char* scene : {"collection", "achievements", "daily"}) {
    SCOPED_TRACE(scene);
    preparePreview(*app, scene);
    runFrame(*app, {-100, -100}, false);
    std::set<std::string> reached;
    for (int i = 0; i < 2 * app->ui.drawnControlCount(); ++i) {
      press(tab);
      const int focused = app->ui.focusedControl();
      if (focused >= 0) reached.insert(std::string(app->ui.drawnControl(focused).label));
    }
    std::set<std::string> live;
    for (int i = 0; i < app->ui.drawnControlCount(); ++i)
      if (app->ui.drawnControl(i).live) live.insert(std::string(app->ui.drawnControl(i).label));
    EXPECT_EQ(reached, live);
    EXPECT_GE(live.size(), 3u);
  }
  preparePreview(*app, "collection");
  runFrame(*app, {-100, -100}, false);
  for (int i = 0; i < 2 * app->ui.drawnControlCount(); ++i) {
    press(tab);
    if (app->ui.drawnControl(app->ui.focusedControl()).label.starts_with("Club endings")) break;
  }
  press(space);
  EXPECT_EQ(app->collection.part, static_cast<int>(CollectionPart::Endings));
}

// Earned in the middle of a hand's count, the toast waits for the count and
// the result delay to end, then stays up for its time.
TEST_F(CollectionScreen, TheToastWaitsForTheCount) {
  app->stage([](Game& g) { g.bestHand = 20'000; });
  app->act({ActionKind::ToggleAt, 1});
  ASSERT_TRUE(app->act({ActionKind::Play}));
  runFrame(*app, {0, 0}, false);
  ASSERT_TRUE(app->show.running);
  ASSERT_FALSE(app->collection.toasts.empty());
  EXPECT_EQ(app->collection.toasts.front(), achievementIndex("hand-10k"));
  EXPECT_FALSE(app->toastShowing()) << "never during the count";
  while (app->show.running || app->resultDelayLeft() > 0.0f) runFrame(*app, {0, 0}, false, 0.05f);
  EXPECT_TRUE(app->toastShowing());
  // Past the banner's time the toast alone keeps the frames coming.
  waitFrames(*app, bannerSeconds + 0.1f);
  ASSERT_EQ(app->messageTimer, 0.0f);
  EXPECT_TRUE(app->toastShowing());
  EXPECT_TRUE(app->animating()) << "the frame loop keeps time for the toast";
  waitFrames(*app, toastSeconds - bannerSeconds);
  EXPECT_FALSE(app->toastShowing());
}
