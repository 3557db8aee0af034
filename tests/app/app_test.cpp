#include "app/app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>

#include "app/key_help.h"
#include "app/preview_scenes.h"
#include "core/modes.h"
#include "core/shop.h"
#include "core/text.h"
#include "persistence/run_keeper.h"
#include "persistence/run_save.h"
#include "session/save_trouble.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"
#include "ui/theme.h"

using namespace lumora;

namespace {

KeyPresses numberKey(int n) {
  KeyPresses keys;
  keys.number[n - 1] = true;
  return keys;
}

using lumora::testing::TempDataFolder;

std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// The one file of `folder` whose name starts with `prefix`, else an empty path.
std::filesystem::path onlyFileStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
  std::filesystem::path found;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(prefix)) found = entry.path(), ++count;
  return count == 1 ? found : std::filesystem::path();
}

std::string runText(const Game& game) {
  std::ostringstream out;
  writeRunSave(out, game);
  return out.str();
}

// Damaged versions of a good file: cut short, one byte changed, a newer
// format version, empty, and too big to be read at all.
std::vector<std::pair<const char*, std::string>> damagedVersions(const std::string& good, const std::string& magic,
                                                                 size_t sizeLimit) {
  std::string flipped = good;
  flipped[good.size() / 2] = 'x';
  std::string newer = good;
  newer.replace(magic.size() + 1, 1, "3");
  std::string huge = good;
  huge.resize(sizeLimit + 1, ' ');
  return {{"cut short", good.substr(0, good.size() / 2)},
          {"one byte changed", flipped},
          {"newer version", newer},
          {"empty", ""},
          {"too big", huge}};
}

}  // namespace

TEST(AppAnimations, TimersParticlesAndLift) {
  App app(true);
  app.holdTable(0.03f);
  app.messageTimer = 3.0f;
  app.burst(WHITE);
  const std::vector<Particle> before = app.confetti();
  app.stage([](Game& g) { g.toggle(g.hand[0]); });
  app.updateAnimations(0.05f);
  EXPECT_EQ(app.resultDelayLeft(), 0.0f);
  EXPECT_FLOAT_EQ(app.messageTimer, 2.95f);
  // Each piece flies on at its speed and falls faster; none has burnt out yet.
  ASSERT_EQ(app.confetti().size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_FLOAT_EQ(app.confetti()[i].position.x, before[i].position.x + 0.05f * before[i].velocity.x);
    EXPECT_FLOAT_EQ(app.confetti()[i].velocity.y, before[i].velocity.y + 12.5f);
  }
  EXPECT_FLOAT_EQ(app.cardLifts()[app.run().hand[0]], 16.0f);  // k = 0.8 of the way to 20
  app.updateAnimations(1.0f);
  EXPECT_FLOAT_EQ(app.cardLifts()[app.run().hand[0]], 20.0f);
  // The pieces whose life has run out are gone.
  const auto living = std::count_if(before.begin(), before.end(), [](const Particle& p) { return p.life > 1.05f; });
  ASSERT_GT(living, 0);
  ASSERT_LT(living, static_cast<long>(before.size()));
  EXPECT_EQ(static_cast<long>(app.confetti().size()), living);
}

TEST(AppPlay, PlayingAHandBurstsAndDelaysAfterAClear) {
  App app(true);
  app.burst(WHITE);
  ASSERT_EQ(app.confetti().size(), 60u);
  for (const Particle& p : app.confetti()) {
    EXPECT_GE(p.velocity.x, -190.0f);
    EXPECT_LE(p.velocity.x, 190.0f);
    EXPECT_GE(p.life, 0.5f);
    EXPECT_LE(p.life, 1.4f);
  }
  app.clearTable();

  app.act({ActionKind::Play});  // nothing selected: refused, no burst, no hold
  EXPECT_TRUE(app.confetti().empty());
  EXPECT_FALSE(app.resultHeld());
  EXPECT_EQ(app.messageTimer, 3.0f);

  // A hand short of the target: the count holds the table, and its end
  // bursts and lets the table go.
  ASSERT_TRUE(app.act({ActionKind::ToggleAt, 1}));
  ASSERT_TRUE(app.act({ActionKind::Play}));
  ASSERT_EQ(app.run().phase, RunPhase::Playing);
  EXPECT_TRUE(app.resultHeld());
  app.skipShow();
  EXPECT_FALSE(app.confetti().empty());
  EXPECT_FALSE(app.resultHeld());

  // A hand that clears: the result holds the table past the count.
  app.clearTable();
  app.stage([](Game& g) { g.roundScore = g.target() - 1; });
  ASSERT_TRUE(app.act({ActionKind::ToggleAt, 1}));
  ASSERT_TRUE(app.act({ActionKind::Play}));
  ASSERT_EQ(app.run().phase, RunPhase::Shop);
  app.skipShow();
  EXPECT_FALSE(app.confetti().empty());
  EXPECT_TRUE(app.resultHeld());
  EXPECT_FALSE(app.shopShown());
}

