// Pictures of each state of play, kept in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "core/hands.h"
#include "core/modes.h"
#include "core/relics.h"
#include "screen_driver.h"
#include "screens/layout.h"

using namespace lumora;
using namespace lumora::testing;

namespace {

// Selects the first five cards of the hand whose preview is `category` with `total`.
bool selectFiveScoring(Game& game, int category, int64_t total) {
  const int n = static_cast<int>(game.hand.size());
  for (int mask = 0; mask < (1 << n); ++mask) {
    if (__builtin_popcount(static_cast<unsigned>(mask)) != 5) continue;
    game.selected.clear();
    for (int i = 0; i < n; ++i)
      if (mask & (1 << i)) game.selected.push_back(game.hand[static_cast<size_t>(i)]);
    const Score s = game.preview();
    if (s.category == category && s.total == total) return true;
  }
  game.selected.clear();
  return false;
}

class Captures : public ::testing::Test {
 protected:
  void SetUp() override {
    openScreenWindow();
    std::filesystem::create_directories(folder);
  }
  // A fresh preview run, staged by `stage`, settled for half a second, then saved.
  template <typename Stage>
  void capture(const char* name, Stage stage, float settle = 0.5f) {
    App app(true);
    app.ui.loadFonts();
    stage(app);
    waitFrames(app, settle);
    saveCanvas((folder + "/" + name + ".png").c_str());
    app.ui.unloadFonts();
  }
  // The same with the pointer resting on `pointer` for the last frames, so its tooltip shows.
  template <typename Stage>
  void captureHovering(const char* name, Stage stage, Vector2 pointer) {
    App app(true);
    app.ui.loadFonts();
    stage(app);
    waitFrames(app, 0.5f);
    for (int i = 0; i < 3; ++i) runFrame(app, pointer, false);
    saveCanvas((folder + "/" + name + ".png").c_str());
    app.ui.unloadFonts();
  }
  std::string folder = LUMORA_CAPTURE_DIR;
};

}  // namespace

TEST_F(Captures, EachStateOfPlay) {
  capture("table-fresh", [](App&) {});
  capture("table-five-selected", [](App& app) {
    // The preview scenes' deal: a Pair worth 488 among its five-card choices.
    EXPECT_TRUE(selectFiveScoring(app.game, 1, 488));
    EXPECT_STREQ(handNames[static_cast<size_t>(app.game.preview().category)], "Pair");
  });
  capture(
      "table-score-flash",
      [](App& app) {
        EXPECT_TRUE(selectFiveScoring(app.game, 1, 488));
        app.playSelectedHand();
      },
      0.25f);
  capture("table-four-colour-high-contrast", [](App& app) {
    EXPECT_TRUE(selectFiveScoring(app.game, 1, 488));
    PlayerSettings look = app.settings;
    look.fourColourDeck = true;
    look.highContrast = true;
    app.changeSettings(look);
  });
  capture("deck-high-contrast", [](App& app) {
    PlayerSettings look = app.settings;
    look.highContrast = true;
    app.changeSettings(look);
    app.openDialog(Deck);
  });
  capture("shop-three-relics", [](App& app) {
    clearBlind(app.game);
    // One of them, Blue Wire, is also on sale: its offer shows "Owned".
    app.game.ownedRelics = {0, 5, BlueWire};
    app.resultDelay = 0.0f;
    app.messageTimer = 0.0f;
  });
  capture("story", [](App& app) {
    clearBlind(app.game);
    app.resultDelay = 0.0f;
    app.openDialog(ClubStory);
  });
  capture("end-won", [](App& app) {
    winRun(app.game);
    EXPECT_EQ(app.game.phase, Won);
    app.resultDelay = 0.0f;
    app.messageTimer = 0.0f;
  });
  capture("end-lost", [](App& app) {
    loseRun(app.game);
    EXPECT_EQ(app.game.phase, Lost);
    app.resultDelay = 0.0f;
    app.messageTimer = 0.0f;
  });
  for (const char* name :
       {"table-fresh", "table-five-selected", "table-score-flash", "shop-three-relics", "story", "end-won", "end-lost"})
    EXPECT_TRUE(std::filesystem::exists(folder + "/" + name + ".png")) << name;
}

