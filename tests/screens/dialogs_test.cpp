// The menus and dialogs clicked through the real App::render with staged
// clicks, and export and import of share files end to end through the
// in-game path prompt and a stand-in desktop dialog.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include "app/app.h"
#include "core/modes.h"
#include "core/relics.h"
#include "persistence/build_profile.h"
#include "platform/file_dialog.h"
#include "screen_driver.h"
#include "tests/support/scoped_env.h"

using namespace lumora;
using namespace lumora::testing;
namespace fs = std::filesystem;

namespace {

const auto* const dialogWindow = ::testing::AddGlobalTestEnvironment(new ScreenWindow);

struct DialogClick {
  const char* what;
  std::function<void(App&)> setUp;
  Rectangle target;
  std::function<void(const App&)> check;
};

// Panels and controls at the positions players see them.
constexpr Rectangle menuResume{468, 259, 344, 48};
constexpr Rectangle menuNewRun{468, 324, 344, 45};
constexpr Rectangle menuSound{468, 385, 344, 45};
constexpr Rectangle menuHandReference{468, 446, 344, 45};
constexpr Rectangle menuSettings{468, 507, 344, 45};
constexpr Rectangle menuSaveQuit{468, 568, 344, 45};
constexpr Rectangle startNewRun{468, 401, 344, 47};
constexpr Rectangle keepPlayingConfirm{468, 469, 344, 43};
constexpr Rectangle setupClose{1080, 86, 36, 34};
constexpr Rectangle setupExport{168, 600, 190, 38};
constexpr Rectangle setupImport{372, 600, 190, 38};
constexpr Rectangle setupKeepPlaying{168, 652, 190, 43};
constexpr Rectangle setupStart{838, 652, 276, 47};
constexpr Rectangle deckClose{1084, 95, 59, 36};
constexpr Rectangle referenceClose{919, 100, 58, 36};
constexpr Rectangle moveLeft{458, 435, 171, 32};
constexpr Rectangle moveRight{651, 435, 171, 32};
constexpr Rectangle sellRelic{458, 477, 364, 44};
constexpr Rectangle relicClose{458, 536, 364, 40};
constexpr Rectangle scoreClose{391, 587, 498, 42};
constexpr Rectangle noChallenge{168, 624, 230, 44};
constexpr Rectangle decideLater{890, 624, 220, 44};
constexpr Rectangle passDraft{168, 601, 230, 44};
constexpr Rectangle backToMarket{890, 601, 220, 44};
constexpr Rectangle promptConfirm{788, 446, 170, 42};
constexpr Rectangle promptCancel{322, 446, 170, 42};

Rectangle modeCard(int i) {
  return {168.0f + 237.0f * static_cast<float>(i), 148, 218, 125};
}
Rectangle starterCard(int j) {
  return {168.0f + 316.0f * static_cast<float>(j), 356, 296, 107};
}
Rectangle contractCard(int i) {
  return {168.0f + 474.0f * static_cast<float>(i % 2), 196.0f + 128.0f * static_cast<float>(i / 2), 450, 108};
}
Rectangle takeDraftButton(int i) {
  return {187.0f + 316.0f * static_cast<float>(i), 497, 258, 38};
}

void open(App& app, int kind) {
  app.openDialog(kind);
}

void ownRelics(App& app, std::vector<int> ids) {
  app.game.ownedRelics = std::move(ids);
}

// One discard: the run has had an action, so replacing it is asked first.
void actOnce(App& app) {
  app.game.toggle(app.game.hand[0]);
  app.game.discard();
}

void inShopWithDraft(App& app) {
  app.game.newRun(previewSeed, RelicDraft, Balanced);
  clearBlind(app.game);
  app.resultDelay = 0.0f;
}

class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<App>(true);
    app->ui.loadFonts();
  }
  void TearDown() override { app->ui.unloadFonts(); }
  std::unique_ptr<App> app;
};

}  // namespace

