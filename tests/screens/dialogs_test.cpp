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

// Drives an App by staging its state, clicking controls by label and then reading back the run,
// the open dialog and the messages. One table of cases covers most buttons: each row gets an App
// of its own, so nothing but the fonts passes from row to row. The Escape and Echo tests work on
// the fixture's app instead. The file tests point the data, home and documents folders and PATH at
// a temporary folder before their App is built, answer the path prompt, and compare the library in
// memory with the one on disk once writes are flushed. The window is registered here during static
// initialisation, before the tests run, and GoogleTest owns and deletes the object.
const auto* const dialogWindow = ::testing::AddGlobalTestEnvironment(new ScreenWindow);

// A case clicks the `nth` control labelled `label`; without a label it only
// draws the dialog before the check.
struct DialogClick {
  const char* what;
  // Runs on a fresh App before anything has been drawn, and must leave open the dialog that holds
  // the control.
  std::function<void(App&)> setUp;
  const char* label;
  // Gets the App as const, so a check can look at the outcome but not help it along.
  std::function<void(const App&)> check;
  // Counts from zero: the full-relics row passes 1 to press the second of several buttons that
  // share the label "Take for free".
  int nth = 0;
};

void open(App& app, DialogKind kind) {
  app.openDialog(kind);
}

// Writes the list straight into the game, so no price is paid and no phase changes. The ids are
// captured by reference and moved out, which relies on stage running the callback before it
// returns.
void ownRelics(App& app, std::vector<int> ids) {
  app.stage([&ids](Game& g) { g.ownedRelics = std::move(ids); });
}

// One discard: the run has had an action, so replacing it is asked first.
void actOnce(App& app) {
  // The discard is what counts. The untouched-deal row below toggles the same card without
  // discarding, and its New run goes ahead with no question.
  app.stage([](Game& g) {
    g.toggle(g.hand[0]);
    g.discard();
  });
}

// The preview deal in this mode, with this starter.
RunStart previewStart(RunMode mode, Starter starter) {
  RunStart start;
  start.mode = mode;
  start.starter = starter;
  return start;
}

// The mode has to be set before the blind is cleared, because the draft belongs to the shop of a
// Relic draft run; beginning the run afterwards would throw the shop away. Setting the table's
// hold to zero keeps the result delay from swallowing the click. The run arrives here with one
// relic, so taking a draft makes two and passing leaves one.
void inShopWithDraft(App& app) {
  app.beginRun(previewStart(RunMode::RelicDraft, Starter::Balanced));
  app.stage(clearBlind);
  app.holdTable(0.0f);
}

using Dialogs = PreviewAppTest;

}  // namespace