TEST_F(Captures, EachDialog) {
  const std::vector<std::pair<const char*, void (*)(App&)>> dialogs = {
      {"dialog-menu", [](App& app) { app.openDialog(Menu); }},
      {"dialog-new-run", [](App& app) { app.openDialog(NewRun); }},
      {"dialog-run-setup",
       [](App& app) {
         app.openDialog(RunSetup);
         app.setupMode = DailySeed;
         app.libraryMessage = "Build exported. Share the file yourself.";
       }},
      {"dialog-run-setup-damaged-files",
       [](App& app) {
         app.openDialog(RunSetup);
         app.runLoadNotice =
             "The saved run could not be read. It was kept as "
             "/home/player/.local/share/LumoraPoker/run-v2.save.unreadable-20261215T120000Z.";
         app.libraryNotice =
             "The build library could not be read. It was kept as "
             "/home/player/.local/share/LumoraPoker/build-library.txt.unreadable-20261215T120000Z.";
       }},
      {"dialog-settings-damaged-file",
       [](App& app) {
         app.openDialog(Settings);
         app.settingsNotice =
             "The settings could not be read and are back to their defaults. The file was kept as "
             "settings.txt.unreadable-20261215T120000Z.";
       }},
      {"dialog-run-setup-damaged-settings",
       [](App& app) {
         app.openDialog(RunSetup);
         app.settingsNotice =
             "The settings could not be read and are back to their defaults. The file was kept as "
             "settings.txt.unreadable-20261215T120000Z.";
       }},
      {"dialog-path-prompt",
       [](App& app) {
         app.openDialog(RunSetup);
         app.buildFilePrompt.start(true, "Export a Lumora build", "Export",
                                   "/home/player/Documents/Lumora-build.lumorabuild", "/home/player");
       }},
      {"dialog-deck",
       [](App& app) {
         app.game.discard();
         // The marks the shop and the story leave: foil, wild, a forged rank, all three.
         app.game.cards[8].foil = true;
         app.game.cards[13].wild = true;
         app.game.cards[22].rank += 1;
         Card& all = app.game.cards[31];
         all.foil = all.wild = true;
         all.rank += 1;
         app.openDialog(Deck);
       }},
      {"dialog-hand-reference", [](App& app) { app.openDialog(HandReference); }},
      {"dialog-relic",
       [](App& app) {
         clearBlind(app.game);
         app.resultDelay = 0.0f;
         app.game.ownedRelics = {0, 2, 9};
         app.inspectedRelic = 1;
         app.openDialog(RelicDetail);
       }},
      {"dialog-score",
       [](App& app) {
         EXPECT_TRUE(selectFiveScoring(app.game, 1, 488));
         app.openDialog(ScoreDetail);
       }},
      {"dialog-score-seven-lines",
       [](App& app) {
         // Five relics that act, the Performer's bonus and the Echo's penalty.
         EXPECT_TRUE(selectFiveScoring(app.game, 1, 488));
         app.game.ownedRelics = {Compound, FeedbackLoop, DebtCollector, Afterimage, ChromeSmile};
         app.game.cash = 20;
         app.game.starter = Performer;
         app.game.lastCategory = 0;
         app.game.mode = EchoTable;
         app.game.echoFavored = 1;
         EXPECT_EQ(breakdownLines(app.game.preview()).size(), 7u);
         app.openDialog(ScoreDetail);
       }},
      {"dialog-contract", [](App& app) { app.openDialog(Contract); }},
      {"dialog-draft",
       [](App& app) {
         app.game.draftChoices = {3, 2, 7};
         app.game.ownedRelics = {0, 2};
         app.openDialog(Draft);
       }},
  };
  for (const auto& [name, stage] : dialogs) {
    capture(name, stage);
    EXPECT_TRUE(std::filesystem::exists(folder + "/" + name + ".png")) << name;
  }
}

// Tooltips where the player meets them: beside their control or card, never over it.
TEST_F(Captures, Tooltips) {
  const auto noMessage = [](App& app) { app.messageTimer = 0.0f; };
  captureHovering(
      "tip-details-button", [](App& app) { EXPECT_TRUE(selectFiveScoring(app.game, 1, 488)); },
      centreOf(scoreDetailsRect));
  captureHovering(
      "tip-wild-card",
      [](App& app) {
        app.game.cards[static_cast<size_t>(app.game.hand[2])].wild = true;
        app.game.cards[static_cast<size_t>(app.game.hand[2])].foil = true;
      },
      centreOf(handCardRect(8, 2, 0)));
  captureHovering("tip-disabled-play", noMessage, Vector2{407, 763});
  captureHovering(
      "tip-relic",
      [](App& app) {
        app.game.ownedRelics = {0, 5};
      },
      centreOf(relicSlotRect(1)));
  captureHovering("tip-sound-button", noMessage, Vector2{1028, 37});
  for (const char* name : {"tip-details-button", "tip-wild-card", "tip-disabled-play", "tip-relic", "tip-sound-button"})
    EXPECT_TRUE(std::filesystem::exists(folder + "/" + name + ".png")) << name;
}