TEST(AppDisk, PreviewSessionNeverTouchesTheDisk) {
  TempDataFolder data;
  {
    App app(true);
    app.closeDialog();
    EXPECT_TRUE(app.act({ActionKind::ToggleAt, 1}));
    EXPECT_TRUE(app.flushWrites());
    EXPECT_FALSE(app.saveFailing());
  }
  EXPECT_FALSE(std::filesystem::exists(data.folder()));
}

TEST(AppDisk, RunIsSavedAndRestored) {
  TempDataFolder data;
  std::vector<int> hand;
  {
    App app(false);
    EXPECT_EQ(app.dialog(), DialogKind::RunSetup);  // nothing saved yet
    EXPECT_FALSE(app.saveFailing());
    app.closeDialog();
    app.applyKeys(numberKey(2));
    hand = app.run().hand;
    EXPECT_TRUE(app.flushWrites());
    EXPECT_TRUE(std::filesystem::exists(data.folder() / "run-v2.save"));
  }
  App again(false);
  EXPECT_EQ(again.dialog(), DialogKind::None);
  EXPECT_EQ(again.run().hand, hand);
  EXPECT_EQ(again.run().selected, std::vector<int>{hand[1]});
}

TEST(AppRunSetup, ConfiguredEchoRunWithAnEmptyLibrary) {
  App app(true);
  app.openDialog(DialogKind::RunSetup);
  app.setupMode = RunMode::EchoTable;
  app.setupStarter = Starter::Planner;
  app.startConfiguredRun();
  EXPECT_EQ(app.run().seed, 32491u);
  EXPECT_EQ(app.run().mode, RunMode::EchoTable);
  EXPECT_EQ(app.run().starter, Starter::Planner);
  EXPECT_DOUBLE_EQ(app.run().echoMultiplier, 1.1);
  EXPECT_EQ(app.run().echoFavored, -1);
  EXPECT_EQ(app.run().message, "Echo table. Target +10%.");
  EXPECT_EQ(app.run().target(), 330);
  EXPECT_EQ(app.dialog(), DialogKind::None);
  EXPECT_EQ(app.messageTimer, 3.0f);
}

// A run save that cannot be read is moved aside, never written over, and the
// player is told where it went.
TEST(AppStartup, DamagedRunSavesAreKeptAndNamed) {
  Game saved(4242);
  saved.cash = 55;
  const std::string good = runText(saved);
  ASSERT_EQ(good.substr(0, 17), "LUMORA_DESKTOP 2\n");
  for (const auto& [name, bytes] : damagedVersions(good, "LUMORA_DESKTOP", runSaveFileLimit)) {
    TempDataFolder data;
    writeBytes(data.folder() / "run-v2.save", bytes);
    App app(false);
    EXPECT_EQ(app.dialog(), DialogKind::RunSetup) << name;
    EXPECT_NE(app.run().cash, 55) << name;
    const auto kept = onlyFileStartingWith(data.folder(), "run-v2.save.unreadable-");
    ASSERT_FALSE(kept.empty()) << name;
    EXPECT_EQ(app.runLoadNotice, "The saved run could not be read. It was kept as " + kept.string() + ".") << name;
    EXPECT_TRUE(app.libraryNotice.empty()) << name;
    EXPECT_FALSE(app.saveFailing()) << name;

    // Playing on saves a new run beside the kept one, which keeps its bytes.
    app.closeDialog();
    EXPECT_TRUE(app.act({ActionKind::Sort, 1})) << name;
    EXPECT_TRUE(app.flushWrites()) << name;
    EXPECT_FALSE(app.saveFailing()) << name;
    EXPECT_TRUE(std::filesystem::exists(data.folder() / "run-v2.save")) << name;
    EXPECT_EQ(readBytes(kept), bytes) << name;
  }
}

