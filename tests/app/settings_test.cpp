// The player's settings in the App: each one changes what it should and
// nothing else, the keys and buttons share them, they survive a restart, a
// damaged file (wholly or in part) is kept aside once, and no change waits
// for the disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/launch_options.h"
#include "app/pace.h"
#include "tests/support/temp_folder.h"
#include "ui/look.h"

using namespace lumora;
using namespace lumora::testing;
namespace fs = std::filesystem;

namespace {

// A data folder of its own, as the player's would be, with its settings file.
struct SettingsFolder : lumora::testing::TempDataFolder {
  // The name sets this test's folder apart; each test that needs files on disk builds one of these
  // before its first App, so the App starts from that folder.
  SettingsFolder() : TempDataFolder("settings") {}
  fs::path file() const { return folder() / settingsFileName; }
};

// Reads in binary so that two texts compare byte for byte. A file that cannot be opened gives an
// empty string, not an error.
std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the settings reach: the sound, the toolkit, the confetti, the lift and
// the delay after a hand that ends the blind.
struct Effects {
  float volume;
  bool muted;
  CardLook look;
  bool reducedMotion;
  bool flatTable;
  size_t confetti;
  // How far a selected card has risen after 1/60 s, which tells a gliding card from one that jumps
  // straight to its full height.
  float liftAfterOneFrame;
  float resultDelay;
  float showLength;  // the count of the hand
  // Compares the floats exactly, so a caller has to deal with rounded values before using it.
  bool operator==(const Effects&) const = default;
};

// Applies the settings to two preview Apps and measures each effect. The first plays a hand to its
// end; the second starts fresh, so the lift is measured on a card that no earlier play has moved.
Effects effectsOf(const PlayerSettings& settings) {
  App app(true);
  app.changeSettings(settings);
  Effects e{app.audio.volume(),
            app.audio.muted,
            app.ui.cardLook,
            app.ui.reducedMotion,
            app.ui.flatTableChosen,
            0,
            0.0f,
            0.0f,
            0.0f};
  // A hand that clears the blind: confetti and the result delay.
  app.stage([](Game& g) {
    // One point short of the target, so a single card is enough to clear the blind and set off the
    // confetti and the delay.
    g.roundScore = g.target() - 1;
    g.selected = {g.hand[0]};
  });
  // Read before the play, while the dealt hand is still in place. It is not the card being played,
  // and the same number later selects the card in the second App and finds its lift.
  const int first = app.run().hand[1];
  app.act({ActionKind::Play});
  // The length is taken while the count's plan is fresh. Skipping the count then brings on the
  // confetti and the result delay without any time passing, so the delay is read in full: 1.3 s at
  // normal pace.
  e.showLength = app.show.plan.end;
  app.skipShow();
  e.confetti = app.confetti().size();
  e.resultDelay = app.resultDelayLeft();
  // A card selected in a fresh run rises over the next frame.
  App lift(true);
  lift.changeSettings(settings);
  lift.stage([first](Game& g) { g.toggle(first); });
  lift.updateAnimations(1.0f / 60.0f);
  e.liftAfterOneFrame = lift.cardLifts()[first];
  return e;
}

}  // namespace