TEST_F(Dialogs, EachControlDoesWhatItSays) {
  const uint32_t seed = previewSeed;
  const std::vector<DialogClick> cases = {
      // Menu.
      {"Resume closes the menu", [](App& a) { open(a, DialogKind::Menu); }, "Resume",
       [](const App& a) { EXPECT_EQ(a.dialog(), DialogKind::None); }},
      {"New run asks first, from the run's own choices",
       [](App& a) {
         a.beginRun(previewStart(RunMode::RelicDraft, Starter::Planner));
         actOnce(a);
         open(a, DialogKind::Menu);
         // A leftover choice that differs from the run in play. The check wants RelicDraft and
         // Planner, so New run has to refill the set-up from the run instead of carrying this
         // value on.
         a.setupMode = RunMode::EchoTable;
       },
       "New run",
       [](const App& a) {
         EXPECT_EQ(a.dialog(), DialogKind::NewRun);
         EXPECT_EQ(a.setupMode, RunMode::RelicDraft);
         EXPECT_EQ(a.setupStarter, Starter::Planner);
       }},
      {"New run on an untouched deal starts at once, from the run's own choices",
       [](App& a) {
         a.beginRun(previewStart(RunMode::RelicDraft, Starter::Planner));
         a.stage([](Game& g) { g.toggle(g.hand[0]); });  // a selection loses nothing
         open(a, DialogKind::Menu);
       },
       "New run",
       [](const App& a) {
         EXPECT_EQ(a.dialog(), DialogKind::None);
         EXPECT_EQ(a.run().mode, RunMode::RelicDraft);
         EXPECT_EQ(a.run().starter, Starter::Planner);
         // Mode and starter are the same before and after the click, so the emptied selection is
         // the sign that a new deal really replaced the old one.
         EXPECT_TRUE(a.run().selected.empty());
         // A lower bound and not an exact time, since the frames that carry the click may already
         // have counted the banner down a little.
         EXPECT_GT(a.messageTimer, 2.9f);
       }},
      {"New run after a lost run starts at once",
       [](App& a) {
         // A finished run has been played, unlike the untouched deal, yet there is nothing left in
         // it to lose, so no confirmation is expected. The check then looks for a run in play at
         // its first blind.
         a.stage(loseRun);
         a.holdTable(0.0f);
         open(a, DialogKind::Menu);
       },
       "New run",
       [](const App& a) {
         EXPECT_EQ(a.dialog(), DialogKind::None);
         EXPECT_EQ(a.run().phase, RunPhase::Playing);
         EXPECT_EQ(a.run().blindsReached, 1);
       }},
      {"Sound toggles mute", [](App& a) { open(a, DialogKind::Menu); }, "Sound on",
       [](const App& a) {
         // The button is found by the label "Sound on", so this row also depends on a preview App
         // starting unmuted.
         EXPECT_TRUE(a.audio.muted);
         EXPECT_EQ(a.dialog(), DialogKind::Menu);
       }},
      {"Hand reference opens it", [](App& a) { open(a, DialogKind::Menu); }, "Hand reference",
       [](const App& a) { EXPECT_EQ(a.dialog(), DialogKind::HandReference); }},
      {"Settings opens them", [](App& a) { open(a, DialogKind::Menu); }, "Settings",
       [](const App& a) { EXPECT_EQ(a.dialog(), DialogKind::Settings); }},
      {"Save & quit quits when nothing failed", [](App& a) { open(a, DialogKind::Menu); }, "Save & quit",
       [](const App& a) { EXPECT_TRUE(a.quitRequested); }},

      // New-run confirmation.
      {"Keep playing keeps the run and returns to the menu",
       [](App& a) {
         open(a, DialogKind::RunSetup);
         a.setupMode = RunMode::RelicDraft;
         open(a, DialogKind::NewRun);
       },
       "Keep playing",
       [seed](const App& a) {
         // The way back is the menu, even though the set-up was opened before the confirmation.
         // Mode and seed are both compared because a wrongly started run could share one of them:
         // a draft run on the same deal has this seed, and another Classic run has this mode.
         EXPECT_EQ(a.dialog(), DialogKind::Menu);
         EXPECT_EQ(a.run().mode, RunMode::Classic);
         EXPECT_EQ(a.run().seed, seed);
       }},
      {"Start new run starts the chosen run on a clean table",
       [](App& a) {
         open(a, DialogKind::RunSetup);
         a.setupMode = RunMode::RelicDraft;
         a.setupStarter = Starter::Planner;
         // From here the old run leaves something in each place the check looks: a selected card,
         // a half-second result delay and confetti. Without these the zeros below would hold even
         // if starting a run cleared nothing. The cards are settled after the toggle so that the
         // selection is already taken into account.
         a.stage([](Game& g) { g.toggle(g.hand[0]); });
         a.settleCards();
         a.holdTable(0.5f);
         a.burst(WHITE);
         open(a, DialogKind::NewRun);
       },
       "Start new run",
       [](const App& a) {
         EXPECT_EQ(a.dialog(), DialogKind::None);
         EXPECT_EQ(a.run().mode, RunMode::RelicDraft);
         EXPECT_EQ(a.run().starter, Starter::Planner);
         EXPECT_TRUE(a.run().selected.empty());
         // Compared with exactly zero: the lifts must be reset with the new run, not left to ease
         // down over the following frames.
         for (float lift : a.cardLifts()) EXPECT_EQ(lift, 0.0f);
         EXPECT_TRUE(a.confetti().empty());
         EXPECT_EQ(a.resultDelayLeft(), 0.0f);
         EXPECT_GT(a.messageTimer, 2.9f);  // the banner shows the new run's sentence
       }},

      // Run set-up: choices change only the choices until confirmed.
      {"A mode card selects the mode", [](App& a) { open(a, DialogKind::RunSetup); },
       modeNames[indexOf(RunMode::RelicDraft)],
       [](const App& a) {
         EXPECT_EQ(a.setupMode, RunMode::RelicDraft);
         EXPECT_EQ(a.run().mode, RunMode::Classic);
       }},
      {"A starter card selects the starter", [](App& a) { open(a, DialogKind::RunSetup); },
       starterNames[indexOf(Starter::Performer)],
       [](const App& a) {
         EXPECT_EQ(a.setupStarter, Starter::Performer);
         EXPECT_EQ(a.run().starter, Starter::Balanced);
       }},
      {"X returns to the menu", [](App& a) { open(a, DialogKind::RunSetup); }, "X",
       [](const App& a) { EXPECT_EQ(a.dialog(), DialogKind::Menu); }},
      {"Keep playing closes the set-up", [](App& a) { open(a, DialogKind::RunSetup); }, "Keep playing",
       [](const App& a) { EXPECT_EQ(a.dialog(), DialogKind::None); }},
      {"Start this run asks for confirmation keeping the choices",
       [](App& a) {
         actOnce(a);
         open(a, DialogKind::RunSetup);
         a.setupMode = RunMode::DailySeed;
         a.setupStarter = Starter::Performer;
       },
       "Start this run",
       [](const App& a) {
         EXPECT_EQ(a.dialog(), DialogKind::NewRun);
         EXPECT_EQ(a.setupMode, RunMode::DailySeed);
         EXPECT_EQ(a.setupStarter, Starter::Performer);
         EXPECT_EQ(a.run().mode, RunMode::Classic);
       }},

      {"Start this run on an untouched deal starts the chosen run",
       [](App& a) {
         open(a, DialogKind::RunSetup);
         a.setupMode = RunMode::RelicDraft;
         a.setupStarter = Starter::Performer;
       },
       "Start this run",
       [](const App& a) {
         EXPECT_EQ(a.dialog(), DialogKind::None);
         EXPECT_EQ(a.run().mode, RunMode::RelicDraft);
         EXPECT_EQ(a.run().starter, Starter::Performer);
       }},

      // Information dialogs.
      {"Deck X closes", [](App& a) { open(a, DialogKind::Deck); }, "X",
       [](const App& a) { EXPECT_EQ(a.dialog(), DialogKind::None); }},
      {"Hand reference X closes", [](App& a) { open(a, DialogKind::HandReference); }, "X",
       [](const App& a) { EXPECT_EQ(a.dialog(), DialogKind::None); }},
      {"Score Close closes", [](App& a) { open(a, DialogKind::ScoreDetail); }, "Close",
       [](const App& a) { EXPECT_EQ(a.dialog(), DialogKind::None); }},
      {"Move left is disabled on the first relic",
       [](App& a) {
         ownRelics(a, {0, 3, 5});
         a.inspectRelic(0);
       },
       "Move left",
       [](const App& a) {
         EXPECT_EQ(a.run().ownedRelics, (std::vector<int>{0, 3, 5}));
         // The disabled button is still drawn and still gets the click. A silent banner, along
         // with the unchanged order, shows that no action was even tried.
         EXPECT_EQ(a.messageTimer, 0.0f);
       }},
      {"Move right moves the relic and follows it",
       [](App& a) {
         ownRelics(a, {0, 3, 5});
         a.inspectRelic(1);
       },
       "Move right",
       [](const App& a) {
         EXPECT_EQ(a.run().ownedRelics, (std::vector<int>{0, 5, 3}));
         // Relic 3 went from slot 1 to slot 2. Had the dialog stayed on slot 1, it would now be
         // describing relic 5, and a second press would move the wrong one.
         EXPECT_EQ(a.inspectedSlot(), 2);
         EXPECT_EQ(a.dialog(), DialogKind::RelicDetail);
       }},
      {"Move right is disabled on the last relic",
       [](App& a) {
         ownRelics(a, {0, 3, 5});
         a.inspectRelic(2);
       },
       "Move right",
       [](const App& a) {
         EXPECT_EQ(a.run().ownedRelics, (std::vector<int>{0, 3, 5}));
       }},
      {"Outside the shop there is no sell button",
       [](App& a) {
         ownRelics(a, {0, 3});
         a.inspectRelic(1);
       },
       nullptr,
       [](const App& a) {
         // This row has no label, so one frame is drawn with the pointer off the canvas and the
         // controls of that frame are searched. Checking that the dialog is still open rules out
         // the button being absent just because nothing was shown.
         EXPECT_FALSE(controlNamed(a, "Sell*"));
         EXPECT_EQ(a.dialog(), DialogKind::RelicDetail);
       }},
      {"In the shop Sell sells for half the price and closes",
       [](App& a) {
         a.stage([](Game& g) {
           clearBlind(g);
           g.ownedRelics = {0, 3};
           // Zeroed after the blind is cleared, so the cash at the end is the sale alone, whatever
           // the run held before.
           g.cash = 0;
         });
         a.holdTable(0.0f);
         a.inspectRelic(1);
       },
       "Sell*",
       [](const App& a) {
         EXPECT_EQ(a.run().ownedRelics, std::vector<int>{0});
         // Relic ids index the relic table, so the expected sum follows the table if the price of
         // relic 3 is changed.
         EXPECT_EQ(a.run().cash, relics[3].price / 2);
         EXPECT_EQ(a.dialog(), DialogKind::None);
       }},
      {"Close leaves the relic",
       [](App& a) {
         ownRelics(a, {0});
         a.inspectRelic(0);
       },
       "Close", [](const App& a) { EXPECT_EQ(a.dialog(), DialogKind::None); }},

      // Contract and draft.
      {"A contract card chooses that contract", [](App& a) { open(a, DialogKind::Contract); }, "Over the top*",
       [](const App& a) {
         EXPECT_EQ(a.run().contract, ContractId::OverTheTop);
         EXPECT_EQ(a.dialog(), DialogKind::None);
         EXPECT_FALSE(a.run().canChooseContract());
       }},
      {"No challenge closes the choice", [](App& a) { open(a, DialogKind::Contract); }, "No challenge",
       [](const App& a) {
         EXPECT_EQ(a.run().contract, ContractId::NoContract);
         // The contract reads NoContract both before and after this click, so the closed choice is
         // what tells a refusal from "Decide later", which leaves it open.
         EXPECT_FALSE(a.run().canChooseContract());
         EXPECT_EQ(a.dialog(), DialogKind::None);
       }},
      {"Decide later changes nothing", [](App& a) { open(a, DialogKind::Contract); }, "Decide later",
       [](const App& a) {
         EXPECT_TRUE(a.run().canChooseContract());
         EXPECT_EQ(a.messageTimer, 0.0f);
         EXPECT_EQ(a.dialog(), DialogKind::None);
       }},
      {"Take for free takes the relic and closes",
       [](App& a) {
         inShopWithDraft(a);
         open(a, DialogKind::Draft);
       },
       "Take for free",
       [](const App& a) {
         EXPECT_TRUE(a.run().draftResolved);
         EXPECT_EQ(a.run().ownedRelics.size(), 2u);
         EXPECT_EQ(a.dialog(), DialogKind::None);
       }},
      {"With five relics every take is disabled",
       [](App& a) {
         inShopWithDraft(a);
         std::vector<int> five;
         // Fills the five places with the lowest ids that are not on offer, so the takes are
         // refused for lack of room and not because a relic is already owned. With choices 3, 2
         // and 7, for example, the loop skips 2 and 3 and stops at 0, 1, 4, 5, 6.
         for (int r = 0; five.size() < 5; ++r)
           if (std::find(a.run().draftChoices.begin(), a.run().draftChoices.end(), r) == a.run().draftChoices.end())
             five.push_back(r);
         ownRelics(a, five);
         open(a, DialogKind::Draft);
       },
       "Take for free",
       [](const App& a) {
         EXPECT_FALSE(a.run().draftResolved);
         EXPECT_EQ(a.dialog(), DialogKind::Draft);
       },
       1},
      {"Pass resolves the draft",
       [](App& a) {
         inShopWithDraft(a);
         open(a, DialogKind::Draft);
       },
       "Pass this draft",
       [](const App& a) {
         EXPECT_TRUE(a.run().draftResolved);
         EXPECT_EQ(a.run().ownedRelics.size(), 1u);
         EXPECT_EQ(a.dialog(), DialogKind::None);
       }},
      {"Back to market leaves the draft pending",
       [](App& a) {
         inShopWithDraft(a);
         open(a, DialogKind::Draft);
       },
       "Back to market",
       [](const App& a) {
         // Leaving is not passing: the draft stays unresolved, where "Pass this draft" settles it
         // without a relic.
         EXPECT_FALSE(a.run().draftResolved);
         EXPECT_EQ(a.dialog(), DialogKind::None);
       }},
  };

  for (const DialogClick& c : cases) {
    SCOPED_TRACE(c.what);
    // A new App for each row, so a muted sound, a requested quit or a changed run cannot leak into
    // the next one.
    App a(true);
    // The fonts are borrowed from the fixture's app, not loaded again. This App must not unload
    // them, because the rows after it draw with the same ones.
    a.ui.bodyFont = app->ui.bodyFont;
    a.ui.boldFont = app->ui.boldFont;
    a.ui.displayFont = app->ui.displayFont;
    c.setUp(a);
    if (c.label != nullptr)
      click(a, c.label, c.nth);
    else
      runFrame(a, Vector2{-10, -10}, false);
    c.check(a);
  }
}