TEST(AppStartup, DamagedLibrariesAreKeptAndNamed) {
  TempDataFolder source;
  const auto goodPath = source.folder() / "good-library.txt";
  BuildLibrary three;
  for (uint32_t seed : {11u, 12u, 13u}) three.profiles.push_back(captureBuild(Game(seed)));
  std::filesystem::create_directories(source.folder());
  ASSERT_TRUE(three.save(goodPath));
  const std::string good = readBytes(goodPath);

  for (const auto& [name, bytes] : damagedVersions(good, "LUMORA_LIBRARY", libraryFileLimit)) {
    TempDataFolder data;
    writeBytes(data.folder() / "build-library.txt", bytes);
    App app(false);
    EXPECT_TRUE(app.buildLibrary().profiles.empty()) << name;
    const auto kept = onlyFileStartingWith(data.folder(), "build-library.txt.unreadable-");
    ASSERT_FALSE(kept.empty()) << name;
    EXPECT_EQ(app.libraryNotice, "The build library could not be read. It was kept as " + kept.string() + ".") << name;
    EXPECT_TRUE(app.runLoadNotice.empty()) << name;

    // The next finished run starts a new library; the damaged one is still there.
    app.closeDialog();
    app.stage([](Game& g) {
      g.hands = 1;
      g.selected = {g.hand[0]};
    });
    EXPECT_TRUE(app.act({ActionKind::Play})) << name;
    ASSERT_EQ(app.run().phase, RunPhase::Lost) << name;
    EXPECT_TRUE(app.flushWrites()) << name;
    EXPECT_FALSE(app.saveFailing()) << name;
    BuildLibrary onDisk;
    ASSERT_TRUE(onDisk.load(data.folder() / "build-library.txt")) << name;
    EXPECT_EQ(onDisk.profiles.size(), 1u) << name;
    EXPECT_EQ(readBytes(kept), bytes) << name;
  }
}

// A failed save shows in the banner at once; a later good save or a refused
// action brings back the run's own sentence.
TEST(AppSaving, FailedSavesShowInTheBannerAndHoldTheFirstQuit) {
  TempDataFolder data;
  App app(false);
  app.closeDialog();
  app.stage([](Game& g) { g.message = "Fresh cards dealt."; });
  ASSERT_TRUE(app.flushWrites());
  // The data folder moved away and a file in its place: nothing can be saved
  // in it, for a cause the player can only look into.
  const auto aside = data.folder().parent_path() / "aside";
  std::filesystem::rename(data.folder(), aside);
  writeBytes(data.folder(), "not a folder");
  app.act({ActionKind::Sort, 1});
  EXPECT_FALSE(app.flushWrites());
  app.messageTimer = 0.0f;
  app.update(0.0f);
  EXPECT_TRUE(app.saveFailing());
  EXPECT_EQ(app.bannerText(), troubleText(SaveTrouble::Other));
  EXPECT_EQ(app.messageTimer, 3.0f);

  app.act({ActionKind::Buy, 0});  // refused: no shop during play
  EXPECT_EQ(app.bannerText(), app.run().message);
  EXPECT_TRUE(app.saveFailing());  // only a write that lands clears it

  // Quitting: held once with the banner up, the menu closed; asking again quits.
  app.openDialog(DialogKind::Menu);
  app.quitRequested = true;
  app.messageTimer = 0.0f;
  EXPECT_FALSE(app.readyToQuit());
  EXPECT_FALSE(app.quitRequested);
  EXPECT_EQ(app.dialog(), DialogKind::None);
  EXPECT_EQ(app.bannerText(), troubleText(SaveTrouble::Other));
  EXPECT_GT(app.messageTimer, 0.0f);
  EXPECT_FALSE(app.readyToQuit());  // the same close, seen again within the moment
  app.updateAnimations(quitHoldSeconds);
  EXPECT_TRUE(app.readyToQuit());

  // Once the folder is back, the waiting writes land, clear the failure and quit at once.
  std::filesystem::remove(data.folder());
  std::filesystem::rename(aside, data.folder());
  EXPECT_TRUE(app.flushWrites());
  app.update(0.0f);
  EXPECT_FALSE(app.saveFailing());
  EXPECT_TRUE(std::filesystem::exists(data.folder() / "run-v2.save"));
  EXPECT_EQ(app.bannerText(), app.run().message);
  EXPECT_TRUE(app.readyToQuit());
}

