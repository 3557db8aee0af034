// Reading the command line, the help and version texts, the window size
// that fits the screen and the letterbox.
#include "app/launch_options.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/preview_scenes.h"
#include "core/version.h"
#include "persistence/settings.h"

namespace lumora {

// Arguments are read left to right and a later one overwrites an earlier one, so --small after
// --size wins. An option with a value takes the next argument as it stands and steps over it;
// unknown arguments fall through without effect.
LaunchOptions parseLaunchOptions(int argc, const char* const* argv) {
  LaunchOptions options;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (arg == nullptr || std::strlen(arg) < 2) continue;
    if (std::strcmp(arg, "--test-session") == 0) {
      options.previewSession = true;
    } else if (std::strcmp(arg, "--smoke-test") == 0) {
      // The smoke test implies the preview session, so it needs no --test-session beside it.
      options.previewSession = true;
      options.smokeTest = true;
    } else if (std::strcmp(arg, "--keys") == 0) {
      options.smokeByKeys = true;
    } else if (std::strcmp(arg, "--capture") == 0) {
      // Only the last argument can lack a value, so leaving the loop here skips nothing.
      if (i + 1 >= argc) break;
      options.capturePath = argv[++i];
      options.previewSession = true;
    } else if (std::strcmp(arg, "--scene") == 0) {
      if (i + 1 >= argc) continue;
      // The name is stored as given and is not checked against the scene list here.
      options.sceneName = argv[++i];
    } else if (std::strcmp(arg, "--play-replay") == 0) {
      if (i + 1 >= argc) break;
      options.replayToPlay = argv[++i];
    } else if (std::strcmp(arg, "--small") == 0) {
      options.windowWidth = 960;
      options.windowHeight = 600;
    } else if (std::strcmp(arg, "--size") == 0) {
      if (i + 1 >= argc) continue;
      // A window of that many pixels: a capture of a large window's picture.
      int width = 0, height = 0;
      // Catches anything after the height: "2560x1600" fills two fields and passes, while
      // "2560x1600px" fills three and is turned down.
      char rest = 0;
      // The value is consumed even when it is malformed or out of range; the size set so far then
      // stays.
      if (std::sscanf(argv[++i], "%dx%d%c", &width, &height, &rest) == 2 && width >= minWindowWidth &&
          height >= minWindowHeight && width <= maxWindowSide && height <= maxWindowSide) {
        options.windowWidth = width;
        options.windowHeight = height;
      }
    } else if (std::strcmp(arg, "--help") == 0) {
      options.showHelp = true;
    } else if (std::strcmp(arg, "--version") == 0) {
      options.showVersion = true;
    } else if (std::strcmp(arg, "--list-scenes") == 0) {
      options.listScenes = true;
    }
  }
  // Read after the loop and from the environment alone, so no argument can change it.
  options.flatTable = flatTableForced();
  return options;
}

// Any value that is not empty counts, "0" included; only an unset or empty variable leaves the
// table as it is.
bool flatTableForced() {
  const char* value = std::getenv("LUMORA_FLAT_TABLE");
  return value != nullptr && value[0] != '\0';
}

namespace {

// Help lines stay within a terminal's usual width.
constexpr size_t helpLineWidth = 92;
// As wide as the option column of the help text, so wrapped names line up under the descriptions.
constexpr const char* helpIndent = "                  ";

// "modes, draft, ... or stats", broken into indented lines.
std::string sceneNamesText() {
  const auto scenes = previewScenes();
  std::string text = "  --scene NAME    start on";
  size_t lineStart = 0;
  for (size_t i = 0; i < scenes.size(); ++i) {
    std::string word = scenes[i].name;
    // The last name gets no ending, the one before it " or" and the earlier ones a comma: three
    // names read "a, b or c".
    if (i + 1 < scenes.size()) word += i + 2 == scenes.size() ? " or" : ",";
    // The 1 is the space before the word. With 80 characters on the line, a word of 11 makes
    // exactly 92 and stays, while one of 12 wraps. The word's comma or " or" is already counted,
    // and a word is never split.
    if (text.size() - lineStart + 1 + word.size() > helpLineWidth) {
      text += "\n";
      // Taken after the line break and before the indent, so the indent counts towards the new
      // line's width.
      lineStart = text.size();
      text += helpIndent;
      text += word;
    } else {
      text += " " + word;
    }
  }
  return text + "\n";
}

}  // namespace

// The scene names come from previewScenes, so a new scene appears here by itself. The other
// options are written out by hand and must be kept in step with parseLaunchOptions.
std::string launchHelpText() {
  return "usage: lumora-poker [OPTION]...\n"
         "A single-player poker-hand card game. Other arguments are ignored.\n"
         "\n"
         "  --test-session  play a seeded run that is neither loaded nor saved\n"
         "  --smoke-test    click through the screens in a hidden window; exit 2 or 3 on a failure\n"
         "  --keys          with --smoke-test: go through them by focus keys alone, without the mouse\n"
         "  --capture FILE  write a screenshot of the fourth frame to FILE (.png), then quit\n" +
         sceneNamesText() +
         "  --list-scenes   print every scene's name and what it shows, one a line, and exit\n"
         "  --small         open a 960 x 600 window instead of 1280 x 800\n"
         "  --size WxH      open a window of W x H pixels, such as 2560x1600\n"
         "  --play-replay FILE  play the actions of the replay FILE as a new run, saved as any run is,\n"
         "                  then quit; exit 2 when FILE is no replay\n"
         "  --help          print this help and exit\n"
         "  --version       print the version and exit\n";
}

// Name and description are parted by a tab, one scene a line, so a script can split them.
std::string sceneListText() {
  std::string text;
  for (const PreviewScene& scene : previewScenes()) text += std::string(scene.name) + "\t" + scene.shows + "\n";
  return text;
}

std::string launchVersionText() {
  return std::string("lumora-poker ") + programVersion + "\n";
}

WindowSize fitWindowSize(WindowSize stored, int screenWidth, int screenHeight) {
  // A twentieth of the screen is left for the frame, title bar and task bar.
  const auto fit = [](int side, int screen, int minimum) {
    // With no known screen size the stored side passes unchanged, without even the minimum
    // applied.
    if (screen <= 0) return side;
    // The minimum is applied last, so it wins over a small screen. A side of 800 on a screen of
    // 768 becomes 768 - 38 = 730, unless the minimum is larger.
    return std::max(std::min(side, screen - screen / 20), minimum);
  };
  return WindowSize{fit(stored.width, screenWidth, minWindowWidth), fit(stored.height, screenHeight, minWindowHeight)};
}

Letterbox letterboxFor(float screenWidth, float screenHeight) {
  Letterbox box;
  // The smaller ratio lets the whole canvas fit without stretching. In a window as high as the
  // canvas and twice as wide, the scale is 1 and offsetX is half a canvas width, with offsetY at
  // 0.
  box.scale = std::min(screenHeight / canvasHeight, screenWidth / canvasWidth);
  box.offsetX = (screenWidth - canvasWidth * box.scale) * 0.5f;
  box.offsetY = (screenHeight - canvasHeight * box.scale) * 0.5f;
  return box;
}

}  // namespace lumora