TEST_F(Dialogs, EscapeClosesWhicheverDialogIsOpen) {
  // Walks the enum by number, so it covers the kinds declared from Menu to ClubStory and relies on
  // their values having no gaps. A kind declared outside that span is not tried here.
  for (int kind = static_cast<int>(DialogKind::Menu); kind <= static_cast<int>(DialogKind::ClubStory); ++kind) {
    app->openDialog(static_cast<DialogKind>(kind));
    runFrame(*app, {0, 0}, false);
    KeyPresses escape;
    escape.escape = true;
    app->applyKeys(escape);
    EXPECT_EQ(app->dialog(), DialogKind::None) << kind;
  }
}

TEST_F(Dialogs, EchoRunTakesItsTargetFromTheStrongestBuild) {
  Game finished(7);
  finished.newRun(7, RunMode::Classic, Starter::Balanced);
  finished.ante = 6;
  // Category 5 is the one category given plays here, which makes it the favourite that the Echo
  // run must report as 5.
  finished.categoryPlays[5] = 4;
  ASSERT_EQ(app->addBuild(captureBuild(finished)), BuildAdd::Added);
  // Refers to the build inside the library, not to a copy, so no build may be added or dropped
  // before the comparisons below. The assertion above guarantees that there is one to point to.
  const BuildProfile& strongest = *app->buildLibrary().strongest();

  app->openDialog(DialogKind::RunSetup);
  app->setupMode = RunMode::EchoTable;
  // Opened directly, because on this untouched deal "Start this run" would begin at once and the
  // confirming button would never be shown. The mode is chosen first so the confirmation has it to
  // start from.
  app->openDialog(DialogKind::NewRun);
  click(*app, "Start new run");
  EXPECT_EQ(app->run().mode, RunMode::EchoTable);
  EXPECT_DOUBLE_EQ(app->run().echoMultiplier, strongest.strength(1));
  EXPECT_EQ(app->run().echoFavored, 5);
  EXPECT_EQ(app->run().message, echoTableMessage(app->run().echoMultiplier));
}

