// What the dialogs and the end screen show, checked on the canvas's pixels:
// the story's paging at its ends, the deck's marks, the won screen's ending
// clear of the table's pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "app/app.h"
#include "screen_driver.h"
#include "ui/card_marks.h"

using namespace lumora;
using namespace lumora::testing;

namespace {

const auto* const picturesWindow = ::testing::AddGlobalTestEnvironment(new ScreenWindow);

constexpr Vector2 away{-10, -10};

// The canvas's pixels in `area` after one frame with `app` as it stands.
struct Area {
  std::vector<Color> pixels;
  float brightest = 0;  // r + g + b of its brightest pixel: a button's label
};

Area drawnArea(App& app, Rectangle area) {
  runFrame(app, away, false);
  Image shot = canvasImage();
  Area out;
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
      const Color c = GetImageColor(shot, x, y);
      out.pixels.push_back(c);
      out.brightest = std::max(out.brightest, static_cast<float>(c.r + c.g + c.b));
    }
  }
  UnloadImage(shot);
  return out;
}

bool same(const Area& a, const Area& b) {
  if (a.pixels.size() != b.pixels.size()) return false;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const Color p = a.pixels[i], q = b.pixels[i];
    if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) return false;
  }
  return true;
}

class DialogPictures : public ::testing::Test {
 protected:
  void SetUp() override { app = fresh(); }
  void TearDown() override { app->ui.unloadFonts(); }
  static std::unique_ptr<App> fresh() {
    auto made = std::make_unique<App>(true);
    made->ui.loadFonts();
    return made;
  }
  std::unique_ptr<App> app;
};

}  // namespace

TEST_F(DialogPictures, StoryPagingWithNothingToGoToLooksOff) {
  constexpr Rectangle previous{168, 652, 120, 40};
  constexpr Rectangle next{303, 652, 120, 40};
  app->stage([](Game& g) {
    clearBlind(g);
    g.ante = 3;  // chapters 1 to 3 reached
  });
  app->holdTable(0.0f);
  app->openDialog(DialogKind::ClubStory);

  app->storyChapter = 1;
  const Area livePrevious = drawnArea(*app, previous);
  const Area liveNext = drawnArea(*app, next);
  app->storyChapter = 0;
  const Area firstPrevious = drawnArea(*app, previous);
  app->storyChapter = 2;
  const Area lastNext = drawnArea(*app, next);

  // A disabled end's label is far dimmer than the same button's alive.
  EXPECT_LT(firstPrevious.brightest, 0.6f * livePrevious.brightest);
  EXPECT_LT(lastNext.brightest, 0.6f * liveNext.brightest);
  EXPECT_FALSE(enabledAt(*app, next));
}

TEST_F(DialogPictures, EachDeckMarkShowsBesideItsCard) {
  // The two of clubs, the grid's first card, at (136, 160) and 64 wide: its
  // marks stand on its right edge, beyond the card and its shadow.
  constexpr Rectangle besideCard{203, 162, 6, 60};
  const std::function<void(Card&)> marks[] = {
      [](Card& c) { c.foil = true; }, [](Card& c) { c.wild = true; },
      [](Card& c) { c.rank = 3; },  // raised once at the forge
  };
  app->openDialog(DialogKind::Deck);
  const Area plain = drawnArea(*app, besideCard);
  for (size_t i = 0; i < std::size(marks); ++i) {
    SCOPED_TRACE(i);
    App& a = *app;
    const Card kept = a.run().cards[0];
    a.stage([&](Game& g) { marks[i](g.cards[0]); });
    EXPECT_FALSE(same(drawnArea(a, besideCard), plain)) << "no mark beside the card";
    a.stage([&](Game& g) { g.cards[0] = kept; });
  }
  // All three at once take three places.
  Card card = app->run().cards[0];
  card.foil = card.wild = true;
  card.rank = 4;
  EXPECT_EQ(cardMarks(card, 2).size(), 3u);
  const Vector2 third = cardMarkCentre({136, 160, 64, 97}, 2);
  EXPECT_LE(third.y + cardMarkRadius, 160.0f + 97.0f);
}

TEST_F(DialogPictures, TheWonEndingLeavesTheTablePiecesClear) {
  // Where the 3D table shows the dealer's marker and the deck: the won
  // screen draws there exactly what the lost screen does (nothing of its own).
  const Rectangle pieces[] = {{428, 532, 90, 74}, {1032, 455, 104, 112}};
  app->stage([](Game& g) {
    winRun(g);
    g.cash = 6;
  });
  app->holdTable(0.0f);
  auto lost = fresh();
  lost->stage([](Game& g) {
    loseRun(g);
    g.cash = 6;
  });
  lost->holdTable(0.0f);
  ASSERT_EQ(app->run().phase, RunPhase::Won);
  ASSERT_EQ(lost->run().phase, RunPhase::Lost);
  for (const Rectangle& piece : pieces) {
    SCOPED_TRACE(piece.x);
    EXPECT_TRUE(same(drawnArea(*app, piece), drawnArea(*lost, piece)));
  }
  lost->ui.unloadFonts();
}
