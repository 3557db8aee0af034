// A moving card, or a relic under the count, is pasted from its picture:
// over the table it must look as the thing drawn from shapes does, its
// shadows as strong and its edges where they were, at the canvas's own scale
// and at a larger window's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "raylib.h"
#include "screen_driver.h"
#include "ui/pixel_scale.h"
#include "ui/ui.h"

using namespace lumora;
using namespace lumora::testing;

namespace {

const auto* const movingPicturesWindow = ::testing::AddGlobalTestEnvironment(new ScreenWindow);

constexpr Color felt{24, 84, 70, 255};
constexpr Rectangle cardRect{400, 300, 92, 128};
constexpr Vector2 cardSize{cardRect.width, cardRect.height};
constexpr Rectangle relicRect{292, 110, 177, 114};

// How many pixels of two pictures of one size differ by more than rounding
// in any colour channel. Their alpha is left out: blending onto the opaque
// canvas squares a layer's alpha there, which a picture pasted whole cannot
// repeat, and over the dark ground the canvas is shown on it changes nothing
// to see.
int pixelsApart(const Image& a, const Image& b) {
  constexpr int rounding = 3;
  const auto* pa = static_cast<const unsigned char*>(a.data);
  const auto* pb = static_cast<const unsigned char*>(b.data);
  int apart = 0;
  for (int p = 0; p < a.width * a.height; ++p) {
    bool differs = false;
    for (int channel = 0; channel < 3; ++channel)
      differs = differs || std::abs(pa[4 * p + channel] - pb[4 * p + channel]) > rounding;
    apart += differs ? 1 : 0;
  }
  return apart;
}

// What `draw` leaves over the felt on a canvas of `scale` pixels per unit.
Image drawnOverFelt(float scale, const std::function<void()>& draw) {
  RenderTexture2D target =
      LoadRenderTexture(static_cast<int>(canvasWidth * scale), static_cast<int>(canvasHeight * scale));
  beginCanvasUnits(target, scale);
  ClearBackground(felt);
  draw();
  endCanvasUnits(scale);
  Image image = LoadImageFromTexture(target.texture);
  UnloadRenderTexture(target);
  return image;
}

}  // namespace

TEST(MovingPictures, APastedCardOrRelicLooksAsTheOneDrawn) {
  struct Case {
    const char* name;
    Card card;
    bool dimmed;
    bool faceDown;
    float scale;
    int relic = -1;  // a relic's tile in place of the card
  };
  const Case cases[] = {
      {"a face card", Card{12, 2, false, false}, false, false, 1.0f},
      {"a foil card, dimmed", Card{7, 0, true, false}, true, false, 1.0f},
      {"a back", Card{14, 3, false, false}, false, true, 1.0f},
      {"a face card at twice the pixels", Card{13, 1, false, true}, false, false, 2.0f},
      {"a relic", Card{}, false, false, 1.0f, 3},
      {"a relic at twice the pixels", Card{}, false, false, 2.0f, 11},
  };
  Ui ui;
  ui.loadFonts();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.setPixelScale(c.scale);
    const bool relic = c.relic >= 0;
    Image a = drawnOverFelt(c.scale, [&] {
      if (relic)
        ui.drawRelic(c.relic, relicRect);
      else
        ui.drawCard(c.card, cardRect, false, c.dimmed, c.faceDown);
    });
    if (relic)
      ui.prepareRelicPicture(c.relic, Vector2{relicRect.width, relicRect.height});
    else
      ui.prepareMovingCard(c.card, cardSize, c.dimmed, c.faceDown);
    Image b = drawnOverFelt(c.scale, [&] {
      if (relic)
        ui.drawRelicPicture(c.relic, relicRect);
      else
        ui.drawMovingCard(c.card, cardSize, cardRect, c.dimmed, c.faceDown);
    });
    // Rounding of the blended shadows and edges; a thin line of the back's
    // lattice may fall a pixel over, no more.
    const int cardPixels = static_cast<int>(cardRect.width * cardRect.height * c.scale * c.scale);
    EXPECT_LE(pixelsApart(a, b), cardPixels / 100) << "of " << cardPixels;
    UnloadImage(a);
    UnloadImage(b);
  }
  ui.unloadFonts();
}