// Export and import through the Linux file layer (PATH, HOME and XDG folders).
#ifndef _WIN32

namespace {

using lumora::testing::ScopedEnv;

// A data folder, a documents folder and an empty PATH (no desktop dialog can
// start, so the game asks in its own prompt), all of this test's own.
class BuildFiles : public ::testing::Test {
 protected:
  // The environment must be in place before the App is built, since a non-preview App uses the
  // real data folder, which LOCALAPPDATA redirects here. The process id in the folder's name keeps
  // test processes running side by side apart, and the first removal clears what a stopped run
  // with the same id may have left.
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
    app->openDialog(DialogKind::RunSetup);
  }
  // The App goes first, while its folders and variables still stand, so anything it does on the
  // way out stays inside this test. Then the environment is put back, and the folder is deleted
  // last. The variables all have different names, so the order in which they are restored does not
  // matter.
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
    // An assertion in a helper ends the helper and not the test, so a prompt that failed to open
    // is reported here and the caller's checks still run.
    ASSERT_TRUE(app->buildFilePrompt.open);
    KeyPresses keys;
    keys.text.pasted = replaceWith;
    // The suggested path is emptied and the caret taken back to the start, because a caret left at
    // the old end would point past the text. The new path then goes in as a paste, and a frame is
    // run before the confirming button is clicked.
    app->buildFilePrompt.text.clear();
    app->buildFilePrompt.caret = 0;
    app->applyKeys(keys);
    runFrame(*app, {0, 0}, false);
    click(*app, app->buildFilePrompt.confirmLabel);
  }
  void exportTo(const fs::path& path) {
    click(*app, "Export current build");
    answerPrompt(path.string());
  }
  void importFrom(const fs::path& path) {
    click(*app, "Import shared build");
    answerPrompt(path.string());
  }

  fs::path root;
  // A deque, because adding at its end leaves the existing elements where they are. In a vector,
  // growth would have to move the guards, each of which stands for a variable to be restored.
  // Declared before the app, so it also outlives it when the members are destroyed.
  std::deque<ScopedEnv> env;
  std::unique_ptr<App> app;
};

}  // namespace