TEST(Settings, EachChangesWhatItShouldAndOnlyThat) {
  // The baseline for every case. The checks below make sure it leaves room for a difference: a
  // count long enough to be halved or dropped, and a lift strictly between nothing and full
  // height.
  const Effects plain = effectsOf(PlayerSettings{});
  EXPECT_EQ(plain.volume, 1.0f);
  EXPECT_EQ(plain.confetti, 60u);
  EXPECT_FLOAT_EQ(plain.resultDelay, 1.3f);
  EXPECT_GT(plain.showLength, 0.5f);
  EXPECT_GT(plain.liftAfterOneFrame, 0.0f);
  EXPECT_LT(plain.liftAfterOneFrame, selectedCardLift);

  using Edit = std::function<void(PlayerSettings&)>;
  struct Case {
    const char* what;
    Edit change;
    Edit wholeFile;  // no effect in a session, only on disk or at start
    // Edits a copy of the baseline. Whatever it leaves alone must come out of the session
    // unchanged, which is how a side effect of a setting is caught.
    std::function<void(Effects&)> expected;
  };
  const std::vector<Case> cases = {
      {"volume", [](PlayerSettings& s) { s.volume = 40; }, nullptr, [](Effects& e) { e.volume = 0.4f; }},
      {"mute", [](PlayerSettings& s) { s.muted = true; }, nullptr, [](Effects& e) { e.muted = true; }},
      {"fast pace", [](PlayerSettings& s) { s.pace = Pace::Fast; }, nullptr,
       [](Effects& e) {
         // Half of 1.3 s; the count of the hand is halved as well.
         e.resultDelay = 0.65f;
         e.showLength /= 2;
       }},
      {"instant pace", [](PlayerSettings& s) { s.pace = Pace::Instant; }, nullptr,
       [](Effects& e) {
         // Instant pace drops the count altogether but keeps a shortest delay above zero, so the
         // result does not flash past.
         e.resultDelay = shortestResultDelay;
         e.showLength = 0.0f;
       }},
      {"flat table", [](PlayerSettings& s) { s.flatTable = true; }, nullptr, [](Effects& e) { e.flatTable = true; }},
      {"reduced motion", [](PlayerSettings& s) { s.reducedMotion = true; }, nullptr,
       [](Effects& e) {
         // One setting with three effects: the toolkit is told, no confetti is thrown, and the
         // card is at full height after its first frame.
         e.reducedMotion = true;
         e.confetti = 0;
         e.liftAfterOneFrame = selectedCardLift;
       }},
      {"four-colour deck", [](PlayerSettings& s) { s.fourColourDeck = true; }, nullptr,
       [](Effects& e) { e.look.fourColour = true; }},
      {"high contrast", [](PlayerSettings& s) { s.highContrast = true; }, nullptr,
       [](Effects& e) { e.look.highContrast = true; }},
      {"window size", [](PlayerSettings& s) { s.windowWidth = 1500, s.windowHeight = 900; }, nullptr, [](Effects&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerSettings settings;
    c.change(settings);
    Effects expected = plain;
    c.expected(expected);
    const Effects seen = effectsOf(settings);
    // These three are results of float arithmetic, such as 40 / 100 for the volume, so they are
    // compared with a tolerance.
    EXPECT_FLOAT_EQ(seen.resultDelay, expected.resultDelay);
    EXPECT_FLOAT_EQ(seen.volume, expected.volume);
    EXPECT_FLOAT_EQ(seen.showLength, expected.showLength);
    // The values just checked are copied over, so that a last-bit difference in them cannot fail
    // the exact comparison below, which then judges the remaining fields.
    expected.resultDelay = seen.resultDelay;
    expected.showLength = seen.showLength;
    expected.volume = seen.volume;
    EXPECT_TRUE(seen == expected);
  }
}

TEST(Settings, PaceAndWindowRules) {
  EXPECT_FLOAT_EQ(resultDelayFor(Pace::Normal), 1.3f);
  EXPECT_LT(resultDelayFor(Pace::Fast), resultDelayFor(Pace::Normal));
  EXPECT_LT(resultDelayFor(Pace::Instant), resultDelayFor(Pace::Fast));
  EXPECT_GT(resultDelayFor(Pace::Instant), 0.0f) << "the result is still seen";

  struct Case {
    WindowSize stored;
    int screenWidth, screenHeight;
    WindowSize fitted;
  };
  // Each side is limited by itself to 95% of the screen and rounded, without keeping the shape:
  // 1000x900 on 1024x600 becomes 973 (from 972.8) by 570. The minimum is applied last: 640x480
  // would allow 608x456, yet the result is 800x500.
  for (const Case& c : std::vector<Case>{
           {{1280, 800}, 1920, 1080, {1280, 800}},
           {{2560, 1440}, 1920, 1080, {1824, 1026}},  // a twentieth left for bars and frame
           {{1280, 800}, 1280, 800, {1216, 760}},
           {{1000, 900}, 1024, 600, {973, 570}},
           {{900, 600}, 640, 480, {800, 500}},  // never below the window's minimum
           {{1500, 1000}, 0, 0, {1500, 1000}},  // a screen of unknown size
       }) {
    SCOPED_TRACE(std::to_string(c.stored.width) + "x" + std::to_string(c.stored.height) + " on " +
                 std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight));
    EXPECT_EQ(fitWindowSize(c.stored, c.screenWidth, c.screenHeight), c.fitted);
  }
}

// The same key press is applied twice to show that it toggles, and the setting and the sound are
// checked together because they must not drift apart.
TEST(Settings, MuteAndFullscreenKeysChangeTheSettings) {
  App app(true);
  KeyPresses m;
  m.mute = true;
  app.applyKeys(m);
  EXPECT_TRUE(app.settings.muted);
  EXPECT_TRUE(app.audio.muted);
  app.applyKeys(m);
  EXPECT_FALSE(app.settings.muted);
  EXPECT_FALSE(app.audio.muted);

  KeyPresses f11;
  f11.f11 = true;
  app.applyKeys(f11);
  EXPECT_TRUE(app.settings.fullscreen);

  // O opens the dialog only where H and Tab would open theirs.
  KeyPresses o;
  o.settings = true;
  // While the table is held the key does nothing. The same press works once the hold is cleared,
  // so the hold is the sole difference between the two checks.
  app.holdTable(1.0f);
  app.applyKeys(o);
  EXPECT_EQ(app.dialog(), DialogKind::None);
  app.holdTable(0.0f);
  app.applyKeys(o);
  EXPECT_EQ(app.dialog(), DialogKind::Settings);
}

// Each App lives in its own block, so one session has flushed its writes and closed before the
// next reads the file.
TEST(Settings, KeptAcrossARestartAndNeverInAPreview) {
  SettingsFolder data;
  {
    // A first launch: the defaults, with the first-run guide on.
    App app(false);
    // The guide is on because no settings file exists yet; plain defaults have it off, as the
    // preview session further down shows.
    PlayerSettings firstLaunch;
    firstLaunch.guideOn = true;
    EXPECT_EQ(app.settings, firstLaunch);
    EXPECT_TRUE(app.settingsNotice.empty());
    KeyPresses m;
    m.mute = true;
    app.applyKeys(m);
    // Copied from the live settings after M was applied, so the mute is carried along when the
    // whole set is replaced.
    PlayerSettings changed = app.settings;
    changed.pace = Pace::Fast;
    changed.fourColourDeck = true;
    app.changeSettings(changed);
    app.noteWindowSize(1400, 900);
    app.flushWrites();
  }
  {
    App again(false);
    EXPECT_TRUE(again.settings.muted);
    EXPECT_TRUE(again.audio.muted) << "muted by M, still muted after a restart";
    EXPECT_EQ(again.settings.pace, Pace::Fast);
    EXPECT_TRUE(again.ui.cardLook.fourColour);
    EXPECT_EQ(again.settings.windowWidth, 1400);
    EXPECT_EQ(again.settings.windowHeight, 900);
    // A fullscreen window's size is the screen's, not the player's.
    PlayerSettings full = again.settings;
    // Fullscreen has to be set before the size is reported, since that is what makes the App
    // ignore 1920x1080 and keep 1400.
    full.fullscreen = true;
    again.changeSettings(full);
    again.noteWindowSize(1920, 1080);
    EXPECT_EQ(again.settings.windowWidth, 1400);
    again.flushWrites();
  }

  // A preview session reads and writes nothing, whatever changes.
  const std::string before = fileText(data.file());
  {
    App preview(true);
    EXPECT_EQ(preview.settings, PlayerSettings{});
    PlayerSettings changed;
    // A volume the saved file does not hold, so a write from the preview would show up in the
    // comparison.
    changed.volume = 3;
    preview.changeSettings(changed);
    preview.flushWrites();
  }
  EXPECT_EQ(fileText(data.file()), before);
}

TEST(Settings, ADamagedFileIsKeptAsideWholeAndToldOnce) {
  const char* wholeNotice =
      "The settings could not be read and are back to their defaults. The file was kept as settings.txt.unreadable-";
  const char* partNotice =
      "Some settings could not be read and were reset. The file was kept as settings.txt.unreadable-";
  // What the partly readable files have in common: their volume and deck lines count, and
  // everything else stays at its default.
  PlayerSettings partly;
  partly.volume = 35;
  partly.fourColourDeck = true;
  struct Case {
    const char* what;
    std::string text;
    PlayerSettings expected;  // what this session and the next start with
    const char* notice;       // how the notice starts; null when nothing is wrong
  };
  // One bad line costs just that line's setting, while a missing header costs them all. A higher
  // version number with an unknown line is no damage: the known lines are used and the file stays
  // untouched.
  const std::vector<Case> cases = {
      {"not a settings file", "volume 20\n", PlayerSettings{}, wholeNotice},
      {"a value out of range", "LUMORA_SETTINGS 1\nvolume 35\ndeck four-colour\nwindow 1600x9\n", partly, partNotice},
      {"cut short", "LUMORA_SETTINGS 1\nvolume 35\ndeck four-colour\ncontr", partly, partNotice},
      {"a newer file", "LUMORA_SETTINGS 2\nvolume 35\nglow soft\ndeck four-colour\n", partly, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SettingsFolder data;
    fs::create_directories(data.folder());
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the App opens the file.
    std::ofstream(data.file(), std::ios::binary) << c.text;
    {
      App app(false);
      app.flushWrites();
      EXPECT_EQ(app.settings, c.expected);
      EXPECT_EQ(app.ui.cardLook.fourColour, c.expected.fourColourDeck);
      std::vector<fs::path> kept;
      for (const auto& entry : fs::directory_iterator(data.folder()))
        if (entry.path().filename().string().starts_with("settings.txt.unreadable-")) kept.push_back(entry.path());
      if (c.notice == nullptr) {
        EXPECT_TRUE(app.settingsNotice.empty()) << app.settingsNotice;
        EXPECT_TRUE(kept.empty());
        EXPECT_EQ(fileText(data.file()), c.text) << "left as it was";
      } else {
        EXPECT_TRUE(app.settingsNotice.starts_with(c.notice)) << app.settingsNotice;
        // Stops here on a wrong count, because the next lines read the first entry.
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(fileText(kept[0]), c.text) << "kept byte for byte";
        EXPECT_NE(app.settingsNotice.find(kept[0].filename().string() + "."), std::string::npos);
      }
    }
    // A second start finds the same settings but has nothing more to report, so the notice appears
    // once.
    App again(false);
    EXPECT_EQ(again.settings, c.expected);
    EXPECT_TRUE(again.settingsNotice.empty()) << again.settingsNotice;
  }
}

TEST(Settings, AChangeNeverWaitsForTheDisk) {
  SettingsFolder data;
  fs::create_directories(data.folder());
  App app(false);
  // The write's temporary file is a pipe nobody reads: writing it blocks
  // until the test opens the other end.
  const fs::path pipe = data.folder() / "settings.txt.tmp";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

  // The changes run on a thread of their own, so a change that blocks shows as a timeout after 20
  // seconds instead of hanging the test. The last volume is 50, hence the 0.5 expected below.
  auto changes = std::async(std::launch::async, [&app] {
    for (int volume = 10; volume <= 50; volume += 10) {
      PlayerSettings changed = app.settings;
      changed.volume = volume;
      app.changeSettings(changed);
      app.update(1.0f / 60.0f);
    }
  });
  const bool done = changes.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
  EXPECT_TRUE(done) << "a settings change waited for the disk";
  EXPECT_EQ(app.audio.volume(), 0.5f);

  // Let the writer through, reading to its end, so the App can close.
  const int reader = ::open(pipe.c_str(), O_RDONLY);
  ASSERT_GE(reader, 0);
  char buffer[4096];
  // A read returns 0 once the writing end is closed, which ends the loop.
  while (::read(reader, buffer, sizeof buffer) > 0) {
  }
  ::close(reader);
  changes.wait();
}

TEST(Settings, CardLookInks) {
  // The first flag is the four-colour deck, the second high contrast.
  const CardLook two{}, four{true, false};
  struct Case {
    int suit;
    bool wild;
    Color twoColour, fourColour;
  };
  const Color red{174, 49, 54, 255}, navy{27, 42, 57, 255}, teal{26, 112, 117, 255};
  // Hearts of the table are the rows that do not change: suit 2 keeps its red in both decks, and a
  // wild card is teal whatever its suit or deck.
  for (const Case& c : std::vector<Case>{{0, false, navy, {22, 118, 52, 255}},
                                         {1, false, red, {30, 84, 190, 255}},
                                         {2, false, red, red},
                                         {3, false, navy, {14, 16, 20, 255}},
                                         {0, true, teal, teal}}) {
    SCOPED_TRACE(c.suit);
    const Card card{9, c.suit, false, c.wild};
    const Color a = cardInk(card, two), b = cardInk(card, four);
    // Compares red, green and blue; alpha is left out.
    EXPECT_EQ(std::tie(a.r, a.g, a.b), std::tie(c.twoColour.r, c.twoColour.g, c.twoColour.b));
    EXPECT_EQ(std::tie(b.r, b.g, b.b), std::tie(c.fourColour.r, c.fourColour.g, c.fourColour.b));
  }
  EXPECT_EQ(suitSignScale(CardLook{}), 1.0f);
  EXPECT_GT(suitSignScale(CardLook{false, true}), 1.0f);
  EXPECT_EQ(cardEdge(CardLook{}, 1.0f).thickness, 1.0f);
  EXPECT_GT(cardEdge(CardLook{false, true}, 1.0f).thickness, 1.0f);

  // The track runs from 100 to 300. A pointer at 150 gives (150 - 100) / 200 = 0.25, and positions
  // off either end are held at 0 and 1.
  const Rectangle track{100, 0, 200, 8};
  EXPECT_EQ(sliderValueAt(track, 50), 0.0f);
  EXPECT_EQ(sliderValueAt(track, 150), 0.25f);
  EXPECT_EQ(sliderValueAt(track, 400), 1.0f);
}
