// The screens of play clicked through the real App::render with staged clicks
// at the layout's points, in a hidden window (run under Xvfb).
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "app/app.h"
#include "app/input_latch.h"
#include "core/modes.h"
#include "core/shop.h"
#include "screen_driver.h"
#include "screens/layout.h"
#include "tests/support/allocation_counter.h"

using namespace lumora;
using namespace lumora::testing;

namespace {

const auto* const screenWindow = ::testing::AddGlobalTestEnvironment(new ScreenWindow);

class Screens : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<App>(true);
    app->ui.loadFonts();
  }
  void TearDown() override { app->ui.unloadFonts(); }

  Rectangle card(int index) const { return handCardRect(static_cast<int>(app->game.hand.size()), index, 0.0f); }
  void selectFirst(int count) {
    for (int i = 0; i < count; ++i) app->game.toggle(app->game.hand[static_cast<size_t>(i)]);
  }

  std::unique_ptr<App> app;
};

struct ClickCase {
  const char* what;
  std::function<void(App&)> setUp;
  Rectangle target;
  std::function<void(const App&)> check;
};

void shop(App& app) {
  clearBlind(app.game);
  app.resultDelay = 0.0f;
}

int relicOfferAt(const Game& game) {
  for (size_t m = 0; m < game.offers.size(); ++m)
    if (game.offers[m].kind == Relic) return static_cast<int>(m);
  return -1;
}

}  // namespace