TEST_F(BuildFiles, ExportThenImportThroughThePrompt) {
  // The prompt starts at the documents folder with the default name, and
  // Enter takes it as shown.
  click(*app, "Export current build");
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
  // Read back with the importer itself and compared with a fresh capture of the run, so the
  // message alone is not taken as proof of the export.
  ASSERT_TRUE(importBuild(shared, read));
  EXPECT_TRUE(sameBuild(read, captureBuild(app->run())));
  EXPECT_EQ(app->dialog(), DialogKind::RunSetup);

  importFrom(shared);
  EXPECT_EQ(app->libraryMessage, "Build imported. Your next Echo run can use it.");
  ASSERT_EQ(app->buildLibrary().profiles.size(), 1u);
  // The library in memory can be ahead of the file, so the writes are finished before a second
  // library is loaded from disk.
  ASSERT_TRUE(app->flushWrites());
  BuildLibrary onDisk;
  ASSERT_TRUE(onDisk.load(libraryFile()));
  EXPECT_EQ(onDisk.profiles.size(), 1u);

  // The same file again is a duplicate: it gets its own message, and the library still holds one
  // build.
  importFrom(shared);
  EXPECT_EQ(app->libraryMessage, "That build is already in the library.");
  EXPECT_EQ(app->buildLibrary().profiles.size(), 1u);

  // Escape cancels the prompt, not the set-up, and keeps the last message.
  click(*app, "Import shared build");
  KeyPresses escape;
  escape.escape = true;
  // One press is offered both to the dialogs and to the text prompt. Both flags are set so the
  // test can show that the prompt takes it and the set-up below stays open.
  escape.text.escape = true;
  app->applyKeys(escape);
  runFrame(*app, {0, 0}, false);
  EXPECT_FALSE(app->buildFilePrompt.open);
  EXPECT_EQ(app->dialog(), DialogKind::RunSetup);
  EXPECT_EQ(app->libraryMessage, "That build is already in the library.");
}

