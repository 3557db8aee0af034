// The settings dialog clicked through the real App::render: each control
// changes its setting, the look of the cards follows on every picture that
// shows them, and mute by the header button survives a restart.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/frame.h"
#include "app/preview_scenes.h"
#include "screen_driver.h"
#include "tests/support/scoped_env.h"
#include "ui/canvas.h"

using namespace lumora;
using namespace lumora::testing;
namespace fs = std::filesystem;

namespace {

// The rectangles below are fixed canvas positions, so a control that moves in the dialog must be
// moved here too. Clicks at those positions pass through the screen driver, and their effect is
// read back from the stored settings, from the live audio and UI state, or from the drawn pixels.
// Tests that compare several cases build a separate App for each and load and unload its fonts
// around the drawing. The window they draw in is registered here during static initialisation, so
// GoogleTest sets it up before the first test and deletes it itself.
const auto* const settingsWindow = ::testing::AddGlobalTestEnvironment(new ScreenWindow);

// The controls where players see them.
// The left half of its row; Statistics has the right.
constexpr Rectangle menuSettings{468, 507, 167, 45};
constexpr Rectangle headerSound{1000, 19, 56, 37};
constexpr Rectangle volumeTrack{318, 221, 220, 8};
constexpr Rectangle soundSwitch{552, 256, 64, 30};
constexpr Rectangle paceFast{333, 358, 137, 40};
constexpr Rectangle paceInstant{479, 358, 137, 40};
constexpr Rectangle fourColourSwitch{552, 502, 64, 30};
constexpr Rectangle highContrastSwitch{552, 550, 64, 30};
constexpr Rectangle tableSwitch{1028, 278, 64, 30};
constexpr Rectangle reducedMotionSwitch{1028, 384, 64, 30};
constexpr Rectangle doneButton{946, 630, 150, 44};
constexpr Rectangle closeButton{1060, 116, 36, 34};

// The canvas the App draws now, as bytes.
std::vector<unsigned char> pixels(App& app) {
  // A new target for each picture, released below, so nothing drawn earlier can show through in
  // the bytes compared.
  RenderTexture2D target = LoadRenderTexture(static_cast<int>(canvasWidth), static_cast<int>(canvasHeight));
  // The pointer is parked off the canvas; otherwise hover effects left by an earlier position
  // could make two pictures differ.
  app.ui.mouse = Vector2{-10, -10};
  app.ui.clicked = false;
  drawCanvas(app, target);
  Image image = LoadImageFromTexture(target.texture);
  const auto* data = static_cast<const unsigned char*>(image.data);
  // The bytes are copied out here because UnloadImage frees the memory that data points into.
  std::vector<unsigned char> bytes(data, data + GetPixelDataSize(image.width, image.height, image.format));
  UnloadImage(image);
  UnloadRenderTexture(target);
  return bytes;
}

// How many settings differ.
int differences(const PlayerSettings& x, const PlayerSettings& y) {
  // Each comparison yields 0 or 1, so the sum is the number of changed fields. A new field of
  // PlayerSettings must be added here, or a click that wrongly changes it goes unnoticed.
  return (x.volume != y.volume) + (x.muted != y.muted) + (x.pace != y.pace) + (x.fullscreen != y.fullscreen) +
         (x.flatTable != y.flatTable) + (x.windowWidth != y.windowWidth) + (x.windowHeight != y.windowHeight) +
         (x.reducedMotion != y.reducedMotion) + (x.fourColourDeck != y.fourColourDeck) +
         (x.highContrast != y.highContrast);
}

using SettingsScreen = PreviewAppTest;

}  // namespace

