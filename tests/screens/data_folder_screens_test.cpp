// What the player sees of the data folder and the sound device: the screen
// of a second copy, the menu's way out while saving fails, the library line
// that flashes on every export or import, and the sound button's speaker.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/preview_scenes.h"
#include "screen_driver.h"
#include "tests/support/scoped_env.h"

using namespace lumora;
using namespace lumora::testing;
namespace fs = std::filesystem;

namespace {

const auto* const folderWindow = ::testing::AddGlobalTestEnvironment(new ScreenWindow);

constexpr Rectangle soundButton{1000, 19, 56, 37};
constexpr Rectangle modeButton{440, 19, 245, 37};
constexpr Rectangle lockedQuit{530, 476, 220, 46};
constexpr Rectangle menuSaveQuit{468, 568, 344, 45};
constexpr Rectangle menuQuitUnsaved{468, 626, 344, 40};
constexpr Rectangle libraryLine{572, 594, 546, 32};

// The pixels of `rect` as the last frame left the canvas, as RGBA bytes.
std::vector<unsigned char> pixelsOf(Rectangle rect) {
  const std::string file =
      (fs::temp_directory_path() / ("lumora-region-" + std::to_string(::getpid()) + ".png")).string();
  saveCanvas(file.c_str());
  Image shot = LoadImage(file.c_str());
  ImageFormat(&shot, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
  ImageCrop(&shot, rect);
  const auto* data = static_cast<const unsigned char*>(shot.data);
  std::vector<unsigned char> pixels(data, data + static_cast<size_t>(shot.width) * shot.height * 4);
  UnloadImage(shot);
  fs::remove(file);
  return pixels;
}

// Keeps the canvas in the build folder's captures for a person to look at.
void keep(const std::string& name) {
  fs::create_directories(LUMORA_CAPTURE_DIR);
  saveCanvas((std::string(LUMORA_CAPTURE_DIR) + "/" + name + ".png").c_str());
}

// Keeps `rect` of the canvas, enlarged four times, beside the captures.
void keepCloseUp(const std::string& name, Rectangle rect) {
  const std::string file = std::string(LUMORA_CAPTURE_DIR) + "/" + name + ".png";
  keep(name);
  Image shot = LoadImage(file.c_str());
  ImageCrop(&shot, rect);
  ImageResizeNN(&shot, shot.width * 4, shot.height * 4);
  ExportImage(shot, file.c_str());
  UnloadImage(shot);
}

class FolderScreens : public ::testing::Test {
 protected:
  void SetUp() override { start(true); }
  void TearDown() override { app->ui.unloadFonts(); }
  void start(bool preview) {
    if (app) app->ui.unloadFonts();
    app.reset();
    app = std::make_unique<App>(preview);
    app->ui.loadFonts();
  }
  std::unique_ptr<App> app;
};

}  // namespace

// The second copy's screen: nothing of a run takes a click, Quit quits.
TEST_F(FolderScreens, TheLockedScreenOnlyQuits) {
  preparePreview(*app, "locked");
  ASSERT_TRUE(app->lockedOut);
  runFrame(*app, {0, 0}, false);
  keep("locked");
  clickAt(*app, modeButton);
  EXPECT_EQ(app->dialog(), DialogKind::None);
  EXPECT_FALSE(app->quitRequested);
  EXPECT_TRUE(enabledAt(*app, lockedQuit));
  clickAt(*app, lockedQuit);
  EXPECT_TRUE(app->quitRequested);
}

// On, muted and no device are three different pictures; without a device the
// button takes no click and its tip says why.
TEST_F(FolderScreens, TheSpeakerShowsEachSoundState) {
  const Vector2 away{640, 500};
  runFrame(*app, away, false);
  const auto on = pixelsOf(soundButton);
  const auto onMouth = pixelsOf({1037, 34, 6, 8});
  keepCloseUp("header-sound-on", {980, 10, 290, 56});
  app->audio.muted = true;
  runFrame(*app, away, false);
  const auto muted = pixelsOf(soundButton);
  const auto mutedMouth = pixelsOf({1037, 34, 6, 8});
  keepCloseUp("header-sound-muted", {980, 10, 290, 56});
  app->audio.muted = false;
  app->audio.noDevice = true;
  runFrame(*app, away, false);
  const auto noDevice = pixelsOf(soundButton);
  keepCloseUp("header-sound-no-device", {980, 10, 290, 56});
  EXPECT_NE(on, muted);
  EXPECT_NE(on, noDevice);
  EXPECT_NE(muted, noDevice);
  // Right of the speaker's mouth the waves sound and the cross mutes; without
  // a device neither is there, only the button's plain face.
  auto flat = [](const std::vector<unsigned char>& pixels) {
    for (size_t i = 4; i < pixels.size(); ++i)
      if (pixels[i] != pixels[i % 4]) return false;
    return true;
  };
  const Rectangle mouthSide{1037, 34, 6, 8};
  EXPECT_FALSE(flat(onMouth));
  EXPECT_FALSE(flat(mutedMouth));
  EXPECT_TRUE(flat(pixelsOf(mouthSide)));

  EXPECT_FALSE(enabledAt(*app, soundButton));
  EXPECT_EQ(app->ui.tooltip, noSoundDeviceText);
  clickAt(*app, soundButton);
  EXPECT_FALSE(app->audio.muted);
}

// The library line lights up for every outcome, also when the same failure
// comes again, so the player sees that the retry happened.
TEST_F(FolderScreens, TheLibraryLineFlashesForEveryOutcome) {
  app->openDialog(DialogKind::RunSetup);
  const fs::path missing = fs::temp_directory_path() / "lumora-no-such-build.lumorabuild";
  app->importBuildFrom(missing);
  const std::string said = app->libraryMessage;
  runFrame(*app, {0, 0}, false);
  const auto flashing = pixelsOf(libraryLine);
  keep("setup-library-flash");
  waitFrames(*app, 1.0f);
  const auto settled = pixelsOf(libraryLine);
  keep("setup-library-settled");
  EXPECT_NE(flashing, settled);

  app->importBuildFrom(missing);
  EXPECT_EQ(app->libraryMessage, said);
  runFrame(*app, {0, 0}, false);
  EXPECT_EQ(pixelsOf(libraryLine), flashing);
}

// The menu's Save & quit quits only once every write is on the disk; while
// saving fails the menu offers to quit without saving, and only then.
TEST_F(FolderScreens, TheMenuNeverTrapsThePlayer) {
  const fs::path root = fs::temp_directory_path() / ("lumora-menu-quit-" + std::to_string(::getpid()));
  fs::remove_all(root);
  ScopedEnv env("LOCALAPPDATA", root.string());
  start(false);
  const fs::path folder = root / "LumoraPoker";
  app->openDialog(DialogKind::Menu);
  clickAt(*app, menuQuitUnsaved);  // nothing there while saves succeed
  EXPECT_FALSE(app->quitRequested);

  // The folder moved away and a file in its place: an action's save fails,
  // the menu stays and offers a way out.
  const fs::path aside = root / "aside";
  const auto failAnAction = [&] {
    fs::rename(folder, aside);
    std::ofstream(folder) << "not a folder";
    app->closeDialog();
    app->act({ActionKind::Sort, 1});
    app->openDialog(DialogKind::Menu);
  };
  failAnAction();
  clickAt(*app, menuSaveQuit);
  EXPECT_FALSE(app->quitRequested);
  EXPECT_TRUE(app->saveFailing());
  EXPECT_EQ(app->dialog(), DialogKind::Menu);
  EXPECT_TRUE(enabledAt(*app, menuQuitUnsaved));
  keep("menu-save-failing");

  // The disk is back: the first click saves and quits.
  fs::remove(folder);
  fs::rename(aside, folder);
  clickAt(*app, menuSaveQuit);
  EXPECT_TRUE(app->quitRequested);
  EXPECT_TRUE(fs::exists(folder / "run-v2.save"));

  // The next session, failing again: the second choice quits at once.
  start(false);
  failAnAction();
  clickAt(*app, menuSaveQuit);
  ASSERT_FALSE(app->quitRequested);
  clickAt(*app, menuQuitUnsaved);
  EXPECT_TRUE(app->quitRequested);
  EXPECT_TRUE(app->readyToQuit());

  app->ui.unloadFonts();
  app.reset();
  start(true);
  fs::remove_all(root);
}

// "Keep playing" on the set-up is offered only for a run the player kept or
// started: not on a first launch, where the run behind it was only dealt.
TEST_F(FolderScreens, KeepPlayingOnlyForARunThePlayerChose) {
  const fs::path root = fs::temp_directory_path() / ("lumora-keep-playing-" + std::to_string(::getpid()));
  fs::remove_all(root);
  ScopedEnv env("LOCALAPPDATA", root.string());
  start(false);
  ASSERT_EQ(app->dialog(), DialogKind::RunSetup);
  runFrame(*app, {-10, -10}, false);
  EXPECT_FALSE(controlNamed(*app, "Keep playing")) << "a first launch";
  EXPECT_TRUE(live(*app, "Statistics"));
  click(*app, "Start this run");
  ASSERT_EQ(app->dialog(), DialogKind::None);
  app->openDialog(DialogKind::RunSetup);
  EXPECT_TRUE(live(*app, "Keep playing")) << "the run just started";
  ASSERT_TRUE(app->flushWrites());

  start(false);
  app->openDialog(DialogKind::RunSetup);
  EXPECT_TRUE(live(*app, "Keep playing")) << "the run kept from last time";
  app->ui.unloadFonts();
  app.reset();
  fs::remove_all(root);
  start(true);
}