TEST_F(Dialogs, EachControlDoesWhatItSays) {
  const uint32_t seed = previewSeed;
  const std::vector<DialogClick> cases = {
      // Menu.
      {"Resume closes the menu", [](App& a) { open(a, Menu); }, menuResume,
       [](const App& a) { EXPECT_EQ(a.dialog, None); }},
      {"New run asks first, from the run's own choices",
       [](App& a) {
         a.game.newRun(previewSeed, RelicDraft, Planner);
         actOnce(a);
         open(a, Menu);
         a.setupMode = EchoTable;
       },
       menuNewRun,
       [](const App& a) {
         EXPECT_EQ(a.dialog, NewRun);
         EXPECT_EQ(a.setupMode, RelicDraft);
         EXPECT_EQ(a.setupStarter, Planner);
       }},
      {"New run on an untouched deal starts at once, from the run's own choices",
       [](App& a) {
         a.game.newRun(previewSeed, RelicDraft, Planner);
         a.game.toggle(a.game.hand[0]);  // a selection loses nothing
         open(a, Menu);
       },
       menuNewRun,
       [](const App& a) {
         EXPECT_EQ(a.dialog, None);
         EXPECT_EQ(a.game.mode, RelicDraft);
         EXPECT_EQ(a.game.starter, Planner);
         EXPECT_TRUE(a.game.selected.empty());
         EXPECT_GT(a.messageTimer, 2.9f);
       }},
      {"New run after a lost run starts at once",
       [](App& a) {
         loseRun(a.game);
         a.resultDelay = 0.0f;
         open(a, Menu);
       },
       menuNewRun,
       [](const App& a) {
         EXPECT_EQ(a.dialog, None);
         EXPECT_EQ(a.game.phase, Playing);
         EXPECT_EQ(a.game.blindsReached, 1);
       }},
      {"Sound toggles mute", [](App& a) { open(a, Menu); }, menuSound,
       [](const App& a) {
         EXPECT_TRUE(a.audio.muted);
         EXPECT_EQ(a.dialog, Menu);
       }},
      {"Hand reference opens it", [](App& a) { open(a, Menu); }, menuHandReference,
       [](const App& a) { EXPECT_EQ(a.dialog, HandReference); }},
      {"Settings opens them", [](App& a) { open(a, Menu); }, menuSettings,
       [](const App& a) { EXPECT_EQ(a.dialog, Settings); }},
      {"Save & quit quits when nothing failed", [](App& a) { open(a, Menu); }, menuSaveQuit,
       [](const App& a) { EXPECT_TRUE(a.quitRequested); }},
      {"Save & quit stays after a failed save",
       [](App& a) {
         open(a, Menu);
         a.saveFailed = true;  // a preview session does not save, so the flag stands
       },
       menuSaveQuit, [](const App& a) { EXPECT_FALSE(a.quitRequested); }},

      // New-run confirmation.
      {"Keep playing keeps the run and returns to the menu",
       [](App& a) {
         open(a, RunSetup);
         a.setupMode = RelicDraft;
         open(a, NewRun);
       },
       keepPlayingConfirm,
       [seed](const App& a) {
         EXPECT_EQ(a.dialog, Menu);
         EXPECT_EQ(a.game.mode, Classic);
         EXPECT_EQ(a.game.seed, seed);
       }},
      {"Start new run starts the chosen run on a clean table",
       [](App& a) {
         open(a, RunSetup);
         a.setupMode = RelicDraft;
         a.setupStarter = Planner;
         a.game.toggle(a.game.hand[0]);
         a.cardLift.fill(20.0f);
         a.resultDelay = 0.5f;
         a.burst(WHITE);
         open(a, NewRun);
       },
       startNewRun,
       [](const App& a) {
         EXPECT_EQ(a.dialog, None);
         EXPECT_EQ(a.game.mode, RelicDraft);
         EXPECT_EQ(a.game.starter, Planner);
         EXPECT_TRUE(a.game.selected.empty());
         EXPECT_EQ(a.cardLift[0], 0.0f);
         EXPECT_TRUE(a.particles.empty());
         EXPECT_EQ(a.resultDelay, 0.0f);
         EXPECT_GT(a.messageTimer, 2.9f);  // the banner shows the new run's sentence
       }},

      // Run set-up: choices change only the choices until confirmed.
      {"A mode card selects the mode", [](App& a) { open(a, RunSetup); }, modeCard(2),
       [](const App& a) {
         EXPECT_EQ(a.setupMode, RelicDraft);
         EXPECT_EQ(a.game.mode, Classic);
       }},
      {"A starter card selects the starter", [](App& a) { open(a, RunSetup); }, starterCard(2),
       [](const App& a) {
         EXPECT_EQ(a.setupStarter, Performer);
         EXPECT_EQ(a.game.starter, Balanced);
       }},
      {"X returns to the menu", [](App& a) { open(a, RunSetup); }, setupClose,
       [](const App& a) { EXPECT_EQ(a.dialog, Menu); }},
      {"Keep playing closes the set-up", [](App& a) { open(a, RunSetup); }, setupKeepPlaying,
       [](const App& a) { EXPECT_EQ(a.dialog, None); }},
      {"Start this run asks for confirmation keeping the choices",
       [](App& a) {
         actOnce(a);
         open(a, RunSetup);
         a.setupMode = DailySeed;
         a.setupStarter = Performer;
       },
       setupStart,
       [](const App& a) {
         EXPECT_EQ(a.dialog, NewRun);
         EXPECT_EQ(a.setupMode, DailySeed);
         EXPECT_EQ(a.setupStarter, Performer);
         EXPECT_EQ(a.game.mode, Classic);
       }},

      {"Start this run on an untouched deal starts the chosen run",
       [](App& a) {
         open(a, RunSetup);
         a.setupMode = RelicDraft;
         a.setupStarter = Performer;
       },
       setupStart,
       [](const App& a) {
         EXPECT_EQ(a.dialog, None);
         EXPECT_EQ(a.game.mode, RelicDraft);
         EXPECT_EQ(a.game.starter, Performer);
       }},

      // Information dialogs.
      {"Deck X closes", [](App& a) { open(a, Deck); }, deckClose, [](const App& a) { EXPECT_EQ(a.dialog, None); }},
      {"Hand reference X closes", [](App& a) { open(a, HandReference); }, referenceClose,
       [](const App& a) { EXPECT_EQ(a.dialog, None); }},
      {"Score Close closes", [](App& a) { open(a, ScoreDetail); }, scoreClose,
       [](const App& a) { EXPECT_EQ(a.dialog, None); }},
      {"Move left is disabled on the first relic",
       [](App& a) {
         ownRelics(a, {0, 3, 5});
         a.inspectedRelic = 0;
         open(a, RelicDetail);
       },
       moveLeft,
       [](const App& a) {
         EXPECT_EQ(a.game.ownedRelics, (std::vector<int>{0, 3, 5}));
         EXPECT_EQ(a.messageTimer, 0.0f);
       }},
      {"Move right moves the relic and follows it",
       [](App& a) {
         ownRelics(a, {0, 3, 5});
         a.inspectedRelic = 1;
         open(a, RelicDetail);
       },
       moveRight,
       [](const App& a) {
         EXPECT_EQ(a.game.ownedRelics, (std::vector<int>{0, 5, 3}));
         EXPECT_EQ(a.inspectedRelic, 2);
         EXPECT_EQ(a.dialog, RelicDetail);
       }},
      {"Move right is disabled on the last relic",
       [](App& a) {
         ownRelics(a, {0, 3, 5});
         a.inspectedRelic = 2;
         open(a, RelicDetail);
       },
       moveRight,
       [](const App& a) {
         EXPECT_EQ(a.game.ownedRelics, (std::vector<int>{0, 3, 5}));
       }},
      {"Outside the shop there is no sell button",
       [](App& a) {
         ownRelics(a, {0, 3});
         a.inspectedRelic = 1;
         open(a, RelicDetail);
       },
       sellRelic,
       [](const App& a) {
         EXPECT_EQ(a.game.ownedRelics.size(), 2u);
         EXPECT_EQ(a.dialog, RelicDetail);
       }},
      {"In the shop Sell sells for half the price and closes",
       [](App& a) {
         clearBlind(a.game);
         a.resultDelay = 0.0f;
         ownRelics(a, {0, 3});
         a.inspectedRelic = 1;
         a.game.cash = 0;
         open(a, RelicDetail);
       },
       sellRelic,
       [](const App& a) {
         EXPECT_EQ(a.game.ownedRelics, std::vector<int>{0});
         EXPECT_EQ(a.game.cash, relics[3].price / 2);
         EXPECT_EQ(a.dialog, None);
       }},
      {"Close leaves the relic",
       [](App& a) {
         ownRelics(a, {0});
         a.inspectedRelic = 0;
         open(a, RelicDetail);
       },
       relicClose, [](const App& a) { EXPECT_EQ(a.dialog, None); }},

      // Contract and draft.
      {"A contract card chooses that contract", [](App& a) { open(a, Contract); }, contractCard(4),
       [](const App& a) {
         EXPECT_EQ(a.game.contract, 5);
         EXPECT_EQ(a.dialog, None);
         EXPECT_FALSE(a.game.canChooseContract());
       }},
      {"No challenge closes the choice", [](App& a) { open(a, Contract); }, noChallenge,
       [](const App& a) {
         EXPECT_EQ(a.game.contract, 0);
         EXPECT_FALSE(a.game.canChooseContract());
         EXPECT_EQ(a.dialog, None);
       }},
      {"Decide later changes nothing", [](App& a) { open(a, Contract); }, decideLater,
       [](const App& a) {
         EXPECT_TRUE(a.game.canChooseContract());
         EXPECT_EQ(a.messageTimer, 0.0f);
         EXPECT_EQ(a.dialog, None);
       }},
      {"Take for free takes the relic and closes",
       [](App& a) {
         inShopWithDraft(a);
         open(a, Draft);
       },
       takeDraftButton(0),
       [](const App& a) {
         EXPECT_TRUE(a.game.draftResolved);
         EXPECT_EQ(a.game.ownedRelics.size(), 2u);
         EXPECT_EQ(a.dialog, None);
       }},
      {"With five relics every take is disabled",
       [](App& a) {
         inShopWithDraft(a);
         std::vector<int> five;
         for (int r = 0; five.size() < 5; ++r)
           if (std::find(a.game.draftChoices.begin(), a.game.draftChoices.end(), r) == a.game.draftChoices.end())
             five.push_back(r);
         ownRelics(a, five);
         open(a, Draft);
       },
       takeDraftButton(1),
       [](const App& a) {
         EXPECT_FALSE(a.game.draftResolved);
         EXPECT_EQ(a.dialog, Draft);
       }},
      {"Pass resolves the draft",
       [](App& a) {
         inShopWithDraft(a);
         open(a, Draft);
       },
       passDraft,
       [](const App& a) {
         EXPECT_TRUE(a.game.draftResolved);
         EXPECT_EQ(a.game.ownedRelics.size(), 1u);
         EXPECT_EQ(a.dialog, None);
       }},
      {"Back to market leaves the draft pending",
       [](App& a) {
         inShopWithDraft(a);
         open(a, Draft);
       },
       backToMarket,
       [](const App& a) {
         EXPECT_FALSE(a.game.draftResolved);
         EXPECT_EQ(a.dialog, None);
       }},
  };

  for (const DialogClick& c : cases) {
    SCOPED_TRACE(c.what);
    App a(true);
    a.ui.bodyFont = app->ui.bodyFont;
    a.ui.boldFont = app->ui.boldFont;
    a.ui.displayFont = app->ui.displayFont;
    c.setUp(a);
    clickAt(a, c.target);
    c.check(a);
  }
}