TEST_F(Screens, EachControlCallsWhatItNames) {
  const std::vector<ClickCase> cases = {
      {"a card selects it", [](App&) {}, handCardRect(8, 2, 0),
       [](const App& a) {
         ASSERT_EQ(a.game.selected.size(), 1u);
         EXPECT_EQ(a.game.selected[0], a.game.hand[2]);
       }},
      {"Play hand plays the selection", [](App& a) { a.game.toggle(a.game.hand[0]); }, Rectangle{292, 742, 230, 42},
       [](const App& a) {
         EXPECT_EQ(a.game.hands, 3);
         EXPECT_NE(a.game.lastScore.total, 0);
         EXPECT_EQ(a.playFlash > 0, true);
       }},
      {"Discard discards the selection", [](App& a) { a.game.toggle(a.game.hand[0]); }, Rectangle{535, 742, 174, 42},
       [](const App& a) {
         EXPECT_EQ(a.game.discards, 2);
         EXPECT_TRUE(a.game.selected.empty());
       }},
      {"Suit sorts by suit", [](App&) {}, Rectangle{907, 742, 92, 42}, [](const App& a) { EXPECT_TRUE(a.sortBySuit); }},
      {"Rank sorts by rank", [](App& a) { a.sortBySuit = true; }, Rectangle{805, 742, 92, 42},
       [](const App& a) { EXPECT_FALSE(a.sortBySuit); }},
      {"Clear empties the selection", [](App& a) { a.game.toggle(a.game.hand[0]); }, Rectangle{1080, 742, 172, 42},
       [](const App& a) { EXPECT_TRUE(a.game.selected.empty()); }},
      {"the mode button opens set-up", [](App&) {}, Rectangle{440, 19, 245, 37},
       [](const App& a) { EXPECT_EQ(a.dialog, RunSetup); }},
      {"the sound button mutes", [](App&) {}, Rectangle{1000, 19, 56, 37},
       [](const App& a) { EXPECT_TRUE(a.audio.muted); }},
      {"? opens the hand reference", [](App&) {}, Rectangle{1066, 19, 56, 37},
       [](const App& a) { EXPECT_EQ(a.dialog, HandReference); }},
      {"Menu opens the menu", [](App&) {}, Rectangle{1132, 19, 120, 37},
       [](const App& a) { EXPECT_EQ(a.dialog, Menu); }},
      {"i opens the score details", [](App& a) { a.game.toggle(a.game.hand[0]); }, scoreDetailsRect,
       [](const App& a) { EXPECT_EQ(a.dialog, ScoreDetail); }},
      {"Table challenge opens the contracts", [](App&) {}, Rectangle{24, 644, 216, 36},
       [](const App& a) { EXPECT_EQ(a.dialog, Contract); }},
      {"the deck button opens the deck", [](App&) {}, Rectangle{24, 725, 216, 42},
       [](const App& a) { EXPECT_EQ(a.dialog, Deck); }},
      {"an owned relic opens its details",
       [](App& a) {
         a.game.ownedRelics = {3, 7};
       },
       relicSlotRect(1),
       [](const App& a) {
         EXPECT_EQ(a.dialog, RelicDetail);
         EXPECT_EQ(a.inspectedRelic, 1);
       }},
      {"the left arrow swaps a relic with its neighbour",
       [](App& a) {
         a.game.ownedRelics = {3, 7};
       },
       relicArrowRect(1, -1),
       [](const App& a) {
         EXPECT_EQ(a.game.ownedRelics, (std::vector<int>{7, 3}));
         EXPECT_EQ(a.dialog, None);
       }},
      // The arrows at the row's ends are drawn disabled and do nothing: the
      // click does not fall through to open the relic either.
      {"the first relic's left arrow does nothing",
       [](App& a) {
         a.game.ownedRelics = {3, 7};
       },
       relicArrowRect(0, -1),
       [](const App& a) {
         EXPECT_EQ(a.game.ownedRelics, (std::vector<int>{3, 7}));
         EXPECT_EQ(a.dialog, None);
       }},
      {"the last relic's right arrow does nothing",
       [](App& a) {
         a.game.ownedRelics = {3, 7};
       },
       relicArrowRect(1, +1),
       [](const App& a) {
         EXPECT_EQ(a.game.ownedRelics, (std::vector<int>{3, 7}));
         EXPECT_EQ(a.dialog, None);
       }},
      {"the club button opens the story at this ante", shop, Rectangle{24, 644, 216, 36},
       [](const App& a) {
         EXPECT_EQ(a.dialog, ClubStory);
         EXPECT_EQ(a.storyChapter, 0);
       }},
      {"a buy button buys its offer",
       [](App& a) {
         shop(a);
         a.game.cash = 100;
       },
       Rectangle{0, 0, 0, 0}, nullptr},  // target filled in below from the offers
      {"Reroll draws fresh offers",
       [](App& a) {
         shop(a);
         a.game.cash = 100;
       },
       Rectangle{292, 721, 212, 51},
       [](const App& a) {
         EXPECT_EQ(a.game.rerolls, 1);
         EXPECT_EQ(a.game.cash, 97);
       }},
      {"Next blind deals the next blind unlifted",
       [](App& a) {
         shop(a);
         a.cardLift.fill(20.0f);
       },
       Rectangle{982, 721, 270, 51},
       [](const App& a) {
         EXPECT_EQ(a.game.phase, Playing);
         EXPECT_EQ(a.game.blind, 1);
         for (int id : a.game.hand) EXPECT_LT(a.cardLift[static_cast<size_t>(id)], 1.0f);
       }},
      {"Play endless continues a won run",
       [](App& a) {
         winRun(a.game);
         a.resultDelay = 0.0f;
       },
       Rectangle{522, 684, 240, 52},
       [](const App& a) {
         EXPECT_EQ(a.game.phase, Shop);
         EXPECT_TRUE(a.game.endless);
       }},
      {"New run beside Play endless opens set-up from the won run's choices",
       [](App& a) {
         a.game.newRun(previewSeed, RelicDraft, Performer);
         winRun(a.game);
         a.resultDelay = 0.0f;
       },
       Rectangle{782, 684, 240, 52},
       [](const App& a) {
         EXPECT_EQ(a.dialog, RunSetup);
         EXPECT_EQ(a.game.phase, Won);
         EXPECT_EQ(a.setupMode, RelicDraft);
         EXPECT_EQ(a.setupStarter, Performer);
       }},
      {"New run after a loss opens set-up",
       [](App& a) {
         loseRun(a.game);
         a.resultDelay = 0.0f;
       },
       Rectangle{652, 604, 240, 52}, [](const App& a) { EXPECT_EQ(a.dialog, RunSetup); }},
  };

  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();  // a fresh run for every case
    SetUp();
    c.setUp(*app);
    if (c.check == nullptr) {
      const int m = relicOfferAt(app->game);
      ASSERT_GE(m, 0);
      const size_t owned = app->game.ownedRelics.size();
      clickAt(*app, offerBuyRect(app->game.offers, m));
      EXPECT_TRUE(app->game.offers[static_cast<size_t>(m)].sold);
      EXPECT_EQ(app->game.ownedRelics.size(), owned + 1);
    } else {
      clickAt(*app, c.target);
      c.check(*app);
    }
  }
}