namespace {

// What a key press can change, read from the App after it.
struct Outcome {
  DialogKind dialog = DialogKind::None;
  int inspectedRelic = -1;
  bool muted = false;
  bool sortBySuit = false;
  std::vector<int> hand, selected;
  int hands = 0, discards = 0;
  bool saved = false;
  float messageTimer = 0.0f;

  void takeRun(const Game& g) { hand = g.hand, selected = g.selected, hands = g.hands, discards = g.discards; }
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  out << "dialog " << o.dialog << ", relic " << o.inspectedRelic << ", muted " << o.muted << ", bySuit " << o.sortBySuit
      << ", hands " << o.hands << ", discards " << o.discards << ", selected " << o.selected.size() << ", saved "
      << o.saved << ", timer " << o.messageTimer << ", hand";
  for (int id : o.hand) out << ' ' << id;
  return out;
}

Outcome observe(App& app, const std::filesystem::path& saveFile) {
  app.flushWrites();  // saves land on the writer thread
  Outcome o;
  o.dialog = app.dialog();
  o.inspectedRelic = app.inspectedSlot();
  o.muted = app.audio.muted;
  o.sortBySuit = app.sortedBySuit();
  o.takeRun(app.run());
  o.saved = std::filesystem::exists(saveFile);
  o.messageTimer = app.messageTimer;
  return o;
}

KeyPresses pressed(const std::function<void(KeyPresses&)>& set) {
  KeyPresses keys;
  set(keys);
  return keys;
}

}  // namespace