TEST_F(Dialogs, EscapeClosesWhicheverDialogIsOpen) {
  for (int kind = Menu; kind <= ClubStory; ++kind) {
    app->openDialog(kind);
    runFrame(*app, {0, 0}, false);
    KeyPresses escape;
    escape.escape = true;
    app->applyKeys(escape);
    EXPECT_EQ(app->dialog, None) << kind;
  }
}

TEST_F(Dialogs, EchoRunTakesItsTargetFromTheStrongestBuild) {
  Game finished(7);
  finished.newRun(7, Classic, Balanced);
  finished.ante = 6;
  finished.categoryPlays[5] = 4;
  ASSERT_TRUE(app->library.add(captureBuild(finished)));
  const BuildProfile& strongest = *app->library.strongest();

  app->openDialog(RunSetup);
  app->setupMode = EchoTable;
  app->openDialog(NewRun);
  clickAt(*app, startNewRun);
  EXPECT_EQ(app->game.mode, EchoTable);
  EXPECT_DOUBLE_EQ(app->game.echoMultiplier, strongest.strength(1));
  EXPECT_EQ(app->game.echoFavored, 5);
  EXPECT_EQ(app->game.message, echoTableMessage(app->game.echoMultiplier));
}

// Export and import through the Linux file layer (PATH, HOME and XDG folders).
#ifndef _WIN32