// Each bad file is named for what is wrong with it, and none changes the
// run or the library.
// Replays ask through the same prompt as builds, with their own title,
// file name, extension and confirming word.
TEST_F(BuildFiles, ReplaysAskInThePromptWithTheirOwnNames) {
  const struct {
    bool saving;
    const char* title;
    const char* label;
  } asks[] = {{true, "Export a Lumora replay", "Export"}, {false, "Watch a shared Lumora replay", "Watch"}};
  for (const auto& ask : asks) {
    app->askForReplayFile(ask.saving);
    ASSERT_TRUE(app->buildFilePrompt.open) << ask.title;
    EXPECT_EQ(app->buildFilePrompt.title, ask.title);
    EXPECT_EQ(app->buildFilePrompt.confirmLabel, ask.label);
    // The same file name is suggested for saving and for watching; the title and the confirming
    // word are what differ.
    EXPECT_EQ(app->buildFilePrompt.text, (documents() / "Lumora-run.lumorareplay").string());
    EXPECT_EQ(app->buildFilePrompt.extension, ".lumorareplay");
    // Closed by hand so the next round starts without a prompt. Left open, it would satisfy the
    // next assertion even if nothing had been asked.
    app->buildFilePrompt.open = false;
  }
}

TEST_F(BuildFiles, BadFilesChangeNothing) {
  const std::string notValid = "That file is not a valid Lumora build. The current run is unchanged.";
  const fs::path text = documents() / "notes.lumorabuild";
  std::ofstream(text) << "LUMORA_LIBRARY 1 0\n";
  const fs::path big = documents() / "big.lumorabuild";
  // Nine thousand spaces are no build either, but the expected message is about size, so the
  // length has to be judged before the content.
  std::ofstream(big) << std::string(9000, ' ');
  {
    BuildProfile twice = captureBuild(app->run());
    // The file is laid out by the game's own writer, but its list names relic 0 twice, so a reader
    // that checked the layout alone would let it through. The surrounding block closes the stream,
    // which puts the text on disk before the import.
    twice.relics = {0, 0};
    twice.categoryPlays[1] = 1;
    std::ofstream out(documents() / "twice.lumorabuild");
    out << "LUMORA_BUILD 1\n";
    writeProfile(out, twice);
  }
  const fs::path pipe = documents() / "pipe.lumorabuild";
  // A named pipe exists but is not a regular file. An ordinary blocking open for reading would
  // wait for a writer that never comes, so an import that did not turn it away would hang the test
  // instead of failing it.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const Game before = app->run();
  const std::vector<std::pair<fs::path, std::string>> imports = {
      {text, notValid},
      {big, "That file is too large to be a Lumora build."},
      {documents() / "twice.lumorabuild", notValid},
      {documents(), "That is a folder. Choose a .lumorabuild file inside it."},
      {documents() / "missing", "There is no file at that path. The current run is unchanged."},
      {pipe, "That file could not be read. The current run is unchanged."},
  };
  for (const auto& [bad, said] : imports) {
    SCOPED_TRACE(bad.string());
    // Emptied each time, so a message left by an earlier row cannot pass for this one's; two of
    // the rows expect the same words.
    app->libraryMessage.clear();
    importFrom(bad);
    EXPECT_EQ(app->libraryMessage, said);
    EXPECT_TRUE(app->buildLibrary().profiles.empty());
    EXPECT_FALSE(fs::exists(libraryFile()));
  }
  EXPECT_EQ(app->run().seed, before.seed);
  EXPECT_EQ(app->run().hand, before.hand);

  // A folder or a missing folder cannot be written to, and the reason is given.
  const std::vector<std::pair<fs::path, std::string>> exports = {
      {documents(), "Export failed: that is a folder."},
      {documents() / "missing" / "x.lumorabuild", "Export failed: that folder does not exist."},
  };
  for (const auto& [bad, said] : exports) {
    app->libraryMessage.clear();
    exportTo(bad);
    EXPECT_EQ(app->libraryMessage, said) << bad;
  }

  // Over a friend's file, a failed export leaves every byte of it.
  const fs::path friendFile = documents() / "friend.lumorabuild";
  std::ofstream(friendFile) << "their build";
  // A folder that is not empty takes the temporary name beside the target. It cannot be opened as
  // a file, and a plain remove does not clear it, so the export fails before the friend's file is
  // replaced.
  fs::create_directories(documents() / "friend.lumorabuild.tmp" / "in-the-way");
  exportTo(friendFile);
  // The target already exists, so the prompt may still be open to ask about overwriting it.
  // Confirming takes the export on to the failure staged above.
  if (app->buildFilePrompt.open) click(*app, "Replace");
  // The start and the end are fixed, while the reason between them is left free and printed if the
  // check fails.
  EXPECT_TRUE(app->libraryMessage.starts_with("Export failed: ")) << app->libraryMessage;
  EXPECT_TRUE(app->libraryMessage.ends_with(" The old file is unchanged.")) << app->libraryMessage;
  std::ifstream kept(friendFile);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), "their build");
}

