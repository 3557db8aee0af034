// Pictures of each state of play, kept in the build folder for a person to
// look at. Each must show its state: the control that only that screen has
// is on it (and live or not, as the state says), the picture has the
// canvas's size, and no two pictures are the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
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

// What a capture must show: a control by its label, and whether it takes clicks.
struct Shows {
  const char* control;
  bool live = true;
};

class Captures : public ::testing::Test {
 protected:
  void SetUp() override {
    openScreenWindow();
    std::filesystem::create_directories(folder);
  }
  // A fresh preview run, staged by `stage`, settled for half a second, then saved.
  template <typename Stage>
  void capture(const char* name, Stage stage, Shows shows, float settle = 0.5f) {
    SCOPED_TRACE(name);
    App app(true);
    app.ui.loadFonts();
    stage(app);
    waitFrames(app, settle);
    const auto control = controlNamed(app, shows.control);
    EXPECT_TRUE(control && control->live == shows.live) << "\"" << shows.control << "\" is not on the screen as staged";
    // Under a dialog the screens below take no clicks.
    if (app.dialog() != DialogKind::None) {
      EXPECT_FALSE(controlNamed(app, "Menu").value_or(Ui::DrawnControl{}).live);
    }
    const std::string path = folder + "/" + name + ".png";
    saveCanvas(path.c_str());
    app.ui.unloadFonts();

    Image picture = LoadImage(path.c_str());
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 800);
    const size_t bytes = static_cast<size_t>(GetPixelDataSize(picture.width, picture.height, picture.format));
    const size_t hash = std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(picture.data), bytes));
    UnloadImage(picture);
    EXPECT_TRUE(pictures.insert(hash).second) << "the same picture as an earlier capture";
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
  std::set<size_t> pictures;
};

}  // namespace

TEST_F(Captures, EachStateOfPlay) {
  capture("table-fresh", [](App&) {}, {"Suit"});
  capture("table-five-selected",
          [](App& app) {
            // The preview scenes' deal: a Pair worth 488 among its five-card choices.
            app.stage([](Game& g) { EXPECT_TRUE(selectFiveScoring(g, 1, 488)); });
            EXPECT_STREQ(handNames[static_cast<size_t>(app.run().preview().category)], "Pair");
          },
          {"Play hand"});
  capture(
      "table-score-flash",
      [](App& app) {
        app.stage([](Game& g) { EXPECT_TRUE(selectFiveScoring(g, 1, 488)); });
        app.act({ActionKind::Play});
      },
      {"Suit", false}, 0.25f);  // the table held for the result
  capture("table-four-colour-high-contrast",
          [](App& app) {
            app.stage([](Game& g) { EXPECT_TRUE(selectFiveScoring(g, 1, 488)); });
            PlayerSettings look = app.settings;
            look.fourColourDeck = true;
            look.highContrast = true;
            app.changeSettings(look);
          },
          {"Play hand"});
  capture("deck-high-contrast",
          [](App& app) {
            PlayerSettings look = app.settings;
            look.highContrast = true;
            app.changeSettings(look);
            app.openDialog(DialogKind::Deck);
          },
          {"X"});
  capture("shop-three-relics",
          [](App& app) {
            app.stage([](Game& g) {
              clearBlind(g);
              // One of them, Blue Wire, is also on sale: its offer shows "Owned".
              g.ownedRelics = {0, 5, BlueWire};
            });
            app.holdTable(0.0f);
            app.messageTimer = 0.0f;
          },
          {"Next blind"});
  capture("story",
          [](App& app) {
            app.stage(clearBlind);
            app.holdTable(0.0f);
            app.openDialog(DialogKind::ClubStory);
          },
          {"Return to market"});
  capture("end-won",
          [](App& app) {
            app.stage(winRun);
            EXPECT_EQ(app.run().phase, RunPhase::Won);
            app.holdTable(0.0f);
            app.messageTimer = 0.0f;
          },
          {"Play endless"});
  capture("end-lost",
          [](App& app) {
            app.stage(loseRun);
            EXPECT_EQ(app.run().phase, RunPhase::Lost);
            app.holdTable(0.0f);
            app.messageTimer = 0.0f;
          },
          {"New run"});
}