TEST_F(SettingsScreen, EachControlChangesItsSetting) {
  struct Case {
    const char* what;
    Rectangle target;
    std::function<void(const App&)> check;
  };
  const std::vector<Case> cases = {
      {"volume: a click on the track, heard at once",
       {volumeTrack.x + volumeTrack.width / 4, volumeTrack.y, 1, volumeTrack.height},
       [](const App& a) {
         // The one-pixel target starts 55 pixels into the 220-pixel track, a quarter of the way,
         // hence 25 in the settings and 0.25 in the audio.
         EXPECT_EQ(a.settings.volume, 25);
         EXPECT_FLOAT_EQ(a.audio.volume(), 0.25f);
       }},
      {"sound", soundSwitch, [](const App& a) { EXPECT_TRUE(a.settings.muted && a.audio.muted); }},
      {"fast pace", paceFast, [](const App& a) { EXPECT_EQ(a.settings.pace, Pace::Fast); }},
      {"instant pace", paceInstant, [](const App& a) { EXPECT_EQ(a.settings.pace, Pace::Instant); }},
      {"four-colour deck", fourColourSwitch, [](const App& a) { EXPECT_TRUE(a.ui.cardLook.fourColour); }},
      {"high contrast", highContrastSwitch, [](const App& a) { EXPECT_TRUE(a.ui.cardLook.highContrast); }},
      {"flat table", tableSwitch, [](const App& a) { EXPECT_TRUE(a.settings.flatTable && a.ui.flatTableChosen); }},
      {"reduced motion", reducedMotionSwitch, [](const App& a) { EXPECT_TRUE(a.ui.reducedMotion); }},
      {"done", doneButton, [](const App& a) { EXPECT_EQ(a.dialog(), DialogKind::None); }},
      {"close", closeButton, [](const App& a) { EXPECT_EQ(a.dialog(), DialogKind::None); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own App, so a switch flipped by one case cannot carry over into the next.
    App a(true);
    a.ui.loadFonts();
    a.openDialog(DialogKind::Menu);
    clickAt(a, menuSettings);
    // An assertion, because the target's coordinates mean nothing if another dialog is showing.
    ASSERT_EQ(a.dialog(), DialogKind::Settings);
    // Taken once the dialog is open, so only the effect of the control's own click is counted.
    const PlayerSettings before = a.settings;
    clickAt(a, c.target);
    c.check(a);
    // One click, one setting: every other one is as it was.
    EXPECT_EQ(differences(a.settings, before), c.target.x == doneButton.x || c.target.x == closeButton.x ? 0 : 1);
    a.ui.unloadFonts();
  }
}

// Without a sound device the sound switch is off, takes no click and says why.
TEST_F(SettingsScreen, NoSoundDeviceShowsAsUnavailable) {
  app->audio.noDevice = true;
  app->openDialog(DialogKind::Settings);
  runFrame(*app, {-10, -10}, false);
  EXPECT_FALSE(enabledAt(*app, soundSwitch));
  clickAt(*app, soundSwitch);
  EXPECT_FALSE(app->settings.muted);
  app->audio.noDevice = false;
  // With only the flag reversed the switch is live again, so the missing device alone had disabled
  // it.
  EXPECT_TRUE(enabledAt(*app, soundSwitch));
}

TEST_F(SettingsScreen, TheCardLookFollowsOnEveryPictureOfCards) {
  preparePreview(*app, "selected");
  struct Picture {
    const char* what;
    std::function<void(App&)> stage;
  };
  const std::vector<Picture> pictures = {
      {"3D hand", [](App& a) { a.closeDialog(); }},
      {"flat hand",
       [](App& a) {
         a.closeDialog();
         PlayerSettings flat = a.settings;
         flat.flatTable = true;
         a.changeSettings(flat);
       }},
      {"deck dialog", [](App& a) { a.openDialog(DialogKind::Deck); }},
      {"settings samples", [](App& a) { a.openDialog(DialogKind::Settings); }},
  };
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.what);
    App a(true);
    a.ui.loadFonts();
    preparePreview(a, "selected");
    p.stage(a);
    // Read after the stage has run, so that the flat hand keeps its flat table when the looks
    // below are applied and undone.
    const PlayerSettings base = a.settings;
    const auto plain = pixels(a);
    // This control gives the later inequality its meaning: if two drawings of one state differed
    // by themselves, a changed look would prove nothing.
    EXPECT_EQ(pixels(a), plain) << "the same settings draw the same picture";
    // Each look is switched on alone, starting from base, so one cannot hide that the other has no
    // effect.
    for (int look = 1; look <= 2; ++look) {
      PlayerSettings changed = base;
      changed.fourColourDeck = look == 1;
      changed.highContrast = look == 2;
      a.changeSettings(changed);
      EXPECT_NE(pixels(a), plain) << (look == 1 ? "four-colour deck" : "high contrast");
      a.changeSettings(base);
      EXPECT_EQ(pixels(a), plain) << "and back";
    }
    a.ui.unloadFonts();
  }
}

TEST_F(SettingsScreen, MuteByTheHeaderButtonSurvivesARestart) {
  // The process id in the name keeps test programs running at the same time out of each other's
  // folder.
  const fs::path root = fs::temp_directory_path() / ("lumora-settings-screen-" + std::to_string(::getpid()));
  fs::remove_all(root);
  // Set before either App is constructed, so both work with the temporary folder.
  ScopedEnv data("LOCALAPPDATA", root.string());
  {
    App a(false);
    a.ui.loadFonts();
    a.closeDialog();
    clickAt(a, headerSound);
    EXPECT_TRUE(a.audio.muted);
    // Pending writes must be on disk before the second App is built, or it could start with the
    // old value.
    a.flushWrites();
    a.ui.unloadFonts();
  }
  {
    // No frame is run here: the muted state has to be in place once the constructor returns.
    App again(false);
    EXPECT_TRUE(again.settings.muted);
    EXPECT_TRUE(again.audio.muted);
  }
  fs::remove_all(root);
}
