/*
 * Checks how command-line arguments and the environment become a LaunchOptions value, how the help
 * and version texts are laid out, and how a window's size becomes a canvas scale, offsets and
 * pointer positions. The option cases go through parse and compare the fields that come back, with
 * no App or window made. Each call yields a fresh value, so a field still at its default, such as
 * the 1280 by 800 window, shows that an argument had no effect.
 */
#include "app/launch_options.h"

#include <gtest/gtest.h>

#include "app/frame.h"
#include "tests/support/scoped_env.h"

using namespace lumora;

namespace {

// Puts a program name at index 0, where argv holds it, so the first listed option is not taken for
// it. No closing null pointer is added, so the count alone marks the end.
LaunchOptions parse(std::vector<const char*> args) {
  args.insert(args.begin(), "lumora-poker");
  return parseLaunchOptions(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(LaunchOptions, FlagsAndValues) {
  const LaunchOptions smoke = parse({"--small", "--smoke-test"});
  EXPECT_TRUE(smoke.previewSession);
  EXPECT_TRUE(smoke.smokeTest);
  EXPECT_TRUE(smoke.hiddenWindow());
  EXPECT_EQ(smoke.windowWidth, 960);
  EXPECT_EQ(smoke.windowHeight, 600);
  EXPECT_FALSE(smoke.smokeByKeys);
  const LaunchOptions keys = parse({"--smoke-test", "--keys"});
  EXPECT_TRUE(keys.smokeTest);
  EXPECT_TRUE(keys.smokeByKeys);

  // No --test-session is given, yet the session is a preview: these options bring it on
  // themselves.
  const LaunchOptions capture = parse({"--capture", "/tmp/a.png", "--scene", "shop", "--capture", "b.png"});
  EXPECT_EQ(capture.capturePath, "b.png");  // the last value wins
  EXPECT_EQ(capture.sceneName, "shop");
  EXPECT_TRUE(capture.previewSession);
  EXPECT_FALSE(capture.smokeTest);
  EXPECT_EQ(capture.windowWidth, 1280);
}

// The flat table is a setting of the whole launch, asked for in the environment.
TEST(LaunchOptions, FlatTableComesFromTheEnvironment) {
  // Even "0" turns the flat table on, since the value is not read as a number or a yes or no.
  const struct {
    const char* value;
    bool flat;
  } cases[] = {{"1", true}, {"0", true}, {"yes", true}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Set inside the loop, before both reads below, so each case ends its own setting before the
    // next begins.
    lumora::testing::ScopedEnv flat("LUMORA_FLAT_TABLE", c.value);
    EXPECT_EQ(parse({"--small"}).flatTable, c.flat);
    EXPECT_EQ(flatTableForced(), c.flat);
  }
}

TEST(LaunchOptions, TrailingAndUnknownArgumentsAreIgnored) {
  const LaunchOptions lastCapture = parse({"--test-session", "--capture"});
  EXPECT_TRUE(lastCapture.previewSession);
  EXPECT_TRUE(lastCapture.capturePath.empty());
  EXPECT_FALSE(lastCapture.hiddenWindow());

  // Parsing stops at a trailing --capture, so nothing after it could count anyway.
  const LaunchOptions captureOnly = parse({"--capture"});
  EXPECT_FALSE(captureOnly.previewSession);

  const LaunchOptions sceneLast = parse({"--scene"});
  EXPECT_TRUE(sceneLast.sceneName.empty());

  // Near misses of real options: other case, a shortened name, no dashes, a value joined by an
  // equals sign. Matching by prefix or ignoring case would fail here.
  const LaunchOptions junk = parse({"", "-", "--SMALL", "--smoke", "small", "--test-session=1"});
  EXPECT_FALSE(junk.previewSession);
  EXPECT_FALSE(junk.smokeTest);
  EXPECT_EQ(junk.windowWidth, 1280);
}

TEST(LaunchOptions, HelpAndVersionLeaveTheOtherOptionsAsTheyAre) {
  const LaunchOptions help = parse({"extra", "--help", "--small"});
  EXPECT_TRUE(help.showHelp);
  EXPECT_FALSE(help.showVersion);
  EXPECT_EQ(help.windowWidth, 960);

  const LaunchOptions version = parse({"--version", "--test-session"});
  EXPECT_TRUE(version.showVersion);
  EXPECT_FALSE(version.showHelp);
  EXPECT_TRUE(version.previewSession);

  // Exact and case-sensitive like every option; a capture path may be any text.
  const LaunchOptions near = parse({"-h", "--Help", "--version=1", "-V", "--capture", "--help"});
  // The closing --help is used up as the path for --capture, so it does not count as an option.
  EXPECT_FALSE(near.showHelp);
  EXPECT_FALSE(near.showVersion);
  EXPECT_EQ(near.capturePath, "--help");
}

// --size takes a window's pixels, within the smallest window and a sane
// largest one; anything else leaves the size as it was.
TEST(LaunchOptions, SizeTakesWidthByHeight) {
  // A size is taken or refused as a pair: 799x500 has a good height, but a width one below 800
  // leaves both numbers at their defaults.
  const struct {
    const char* value;
    int width, height;
  } cases[] = {{"2560x1600", 2560, 1600}, {"1920x1200", 1920, 1200}, {"800x500", 800, 500},
               {"799x500", 1280, 800},    {"2560", 1280, 800},       {"2560x1600x2", 1280, 800},
               {"x1600", 1280, 800},      {"20000x1600", 1280, 800}, {"-2560x1600", 1280, 800}};
  for (const auto& c : cases) {
    const LaunchOptions options = parse({"--size", c.value});
    EXPECT_EQ(options.windowWidth, c.width) << c.value;
    EXPECT_EQ(options.windowHeight, c.height) << c.value;
  }
  EXPECT_EQ(parse({"--size"}).windowWidth, 1280);
  EXPECT_EQ(parse({"--small", "--size", "1920x1200"}).windowWidth, 1920);
}

TEST(LaunchOptions, HelpNamesEveryOptionOnItsOwnLine) {
  const std::string help = launchHelpText();
  for (const char* option : {"--test-session", "--smoke-test", "--keys", "--capture FILE", "--scene NAME", "--small",
                             "--size WxH", "--play-replay FILE", "--help", "--version"}) {
    // The leading newline and two spaces tie the option to the start of a line, and the trailing
    // space stops a longer name from matching.
    EXPECT_NE(help.find(std::string("\n  ") + option + " "), std::string::npos) << option;
  }
  EXPECT_EQ(help.back(), '\n');
  EXPECT_EQ(launchVersionText().rfind("lumora-poker ", 0), 0u);
  EXPECT_EQ(launchVersionText().back(), '\n');
}

// The canvas is drawn at the window's pixels per unit, within the smallest
// and the largest scale; a window of no size at all still gets a canvas.
TEST(Letterbox, TheCanvasIsDrawnAtTheWindowsPixels) {
  // The tighter side decides: 1920x1080 gives 1.5 across and 1.35 down, so 1.35. 400x250 would
  // give 0.3125 and is raised to 0.5.
  const struct {
    float width, height, scale;
  } cases[] = {{1280, 800, 1.0f}, {960, 600, 0.75f}, {2560, 1600, 2.0f}, {1920, 1080, 1.35f}, {1920, 1200, 1.5f},
               {1600, 800, 1.0f}, {400, 250, 0.5f},  {1, 1, 0.5f},       {0, 0, 0.5f},        {20000, 12000, 4.0f}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(canvasScaleFor(letterboxFor(c.width, c.height)), c.scale) << c.width << " x " << c.height;
}

TEST(Letterbox, ScalesAndMapsPointer) {
  struct Case {
    float w, h, scale, offsetX, offsetY;
  };
  // Space left over is split evenly: 1600x800 at scale 1 leaves 320 across, so 160 on each side.
  for (const Case& c : {Case{1600, 800, 1.0f, 160, 0}, Case{800, 500, 0.625f, 0, 0}, Case{1280, 1000, 1.0f, 0, 100},
                        Case{960, 600, 0.75f, 0, 0}}) {
    const Letterbox box = letterboxFor(c.w, c.h);
    EXPECT_FLOAT_EQ(box.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(box.offsetX, c.offsetX);
    EXPECT_FLOAT_EQ(box.offsetY, c.offsetY);
  }
  // A pointer over the side bars maps outside 0 to 1280 instead of being held at the edge.
  const Letterbox wide = letterboxFor(1600, 800);
  EXPECT_FLOAT_EQ(wide.toCanvasX(160), 0.0f);
  EXPECT_LT(wide.toCanvasX(100), 0.0f);
  EXPECT_GT(wide.toCanvasX(1500), 1280.0f);
}
