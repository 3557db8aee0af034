// The first-run guide on the real screens: a first run played with it leaves
// the very save and journal the same run leaves without it; its notes come on
// a first launch only, take the click and the keys as they say, hide what
// lies beneath them from the pointer, and are remembered in the settings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/relics.h"
#include "screen_driver.h"
#include "screens/guide_layout.h"
#include "screens/layout.h"
#include "tests/support/scoped_env.h"
#include "tools/sim/player.h"

using namespace lumora;
using namespace lumora::testing;
namespace fs = std::filesystem;

namespace {

const auto* const guideWindow = ::testing::AddGlobalTestEnvironment(new ScreenWindow);

constexpr Vector2 away{-10, -10};

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The journal's lines but the run's id, which every run draws afresh.
std::string journalWithoutId(const fs::path& replays) {
  for (const auto& entry : fs::directory_iterator(replays)) {
    if (!entry.path().filename().string().starts_with("current-")) continue;
    std::istringstream lines(fileText(entry.path()));
    std::string line, kept;
    while (std::getline(lines, line))
      if (!line.starts_with("run ")) kept += line + "\n";
    return kept;
  }
  return {};
}

void press(App& app, const KeyPresses& keys) {
  app.applyKeys(keys);
  runFrame(app, away, false);
}

KeyPresses space() {
  KeyPresses keys;
  keys.activate = true;
  return keys;
}

KeyPresses enter() {
  KeyPresses keys;
  keys.enter = true;
  return keys;
}

KeyPresses numberKey(int position) {
  KeyPresses keys;
  keys.number[static_cast<size_t>(position)] = true;
  return keys;
}

// A data folder of its own, under its own LOCALAPPDATA.
class GuideFolder {
 public:
  explicit GuideFolder(const std::string& name)
      : root(fs::temp_directory_path() / ("lumora-guide-" + std::to_string(::getpid()) + "-" + name)) {
    fs::remove_all(root);
  }
  ~GuideFolder() { fs::remove_all(root); }
  fs::path folder() const { return root / "LumoraPoker"; }
  // An App on this folder, as a start of the game makes one.
  std::unique_ptr<App> open() {
    ScopedEnv env("LOCALAPPDATA", root.string());
    auto app = std::make_unique<App>(false);
    app->ui.loadFonts();
    runFrame(*app, away, false);
    return app;
  }

 private:
  fs::path root;
};

void closeApp(std::unique_ptr<App>& app) {
  app->flushWrites();
  app->ui.unloadFonts();
  app.reset();
}

// Plays one run by the player's inputs alone: a typed seed, cards chosen by
// the number keys, Backspace once a blind after its first hand, the Play hand
// button, the first offer the bank affords and Next blind. With `guided`,
// every note that shows is dismissed in turn by each of the ways a player
// has: its button, Space, Enter, a click on its panel, and the next click of
// play itself.
class GuidedPlay {
 public:
  GuidedPlay(App& app, bool guided) : app(app), guided(guided) {}

  void startSeededRun() {
    ASSERT_EQ(app.dialog(), DialogKind::RunSetup) << "a first launch starts on the set-up";
    click(app, "Play a seed");
    KeyPresses typed;
    typed.text.typed = "2026";
    press(app, typed);
    KeyPresses done;
    done.text.enter = true;
    press(app, done);
    click(app, "Start this run");
    ASSERT_EQ(app.dialog(), DialogKind::None);
    ASSERT_EQ(app.run().seed, 2026u);
  }

