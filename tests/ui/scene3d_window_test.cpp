// The 3D scene in a hidden window: which changes render which picture, that a
// quiet frame renders and allocates nothing, and that the flat-table setting
// and a scene that fails to load keep the whole session flat. Skipped where no
// window can open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "core/blinds.h"
#include "core/game.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/scoped_env.h"
#include "ui/scene3d.h"
#include "ui/theme.h"
#include "ui/ui.h"

using namespace lumora;

namespace {

struct Renders {
  int atlas, table, hand;
  bool operator==(const Renders&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Renders& r) {
  return out << "atlas " << r.atlas << ", table " << r.table << ", hand " << r.hand;
}

class Scene3DWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (std::getenv("DISPLAY") == nullptr) return;
    SetTraceLogLevel(LOG_ERROR);
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    InitWindow(320, 200, "scene test");
  }
  static void TearDownTestSuite() {
    if (IsWindowReady()) CloseWindow();
  }

  void SetUp() override {
    if (!IsWindowReady()) GTEST_SKIP() << "no window";
    ui.loadFonts();
    game.newRun(32491, RunMode::Classic, Starter::Balanced);
  }
  void TearDown() override {
    if (IsWindowReady()) ui.unloadFonts();
  }

  // One frame's worth of scene work, then what it has rendered so far.
  Renders frame() {
    ui.prepareScene3D(game, lifts, shopFelt, handFollowsPointer);
    if (!ui.scene3D) return Renders{0, 0, 0};
    const Scene3D& scene = *ui.scene3D;
    return Renders{scene.atlasRenders, scene.tableRenders, scene.handRenders};
  }

  Ui ui;
  Game game{32491};
  std::array<float, deckSize> lifts{};
  bool shopFelt = false;
  bool handFollowsPointer = true;
};

}  // namespace

TEST_F(Scene3DWindow, QuietFramesRenderNothingAndAllocateNothing) {
  ASSERT_EQ(frame(), (Renders{1, 1, 1}));
  ASSERT_TRUE(ui.hasScene3D());
  const int before = lumora::testing::allocationCount();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(frame(), (Renders{1, 1, 1}));
  EXPECT_EQ(lumora::testing::allocationCount(), before);
}

TEST_F(Scene3DWindow, EachChangeRendersOnlyThePicturesShowingIt) {
  frame();

  // A lift easing in renders the hand every frame until it settles.
  const int id = game.hand[2];
  int handRenders = 1;
  for (float lift = 4; lift <= 20; lift += 4) {
    lifts[id] = lift;
    EXPECT_EQ(frame(), (Renders{1, 1, ++handRenders})) << "lift " << lift;
  }
  EXPECT_EQ(frame(), (Renders{1, 1, handRenders}));

  // The pointer over a card.
  const Rectangle first = handCardRect(static_cast<int>(game.hand.size()), 0, lifts[game.hand[0]]);
  ui.mouse = Vector2{first.x + 10, first.y + 10};
  EXPECT_EQ(frame(), (Renders{1, 1, ++handRenders}));
  ui.mouse = Vector2{0, 0};
  EXPECT_EQ(frame(), (Renders{1, 1, ++handRenders}));
  // ...but not while the table takes no input (a dialog, the result delay).
  handFollowsPointer = false;
  ui.mouse = Vector2{first.x + 10, first.y + 10};
  EXPECT_EQ(frame(), (Renders{1, 1, handRenders}));
  handFollowsPointer = true;
  ui.mouse = Vector2{0, 0};

  // A foil upgrade redraws the faces and so the hand; the table stays.
  game.cards[game.hand[4]].foil = true;
  EXPECT_EQ(frame(), (Renders{2, 1, ++handRenders}));

  // Cash, the draw pile and the shop's felt are what the table shows; the
  // phase alone is not (the cleared blind stays through the result delay).
  game.cash += 7;
  EXPECT_EQ(frame(), (Renders{2, 2, handRenders}));
  game.drawPile.pop_back();
  EXPECT_EQ(frame(), (Renders{2, 3, handRenders}));
  game.phase = RunPhase::Shop;
  EXPECT_EQ(frame(), (Renders{2, 3, handRenders}));
  shopFelt = true;
  EXPECT_EQ(frame(), (Renders{2, 4, handRenders}));
}

TEST_F(Scene3DWindow, RedoutDimsTheAtlasAndLeavingItRestoresTheKey) {
  frame();
  const uint64_t plainKey = ui.scene3D->atlasKey;
  game.ante = 3;
  game.blind = 2;
  ASSERT_EQ(game.boss(), Boss::Redout);
  EXPECT_EQ(frame().atlas, 2);
  EXPECT_NE(ui.scene3D->atlasKey, plainKey);
  game.blind = 0;
  EXPECT_EQ(frame().atlas, 3);
  EXPECT_EQ(ui.scene3D->atlasKey, plainKey);
}

