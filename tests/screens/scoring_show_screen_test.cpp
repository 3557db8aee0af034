// The scoring show through the real screens: the played hand is on disk
// before its count begins, and a click on the table ends the count at once,
// leaving only the result delay.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app.h"
#include "persistence/run_save.h"
#include "screen_driver.h"
#include "tests/support/scoped_env.h"

using namespace lumora;
using namespace lumora::testing;
namespace fs = std::filesystem;

namespace {

const auto* const showWindow = ::testing::AddGlobalTestEnvironment(new ScreenWindow);

constexpr Rectangle playButton{292, 742, 230, 42};

}  // namespace

TEST(ScoringShowScreen, SavedWhenPlayedAndAClickSkipsToTheEnd) {
  const fs::path root = fs::temp_directory_path() / ("lumora-show-" + std::to_string(::getpid()));
  fs::remove_all(root);
  ScopedEnv env("LOCALAPPDATA", root.string());
  auto app = std::make_unique<App>(false);
  app->ui.loadFonts();
  app->closeDialog();
  const fs::path saveFile = root / "LumoraPoker" / "run-v2.save";

  // A hand that clears the blind, played by a click on its button.
  app->stage([](Game& g) {
    g.roundScore = g.target() - 1;
    g.toggle(g.hand[0]);
  });
  runFrame(*app, Vector2{-10, -10}, false);
  runFrame(*app, centreOf(playButton), true);
  ASSERT_TRUE(app->show.running);
  ASSERT_EQ(app->run().phase, RunPhase::Shop);

  // Written as the count began: a crash now would lose nothing.
  ASSERT_TRUE(app->flushWrites());
  Game saved(1);
  ASSERT_TRUE(loadRun(saved, saveFile));
  EXPECT_EQ(saved.phase, RunPhase::Shop);
  EXPECT_EQ(saved.roundScore, app->run().roundScore);
  EXPECT_EQ(saved.hands, app->run().hands);

  // A few frames into the count, a click anywhere on the table ends it:
  // the flash and the confetti come, the sidebar has the hand's score, and
  // only the result delay is left.
  for (int i = 0; i < 10; ++i) runFrame(*app, Vector2{-10, -10}, false);
  ASSERT_TRUE(app->show.running);
  EXPECT_EQ(app->playFlash, 0.0f);
  runFrame(*app, Vector2{700, 650}, true);
  EXPECT_FALSE(app->show.running);
  EXPECT_EQ(scoreInFlight(app->show), 0);
  EXPECT_FLOAT_EQ(app->playFlash, 1.0f);
  EXPECT_FALSE(app->confetti().empty());
  EXPECT_NEAR(app->resultDelayLeft(), 1.3f, 1e-4f);
  EXPECT_TRUE(app->run().selected.empty()) << "the click only ended the count";

  app->ui.unloadFonts();
  app.reset();
  fs::remove_all(root);
}