TEST_F(Screens, EnablingFollowsThePhase) {
  // Nothing selected: the hand's buttons are off, sorting is not.
  clickAt(*app, Rectangle{292, 742, 230, 42});
  EXPECT_EQ(app->game.hands, 4);
  clickAt(*app, Rectangle{535, 742, 174, 42});
  EXPECT_EQ(app->game.discards, 3);

  // No money for an offer: its buy button does nothing.
  shop(*app);
  app->game.cash = 0;
  const int m = relicOfferAt(app->game);
  ASSERT_GE(m, 0);
  clickAt(*app, offerBuyRect(app->game.offers, m));
  EXPECT_FALSE(app->game.offers[static_cast<size_t>(m)].sold);
  clickAt(*app, Rectangle{292, 721, 212, 51});
  EXPECT_EQ(app->game.rerolls, 0);

  // In the relic draft "Next blind" waits for the draft, and its button opens the dialog.
  app->game.mode = RelicDraft;
  app->game.draftResolved = false;
  clickAt(*app, Rectangle{982, 721, 270, 51});
  EXPECT_EQ(app->game.phase, Shop);
  clickAt(*app, Rectangle{524, 721, 230, 51});
  EXPECT_EQ(app->dialog, Draft);
}

TEST_F(Screens, TheResultDelayHoldsClicksThenShowsTheShop) {
  app->game.roundScore = app->game.target() - 1;
  clickAt(*app, card(0));
  clickAt(*app, Rectangle{292, 742, 230, 42});
  ASSERT_EQ(app->game.phase, Shop);
  EXPECT_GT(app->resultDelay, 1.0f);

  // The table stays and ignores the pointer: the card row and "Next blind" both.
  const auto handBefore = app->game.hand;
  clickAt(*app, card(0));
  clickAt(*app, Rectangle{982, 721, 270, 51});
  EXPECT_TRUE(app->game.selected.empty());
  EXPECT_EQ(app->game.phase, Shop);

  waitFrames(*app, 1.4f);
  clickAt(*app, Rectangle{982, 721, 270, 51});
  EXPECT_EQ(app->game.phase, Playing);
}

TEST_F(Screens, AnOpenDialogLeavesTheTableInert) {
  app->openDialog(Deck);
  clickAt(*app, card(0));
  EXPECT_TRUE(app->game.selected.empty());
}

TEST_F(Screens, TheStoryPagesAndAnswersOnlyItsOwnChapter) {
  shop(*app);
  // At ante 1 there is only the first chapter to read.
  app->openDialog(ClubStory);
  EXPECT_FALSE(enabledAt(*app, Rectangle{168, 652, 120, 40}));
  EXPECT_FALSE(enabledAt(*app, Rectangle{303, 652, 120, 40}));
  EXPECT_TRUE(enabledAt(*app, Rectangle{186, 524, 414, 46}));

  app->game.ante = 3;
  app->openDialog(ClubStory);
  EXPECT_EQ(app->storyChapter, 2);
  EXPECT_FALSE(enabledAt(*app, Rectangle{303, 652, 120, 40}));  // Next: already the last chapter reached
  clickAt(*app, Rectangle{168, 652, 120, 40});                  // Previous
  EXPECT_EQ(app->storyChapter, 1);
  clickAt(*app, Rectangle{186, 524, 414, 46});  // an earlier chapter cannot be answered
  EXPECT_EQ(app->game.storyChoices[1], 0);
  clickAt(*app, Rectangle{303, 652, 120, 40});
  clickAt(*app, Rectangle{660, 524, 414, 46});  // the second reply of this ante's chapter
  EXPECT_EQ(app->game.storyChoices[2], 2);
  EXPECT_EQ(app->dialog, ClubStory);
  clickAt(*app, Rectangle{860, 647, 254, 46});
  EXPECT_EQ(app->dialog, None);

  // A stale chapter beyond the ones reached is brought back to the last.
  app->openDialog(ClubStory);
  app->storyChapter = 7;
  runFrame(*app, Vector2{-10, -10}, false);
  EXPECT_EQ(app->storyChapter, 2);
}

