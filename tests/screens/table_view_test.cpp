// What the play view shows at the spots where a player met a fault: pixels,
// tips and the 3D hand, checked in a hidden window with the 3D table and with
// the flat one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/app.h"
#include "screen_driver.h"
#include "screens/layout.h"
#include "tests/support/scoped_env.h"
#include "ui/scene3d.h"

using namespace lumora;
using namespace lumora::testing;

namespace {

const auto* const tableViewWindow = ::testing::AddGlobalTestEnvironment(new ScreenWindow);

constexpr Vector2 away{-10, -10};
constexpr Rectangle playButton{292, 742, 230, 42};
constexpr Rectangle discardButton{535, 742, 174, 42};
constexpr Rectangle rerollButton{292, 721, 212, 51};
constexpr Rectangle nextBlindButton{982, 721, 270, 51};
constexpr Rectangle sidebarContextSlot{24, 644, 216, 36};

// A fresh preview run drawn with the 3D table or the flat one.
class TableView : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    app = std::make_unique<App>(true);
    // As the launch option carries it in.
    app->ui.flatTable = flat();
    app->audio.muted = true;
    app->ui.loadFonts();
    runFrame(*app, away, false);
    ASSERT_EQ(app->ui.hasScene3D(), !flat());
  }
  void TearDown() override {
    app->ui.unloadFonts();
    app.reset();
  }
  bool flat() const { return GetParam(); }

  std::unique_ptr<App> app;
};

std::string tableName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "Flat" : "ThreeD";
}

// Whether the two pictures agree over `area`, pixel for pixel.
bool sameArea(const Image& a, const Image& b, Rectangle area) {
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
      const Color p = GetImageColor(a, x, y), q = GetImageColor(b, x, y);
      if (p.r != q.r || p.g != q.g || p.b != q.b) return false;
    }
  return true;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(BothTables, TableView, ::testing::Values(false, true), tableName);

// Through the result delay the cleared blind stays: the felt keeps the
// table's colour and the sidebar its line, until the shop itself appears.
TEST_P(TableView, TheResultDelayShowsTheClearedBlind) {
  const Game& game = app->run();
  app->stage([](Game& g) {
    EXPECT_TRUE(g.chooseContract(0));  // acted: the sidebar shows its line, before and after
    g.roundScore = g.target() - 1;
    g.toggle(g.hand[0]);
  });
  runFrame(*app, away, false);
  Image before = canvasImage();

  app->stage([](Game& g) {
    g.selected.clear();
    g.toggle(g.hand[0]);
  });
  clickAt(*app, playButton);
  ASSERT_EQ(game.phase, RunPhase::Shop);
  ASSERT_GT(app->resultDelayLeft(), 0.0f);
  Image during = canvasImage();
  // The felt left of the score panel, away from chips, deck and confetti.
  EXPECT_TRUE(sameArea(before, during, Rectangle{420, 330, 60, 40}));
  EXPECT_TRUE(sameArea(before, during, sidebarContextSlot));

  waitFrames(*app, app->resultDelayLeft() + 0.1f);
  Image shop = canvasImage();
  EXPECT_FALSE(sameArea(before, shop, Rectangle{420, 330, 60, 40}));
  EXPECT_FALSE(sameArea(before, shop, sidebarContextSlot));
  for (Image* image : {&before, &during, &shop}) UnloadImage(*image);
}

// A disabled button under the pointer says why, in the rules' words.
TEST_P(TableView, DisabledButtonsSayWhy) {
  runFrame(*app, centreOf(playButton), false);
  EXPECT_EQ(app->ui.tooltip, "Select one to five cards to play.");
  app->stage([](Game& g) { g.discards = 0; });
  runFrame(*app, centreOf(discardButton), false);
  EXPECT_EQ(app->ui.tooltip, "No discards left this blind.");

  app->stage([](Game& g) {
    clearBlind(g);
    g.cash = 0;
  });
  app->holdTable(0.0f);
  runFrame(*app, centreOf(rerollButton), false);
  EXPECT_EQ(app->ui.tooltip, "Not enough cash.");
  app->stage([](Game& g) {
    g.mode = RunMode::RelicDraft;
    g.draftResolved = false;
  });
  runFrame(*app, centreOf(nextBlindButton), false);
  EXPECT_EQ(app->ui.tooltip, "Choose a free relic draft or pass first.");
  // Enabled, it has nothing to explain.
  app->stage([](Game& g) { g.draftResolved = true; });
  runFrame(*app, centreOf(nextBlindButton), false);
  EXPECT_EQ(app->ui.tooltip, "");
}

// The 3D hand follows the pointer only while the table takes input.
TEST_P(TableView, TheHandFollowsThePointerOnlyWhileTheTableTakesInput) {
  if (flat()) GTEST_SKIP() << "the flat hand is drawn by the screen, which already ignores the pointer";
  const Vector2 onCard = centreOf(handCardRect(static_cast<int>(app->run().hand.size()), 2, 0));
  const int before = app->ui.scene3D->handRenders;
  app->openDialog(DialogKind::Deck);
  runFrame(*app, onCard, false);
  runFrame(*app, away, false);
  app->closeDialog();
  app->holdTable(1.0f);
  runFrame(*app, onCard, false);
  EXPECT_EQ(app->ui.scene3D->handRenders, before);
  app->holdTable(0.0f);
  runFrame(*app, onCard, false);
  EXPECT_EQ(app->ui.scene3D->handRenders, before + 1);
}
