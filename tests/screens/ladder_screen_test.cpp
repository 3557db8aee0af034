// The ladder on the real run set-up: tiers above the open one are locked and
// say so, a won run opens the next tier of its mode by a click, and a tiered
// run shows its tier and comes back with it in the next session.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app.h"
#include "core/blinds.h"
#include "screen_driver.h"
#include "tests/support/scoped_env.h"

using namespace lumora;
using namespace lumora::testing;
namespace fs = std::filesystem;

namespace {

const auto* const ladderWindow = ::testing::AddGlobalTestEnvironment(new ScreenWindow);

class LadderScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(root);
    openApp();
  }
  void TearDown() override {
    closeApp();
    fs::remove_all(root);
  }
  void openApp() {
    app = std::make_unique<App>(false);
    app->ui.loadFonts();
  }
  void closeApp() {
    ASSERT_TRUE(app->flushWrites());
    app->ui.unloadFonts();
    app.reset();
  }

  // The eighth ante's boss blind with its target met, cleared by one hand.
  void winTheRun() {
    app->stage([](Game& g) {
      g.ante = finalAnte;
      g.blind = 2;
      g.startBlind();
      g.roundScore = g.target();
    });
    ASSERT_TRUE(app->act({ActionKind::ToggleAt, 1}));
    ASSERT_TRUE(app->act({ActionKind::Play}));
    app->skipShow();
    app->holdTable(0.0f);
    ASSERT_EQ(app->run().phase, RunPhase::Won);
  }

  void chooseMode(const char* mode) {
    runFrame(*app, {0, 0}, false);
    clickAt(*app, shownControl(*app, mode));
  }

  fs::path root = fs::temp_directory_path() / ("lumora-ladder-screen-" + std::to_string(::getpid()));
  ScopedEnv data{"LOCALAPPDATA", root.string()};
  std::unique_ptr<App> app;
};

}  // namespace

TEST_F(LadderScreen, AWinOpensTheNextTierOfItsModeByAClick) {
  // 1. A first Classic run at tier 0: tier 1 is locked and says how to open it.
  app->openDialog(DialogKind::RunSetup);
  chooseMode("Classic");
  EXPECT_TRUE(live(*app, "0"));
  EXPECT_FALSE(live(*app, "1"));
  click(*app, "Start this run");
  ASSERT_EQ(app->run().tier, 0);

  // 2. Won, then back to the set-up: tier 1 is open for Classic, not for Relic draft.
  winTheRun();
  click(*app, "New run");
  ASSERT_EQ(app->dialog(), DialogKind::RunSetup);
  chooseMode("Classic");
  EXPECT_TRUE(live(*app, "1"));
  EXPECT_FALSE(live(*app, "2"));
  click(*app, "1");
  chooseMode("Relic draft");
  EXPECT_FALSE(live(*app, "1")) << "each mode climbs its own ladder";
  chooseMode("Classic");
  click(*app, "Start this run");
  ASSERT_EQ(app->dialog(), DialogKind::None);
  EXPECT_EQ(app->run().tier, 1);
  EXPECT_EQ(app->run().mode, RunMode::Classic);
  runFrame(*app, {0, 0}, false);
  EXPECT_TRUE(controlNamed(*app, "Deck*").has_value());

  // 3. The next session resumes the tier 1 run and keeps tier 1 open.
  const uint32_t seed = app->run().seed;
  closeApp();
  openApp();
  EXPECT_EQ(app->run().tier, 1);
  EXPECT_EQ(app->run().seed, seed);
  app->openDialog(DialogKind::RunSetup);
  chooseMode("Classic");
  EXPECT_TRUE(live(*app, "1"));
  EXPECT_FALSE(live(*app, "2"));

  // 4. Winning at tier 1 opens tier 2: the record keeps the tier it was won at.
  app->closeDialog();
  winTheRun();
  click(*app, "New run");
  chooseMode("Classic");
  EXPECT_TRUE(live(*app, "2"));
  EXPECT_FALSE(live(*app, "3"));
}
