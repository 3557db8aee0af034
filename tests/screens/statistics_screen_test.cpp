// The Statistics dialog clicked through the real App::render: opened from the
// menu and the run set-up and back, a run of the list charted, the pages, and
// another go at a run's seed.
#include <gtest/gtest.h>

#include <memory>

#include "app/app.h"
#include "app/preview_scenes.h"
#include "core/modes.h"
#include "screen_driver.h"

using namespace lumora;
using namespace lumora::testing;

namespace {

const auto* const statisticsWindow = ::testing::AddGlobalTestEnvironment(new ScreenWindow);

using StatisticsScreen = PreviewAppTest;

}  // namespace

TEST_F(StatisticsScreen, OpensFromTheMenuAndTheSetUpAndGoesBack) {
  app->openDialog(DialogKind::Menu);
  click(*app, "Statistics");
  EXPECT_EQ(app->dialog(), DialogKind::Statistics);
  click(*app, "X");
  EXPECT_EQ(app->dialog(), DialogKind::Menu);

  // The set-up keeps the choices made there across a look at the statistics.
  app->openDialog(DialogKind::RunSetup);
  app->setupMode = RunMode::EchoTable;
  app->setupStarter = Starter::Performer;
  click(*app, "Statistics");
  EXPECT_EQ(app->dialog(), DialogKind::Statistics);
  click(*app, "X");
  EXPECT_EQ(app->dialog(), DialogKind::RunSetup);
  EXPECT_EQ(app->setupMode, RunMode::EchoTable);
  EXPECT_EQ(app->setupStarter, Starter::Performer);
}

TEST_F(StatisticsScreen, ARunOfTheListIsChartedAndOlderRunsArePaged) {
  preparePreview(*app, "stats");
  ASSERT_EQ(app->dialog(), DialogKind::Statistics);
  ASSERT_EQ(app->session().history().size(), 12u);
  drawStaged(*app);
  EXPECT_FALSE(live(*app, "Newer")) << "the first page is the newest";
  EXPECT_TRUE(live(*app, "Older"));

  // The third row of the first page is the third newest run.
  const RunRecord& third = app->session().history()[9];
  click(*app, "Run " + recordDateText(third.date).substr(5) + " seed " + std::to_string(third.seed));
  EXPECT_EQ(app->statistics.chosen, 9);

  click(*app, "Older");
  EXPECT_EQ(app->statistics.page, 1);
  EXPECT_FALSE(live(*app, "Older")) << "twelve runs fill two pages";
  const RunRecord& oldest = app->session().history()[0];
  click(*app, "Run " + recordDateText(oldest.date).substr(5) + " seed " + std::to_string(oldest.seed));
  EXPECT_EQ(app->statistics.chosen, 0);
  click(*app, "Newer");
  EXPECT_EQ(app->statistics.page, 0);
}

TEST_F(StatisticsScreen, WithoutRunsItSaysSo) {
  app->openDialog(DialogKind::Menu);
  click(*app, "Statistics");
  drawStaged(*app);
  EXPECT_FALSE(live(*app, "Older"));
  EXPECT_FALSE(live(*app, "Newer"));
  EXPECT_EQ(app->statistics.chosen, -1);
}

// "Play this seed" of a recorded run opens the set-up on its mode, starter,
// tier and seed; another day's daily seed cannot be played as a daily.
TEST_F(StatisticsScreen, PlayThisSeedSetsUpTheRecordedRun) {
  preparePreview(*app, "stats");
  app->stageRecords([](RunLog&, std::vector<RunRecord>& history) { history.back().tier = 2; });
  ASSERT_EQ(app->dialog(), DialogKind::Statistics);
  drawStaged(*app);
  const RunRecord newest = app->session().history().back();
  ASSERT_NE(newest.mode, RunMode::DailySeed);
  click(*app, "Play this seed");
  EXPECT_EQ(app->dialog(), DialogKind::RunSetup);
  EXPECT_EQ(app->setupMode, newest.mode);
  EXPECT_EQ(app->setupStarter, newest.starter);
  EXPECT_EQ(app->setupTier, 2);
  EXPECT_EQ(app->seedEntry.seed, newest.seed);

  preparePreview(*app, "stats");
  drawStaged(*app);
  const std::vector<RunRecord>& history = app->session().history();
  for (int i = static_cast<int>(history.size()) - 1; i >= 0; --i)
    if (history[static_cast<size_t>(i)].mode == RunMode::DailySeed) {
      app->statistics.chosen = i;
      break;
    }
  drawStaged(*app);
  EXPECT_FALSE(live(*app, "Play this seed")) << "the made-up history's dailies are of other days";
}