// Every key in every situation that decides what it may do: the run's phase,
// an open dialog and the result delay. Each row says what changes against the
// state before the press; everything else must stay as it was.
TEST(AppKeyboard, MapByPhaseDialogAndResultDelay) {
  using Change = std::function<void(Outcome&, Game)>;
  struct Situation {
    const char* name;
    RunPhase phase;
    DialogKind dialog;
    float delay;
    int handCards = handSize;
  };
  const Situation playing{"playing", RunPhase::Playing, DialogKind::None, 0.0f},
      dialogOpen{"deck open", RunPhase::Playing, DialogKind::Deck, 0.0f},
      delayed{"result delay", RunPhase::Playing, DialogKind::None, 0.5f},
      shop{"shop", RunPhase::Shop, DialogKind::None, 0.0f},
      relicOpen{"relic open", RunPhase::Playing, DialogKind::RelicDetail, 0.0f},
      shortHand{"five cards in hand", RunPhase::Playing, DialogKind::None, 0.0f, 5};
  const Change nothing = [](Outcome&, Game) {};
  struct Row {
    const char* key;
    KeyPresses keys;
    Situation situation;
    Change change;
  };
  const KeyPresses escape = pressed([](KeyPresses& k) { k.escape = true; });
  const KeyPresses mute = pressed([](KeyPresses& k) { k.mute = true; });
  const KeyPresses h = pressed([](KeyPresses& k) { k.handReference = true; });
  const KeyPresses tab = pressed([](KeyPresses& k) { k.deck = true; });
  const KeyPresses one = numberKey(1), two = numberKey(2);
  const KeyPresses enter = pressed([](KeyPresses& k) { k.enter = true; });
  const KeyPresses backspace = pressed([](KeyPresses& k) { k.backspace = true; });
  const KeyPresses r = pressed([](KeyPresses& k) { k.sortRank = true; });
  const KeyPresses s = pressed([](KeyPresses& k) { k.sortSuit = true; });
  const KeyPresses right = pressed([](KeyPresses& k) { k.rightButton = true; });
  const KeyPresses hAndTab = pressed([](KeyPresses& k) { k.handReference = k.deck = true; });
  const KeyPresses five = numberKey(5), six = numberKey(6);

  std::vector<Row> rows = {
      {"Escape", escape, playing, [](Outcome& o, Game) { o.dialog = DialogKind::Menu; }},
      {"Escape", escape, dialogOpen, [](Outcome& o, Game) { o.dialog = DialogKind::None; }},
      {"Escape", escape, relicOpen, [](Outcome& o, Game) { o.dialog = DialogKind::None, o.inspectedRelic = -1; }},
      {"Escape", escape, delayed, [](Outcome& o, Game) { o.dialog = DialogKind::Menu; }},
      {"Escape", escape, shop, [](Outcome& o, Game) { o.dialog = DialogKind::Menu; }},
      {"H", h, playing, [](Outcome& o, Game) { o.dialog = DialogKind::HandReference; }},
      {"H", h, shop, [](Outcome& o, Game) { o.dialog = DialogKind::HandReference; }},
      {"Tab", tab, playing, [](Outcome& o, Game) { o.dialog = DialogKind::Deck; }},
      {"Tab", tab, shop, [](Outcome& o, Game) { o.dialog = DialogKind::Deck; }},
      // Tab is read after H, so the deck is what stays open.
      {"H and Tab", hAndTab, playing, [](Outcome& o, Game) { o.dialog = DialogKind::Deck; }},
      // A toggle leaves no sentence, so the banner does not come back for it.
      {"1", one, playing,
       [](Outcome& o, Game g) {
         g.toggle(g.hand[0]);
         o.takeRun(g), o.saved = true;
       }},
      {"2", two, playing,
       [](Outcome& o, Game g) {
         g.toggle(g.hand[1]);
         o.takeRun(g), o.saved = true;
       }},
      {"5", five, shortHand,
       [](Outcome& o, Game g) {
         g.toggle(g.hand[4]);
         o.takeRun(g), o.saved = true;
       }},
      // A number beyond the hand is no action at all: no sentence, no save.
      {"6", six, shortHand, nothing},
      // The hand is saved at once; its sentence waits for the end of the count.
      {"Enter", enter, playing,
       [](Outcome& o, Game g) {
         g.play();
         o.takeRun(g), o.saved = true;
       }},
      {"Backspace", backspace, playing,
       [](Outcome& o, Game g) {
         g.discard();
         o.takeRun(g), o.saved = true, o.messageTimer = 3.0f;
       }},
      {"R", r, playing,
       [](Outcome& o, Game g) {
         g.sort(false);
         o.takeRun(g), o.saved = true, o.sortBySuit = false;
       }},
      {"S", s, playing,
       [](Outcome& o, Game g) {
         g.sort(true);
         o.takeRun(g), o.saved = true, o.sortBySuit = true;
       }},
      {"right button", right, playing,
       [](Outcome& o, Game g) {
         g.selected.clear();
         o.takeRun(g), o.saved = true;
       }},
  };
  // Mute works everywhere; the keys of play work nowhere but in play.
  for (const Situation& where : {playing, dialogOpen, delayed, shop})
    rows.push_back({"M", mute, where, [](Outcome& o, Game) { o.muted = true; }});
  for (const Situation& where : {dialogOpen, delayed})
    for (const auto& [name, keys] : std::vector<std::pair<const char*, KeyPresses>>{{"H", h}, {"Tab", tab}})
      rows.push_back({name, keys, where, nothing});
  for (const Situation& where : {dialogOpen, delayed, shop})
    for (const auto& [name, keys] : std::vector<std::pair<const char*, KeyPresses>>{
             {"1", one}, {"Enter", enter}, {"Backspace", backspace}, {"R", r}, {"S", s}, {"right button", right}})
      rows.push_back({name, keys, where, nothing});

  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.key) + " while " + row.situation.name);
    TempDataFolder data;
    App app(false);
    const auto saveFile = data.folder() / "run-v2.save";
    app.closeDialog();
    // Sorted by suit before anything holds the keys; the save that makes is not this row's.
    app.act({ActionKind::Sort, 1});
    if (row.situation.dialog == DialogKind::RelicDetail) app.inspectRelic(0);
    if (row.situation.dialog != DialogKind::None) app.openDialog(row.situation.dialog);
    app.holdTable(row.situation.delay);
    app.stage([&](Game& g) {
      g.phase = row.situation.phase;
      g.hand.resize(static_cast<size_t>(row.situation.handCards));
      // One card selected so play and discard can go ahead; the hand reversed so
      // either sort changes it.
      std::reverse(g.hand.begin(), g.hand.end());
      g.selected = {g.hand[0]};
    });
    // The staged run is saved too; only the press's own save counts.
    ASSERT_TRUE(app.flushWrites());
    std::filesystem::remove(saveFile);
    Outcome expected = observe(app, saveFile);
    row.change(expected, app.run());
    app.applyKeys(row.keys);
    EXPECT_EQ(observe(app, saveFile), expected);
  }
}

// The hand reference lists every key and button of the map above, H, Tab, O and M included.
TEST(AppKeyboard, TheHelpNamesEveryKey) {
  std::string help;
  for (const char* line : keyHelpLines) help += std::string(line) + "   ";
  for (const char* key : {"1-8 ", "Enter ", "Backspace ", "Right-click ", "R/S ", "H ", "Tab ", "Arrows", "Space ",
                          "O ", "M ", "Esc ", "F11 "})
    EXPECT_NE(help.find(key), std::string::npos) << key;
}