// The table picture is copied where it is opaque and blended over its
// ground only where that shows: the canvas must come out exactly as when the
// ground is drawn under the whole picture and the picture blended over it.
TEST_F(Scene3DWindow, CopiedTablePictureLeavesTheCanvasAsBlendingIt) {
  const RenderTexture2D fresh = LoadRenderTexture(1280, 800);
  const RenderTexture2D copied = LoadRenderTexture(1280, 800);
  ASSERT_TRUE(IsRenderTextureValid(fresh) && IsRenderTextureValid(copied));
  const auto pixels = [](const RenderTexture2D& target) {
    Image image = LoadImageFromTexture(target.texture);
    ImageFormat(&image, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    const auto* data = static_cast<const unsigned char*>(image.data);
    std::vector<unsigned char> bytes(data, data + 4 * image.width * image.height);
    UnloadImage(image);
    return bytes;
  };

  // The deck's card back has see-through corners; an empty pile shows none.
  const std::vector<int> fullPile = game.drawPile;
  for (const auto& [shop, emptyPile] : {std::pair{false, false}, {true, false}, {false, true}}) {
    SCOPED_TRACE(::testing::Message() << (shop ? "shop felt" : "table felt") << (emptyPile ? ", empty pile" : ""));
    shopFelt = shop;
    game.drawPile = emptyPile ? std::vector<int>{} : fullPile;
    frame();
    ASSERT_TRUE(ui.hasScene3D());
    if (!emptyPile && !shop) {
      EXPECT_GT(ui.scene3D->seeThrough.width, 0.0f) << "the card back's corners show the ground";
    }

    BeginTextureMode(fresh);
    ClearBackground(theme::night);
    DrawRectangleGradientV(264, 75, 1016, 725, {19, 37, 45, 255}, {9, 17, 29, 255});
    const Texture2D& picture = ui.scene3D->tableTarget.texture;
    DrawTexturePro(picture, {0, 0, 1016, -725}, {264, 75, 1016, 725}, {0, 0}, 0.0f, WHITE);
    EndTextureMode();

    BeginTextureMode(copied);
    ClearBackground(BLANK);
    ui.drawTableSurface(shop);
    EndTextureMode();

    EXPECT_TRUE(pixels(fresh) == pixels(copied));
  }
  UnloadRenderTexture(fresh);
  UnloadRenderTexture(copied);
}

TEST_F(Scene3DWindow, FlatTableSettingNeverLoadsTheScene) {
  ui.flatTable = true;
  const Renders none{0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    game.cash += 5;
    EXPECT_EQ(frame(), none);
    EXPECT_FALSE(ui.hasScene3D());
    EXPECT_EQ(ui.scene3D, nullptr);
  }
}

// The fallback itself: a scene whose shader does not compile stays inert and
// the session stays flat, whatever changes later.
TEST_F(Scene3DWindow, SceneThatFailsToLoadLeavesTheSessionFlat) {
  constexpr const char* brokenFragmentShader = "#version 330\nthis stage does not compile\n";
  ui.scene3D = std::make_unique<Scene3D>();
  ui.scene3D->initialize(ui, brokenFragmentShader);
  const Renders none{0, 0, 0};
  EXPECT_EQ(frame(), none);
  EXPECT_FALSE(ui.hasScene3D());
  game.cash += 5;
  EXPECT_EQ(frame(), none);
  EXPECT_FALSE(ui.hasScene3D());
  ui.unloadScene3D();
}

// In the shop neither the bank's chips nor the draw pile are drawn, so none
// shows through the gaps between the offers' panels; on the table both are.
TEST_F(Scene3DWindow, TheShopFeltShowsNeitherTheBankNorThePile) {
  const auto picture = [this](int cash, bool pile) {
    game.cash = cash;
    game.drawPile = pile ? std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} : std::vector<int>{};
    frame();
    Image image = LoadImageFromTexture(ui.scene3D->tableTarget.texture);
    ImageFormat(&image, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    const auto* data = static_cast<const unsigned char*>(image.data);
    std::vector<unsigned char> bytes(data, data + 4 * image.width * image.height);
    UnloadImage(image);
    return bytes;
  };
  frame();
  ASSERT_TRUE(ui.hasScene3D());
  shopFelt = true;
  EXPECT_TRUE(picture(0, false) == picture(200, true)) << "the shop shows the bank or the pile";
  shopFelt = false;
  EXPECT_FALSE(picture(0, false) == picture(200, true));
}