  // Until the run has played into its second ante, or ended.
  void playOn() {
    for (int step = 0; step < 400 && !(app.run().ante >= 2 && app.run().blind >= 1) &&
                       app.run().phase != RunPhase::Lost && app.run().phase != RunPhase::Won;
         ++step) {
      const Game& run = app.run();
      if (run.phase == RunPhase::Shop) {
        shopStep();
      } else {
        tableStep();
      }
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

  std::set<GuideNote> notesSeen;

 private:
  // The count and the pause after it pass, then the notes shown are dismissed.
  void settle(bool clickComesNext) {
    for (int guard = 0; guard < 400 && app.resultDelayLeft() > 0.0f; ++guard) runFrame(app, away, false, 0.05f);
    runFrame(app, away, false);
    for (int guard = 0; guard < 20 && app.shownNote(); ++guard) {
      const GuideNote note = *app.shownNote();
      // Each note kept as it stands once in, for a person to look at.
      runFrame(app, away, false, guideNoteRiseSeconds);
      if (notesSeen.insert(note).second)
        saveCanvas((std::string(LUMORA_CAPTURE_DIR) + "/guide-note-" + std::to_string(static_cast<int>(note)) + ".png")
                       .c_str());
      switch (way++ % 5) {
        case 0:
          click(app, "Got it");
          break;
        case 1:
          press(app, space());
          break;
        case 2:
          press(app, enter());
          break;
        case 3: {
          // On the note's words: nothing beneath it takes the click.
          const Rectangle panel = guideNotePlace(note).panel;
          clickAt(app, {panel.x + 20, panel.y + 44, 40, 20});
          break;
        }
        default:
          if (clickComesNext) {
            noteBeforeClick = note;
            return;
          }
          press(app, space());
          break;
      }
      EXPECT_NE(app.shownNote(), note) << "dismissed";
    }
  }

  void clickControl(Rectangle rect) {
    settle(true);
    clickAt(app, rect);
    if (noteBeforeClick) {
      EXPECT_NE(app.shownNote(), noteBeforeClick) << "a click of play dismisses the note too";
    }
    noteBeforeClick.reset();
  }

  void pressKey(const KeyPresses& keys) {
    settle(false);
    press(app, keys);
  }

  void choose(const std::vector<int>& ids) {
    for (int id : ids) {
      const std::vector<int>& hand = app.run().hand;
      const auto at = std::find(hand.begin(), hand.end(), id);
      ASSERT_NE(at, hand.end());
      pressKey(numberKey(static_cast<int>(at - hand.begin())));
    }
  }

  void tableStep() {
    const Game& run = app.run();
    const bool firstHandPlayed = run.hands < run.extraHands + baseHands;
    if (firstHandPlayed && run.discards > 0 && run.discardsUsed == 0 && run.selected.empty()) {
      choose({run.hand[0], run.hand[1]});
      pressKey([] {
        KeyPresses keys;
        keys.backspace = true;
        return keys;
      }());
      return;
    }
    if (run.selected.empty()) choose(sim::bestSelection(run));
    clickControl(controlRect(app, "Play hand"));
  }

  void shopStep() {
    const Game& run = app.run();
    if (!boughtInShop) {
      boughtInShop = true;
      for (size_t i = 0; i < run.offers.size(); ++i) {
        const Offer& offer = run.offers[i];
        if (offer.sold || offer.price > run.cash) continue;
        clickControl(offerBuyRect(run.offers, static_cast<int>(i)));
        return;
      }
    }
    boughtInShop = false;
    clickControl(controlRect(app, "Next blind"));
  }

  App& app;
  bool guided;
  int way = 0;
  bool boughtInShop = false;
  std::optional<GuideNote> noteBeforeClick;
};

}  // namespace

// The guide only shows: the same inputs of play leave the same run, save and
// journal with it as without it, however its notes are dismissed.
TEST(Guide, AFirstRunWithTheGuideIsTheSameRunWithoutIt) {
  GuideFolder withGuide("with"), without("without");
  auto guided = withGuide.open();
  auto plain = without.open();
  ASSERT_TRUE(guided->settings.guideOn) << "a first launch brings the guide";
  plain->skipGuide();

  GuidedPlay guidedPlay(*guided, true), plainPlay(*plain, false);
  guidedPlay.startSeededRun();
  plainPlay.startSeededRun();
  guidedPlay.playOn();
  plainPlay.playOn();
  EXPECT_TRUE(plainPlay.notesSeen.empty());
  // The run went far enough for most notes to have had their moment.
  for (GuideNote note : {GuideNote::Play, GuideNote::Count, GuideNote::Target, GuideNote::Discard, GuideNote::Shop,
                         GuideNote::Interest, GuideNote::Challenge, GuideNote::Boss})
    EXPECT_TRUE(guidedPlay.notesSeen.contains(note)) << static_cast<int>(note);
  EXPECT_GE(guided->run().ante, 2);

  EXPECT_TRUE(guided->flushWrites());
  EXPECT_TRUE(plain->flushWrites());
  const std::string save = fileText(without.folder() / "run-v2.save");
  ASSERT_FALSE(save.empty());
  EXPECT_EQ(fileText(withGuide.folder() / "run-v2.save"), save);
  const std::string journal = journalWithoutId(without.folder() / "replays");
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journalWithoutId(withGuide.folder() / "replays"), journal);
  closeApp(guided);
  closeApp(plain);
}

// A first launch in a folder brings the guide; each note read is kept, and a
// guide skipped stays off, also once its settings file is gone, as the
// folder is no longer a first launch's.
TEST(Guide, ComesOnAFirstLaunchAndRemembersEachNote) {
  GuideFolder data("remembered");
  auto app = data.open();
  ASSERT_TRUE(app->settings.guideOn);
  app->closeDialog();
  runFrame(*app, away, false);
  ASSERT_EQ(app->shownNote(), GuideNote::Play);
  click(*app, "Got it");
  closeApp(app);

  app = data.open();
  EXPECT_TRUE(app->settings.guideOn);
  EXPECT_EQ(app->settings.guideSeen, guideNoteBit(GuideNote::Play));
  app->skipGuide();
  closeApp(app);

  app = data.open();
  EXPECT_FALSE(app->settings.guideOn);
  closeApp(app);
  fs::remove(data.folder() / settingsFileName);
  app = data.open();
  EXPECT_FALSE(app->settings.guideOn) << "the folder has been played in";
  closeApp(app);
}

class GuideNotes : public PreviewAppTest {
 protected:
  // The guide on, with `seen` read already.
  void guide(uint32_t seen = 0) {
    PlayerSettings on = app->settings;
    on.guideOn = true;
    on.guideSeen = seen;
    app->changeSettings(on);
    runFrame(*app, away, false);
  }
};

// The panel hides what lies beneath it from the pointer: a click on it is
// the note's, while a click beside it still reaches its control.
TEST_F(GuideNotes, APanelTakesThePointerFromWhatLiesBeneath) {
  app->stage([](Game& game) {
    game.ownedRelics = {ChromeSmile, Compound, BlueWire};
    game.blindsReached = 2;  // a count has been seen
  });
  guide(guideNoteBit(GuideNote::Play));
  ASSERT_EQ(app->shownNote(), GuideNote::Count);
  const Rectangle underNote = relicSlotRect(1);
  ASSERT_TRUE(CheckCollisionPointRec(centreOf(underNote), guideNotePlace(GuideNote::Count).panel));
  EXPECT_FALSE(enabledAt(*app, underNote)) << "no pointing hand through the panel";
  clickAt(*app, underNote);
  EXPECT_EQ(app->dialog(), DialogKind::None) << "the relic beneath did not open";
  EXPECT_NE(app->shownNote(), GuideNote::Count);

  // The next note's panel stands elsewhere; the first relic, beside it, opens.
  ASSERT_EQ(app->shownNote(), GuideNote::Target);
  clickAt(*app, relicSlotRect(0));
  EXPECT_EQ(app->dialog(), DialogKind::RelicDetail);
  EXPECT_EQ(app->settings.guideSeen & guideNoteBit(GuideNote::Target), guideNoteBit(GuideNote::Target));
}

// Space and Enter with no control ringed are the note's alone; the keys of
// play go on while it shows; with a control ringed the press is that
// control's and dismisses the note as a click would. A pad's A is Space.
TEST_F(GuideNotes, SpaceAndEnterGoToTheNoteFirst) {
  guide();
  ASSERT_EQ(app->shownNote(), GuideNote::Play);
  press(*app, space());
  EXPECT_FALSE(app->shownNote());
  EXPECT_TRUE(app->run().selected.empty()) << "Space pressed no card";

  app->restartGuide();
  runFrame(*app, away, false);
  press(*app, numberKey(0));
  press(*app, numberKey(1));
  EXPECT_EQ(app->run().selected.size(), 2u);
  ASSERT_EQ(app->shownNote(), GuideNote::Play) << "the keys of play leave it up";
  const int hands = app->run().hands;
  press(*app, enter());
  EXPECT_FALSE(app->shownNote());
  EXPECT_EQ(app->run().hands, hands) << "Enter played no hand";
  press(*app, enter());
  EXPECT_EQ(app->run().hands, hands - 1) << "the next one does";

  app->restartGuide();
  waitFrames(*app, 5.0f);
  ASSERT_EQ(app->shownNote(), GuideNote::Play);
  KeyPresses padA = space();
  padA.fromPad = true;
  press(*app, padA);
  EXPECT_NE(app->shownNote(), GuideNote::Play) << "the pad's A";

  app->restartGuide();
  runFrame(*app, away, false);
  KeyPresses right;
  right.right = true;
  press(*app, right);
  ASSERT_TRUE(app->ui.focus.shown);
  const size_t selected = app->run().selected.size();
  press(*app, space());
  EXPECT_NE(app->shownNote(), GuideNote::Play);
  EXPECT_NE(app->run().selected.size(), selected) << "the ringed card took the press";
}

// Skipped, the guide is off for good; the help's How to play page brings it
// back, its notes from the first.
TEST_F(GuideNotes, SkippedAndShownAgainFromTheHelp) {
  guide(guideNoteBit(GuideNote::Count));
  ASSERT_EQ(app->shownNote(), GuideNote::Play);
  click(*app, "Skip the guide");
  EXPECT_FALSE(app->settings.guideOn);
  runFrame(*app, away, false);
  EXPECT_FALSE(app->shownNote());

  // By keys alone: the arrows reach the note's buttons, Space presses the one ringed.
  app->restartGuide();
  runFrame(*app, away, false);
  KeyPresses up;
  up.up = true;
  for (int i = 0; i < 8 && !(app->ui.focus.shown && app->ui.focusedControl() >= 0 &&
                             app->ui.drawnControl(app->ui.focusedControl()).label == "Skip the guide");
       ++i) {
    press(*app, up);
    if (app->ui.focusedControl() >= 0 && app->ui.drawnControl(app->ui.focusedControl()).label == "Got it") {
      KeyPresses left;
      left.left = true;
      press(*app, left);
    }
  }
  ASSERT_EQ(app->ui.drawnControl(app->ui.focusedControl()).label, "Skip the guide");
  press(*app, space());
  EXPECT_FALSE(app->settings.guideOn);

  click(*app, "?");
  ASSERT_EQ(app->dialog(), DialogKind::HandReference);
  click(*app, "How to play");
  EXPECT_EQ(app->dialogState.helpPage, 1);
  click(*app, "Show the guide again");
  EXPECT_EQ(app->dialog(), DialogKind::None);
  EXPECT_TRUE(app->settings.guideOn);
  EXPECT_EQ(app->settings.guideSeen, 0u);
  runFrame(*app, away, false);
  EXPECT_EQ(app->shownNote(), GuideNote::Play);
  // No note over a dialog.
  app->openDialog(DialogKind::Deck);
  runFrame(*app, away, false);
  EXPECT_FALSE(app->shownNote());
}

// With full motion a note rises into place and the loop draws it coming;
// with reduced motion it stands still from its first frame.
TEST_F(GuideNotes, ReducedMotionKeepsThemStill) {
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced);
    PlayerSettings look = app->settings;
    look.reducedMotion = reduced;
    app->changeSettings(look);
    app->restartGuide();
    runFrame(*app, away, false);
    ASSERT_EQ(app->shownNote(), GuideNote::Play);
    EXPECT_EQ(app->noteRiseLeft() > 0.0f, !reduced);
    EXPECT_EQ(app->animating(), !reduced);
    Motion motion;
    app->collectMotion(motion);
    EXPECT_EQ(motion.unbounded, !reduced);
    waitFrames(*app, 1.0f);
    EXPECT_FALSE(app->animating());
    app->dismissNote();
  }
}