// The banner comes back only for news: a refusal, or an action that left a
// sentence other than the one last shown. A card toggled, the hand sorted or
// the selection cleared leave none, so an old sentence does not reappear.
TEST(AppBanner, OnlyRefusalsAndNewSentencesRestartIt) {
  App app(true);
  app.closeDialog();
  struct Step {
    const char* what;
    std::function<void(App&)> act;
    bool bannerShown;
    const char* sentence;  // the banner's sentence when shown
  };
  const auto toggle = [](int n) { return [n](App& a) { a.applyKeys(numberKey(n)); }; };
  const std::vector<Step> steps = {
      {"the hand sorted",
       [](App& a) {
         a.act({ActionKind::Sort, 1});
       },
       false, ""},
      {"a card selected", toggle(1), false, ""},
      {"four more cards",
       [](App& a) {
         for (int n = 2; n <= 5; ++n) a.applyKeys(numberKey(n));
       },
       false, ""},
      {"a sixth card, refused", toggle(6), true, "Five cards maximum."},
      {"a card let go", toggle(1), false, ""},
      {"the card taken back", toggle(1), false, ""},
      {"a sixth card refused again", toggle(7), true, "Five cards maximum."},
      {"the selection cleared", [](App& a) { a.act({ActionKind::Clear}); }, false, ""},
      {"a play with nothing selected, refused", [](App& a) { a.act({ActionKind::Play}); }, true, "Five cards maximum."},
      {"a discard",
       [](App& a) {
         a.stage([](Game& g) { g.toggle(g.hand[0]); });
         a.act({ActionKind::Discard});
       },
       true, "Fresh cards dealt."},
      {"a hand played and counted",
       [](App& a) {
         a.stage([](Game& g) { g.toggle(g.hand[0]); });
         a.act({ActionKind::Play});
         EXPECT_EQ(a.messageTimer, 0.0f) << "the sentence would give the count away";
         a.skipShow();
       },
       true, nullptr},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    app.updateAnimations(5.0f);  // the last banner has run out
    step.act(app);
    EXPECT_EQ(app.messageTimer > 0.0f, step.bannerShown);
    if (step.bannerShown && step.sentence != nullptr) {
      EXPECT_EQ(app.bannerText(), step.sentence);
    }
  }
}

// A refused action plays the refusal and shows its sentence, but writes nothing.
TEST(AppSaving, RefusedActionsDoNotSave) {
  TempDataFolder data;
  App app(false);
  app.closeDialog();
  const auto saveFile = data.folder() / "run-v2.save";
  app.stage([](Game& g) {
    g.selected = {g.hand[0], g.hand[1], g.hand[2], g.hand[3], g.hand[4]};
    g.discards = 0;
  });
  struct Refusal {
    const char* name;
    std::function<void(Game&)> setup;  // staged, and its save let land, before the file goes
    std::function<void(App&)> act;
  };
  const auto asItIs = [](Game&) {};
  const std::vector<Refusal> refusals = {
      {"a sixth card by key", asItIs, [](App& a) { a.applyKeys(numberKey(6)); }},
      {"a discard with none left", asItIs,
       [](App& a) {
         KeyPresses k;
         k.backspace = true;
         a.applyKeys(k);
       }},
      {"a refused rule operation", asItIs,
       [](App& a) {
         a.act({ActionKind::Buy, 0});
       }},
      {"play outside play", [](Game& g) { g.phase = RunPhase::Lost; }, [](App& a) { a.act({ActionKind::Play}); }},
  };
  for (const Refusal& refusal : refusals) {
    app.stage(refusal.setup);
    ASSERT_TRUE(app.flushWrites()) << refusal.name;
    std::filesystem::remove(saveFile);
    app.messageTimer = 0.0f;
    refusal.act(app);
    app.flushWrites();
    EXPECT_FALSE(std::filesystem::exists(saveFile)) << refusal.name;
    EXPECT_EQ(app.messageTimer, 3.0f) << refusal.name;
  }
  EXPECT_EQ(app.run().message, "Five cards maximum.");
  // An action that goes ahead does write the save.
  app.stage([](Game& g) { g.phase = RunPhase::Playing; });
  ASSERT_TRUE(app.flushWrites());
  std::filesystem::remove(saveFile);
  EXPECT_TRUE(app.act({ActionKind::Clear}));
  app.flushWrites();
  EXPECT_TRUE(std::filesystem::exists(saveFile));
}