TEST_F(BuildFiles, AFullLibraryKeepsItsStrongerBuilds) {
  // Eight builds stronger than the fresh run in play.
  for (int i = 0; i < 8; ++i) {
    // Seeds 100 to 107 give eight different runs, so none is turned down as a duplicate, and ante
    // 9 puts them ahead of the run just begun.
    Game strong(100 + i);
    strong.newRun(100 + i, RunMode::Classic, Starter::Balanced);
    strong.ante = 9;
    ASSERT_EQ(app->addBuild(captureBuild(strong)), BuildAdd::Added);
  }
  // A copy, not a reference: it has to keep the library as it was before the import, or the
  // comparison below would match the list with itself.
  const auto eight = app->buildLibrary().profiles;
  const fs::path weak = documents() / "weak.lumorabuild";
  // The result is the reason for a failure, so an empty one means that the file was written.
  ASSERT_FALSE(exportBuildOrSayWhy(captureBuild(app->run()), weak));

  importFrom(weak);
  EXPECT_EQ(app->libraryMessage, "The library is full of stronger builds. Nothing was added.");
  ASSERT_EQ(app->buildLibrary().profiles.size(), 8u);
  // Compared place by place, so a changed order would fail as well as a lost build.
  for (size_t i = 0; i < eight.size(); ++i) EXPECT_TRUE(sameBuild(app->buildLibrary().profiles[i], eight[i]));
  // The file holds the eight as they were added, and the weak one never.
  ASSERT_TRUE(app->flushWrites());
  BuildLibrary onDisk;
  ASSERT_TRUE(onDisk.load(libraryFile()));
  ASSERT_EQ(onDisk.profiles.size(), 8u);
  for (size_t i = 0; i < eight.size(); ++i) EXPECT_TRUE(sameBuild(onDisk.profiles[i], eight[i]));
}

TEST_F(BuildFiles, TheDesktopDialogIsUsedWhereItCanStart) {
  // A stand-in zenity that answers with a name the player typed without the extension.
  const fs::path zenity = root / "bin" / "zenity";
  // The script names its shell by full path because PATH holds nothing but this test's folder. The
  // unnamed stream closes at the end of the statement, so the file is complete before it is made
  // executable and run.
  std::ofstream(zenity) << "#!/bin/sh\nprintf '%s\\n' \"$STANDIN_CHOICE\"\n";
  ::chmod(zenity.c_str(), 0755);
  // Set in the environment because the script runs as a child process and inherits it. The fixture
  // restores it along with the rest.
  env.emplace_back("STANDIN_CHOICE", (documents() / "from-desktop").string());

  click(*app, "Export current build");
  EXPECT_FALSE(app->buildFilePrompt.open);
  EXPECT_EQ(app->libraryMessage, "Build exported. Share the file yourself.");
  // The chosen name "from-desktop" has no extension, and the file is found as
  // "from-desktop.lumorabuild", so the export added it.
  EXPECT_TRUE(fs::exists(documents() / "from-desktop.lumorabuild"));
}

#endif  // _WIN32