// Pictures to look at: the last note, and a note in high contrast.
TEST_F(GuideNotes, PicturesOfTheLastNoteAndOfHighContrast) {
  app->stage([](Game& game) { game.hands = 1; });
  guide(allGuideNotes & ~guideNoteBit(GuideNote::RunEnd));
  waitFrames(*app, 1.0f);
  ASSERT_EQ(app->shownNote(), GuideNote::RunEnd);
  fs::create_directories(LUMORA_CAPTURE_DIR);
  saveCanvas((std::string(LUMORA_CAPTURE_DIR) + "/guide-note-9.png").c_str());
  PlayerSettings contrast = app->settings;
  contrast.highContrast = true;
  app->changeSettings(contrast);
  runFrame(*app, away, false);
  saveCanvas((std::string(LUMORA_CAPTURE_DIR) + "/guide-note-high-contrast.png").c_str());
  click(*app, "Got it");
  EXPECT_FALSE(app->settings.guideOn) << "read through, the guide is over";
}

// A picture kept while a note shows stays exact as the pointer crosses the
// panel's edge: what lies beneath is hovered again only once it is left.
TEST_F(GuideNotes, KeptPicturesStayExactAroundTheNote) {
  app->stage([](Game& game) {
    game.ownedRelics = {ChromeSmile, Compound, BlueWire};
    game.blindsReached = 2;
  });
  guide(guideNoteBit(GuideNote::Play));
  ASSERT_EQ(app->shownNote(), GuideNote::Count);
  const Rectangle panel = guideNotePlace(GuideNote::Count).panel;
  const Rectangle relic = relicSlotRect(1);
  // Both points lie on the second relic; only the first lies on the panel.
  const Vector2 onPanel{panel.x + 20, relic.y + relic.height / 2};
  const Vector2 beside{panel.x - 8, onPanel.y};
  ASSERT_TRUE(CheckCollisionPointRec(beside, relic));
  KeptFrames frames;
  frames.step = "still";
  frames.hold(*app, away, 20, 0.05f);
  for (int round = 0; round < 2; ++round) {
    frames.step = "onto the panel";
    frames.hold(*app, onPanel, 3);
    frames.step = "off the panel, onto the relic";
    frames.hold(*app, beside, 3);
  }
  EXPECT_TRUE(frames.stale.empty()) << frames.stale.front();
  EXPECT_EQ(app->shownNote(), GuideNote::Count) << "a pointer passing by dismisses nothing";
}