TEST_F(Screens, ABlindIsPlayedToTheShopByClicks) {
  // The preview deal opens with a pair of aces on the left: the first five
  // cards score 488 against a target of 300.
  for (int i = 0; i < 5; ++i) clickAt(*app, handCardRect(8, i, 0));
  ASSERT_EQ(app->game.selected.size(), 5u);
  clickAt(*app, Rectangle{292, 742, 230, 42});
  EXPECT_EQ(app->game.roundScore, 488);
  waitFrames(*app, 1.4f);
  EXPECT_EQ(app->game.phase, Shop);
  EXPECT_EQ(app->game.blind, 0);
  EXPECT_GT(app->game.lastEarnings, 0);
  EXPECT_FALSE(app->game.offers.empty());
  clickAt(*app, Rectangle{982, 721, 270, 51});
  EXPECT_EQ(app->game.phase, Playing);
  EXPECT_EQ(app->game.blind, 1);
}

TEST_F(Screens, AClickWithinOneFrameIsNotLost) {
  installInputLatch();
  GLFWwindow* window = glfwGetCurrentContext();
  ASSERT_NE(window, nullptr);
  // The chain as the window system calls it: the latch first, raylib's own after.
  GLFWmousebuttonfun chain = glfwSetMouseButtonCallback(window, nullptr);
  glfwSetMouseButtonCallback(window, chain);
  ASSERT_NE(chain, nullptr);

  takeLatchedInput();
  chain(window, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0);
  chain(window, GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 0);
  takeLatchedInput();
  EXPECT_FALSE(IsMouseButtonPressed(MOUSE_BUTTON_LEFT));  // raylib alone would miss it
  const bool click = mousePressedThisFrame(MOUSE_BUTTON_LEFT);
  EXPECT_TRUE(click);
  runFrame(*app, centreOf(card(0)), click);
  EXPECT_EQ(app->game.selected.size(), 1u);

  // Taken once: the next frame has no click left.
  takeLatchedInput();
  EXPECT_FALSE(mousePressedThisFrame(MOUSE_BUTTON_LEFT));
}

TEST_F(Screens, AQuietTableFrameAllocatesOnlyItsLongTexts) {
  // After a play, so the panel shows the last hand and its score.
  app->game.toggle(app->game.hand[0]);
  app->playSelectedHand();
  waitFrames(*app, 1.1f);
  app->messageTimer = 0.0f;
  const int before = lumora::testing::allocationCount();
  runFrame(*app, Vector2{-10, -10}, false);
  // The interest line and the starter's round line are the texts of this
  // table too long to live inside their strings; the score is not copied.
  EXPECT_LE(lumora::testing::allocationCount() - before, 2);
}

TEST_F(Screens, ARunIsPlayedToItsEndByClicks) {
  const Rectangle playHand{292, 742, 230, 42};
  const Rectangle nextBlind{982, 721, 270, 51};
  const Rectangle clubButton{24, 644, 216, 36};
  const Rectangle firstReply{186, 524, 414, 46};
  const Rectangle returnToMarket{860, 647, 254, 46};
  int blindsCleared = 0;
  for (int step = 0; step < 200 && (app->game.phase == Playing || app->game.phase == Shop); ++step) {
    if (app->resultDelay > 0.0f) {
      app->updateAnimations(app->resultDelay);  // the delay passes; nothing to click meanwhile
    } else if (app->game.phase == Playing) {
      // Five cards from the left, as many as the hand has.
      const int count = std::min<int>(5, static_cast<int>(app->game.hand.size()));
      for (int i = 0; i < count; ++i) runFrame(*app, centreOf(handCardRect(8, i, 0)), true);
      runFrame(*app, centreOf(playHand), true);
    } else {
      ++blindsCleared;
      // Answer the story when it waits, then go on.
      if (app->game.clubStoryPending()) {
        runFrame(*app, centreOf(clubButton), true);
        runFrame(*app, centreOf(firstReply), true);
        EXPECT_FALSE(app->game.clubStoryPending());
        runFrame(*app, centreOf(returnToMarket), true);
        EXPECT_EQ(app->dialog, None);
      }
      runFrame(*app, centreOf(nextBlind), true);
      EXPECT_EQ(app->game.phase, Playing);
    }
  }
  app->updateAnimations(app->resultDelay);
  ASSERT_EQ(app->game.phase, Lost);  // playing the leftmost five never wins
  EXPECT_GE(blindsCleared, 2);
  clickAt(*app, Rectangle{652, 604, 240, 52});
  EXPECT_EQ(app->dialog, RunSetup);
}
