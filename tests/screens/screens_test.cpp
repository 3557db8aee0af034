// The screens of play clicked through the real App::render with staged
// clicks, in a hidden window (run under Xvfb). Controls are found by their
// label in the Ui's record of the frame, the hand and the relic row by their
// shared geometry.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/app.h"
#include "app/input_latch.h"
#include "app/smoke_test.h"
#include "core/modes.h"
#include "core/relics.h"
#include "core/shop.h"
#include "core/story.h"
#include "persistence/replay_file.h"
#include "screen_driver.h"
#include "screens/layout.h"
#include "tests/support/allocation_counter.h"

using namespace lumora;
using namespace lumora::testing;

namespace {

const auto* const screenWindow = ::testing::AddGlobalTestEnvironment(new ScreenWindow);

class Screens : public PreviewAppTest {
 protected:
  Rectangle card(int index) const { return handCardRect(static_cast<int>(app->run().hand.size()), index, 0.0f); }
  void selectFirst(int count) {
    app->stage([count](Game& g) {
      for (int i = 0; i < count; ++i) g.toggle(g.hand[static_cast<size_t>(i)]);
    });
  }
};

// A case clicks the control labelled `label`, or, without one, the area `rect`.
struct ClickCase {
  const char* what;
  std::function<void(App&)> setUp;
  const char* label;
  Rectangle rect;
  std::function<void(const App&)> check;
};

void shop(App& app) {
  app.stage(clearBlind);
  app.holdTable(0.0f);
}

// The label of reply `r` of story chapter `chapter`, as its button shows it before it is chosen.
const char* reply(int chapter, int r) {
  return clubChapters[static_cast<size_t>(chapter)].replies[static_cast<size_t>(r)].label;
}

int relicOfferAt(const Game& game) {
  for (size_t m = 0; m < game.offers.size(); ++m)
    if (game.offers[m].kind == OfferKind::Relic) return static_cast<int>(m);
  return -1;
}

}  // namespace