namespace {

using lumora::testing::ScopedEnv;

// A data folder, a documents folder and an empty PATH (no desktop dialog can
// start, so the game asks in its own prompt), all of this test's own.
class BuildFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("lumora-build-files-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "bin");
    fs::create_directories(documents());
    env.emplace_back("LOCALAPPDATA", (root / "data").string());
    env.emplace_back("HOME", (root / "home").string());
    env.emplace_back("XDG_DOCUMENTS_DIR", documents().string());
    env.emplace_back("PATH", (root / "bin").string());
    app = std::make_unique<App>(false);
    app->ui.loadFonts();
    app->openDialog(RunSetup);
  }
  void TearDown() override {
    app->ui.unloadFonts();
    app.reset();
    env.clear();
    fs::remove_all(root);
  }

  fs::path documents() const { return root / "docs"; }
  fs::path libraryFile() const { return root / "data" / "LumoraPoker" / "build-library.txt"; }

  // Types into the open prompt, then confirms it.
  void answerPrompt(const std::string& replaceWith) {
    ASSERT_TRUE(app->buildFilePrompt.open);
    KeyPresses keys;
    keys.text.pasted = replaceWith;
    app->buildFilePrompt.text.clear();
    app->buildFilePrompt.caret = 0;
    app->applyKeys(keys);
    runFrame(*app, {0, 0}, false);
    clickAt(*app, promptConfirm);
  }
  void exportTo(const fs::path& path) {
    clickAt(*app, setupExport);
    answerPrompt(path.string());
  }
  void importFrom(const fs::path& path) {
    clickAt(*app, setupImport);
    answerPrompt(path.string());
  }

