// A pointer moving over a screen redraws only the parts it changed: swept on
// and off every area that answers to it, with the 3D table and the flat one,
// each picture drawn in part, or kept, must match a fresh drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/preview_scenes.h"
#include "screen_driver.h"

using namespace lumora;
using namespace lumora::testing;

namespace {

const auto* const partFramesWindow = ::testing::AddGlobalTestEnvironment(new ScreenWindow);

constexpr Vector2 away{-10, -10};
// Enough areas to cross every kind on a screen, few enough to stay quick.
constexpr size_t sweptAreas = 60;

struct Sweep {
  const char* scene;
  bool flat;
  // The canvas's pixels per unit: a larger window's, clipped in pixels.
  float scale = 1.0f;
};

void PrintTo(const Sweep& sweep, std::ostream* os) {
  *os << sweep.scene << (sweep.flat ? ", flat" : ", 3D") << ", x" << sweep.scale;
}

class PartFrames : public ::testing::TestWithParam<Sweep> {};

std::string sweepName(const ::testing::TestParamInfo<Sweep>& info) {
  std::string name = std::string(info.param.scene) + (info.param.flat ? "Flat" : "ThreeD");
  if (info.param.scale != 1.0f) name += "Scaled" + std::to_string(static_cast<int>(info.param.scale * 100));
  std::erase(name, '-');
  return name;
}

}  // namespace

TEST_P(PartFrames, PointerSweepsMatchAFreshDrawing) {
  auto app = std::make_unique<App>(true);
  app->ui.flatTable = GetParam().flat;
  app->audio.muted = true;
  app->ui.loadFonts();
  preparePreview(*app, GetParam().scene);
  KeptFrames frames(GetParam().scale);
  frames.step = "settling";
  frames.hold(*app, away, 40);

  // Every area the screen asks the pointer about, visited at its middle, a
  // little further inside, and just outside its left edge.
  const std::span<const Rectangle> asked = app->ui.askedAreas();
  std::vector<Rectangle> areas(asked.begin(), asked.end());
  ASSERT_FALSE(areas.empty());
  const size_t stride = std::max<size_t>(1, areas.size() / sweptAreas);
  for (size_t i = 0; i < areas.size(); i += stride) {
    const Rectangle r = areas[i];
    frames.step = "area " + std::to_string(i) + " of " + GetParam().scene;
    frames.frame(*app, Vector2{r.x + r.width / 2, r.y + r.height / 2}, false);
    frames.frame(*app, Vector2{r.x + r.width / 2 + 3, r.y + r.height / 2 + 2}, false);
    frames.frame(*app, Vector2{r.x - 1, r.y + r.height / 2}, false);
  }
  frames.step = "away";
  frames.hold(*app, away, 2);

  EXPECT_GT(frames.partly, 0) << "no frame was drawn in part";
  EXPECT_TRUE(frames.stale.empty()) << "first stale picture: " << frames.stale.front();
  app->ui.unloadFonts();
}

INSTANTIATE_TEST_SUITE_P(Screens, PartFrames,
                         ::testing::Values(Sweep{"table", false}, Sweep{"table", true}, Sweep{"selected", false},
                                           Sweep{"shop", false}, Sweep{"shop", true}, Sweep{"deck", true},
                                           Sweep{"settings", true}, Sweep{"stats", true}, Sweep{"won", false},
                                           Sweep{"replay", true}, Sweep{"draft", true}, Sweep{"table", false, 2.0f},
                                           Sweep{"shop", true, 1.5f}, Sweep{"deck", true, 2.0f},
                                           Sweep{"table", false, 0.75f}, Sweep{"settings", true, 0.75f}),
                         sweepName);