TEST_F(Screens, EachControlCallsWhatItNames) {
  const std::vector<ClickCase> cases = {
      {"a card selects it", [](App&) {}, nullptr, handCardRect(8, 2, 0),
       [](const App& a) {
         ASSERT_EQ(a.run().selected.size(), 1u);
         EXPECT_EQ(a.run().selected[0], a.run().hand[2]);
       }},
      {"Play hand plays the selection",
       [](App& a) { a.stage([](Game& g) { g.toggle(g.hand[0]); }); },
       "Play hand",
       {},
       [](const App& a) {
         EXPECT_EQ(a.run().hands, 3);
         EXPECT_NE(a.run().lastScore.total, 0);
         EXPECT_TRUE(a.show.running) << "the hand is being counted";
       }},
      {"Discard discards the selection",
       [](App& a) { a.stage([](Game& g) { g.toggle(g.hand[0]); }); },
       "Discard",
       {},
       [](const App& a) {
         EXPECT_EQ(a.run().discards, 2);
         EXPECT_TRUE(a.run().selected.empty());
       }},
      {"Suit sorts by suit", [](App&) {}, "Suit", {}, [](const App& a) { EXPECT_TRUE(a.sortedBySuit()); }},
      {"Rank sorts by rank",
       [](App& a) {
         a.act({ActionKind::Sort, 1});
       },
       "Rank",
       {},
       [](const App& a) { EXPECT_FALSE(a.sortedBySuit()); }},
      {"Clear empties the selection",
       [](App& a) { a.stage([](Game& g) { g.toggle(g.hand[0]); }); },
       "Clear",
       {},
       [](const App& a) { EXPECT_TRUE(a.run().selected.empty()); }},
      {"the mode button opens set-up",
       [](App&) {},
       "Classic / Modes",
       {},
       [](const App& a) { EXPECT_EQ(a.dialog(), DialogKind::RunSetup); }},
      {"the sound button mutes", [](App&) {}, "Sound", {}, [](const App& a) { EXPECT_TRUE(a.audio.muted); }},
      {"? opens the hand reference",
       [](App&) {},
       "?",
       {},
       [](const App& a) { EXPECT_EQ(a.dialog(), DialogKind::HandReference); }},
      {"Menu opens the menu", [](App&) {}, "Menu", {}, [](const App& a) { EXPECT_EQ(a.dialog(), DialogKind::Menu); }},
      {"i opens the score details",
       [](App& a) { a.stage([](Game& g) { g.toggle(g.hand[0]); }); },
       "i",
       {},
       [](const App& a) { EXPECT_EQ(a.dialog(), DialogKind::ScoreDetail); }},
      {"Table challenge opens the contracts",
       [](App&) {},
       "Table challenge",
       {},
       [](const App& a) { EXPECT_EQ(a.dialog(), DialogKind::Contract); }},
      {"the deck button opens the deck",
       [](App&) {},
       "Deck*",
       {},
       [](const App& a) { EXPECT_EQ(a.dialog(), DialogKind::Deck); }},
      {"an owned relic opens its details",
       [](App& a) { a.stage([](Game& g) {
                      g.ownedRelics = {3, 7};
                    }); },
       relics[7].name,
       {},
       [](const App& a) {
         EXPECT_EQ(a.dialog(), DialogKind::RelicDetail);
         EXPECT_EQ(a.inspectedSlot(), 1);
       }},
      {"the left arrow swaps a relic with its neighbour",
       [](App& a) { a.stage([](Game& g) {
                      g.ownedRelics = {3, 7};
                    }); }, nullptr, relicArrowRect(1, -1),
       [](const App& a) {
         EXPECT_EQ(a.run().ownedRelics, (std::vector<int>{7, 3}));
         EXPECT_EQ(a.dialog(), DialogKind::None);
       }},
      // The arrows at the row's ends are drawn disabled and do nothing: the
      // click does not fall through to open the relic either.
      {"the first relic's left arrow does nothing", [](App& a) { a.stage([](Game& g) {
                                                                   g.ownedRelics = {3, 7};
                                                                 }); },
       nullptr, relicArrowRect(0, -1),
       [](const App& a) {
         EXPECT_EQ(a.run().ownedRelics, (std::vector<int>{3, 7}));
         EXPECT_EQ(a.dialog(), DialogKind::None);
       }},
      {"the last relic's right arrow does nothing", [](App& a) { a.stage([](Game& g) {
                                                                   g.ownedRelics = {3, 7};
                                                                 }); },
       nullptr, relicArrowRect(1, +1),
       [](const App& a) {
         EXPECT_EQ(a.run().ownedRelics, (std::vector<int>{3, 7}));
         EXPECT_EQ(a.dialog(), DialogKind::None);
       }},
      {"the club button opens the story at this ante",
       shop,
       "Meet*",
       {},
       [](const App& a) {
         EXPECT_EQ(a.dialog(), DialogKind::ClubStory);
         EXPECT_EQ(a.storyChapter, 0);
       }},
      {"a buy button buys its offer",
       [](App& a) {
         shop(a);
         a.stage([](Game& g) { g.cash = 100; });
       },
       nullptr,
       {},
       nullptr},  // target filled in below from the offers
      {"Reroll draws fresh offers",
       [](App& a) {
         shop(a);
         a.stage([](Game& g) { g.cash = 100; });
       },
       "Reroll*",
       {},
       [](const App& a) {
         EXPECT_EQ(a.run().rerolls, 1);
         EXPECT_EQ(a.run().cash, 97);
       }},
      {"Next blind deals the next blind unlifted",
       [](App& a) {
         // The winning hand's cards still stand raised as the shop opens.
         a.stage([](Game& g) {
           for (int k = 0; k < 5; ++k) g.toggle(g.hand[static_cast<size_t>(k)]);
         });
         a.settleCards();
         shop(a);
       },
       "Next blind",
       {},
       [](const App& a) {
         EXPECT_EQ(a.run().phase, RunPhase::Playing);
         EXPECT_EQ(a.run().blind, 1);
         for (float lift : a.cardLifts()) EXPECT_LT(lift, 1.0f);
       }},
      {"Play endless continues a won run",
       [](App& a) {
         a.stage(winRun);
         a.holdTable(0.0f);
       },
       "Play endless",
       {},
       [](const App& a) {
         EXPECT_EQ(a.run().phase, RunPhase::Shop);
         EXPECT_TRUE(a.run().endless);
       }},
      {"New run beside Play endless opens set-up from the won run's choices",
       [](App& a) {
         RunStart start;
         start.mode = RunMode::RelicDraft;
         start.starter = Starter::Performer;
         a.beginRun(start);
         a.stage(winRun);
         a.holdTable(0.0f);
       },
       "New run",
       {},
       [](const App& a) {
         EXPECT_EQ(a.dialog(), DialogKind::RunSetup);
         EXPECT_EQ(a.run().phase, RunPhase::Won);
         EXPECT_EQ(a.setupMode, RunMode::RelicDraft);
         EXPECT_EQ(a.setupStarter, Starter::Performer);
       }},
      {"New run after a loss opens set-up",
       [](App& a) {
         a.stage(loseRun);
         a.holdTable(0.0f);
       },
       "New run",
       {},
       [](const App& a) { EXPECT_EQ(a.dialog(), DialogKind::RunSetup); }},
      {"Same seed again after a loss deals the lost run's seed anew",
       [](App& a) {
         a.beginRun(RunStart{424242, RunMode::RelicDraft, Starter::Performer, std::nullopt, std::nullopt});
         a.stage(loseRun);
         a.holdTable(0.0f);
       },
       "Same seed again",
       {},
       [](const App& a) {
         EXPECT_EQ(a.dialog(), DialogKind::None);
         EXPECT_EQ(a.run().phase, RunPhase::Playing);
         EXPECT_EQ(a.run().seed, 424242u);
         EXPECT_EQ(a.run().mode, RunMode::RelicDraft);
         EXPECT_EQ(a.run().starter, Starter::Performer);
         EXPECT_EQ(a.run().ante, 1);
       }},
      {"Same seed again after a win records the won run",
       [](App& a) {
         a.stage(winRun);
         a.holdTable(0.0f);
       },
       "Same seed again",
       {},
       [](const App& a) {
         EXPECT_EQ(a.run().phase, RunPhase::Playing);
         ASSERT_EQ(a.session().history().size(), 1u);
         EXPECT_EQ(a.session().history()[0].result, RunResult::Won);
       }},
  };

  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();  // a fresh run for every case
    SetUp();
    c.setUp(*app);
    if (c.check == nullptr) {
      const int m = relicOfferAt(app->run());
      ASSERT_GE(m, 0);
      const size_t owned = app->run().ownedRelics.size();
      clickAt(*app, offerBuyRect(app->run().offers, m));
      EXPECT_TRUE(app->run().offers[static_cast<size_t>(m)].sold);
      EXPECT_EQ(app->run().ownedRelics.size(), owned + 1);
    } else {
      if (c.label != nullptr)
        click(*app, c.label);
      else
        clickAt(*app, c.rect);
      c.check(*app);
    }
  }
}