  fs::path root;
  std::deque<ScopedEnv> env;
  std::unique_ptr<App> app;
};

}  // namespace

TEST_F(BuildFiles, ExportThenImportThroughThePrompt) {
  // The prompt starts at the documents folder with the default name, and
  // Enter takes it as shown.
  clickAt(*app, setupExport);
  ASSERT_TRUE(app->buildFilePrompt.open);
  EXPECT_EQ(app->buildFilePrompt.text, (documents() / "Lumora-build.lumorabuild").string());
  KeyPresses enter;
  enter.text.enter = true;
  app->applyKeys(enter);
  runFrame(*app, {0, 0}, false);
  EXPECT_FALSE(app->buildFilePrompt.open);
  EXPECT_EQ(app->libraryMessage, "Build exported. Share the file yourself.");
  const fs::path shared = documents() / "Lumora-build.lumorabuild";
  BuildProfile read;
  ASSERT_TRUE(importBuild(shared, read));
  EXPECT_TRUE(sameBuild(read, captureBuild(app->game)));
  EXPECT_EQ(app->dialog, RunSetup);

  importFrom(shared);
  EXPECT_EQ(app->libraryMessage, "Build imported. Your next Echo run can use it.");
  ASSERT_EQ(app->library.profiles.size(), 1u);
  BuildLibrary onDisk;
  ASSERT_TRUE(onDisk.load(libraryFile()));
  EXPECT_EQ(onDisk.profiles.size(), 1u);

  importFrom(shared);
  EXPECT_EQ(app->libraryMessage, "That build is already in the library.");
  EXPECT_EQ(app->library.profiles.size(), 1u);

  // Escape cancels the prompt, not the set-up, and keeps the last message.
  clickAt(*app, setupImport);
  KeyPresses escape;
  escape.escape = true;
  escape.text.escape = true;
  app->applyKeys(escape);
  runFrame(*app, {0, 0}, false);
  EXPECT_FALSE(app->buildFilePrompt.open);
  EXPECT_EQ(app->dialog, RunSetup);
  EXPECT_EQ(app->libraryMessage, "That build is already in the library.");
}

