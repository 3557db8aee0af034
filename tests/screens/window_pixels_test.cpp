// A large window's canvas is drawn at its own pixels: the same picture as at
// 1280 x 800, laid out alike, but with text and art made at the larger size,
// so its edges are sharper than the small picture enlarged.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "app/app.h"
#include "app/frame.h"
#include "app/preview_scenes.h"
#include "screen_driver.h"
#include "ui/canvas.h"

using namespace lumora;
using namespace lumora::testing;

namespace {

const auto* const windowPixelsWindow = ::testing::AddGlobalTestEnvironment(new ScreenWindow);

// The sidebar's blind name, goal line and figures: text on a plain fill.
constexpr Rectangle sidebarText{20, 140, 230, 240};

// The canvas of `app` drawn at `scale`, top row first, as 8-bit grey.
Image pictureAt(App& app, float scale) {
  KeptCanvas canvas = loadKeptCanvas();
  fitCanvas(canvas, scale);
  EXPECT_EQ(canvas.scale, scale) << "the driver refused a canvas at x" << scale;
  drawCanvas(app, canvas.target);
  Image picture = LoadImageFromTexture(canvas.target.texture);
  ImageFlipVertical(&picture);
  ImageFormat(&picture, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE);
  unloadKeptCanvas(canvas);
  return picture;
}

Image cropped(const Image& picture, Rectangle units, float scale) {
  Image part = ImageFromImage(picture, {units.x * scale, units.y * scale, units.width * scale, units.height * scale});
  return part;
}

uint8_t at(const Image& grey, int x, int y) {
  return static_cast<const uint8_t*>(grey.data)[y * grey.width + x];
}

// The variance of the Laplacian: large where edges are steep.
double sharpness(const Image& grey) {
  double sum = 0, squares = 0;
  int count = 0;
  for (int y = 1; y + 1 < grey.height; ++y) {
    for (int x = 1; x + 1 < grey.width; ++x) {
      const double l =
          4.0 * at(grey, x, y) - at(grey, x - 1, y) - at(grey, x + 1, y) - at(grey, x, y - 1) - at(grey, x, y + 1);
      sum += l;
      squares += l * l;
      ++count;
    }
  }
  const double mean = sum / count;
  return squares / count - mean * mean;
}

// The mean difference, in grey levels, of two pictures of one size.
double meanDifference(const Image& a, const Image& b) {
  double total = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) total += std::abs(at(a, x, y) - at(b, x, y));
  return total / (static_cast<double>(a.width) * a.height);
}

}  // namespace

TEST(WindowPixels, ALargerCanvasIsTheSamePictureWithSharperEdges) {
  for (const bool flat : {false, true}) {
    SCOPED_TRACE(flat ? "flat" : "3D");
    auto app = std::make_unique<App>(true);
    app->ui.flatTable = flat;
    app->audio.muted = true;
    app->ui.loadFonts();
    preparePreview(*app, "selected");
    const Image small = pictureAt(*app, 1.0f);
    const Image large = pictureAt(*app, 2.0f);
    ASSERT_EQ(large.width, 2 * static_cast<int>(canvasWidth));

    // 1. Laid out alike: brought down to 1280 x 800 it is the small picture,
    //    give or take the edges drawn finer.
    Image shrunk = ImageCopy(large);
    ImageResize(&shrunk, small.width, small.height);
    EXPECT_LT(meanDifference(shrunk, small), 6.0);

    // 2. Drawn at its size: its text edges are sharper than the small
    //    picture's enlarged to the same size.
    Image textLarge = cropped(large, sidebarText, 2.0f);
    Image textEnlarged = cropped(small, sidebarText, 1.0f);
    ImageResize(&textEnlarged, textLarge.width, textLarge.height);
    EXPECT_GT(sharpness(textLarge), 1.5 * sharpness(textEnlarged));

    for (Image image : {small, large, shrunk, textLarge, textEnlarged}) UnloadImage(image);
    app->ui.unloadFonts();
  }
}

// A canvas the driver cannot make falls back to 1280 x 800, and is not asked
// for again at that size; a smaller one still can be.
TEST(WindowPixels, ACanvasTooLargeForTheDriverStaysAt1280By800) {
  KeptCanvas canvas = loadKeptCanvas();
  canvas.holdsPicture = true;
  EXPECT_FALSE(fitCanvas(canvas, 1.0f)) << "the same scale re-made the canvas";
  EXPECT_TRUE(fitCanvas(canvas, 40.0f));  // 51200 x 32000 pixels
  EXPECT_EQ(canvas.scale, 1.0f);
  EXPECT_EQ(canvas.target.texture.width, static_cast<int>(canvasWidth));
  EXPECT_FALSE(canvas.holdsPicture);
  EXPECT_FALSE(fitCanvas(canvas, 40.0f));
  EXPECT_TRUE(fitCanvas(canvas, 1.5f));
  EXPECT_EQ(canvas.target.texture.width, 1920);
  unloadKeptCanvas(canvas);
}