// The game's own self-check, run on the real screens as the frame loop runs
// it: every step's click lands on the control it names and reaches its state.
TEST_F(Screens, TheGamesSelfCheckPassesOnTheRealScreens) {
  const auto report = std::filesystem::temp_directory_path() / ("lumora-self-check-" + std::to_string(::getpid()));
  const std::vector<UiSmokeTest::Step> steps = smokeTestSteps(*app);
  {
    UiSmokeTest smoke(*app, steps, report);
    int frame = 0;
    while (!smoke.finished()) {
      app->updateAnimations(0.05f);  // the frame loop's longest frame, so result delays pass in few frames
      smoke.beforeFrame(frame);
      drawStaged(*app);
      smoke.afterFrame(++frame);
    }
    EXPECT_EQ(smoke.exitCode(), UiSmokeTest::passed);
  }
  std::ifstream in(report);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), steps.size()) << (lines.empty() ? "" : lines.back());
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(lines[i], "PASS " + steps[i].name);
  std::filesystem::remove(report);
}

TEST_F(Screens, EnablingFollowsThePhase) {
  // Nothing selected: the hand's buttons are off, sorting is not.
  EXPECT_FALSE(live(*app, "Play hand"));
  EXPECT_FALSE(live(*app, "Discard"));
  EXPECT_TRUE(live(*app, "Suit"));
  click(*app, "Play hand");
  EXPECT_EQ(app->run().hands, 4);
  click(*app, "Discard");
  EXPECT_EQ(app->run().discards, 3);

  // No money for an offer: its buy button does nothing.
  shop(*app);
  app->stage([](Game& g) { g.cash = 0; });
  const int m = relicOfferAt(app->run());
  ASSERT_GE(m, 0);
  clickAt(*app, offerBuyRect(app->run().offers, m));
  EXPECT_FALSE(app->run().offers[static_cast<size_t>(m)].sold);
  EXPECT_FALSE(live(*app, "Reroll*"));
  click(*app, "Reroll*");
  EXPECT_EQ(app->run().rerolls, 0);

  // A deck upgrade that no card can take is refused, so its button is off too.
  const std::vector<Offer>& offers = app->run().offers;
  const auto upgrade = std::find_if(offers.begin(), offers.end(),
                                    [](const Offer& offer) { return offer.kind == OfferKind::DeckUpgrade; });
  ASSERT_NE(upgrade, offers.end());
  const size_t u = static_cast<size_t>(upgrade - offers.begin());
  app->stage([u](Game& g) {
    g.cash = 20;
    g.offers[u].value = numberOf(DeckUpgradeKind::FoilPress);
    for (Card& c : g.cards) c.foil = true;
  });
  const Rectangle upgradeBuy = offerBuyRect(app->run().offers, static_cast<int>(u));
  EXPECT_FALSE(enabledAt(*app, upgradeBuy));
  clickAt(*app, upgradeBuy);
  EXPECT_FALSE(app->run().offers[u].sold);
  EXPECT_EQ(app->run().cash, 20);

  // In the relic draft "Next blind" waits for the draft, and its button opens the dialog.
  app->stage([](Game& g) {
    g.mode = RunMode::RelicDraft;
    g.draftResolved = false;
  });
  EXPECT_FALSE(live(*app, "Next blind"));
  click(*app, "Next blind");
  EXPECT_EQ(app->run().phase, RunPhase::Shop);
  click(*app, "Free relic draft");
  EXPECT_EQ(app->dialog(), DialogKind::Draft);
}

