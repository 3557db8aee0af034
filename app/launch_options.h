// Command-line options of the game and the letterbox that maps the canvas
// into the window.
#pragma once

#include <string>

#include "ui/canvas.h"

namespace lumora {

struct LaunchOptions {
  bool previewSession = false;
  bool smokeTest = false;
  // The self-check by focus keys alone, never the mouse.
  bool smokeByKeys = false;
  std::string capturePath;
  std::string sceneName;
  // A replay's actions played as a new run in the data folder, then quit.
  std::string replayToPlay;
  int windowWidth = 1280;
  int windowHeight = 800;
  // The flat table for the whole session, in place of the 3D scene.
  bool flatTable = false;
  // --help and --version print their text and end before any window opens.
  bool showHelp = false;
  bool showVersion = false;
  // --list-scenes prints the preview scenes and ends the same way.
  bool listScenes = false;

  bool hiddenWindow() const { return smokeTest || !capturePath.empty() || !replayToPlay.empty(); }
};

// Unknown, empty and one-character arguments are ignored; the first argument
// is the program path. The flat table is taken from the environment.
LaunchOptions parseLaunchOptions(int argc, const char* const* argv);

// LUMORA_FLAT_TABLE set to any non-empty value forces the flat table.
bool flatTableForced();

// What --help and --version print, each ending in a line break.
std::string launchHelpText();
std::string launchVersionText();
// Each preview scene on a line: its name, a tab, what it shows.
std::string sceneListText();

inline constexpr float maxFrameTime = 0.05f;

struct Letterbox {
  float scale = 1.0f;
  float offsetX = 0.0f;
  float offsetY = 0.0f;

  float toCanvasX(float windowX) const { return (windowX - offsetX) / scale; }
  float toCanvasY(float windowY) const { return (windowY - offsetY) / scale; }
};

Letterbox letterboxFor(float screenWidth, float screenHeight);

struct WindowSize {
  int width;
  int height;
  bool operator==(const WindowSize&) const = default;
};

// A stored window size brought within a screen of the given size, leaving
// room for the window's frame and the desktop's bars, but never below the
// window's minimum. A screen of unknown size (0) takes any size.
WindowSize fitWindowSize(WindowSize stored, int screenWidth, int screenHeight);

}  // namespace lumora