// A played hand is counted first, the table taking no clicks or keys; then
// the flash, the confetti and the sentence. After a hand that ends the blind
// the table stays for 1.3 s more; a hand that does not end it leaves input on
// once counted.
TEST(AppPlay, ClearingHandHoldsTheTableForTheResultDelay) {
  struct Case {
    const char* name;
    bool clears;
    bool lastHand;
    RunPhase after;
    float delay;
    size_t confetti;  // gold pieces at the count's end; a loss is quiet
  };
  const std::vector<Case> cases = {
      {"hand short of the target", false, false, RunPhase::Playing, 0.0f, 60},
      {"hand that clears the blind", true, false, RunPhase::Shop, 1.3f, 60},
      {"last hand short of the target", false, true, RunPhase::Lost, 1.3f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    App app(true);
    app.closeDialog();
    app.stage([&](Game& g) {
      if (c.clears) g.roundScore = g.target() - 1;
      if (c.lastHand) g.hands = 1;
      g.selected = {g.hand[0]};
    });
    app.act({ActionKind::Play});
    EXPECT_EQ(app.run().phase, c.after);
    ASSERT_TRUE(app.show.running);
    EXPECT_FLOAT_EQ(app.resultDelayLeft(), app.show.plan.end + c.delay);
    EXPECT_TRUE(app.confetti().empty());
    int countFrames = 0;
    while (app.show.running && countFrames < 200) {
      EXPECT_FALSE(app.tableTakesInput()) << countFrames;
      app.updateAnimations(0.05f);
      ++countFrames;
    }
    EXPECT_NEAR(app.resultDelayLeft(), c.delay, 0.05f);
    EXPECT_FLOAT_EQ(app.playFlash, 1.0f);
    ASSERT_EQ(app.confetti().size(), c.confetti);
    if (c.confetti > 0) {
      EXPECT_EQ(app.confetti()[0].color.r, theme::gold.r);
    }
    EXPECT_EQ(app.messageTimer, 3.0f);
    if (c.delay == 0.0f) {
      EXPECT_TRUE(app.tableTakesInput());
      continue;
    }
    // Held for the whole delay (1.25 s of frames), released once it has run out.
    app.holdTable(c.delay);
    for (int frame = 0; frame < 25; ++frame) {
      EXPECT_FALSE(app.tableTakesInput()) << frame;
      app.updateAnimations(0.05f);
    }
    EXPECT_FALSE(app.tableTakesInput());
    app.updateAnimations(0.1f);
    EXPECT_TRUE(app.tableTakesInput());
  }
}

// Every way start-up can find the data folder: which run is on the table,
// whether the run set-up opens, what the player is told, and which library
// the next Echo table run is shaped by.
TEST(AppStartup, RunAndLibraryFiles) {
  Game newer(9001), older(9002);
  newer.cash = 31, older.cash = 17;
  BuildLibrary strong;
  Game built(9003);
  built.ante = 9, built.blindsReached = 25;
  strong.profiles.push_back(captureBuild(built));
  const double strength = strong.profiles[0].strength(1);
  ASSERT_NE(strength, emptyLibraryEcho);

  enum RunFile { NoRun, CurrentRun, OlderRunOnly, DamagedRun };
  enum LibraryFile { NoLibrary, GoodLibrary, DamagedLibrary };
  struct Case {
    RunFile run;
    LibraryFile library;
    int cash;  // -1: a new run
    bool setupOpens, runNotice, libraryNotice;
    double echo;
  };
  const std::vector<Case> cases = {
      {NoRun, NoLibrary, -1, true, false, false, emptyLibraryEcho},
      {CurrentRun, NoLibrary, 31, false, false, false, emptyLibraryEcho},
      {OlderRunOnly, GoodLibrary, 17, false, false, false, strength},
      {DamagedRun, GoodLibrary, -1, true, true, false, strength},
      {CurrentRun, DamagedLibrary, 31, false, false, true, emptyLibraryEcho},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.run) + "/" + std::to_string(c.library));
    TempDataFolder data;
    std::filesystem::create_directories(data.folder());
    if (c.run == CurrentRun) {
      ASSERT_TRUE(saveRun(newer, data.folder() / "run-v2.save"));
      ASSERT_TRUE(saveRun(older, data.folder() / "run.save"));
    }
    if (c.run == OlderRunOnly) {
      ASSERT_TRUE(saveRun(older, data.folder() / "run.save"));
    }
    if (c.run == DamagedRun) writeBytes(data.folder() / "run-v2.save", "LUMORA_DESKTOP 2\n0 1");
    if (c.library == GoodLibrary) {
      ASSERT_TRUE(strong.save(data.folder() / "build-library.txt"));
    }
    if (c.library == DamagedLibrary) writeBytes(data.folder() / "build-library.txt", "LUMORA_LIBRARY 1 1\n");

    App app(false);
    EXPECT_EQ(app.dialog() == DialogKind::RunSetup, c.setupOpens);
    if (c.cash >= 0) {
      EXPECT_EQ(app.run().cash, c.cash);
      EXPECT_EQ(app.run().message, "Run resumed.");
    }
    EXPECT_EQ(app.runLoadNotice.empty(), !c.runNotice);
    EXPECT_EQ(app.libraryNotice.empty(), !c.libraryNotice);
    EXPECT_FALSE(app.saveFailing());
    EXPECT_EQ(app.setupMode, app.run().mode);

    app.setupMode = RunMode::EchoTable;
    app.startConfiguredRun();
    EXPECT_DOUBLE_EQ(app.run().echoMultiplier, c.echo);
  }
}