TEST_F(Captures, EachDialog) {
  struct Dialog {
    const char* name;
    void (*stage)(App&);
    Shows shows;
  };
  const std::vector<Dialog> dialogs = {
      {"dialog-menu", [](App& app) { app.openDialog(DialogKind::Menu); }, {"Resume"}},
      {"dialog-new-run", [](App& app) { app.openDialog(DialogKind::NewRun); }, {"Start new run"}},
      {"dialog-run-setup",
       [](App& app) {
         app.openDialog(DialogKind::RunSetup);
         app.setupMode = RunMode::DailySeed;
         app.libraryMessage = "Build exported. Share the file yourself.";
       },
       {"Start this run"}},
      {"dialog-run-setup-damaged-files",
       [](App& app) {
         app.openDialog(DialogKind::RunSetup);
         app.runLoadNotice =
             "The saved run could not be read. It was kept as "
             "/home/player/.local/share/LumoraPoker/run-v2.save.unreadable-20261215T120000Z.";
         app.libraryNotice =
             "The build library could not be read. It was kept as "
             "/home/player/.local/share/LumoraPoker/build-library.txt.unreadable-20261215T120000Z.";
       },
       {"Start this run"}},
      {"dialog-settings-damaged-file",
       [](App& app) {
         app.openDialog(DialogKind::Settings);
         app.settingsNotice =
             "The settings could not be read and are back to their defaults. The file was kept as "
             "settings.txt.unreadable-20261215T120000Z.";
       },
       {"X"}},
      {"dialog-run-setup-damaged-settings",
       [](App& app) {
         app.openDialog(DialogKind::RunSetup);
         app.settingsNotice =
             "The settings could not be read and are back to their defaults. The file was kept as "
             "settings.txt.unreadable-20261215T120000Z.";
       },
       {"Start this run"}},
      {"dialog-path-prompt",
       [](App& app) {
         app.openDialog(DialogKind::RunSetup);
         app.buildFilePrompt.start(true, "Export a Lumora build", "Export",
                                   "/home/player/Documents/Lumora-build.lumorabuild", "/home/player");
       },
       {"Export"}},
      {"dialog-deck",
       [](App& app) {
         app.stage([](Game& g) {
           g.discard();
           // The marks the shop and the story leave: foil, wild, a forged rank, all three.
           g.cards[8].foil = true;
           g.cards[13].wild = true;
           g.cards[22].rank += 1;
           Card& all = g.cards[31];
           all.foil = all.wild = true;
           all.rank += 1;
         });
         app.openDialog(DialogKind::Deck);
       },
       {"X"}},
      {"dialog-hand-reference", [](App& app) { app.openDialog(DialogKind::HandReference); }, {"X"}},
      {"dialog-relic",
       [](App& app) {
         app.stage([](Game& g) {
           clearBlind(g);
           g.ownedRelics = {0, 2, 9};
         });
         app.holdTable(0.0f);
         app.inspectRelic(1);
       },
       {"Move left"}},
      {"dialog-score",
       [](App& app) {
         app.stage([](Game& g) { EXPECT_TRUE(selectFiveScoring(g, 1, 488)); });
         app.openDialog(DialogKind::ScoreDetail);
       },
       {"Close"}},
      {"dialog-contract", [](App& app) { app.openDialog(DialogKind::Contract); }, {"No challenge"}},
      {"dialog-draft",
       [](App& app) {
         // A draft is offered in a Relic draft run's shop.
         app.stage([](Game& g) {
           g.mode = RunMode::RelicDraft;
           clearBlind(g);
           g.draftChoices = {3, 2, 7};
           g.draftResolved = false;
           g.ownedRelics = {0, 2};
         });
         app.holdTable(0.0f);
         app.openDialog(DialogKind::Draft);
       },
       {"Take for free"}},
  };
  for (const Dialog& d : dialogs) capture(d.name, d.stage, d.shows);
}

// Tooltips where the player meets them: beside their control or card, never over it.
TEST_F(Captures, Tooltips) {
  const auto noMessage = [](App& app) { app.messageTimer = 0.0f; };
  captureHovering(
      "tip-details-button", [](App& app) { app.stage([](Game& g) { EXPECT_TRUE(selectFiveScoring(g, 1, 488)); }); },
      centreOf(scoreDetailsRect));
  captureHovering(
      "tip-wild-card",
      [](App& app) {
        app.stage([](Game& g) {
          g.cards[static_cast<size_t>(g.hand[2])].wild = true;
          g.cards[static_cast<size_t>(g.hand[2])].foil = true;
        });
      },
      centreOf(handCardRect(8, 2, 0)));
  captureHovering("tip-disabled-play", noMessage, Vector2{407, 763});
  captureHovering(
      "tip-relic", [](App& app) { app.stage([](Game& g) {
                                    g.ownedRelics = {0, 5};
                                  }); }, centreOf(relicSlotRect(1)));
  captureHovering("tip-sound-button", noMessage, Vector2{1028, 37});
  for (const char* name : {"tip-details-button", "tip-wild-card", "tip-disabled-play", "tip-relic", "tip-sound-button"})
    EXPECT_TRUE(std::filesystem::exists(folder + "/" + name + ".png")) << name;
}
