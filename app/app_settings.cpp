// The player's settings in the App: read at start (a damaged file, even one
// damaged line, kept aside like a damaged save), handed to the sound, the toolkit and the window, and
// written on the settings thread after each change, so no frame waits for it.
#include "app/app.h"
#include "app/launch_options.h"
#include "persistence/run_keeper.h"
#include "platform/clock.h"
#include "platform/in_page.h"
#include "raylib.h"

namespace lumora {

namespace {

// The window follows the setting; nothing to do without a window (tests).
void applyWindowMode(bool fullscreen) {
  if (!IsWindowReady()) return;
  if (IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE) != fullscreen) ToggleBorderlessWindowed();
}

}  // namespace

void App::loadSettingsFrom(const std::filesystem::path& folder) {
  settingsPath = folder / settingsFileName;
  int damagedLines = 0;
  const FileLoad load = loadSettings(settings, settingsPath, damagedLines);
  if (load == FileLoad::Absent || (load == FileLoad::Loaded && damagedLines == 0)) return;
  const bool partly = load == FileLoad::Loaded;
  // Moved aside before the first change could write over it.
  const std::filesystem::path kept = keepAsideOrStopWriting(settingsPath, keptFileStamp(secondsSinceEpoch()));
  if (kept.empty()) {
    settingsNotice = partly ? "Some settings could not be read and the file could not be moved aside: settings last "
                              "until you quit."
                            : "The settings could not be read or moved aside, so this session will not keep settings.";
    return;
  }
  // Only the name: the dialog's column is too narrow for the whole path,
  // and the file lies beside the new one.
  settingsNotice = std::string(partly ? "Some settings could not be read and were reset."
                                      : "The settings could not be read and are back to their defaults.") +
                   " The file was kept as " + kept.filename().string() + ".";
  // What did read is written anew at once, so the next session starts from it too.
  if (partly) keepSettings();
}

void App::applySettings() {
  audio.muted = settings.muted;
  audio.setVolume(static_cast<float>(settings.volume) / 100.0f);
  ui.cardLook = CardLook{settings.fourColourDeck, settings.highContrast};
  ui.reducedMotion = settings.reducedMotion;
  ui.flatTableChosen = settings.flatTable;
  if (settings.reducedMotion) particles.clear();
}

void App::keepSettings() {
  if (previewSession || settingsPath.empty()) return;
  settingsSaver.save(settingsPath, settingsText(settings));
}

void App::changeSettings(const PlayerSettings& changed) {
  if (changed == settings) return;
  const bool fullscreenChanged = changed.fullscreen != settings.fullscreen;
  settings = changed;
  if (fullscreenChanged) applyWindowMode(settings.fullscreen);
  applySettings();
  keepSettings();
  noteChange();
}

void App::toggleMute() {
  PlayerSettings changed = settings;
  changed.muted = !changed.muted;
  changeSettings(changed);
}

void App::toggleFullscreen() {
  PlayerSettings changed = settings;
  changed.fullscreen = !changed.fullscreen;
  changeSettings(changed);
}

void App::noteWindowSize(int width, int height) {
  // A fullscreen window has the screen's size, not the player's.
  if (settings.fullscreen) return;
  if (width < minWindowWidth || height < minWindowHeight || width > maxWindowSide || height > maxWindowSide) return;
  if (width == settings.windowWidth && height == settings.windowHeight) return;
  settings.windowWidth = width;
  settings.windowHeight = height;
  keepSettings();
}

void App::applyStartSettings(bool keepLaunchSize) {
  // A page's window has the page's size, and its full screen needs the
  // player's own click or key.
  if (runsInPage) {
    applySettings();
    return;
  }
  if (!keepLaunchSize && IsWindowReady()) {
    const int monitor = GetCurrentMonitor();
    const int screenWidth = GetMonitorWidth(monitor), screenHeight = GetMonitorHeight(monitor);
    const WindowSize size = fitWindowSize({settings.windowWidth, settings.windowHeight}, screenWidth, screenHeight);
    if (size.width != GetScreenWidth() || size.height != GetScreenHeight()) {
      SetWindowSize(size.width, size.height);
      const Vector2 corner = GetMonitorPosition(monitor);
      SetWindowPosition(static_cast<int>(corner.x) + (screenWidth - size.width) / 2,
                        static_cast<int>(corner.y) + (screenHeight - size.height) / 2);
    }
  }
  // Fullscreen last, so leaving it returns to the stored size.
  applyWindowMode(settings.fullscreen);
  applySettings();
}

}  // namespace lumora