// A click on a disabled button says in the banner what its tip says, and
// changes nothing of the run.
TEST_F(Screens, AClickOnADisabledButtonSaysWhy) {
  struct Case {
    const char* what;
    std::function<void(App&)> setUp;
    const char* label;
  };
  const Case cases[] = {
      {"play with nothing selected", [](App&) {}, "Play hand"},
      {"discard with nothing selected", [](App&) {}, "Discard"},
      {"an offer beyond the bank",
       [](App& a) {
         shop(a);
         a.stage([](Game& g) { g.cash = 0; });
       },
       "Buy*"},
      {"the next blind before the draft",
       [](App& a) {
         shop(a);
         a.stage([](Game& g) {
           g.mode = RunMode::RelicDraft;
           g.draftResolved = false;
         });
       },
       "Next blind"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app = std::make_unique<App>(true);
    app->ui.loadFonts();
    app->closeDialog();
    c.setUp(*app);
    waitFrames(*app, 5.0f);
    ASSERT_FALSE(live(*app, c.label));
    const std::string before = saveText(app->run());
    runFrame(*app, centreOf(shownControl(*app, c.label)), false);
    const std::string tip = app->ui.tooltip;
    ASSERT_FALSE(tip.empty());
    clickAt(*app, shownControl(*app, c.label));
    EXPECT_GT(app->messageTimer, 0.0f);
    EXPECT_EQ(app->bannerText(), tip);
    EXPECT_EQ(saveText(app->run()), before);
    app->ui.unloadFonts();
  }
}

// A relic's arrows are live while the rules would move it: not past either
// end of the row, and not once the run is over.
TEST_F(Screens, RelicArrowsFollowTheRules) {
  app->stage([](Game& g) { g.ownedRelics = {0, 3}; });
  EXPECT_FALSE(enabledAt(*app, relicArrowRect(0, -1)));
  EXPECT_TRUE(enabledAt(*app, relicArrowRect(0, +1)));
  EXPECT_TRUE(enabledAt(*app, relicArrowRect(1, -1)));
  EXPECT_FALSE(enabledAt(*app, relicArrowRect(1, +1)));

  app->stage(loseRun);
  app->holdTable(0.0f);
  EXPECT_FALSE(enabledAt(*app, relicArrowRect(0, +1)));
  clickAt(*app, relicArrowRect(0, +1));
  EXPECT_EQ(app->run().ownedRelics, (std::vector<int>{0, 3}));
}

TEST_F(Screens, TheResultDelayHoldsClicksThenShowsTheShop) {
  app->stage([](Game& g) { g.roundScore = g.target() - 1; });
  clickAt(*app, card(0));
  click(*app, "Play hand");
  ASSERT_EQ(app->run().phase, RunPhase::Shop);
  ASSERT_TRUE(app->show.running);
  EXPECT_GT(app->resultDelayLeft(), 1.0f);

  // A click during the count ends it, and takes no card.
  clickAt(*app, card(0));
  EXPECT_FALSE(app->show.running);
  EXPECT_TRUE(app->run().selected.empty());
  EXPECT_GT(app->resultDelayLeft(), 1.0f);

  // The table stays and ignores the pointer: the card row and its buttons
  // both; the shop and its "Next blind" are not drawn yet.
  clickAt(*app, card(0));
  EXPECT_FALSE(live(*app, "Suit"));
  click(*app, "Suit");
  EXPECT_TRUE(app->run().selected.empty());
  EXPECT_FALSE(app->sortedBySuit());
  EXPECT_FALSE(controlNamed(*app, "Next blind"));
  EXPECT_EQ(app->run().phase, RunPhase::Shop);

  waitFrames(*app, 1.4f);
  click(*app, "Next blind");
  EXPECT_EQ(app->run().phase, RunPhase::Playing);
}

TEST_F(Screens, AnOpenDialogLeavesTheTableInert) {
  app->openDialog(DialogKind::Deck);
  clickAt(*app, card(0));
  EXPECT_TRUE(app->run().selected.empty());
}

TEST_F(Screens, TheStoryPagesAndAnswersOnlyItsOwnChapter) {
  shop(*app);
  // At ante 1 there is only the first chapter to read.
  app->openDialog(DialogKind::ClubStory);
  EXPECT_FALSE(live(*app, "Previous"));
  EXPECT_FALSE(live(*app, "Next"));
  EXPECT_TRUE(live(*app, reply(0, 0)));

  app->stage([](Game& g) { g.ante = 3; });
  app->openDialog(DialogKind::ClubStory);
  EXPECT_EQ(app->storyChapter, 2);
  EXPECT_FALSE(live(*app, "Next"));  // already the last chapter reached
  click(*app, "Previous");
  EXPECT_EQ(app->storyChapter, 1);
  EXPECT_FALSE(live(*app, reply(1, 0)));  // an earlier chapter cannot be answered
  click(*app, reply(1, 0));
  EXPECT_EQ(app->run().storyChoices[1], 0);
  click(*app, "Next");
  click(*app, reply(2, 1));
  EXPECT_EQ(app->run().storyChoices[2], 2);
  EXPECT_EQ(app->dialog(), DialogKind::ClubStory);
  click(*app, "Return to market");
  EXPECT_EQ(app->dialog(), DialogKind::None);

  // A stale chapter beyond the ones reached is brought back to the last.
  app->openDialog(DialogKind::ClubStory);
  app->storyChapter = 7;
  runFrame(*app, Vector2{-10, -10}, false);
  EXPECT_EQ(app->storyChapter, 2);
}

TEST_F(Screens, ABlindIsPlayedToTheShopByClicks) {
  // The preview deal opens with a pair of aces on the left: the first five
  // cards score 488 against a target of 300.
  for (int i = 0; i < 5; ++i) clickAt(*app, handCardRect(8, i, 0));
  ASSERT_EQ(app->run().selected.size(), 5u);
  click(*app, "Play hand");
  EXPECT_EQ(app->run().roundScore, 488);
  waitFrames(*app, app->resultDelayLeft() + 0.1f);
  EXPECT_EQ(app->run().phase, RunPhase::Shop);
  EXPECT_EQ(app->run().blind, 0);
  EXPECT_GT(app->run().lastEarnings, 0);
  EXPECT_FALSE(app->run().offers.empty());
  click(*app, "Next blind");
  EXPECT_EQ(app->run().phase, RunPhase::Playing);
  EXPECT_EQ(app->run().blind, 1);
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
  EXPECT_EQ(app->run().selected.size(), 1u);

  // Taken once: the next frame has no click left.
  takeLatchedInput();
  EXPECT_FALSE(mousePressedThisFrame(MOUSE_BUTTON_LEFT));
}

TEST_F(Screens, AQuietTableFrameAllocatesOnlyItsLongTexts) {
  // After a play, so the panel shows the last hand and its score.
  app->stage([](Game& g) { g.toggle(g.hand[0]); });
  app->act({ActionKind::Play});
  waitFrames(*app, 1.1f);
  app->messageTimer = 0.0f;
  const int before = lumora::testing::allocationCount();
  runFrame(*app, Vector2{-10, -10}, false);
  // The interest line and the starter's round line are the texts of this
  // table too long to live inside their strings; the score is not copied.
  EXPECT_LE(lumora::testing::allocationCount() - before, 2);
}

TEST_F(Screens, ARunIsPlayedToItsEndByClicks) {
  int blindsCleared = 0;
  for (int step = 0; step < 200 && (app->run().phase == RunPhase::Playing || app->run().phase == RunPhase::Shop);
       ++step) {
    if (app->resultDelayLeft() > 0.0f) {
      app->updateAnimations(app->resultDelayLeft());  // the delay passes; nothing to click meanwhile
    } else if (app->run().phase == RunPhase::Playing) {
      // Five cards from the left, as many as the hand has.
      const int count = std::min<int>(5, static_cast<int>(app->run().hand.size()));
      for (int i = 0; i < count; ++i) runFrame(*app, centreOf(handCardRect(8, i, 0)), true);
      runFrame(*app, centreOf(controlRect(*app, "Play hand")), true);
    } else {
      ++blindsCleared;
      // Answer the story when it waits, then go on.
      if (app->run().clubStoryPending()) {
        click(*app, "Meet*");
        click(*app, reply(app->storyChapter, 0));
        EXPECT_FALSE(app->run().clubStoryPending());
        click(*app, "Return to market");
        EXPECT_EQ(app->dialog(), DialogKind::None);
      }
      click(*app, "Next blind");
      EXPECT_EQ(app->run().phase, RunPhase::Playing);
    }
  }
  app->updateAnimations(app->resultDelayLeft());
  ASSERT_EQ(app->run().phase, RunPhase::Lost);  // playing the leftmost five never wins
  EXPECT_GE(blindsCleared, 2);
  click(*app, "New run");
  EXPECT_EQ(app->dialog(), DialogKind::RunSetup);
}