// A notice of the App's own (the missing sound device) is said once: a card
// toggled after it faded does not bring it, or the sentence before it, back.
// A refusal goes as soon as a later action succeeds.
TEST(AppBanner, ANoticeOrARefusalDoesNotOutstayALaterSuccess) {
  App app(true);
  app.closeDialog();
  app.audio.noDevice = true;
  app.sayIfSoundIsMissing();
  // Toggled while the notice is up, the notice stays.
  app.applyKeys(numberKey(2));
  EXPECT_GT(app.messageTimer, 0.0f);
  EXPECT_EQ(app.bannerText(), noSoundDeviceText);
  app.updateAnimations(5.0f);
  app.updateAnimations(5.0f);
  ASSERT_EQ(app.messageTimer, 0.0f);
  app.applyKeys(numberKey(1));
  EXPECT_EQ(app.messageTimer, 0.0f) << app.bannerText();
  app.applyKeys(numberKey(1));
  EXPECT_EQ(app.messageTimer, 0.0f) << app.bannerText();

  // Six cards: the sixth is refused and said; letting one go puts it right.
  app.act({ActionKind::Clear});
  for (int n = 1; n <= 6; ++n) app.applyKeys(numberKey(n));
  EXPECT_EQ(app.bannerText(), "Five cards maximum.");
  ASSERT_GT(app.messageTimer, 0.0f);
  app.applyKeys(numberKey(1));
  EXPECT_EQ(app.messageTimer, 0.0f) << "the refusal outstays the card let go";
}

// A deck upgrade bought in the shop marks the cards it changed, named in the
// banner, until the next blind is dealt.
TEST(AppShop, AnUpgradeMarksTheCardsItChangedForTheRestOfTheShop) {
  App app(true);
  app.closeDialog();
  preparePreview(app, "shop");
  int upgrade = -1;
  app.stage([&upgrade](Game& g) {
    for (size_t m = 0; m < g.offers.size(); ++m)
      if (g.offers[m].kind == OfferKind::DeckUpgrade) {
        g.offers[m].value = numberOf(DeckUpgradeKind::WildInk);
        upgrade = static_cast<int>(m);
      }
  });
  ASSERT_GE(upgrade, 0);
  const auto before = app.run().cards;
  ASSERT_TRUE(app.act({ActionKind::Buy, upgrade}));
  std::vector<int> changed;
  for (int id = 0; id < deckSize; ++id)
    if (app.run().cards[static_cast<size_t>(id)].wild != before[static_cast<size_t>(id)].wild) changed.push_back(id);
  ASSERT_EQ(changed.size(), 3u);
  std::vector<int> marked = app.upgradedCards;
  std::sort(marked.begin(), marked.end());
  EXPECT_EQ(marked, changed);
  for (int id : changed)
    EXPECT_NE(app.bannerText().find(cardName(app.run().cards[static_cast<size_t>(id)])), std::string::npos)
        << app.bannerText();
  // Another purchase keeps them; the next blind clears them.
  app.act({ActionKind::Reroll});
  EXPECT_EQ(app.upgradedCards.size(), 3u);
  ASSERT_TRUE(app.act({ActionKind::Next}));
  EXPECT_TRUE(app.upgradedCards.empty());
}