TEST_F(BuildFiles, BadFilesChangeNothing) {
  const std::string notValid = "That file is not a valid Lumora build. The current run is unchanged.";
  const fs::path text = documents() / "notes.lumorabuild";
  std::ofstream(text) << "LUMORA_LIBRARY 1 0\n";
  const fs::path big = documents() / "big.lumorabuild";
  std::ofstream(big) << std::string(9000, ' ');
  {
    BuildProfile twice = captureBuild(app->game);
    twice.relics = {0, 0};
    twice.categoryPlays[1] = 1;
    std::ofstream out(documents() / "twice.lumorabuild");
    out << "LUMORA_BUILD 1\n";
    writeProfile(out, twice);
  }
  const Game before = app->game;
  for (const fs::path& bad : {text, big, documents() / "twice.lumorabuild", documents(), documents() / "missing"}) {
    SCOPED_TRACE(bad.string());
    app->libraryMessage.clear();
    importFrom(bad);
    EXPECT_EQ(app->libraryMessage, notValid);
    EXPECT_TRUE(app->library.profiles.empty());
    EXPECT_FALSE(fs::exists(libraryFile()));
  }
  EXPECT_EQ(app->game.seed, before.seed);
  EXPECT_EQ(app->game.hand, before.hand);

  // A folder or a missing folder cannot be written to.
  for (const fs::path& bad : {documents(), documents() / "missing" / "x.lumorabuild"}) {
    app->libraryMessage.clear();
    exportTo(bad);
    EXPECT_EQ(app->libraryMessage, "Export failed. Check the selected folder.") << bad;
  }
}

TEST_F(BuildFiles, AFullLibraryKeepsItsStrongerBuilds) {
  // Eight builds stronger than the fresh run in play.
  for (int i = 0; i < 8; ++i) {
    Game strong(100 + i);
    strong.newRun(100 + i, Classic, Balanced);
    strong.ante = 9;
    ASSERT_TRUE(app->library.add(captureBuild(strong)));
  }
  const auto eight = app->library.profiles;
  const fs::path weak = documents() / "weak.lumorabuild";
  ASSERT_TRUE(exportBuild(captureBuild(app->game), weak));

  importFrom(weak);
  EXPECT_EQ(app->libraryMessage, "The library is full of stronger builds. Nothing was added.");
  ASSERT_EQ(app->library.profiles.size(), 8u);
  for (size_t i = 0; i < eight.size(); ++i) EXPECT_TRUE(sameBuild(app->library.profiles[i], eight[i]));
  EXPECT_FALSE(fs::exists(libraryFile()));
}

TEST_F(BuildFiles, TheDesktopDialogIsUsedWhereItCanStart) {
  // A stand-in zenity that answers with a name the player typed without the extension.
  const fs::path zenity = root / "bin" / "zenity";
  std::ofstream(zenity) << "#!/bin/sh\nprintf '%s\\n' \"$STANDIN_CHOICE\"\n";
  ::chmod(zenity.c_str(), 0755);
  env.emplace_back("STANDIN_CHOICE", (documents() / "from-desktop").string());

  clickAt(*app, setupExport);
  EXPECT_FALSE(app->buildFilePrompt.open);
  EXPECT_EQ(app->libraryMessage, "Build exported. Share the file yourself.");
  EXPECT_TRUE(fs::exists(documents() / "from-desktop.lumorabuild"));
}

#endif  // _WIN32
