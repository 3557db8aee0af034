// The 3D table scene: created on the first frame, it renders the card atlas,
// the table picture and the hand picture into textures when what they show
// has changed, and the screens paste those textures. When any resource fails
// to load the scene stays inert and the screens draw the flat table.
#include "ui/scene3d.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

#include "core/blinds.h"
#include "core/game.h"
// raymath initialises its results C style, which -Wextra flags in C++.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include "raymath.h"
#pragma GCC diagnostic pop
#include "rlgl.h"
#include "ui/pixel_scale.h"
#include "ui/scene3d_shader.h"
#include "ui/theme.h"
#include "ui/ui.h"

namespace lumora {

namespace {

constexpr int tablePictureWidth = 1016, tablePictureHeight = 725;
constexpr Vector2 tablePictureOrigin{264, 75};
constexpr Vector4 wholeTexture{0, 0, 1, 1};

Texture2D plainTexture() {
  return Texture2D{rlGetTextureIdDefault(), 1, 1, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
}

// Scale, then turn, then move: the order raylib composes a model's placement in.
Matrix place(Vector3 position, Vector3 scale, Matrix turn = MatrixIdentity()) {
  return MatrixMultiply(MatrixMultiply(MatrixScale(scale.x, scale.y, scale.z), turn),
                        MatrixTranslate(position.x, position.y, position.z));
}

Matrix place(Vector3 position, float scale = 1.0f) {
  return place(position, Vector3{scale, scale, scale});
}

// Draws a one-mesh model tinted, optionally with another texture for this draw only.
void drawModel(Model& model, const Matrix& placement, Color tint, const Texture2D* texture = nullptr) {
  MaterialMap& map = model.materials[0].maps[MATERIAL_MAP_DIFFUSE];
  const Color keptColor = map.color;
  const Texture2D keptTexture = map.texture;
  map.color = tint;
  if (texture != nullptr) map.texture = *texture;
  DrawMesh(model.meshes[0], model.materials[0], MatrixMultiply(model.transform, placement));
  map.color = keptColor;
  map.texture = keptTexture;
}

void useShader(Model& model, const Shader& shader, const Texture2D* texture = nullptr) {
  model.materials[0].shader = shader;
  if (texture != nullptr) model.materials[0].maps[MATERIAL_MAP_DIFFUSE].texture = *texture;
}

// Forgets the shared shader and texture before unloading, so they are
// released once, by the scene, whatever the model unload frees.
void unloadModel(Model& model) {
  if (model.materialCount > 0) {
    model.materials[0].shader = Shader{};
    model.materials[0].maps[MATERIAL_MAP_DIFFUSE].texture = Texture2D{};
  }
  UnloadModel(model);
  model = Model{};
}

// The bounding box of the picture's pixels with alpha below 255, in canvas
// units. Read back once per table render, which is rare.
Rectangle seeThroughArea(const RenderTexture2D& target, float scale) {
  Image image = LoadImageFromTexture(target.texture);
  if (image.data == nullptr) return {tablePictureOrigin.x, tablePictureOrigin.y, tablePictureWidth, tablePictureHeight};
  ImageFormat(&image, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
  const auto* pixels = static_cast<const unsigned char*>(image.data);
  int left = image.width, right = -1, top = image.height, bottom = -1;
  for (int row = 0; row < image.height; ++row) {
    for (int x = 0; x < image.width; ++x) {
      if (pixels[4 * (row * image.width + x) + 3] == 255) continue;
      // Render textures are stored bottom row first.
      const int y = image.height - 1 - row;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  UnloadImage(image);
  if (right < 0) return {};
  if (scale == 1.0f) {
    return {tablePictureOrigin.x + static_cast<float>(left), tablePictureOrigin.y + static_cast<float>(top),
            static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1)};
  }
  // Pixels of a larger picture: the whole units that hold them.
  const float x = std::floor(static_cast<float>(left) / scale), y = std::floor(static_cast<float>(top) / scale);
  return {tablePictureOrigin.x + x, tablePictureOrigin.y + y, std::ceil(static_cast<float>(right + 1) / scale) - x,
          std::ceil(static_cast<float>(bottom + 1) / scale) - y};
}

bool isSelected(const Game& game, int id) {
  for (int s : game.selected) {
    if (s == id) return true;
  }
  return false;
}

}  // namespace

void Scene3D::setAtlasRect(Vector4 rect) {
  SetShaderValue(shader, atlasRectLoc, &rect, SHADER_UNIFORM_VEC4);
}

void Scene3D::setPaperLight(float light) {
  SetShaderValue(shader, paperLightLoc, &light, SHADER_UNIFORM_FLOAT);
}

void Scene3D::initialize(Ui& ui) {
  initialize(ui, sceneFragmentShader);
}

void Scene3D::initialize(Ui& ui, const char* fragmentShader) {
  // 1. The shader, its locations and the render textures: without any of
  //    them the scene cannot be drawn and the session stays flat.
  shader = LoadShaderFromMemory(sceneVertexShader, fragmentShader);
  atlasRectLoc = GetShaderLocation(shader, "atlasRect");
  paperLightLoc = GetShaderLocation(shader, "paperLight");
  scale = ui.pixelScale();
  const bool targetsMade = loadTargets();
  ready = IsShaderValid(shader) && atlasRectLoc >= 0 && targetsMade;
  if (!ready) return;
  // raylib then hands every model drawn its normal matrix.
  shader.locs[SHADER_LOC_MATRIX_NORMAL] = GetShaderLocation(shader, "matNormal");

  // 2. Slabs, chip and box, turned so the table's slabs lie face up.
  std::tie(cardFace, cardSide) = rounded(104, 145, 6, 3.2f);
  std::tie(tableFace, tableSide) = rounded(19.6f, 13.5f, 3, 0.62f);
  std::tie(feltFace, feltSide) = rounded(17.8f, 11.7f, 2.3f, 0.04f);
  std::tie(railFace, railSide) = rounded(20.1f, 14, 3.2f, 0.65f);
  chipModel = LoadModelFromMesh(GenMeshCylinder(1, 1, 48));
  boxModel = LoadModelFromMesh(GenMeshCube(1, 1, 1));
  const Matrix faceUp = MatrixRotateX(-90.0f * DEG2RAD);
  for (Model* flat : {&tableFace, &tableSide, &feltFace, &feltSide, &railFace, &railSide}) flat->transform = faceUp;

  // 3. Textures, and the shader on every model.
  feltTexture = grain({21, 79, 75, 255}, false);
  woodTexture = grain({75, 43, 32, 255}, true);
  baseTexture = grain({25, 30, 37, 255}, false);
  useShader(cardFace, shader, &atlasTarget.texture);
  useShader(cardSide, shader);
  useShader(tableFace, shader, &baseTexture);
  useShader(tableSide, shader, &baseTexture);
  useShader(feltFace, shader, &feltTexture);
  useShader(feltSide, shader);
  useShader(railFace, shader, &woodTexture);
  useShader(railSide, shader, &woodTexture);
  useShader(chipModel, shader);
  useShader(boxModel, shader);

  // The card back that tops the deck is drawn with the atlas (renderAtlas),
  // so it follows the card look.
}

bool Scene3D::loadTargets() {
  handWhole = false;
  const auto scaled = [this](float units) { return static_cast<int>(std::lround(units * scale)); };
  tableTarget = LoadRenderTexture(scaled(tablePictureWidth), scaled(tablePictureHeight));
  handTarget = LoadRenderTexture(scaled(canvasWidth), scaled(canvasHeight));
  atlasTarget = LoadRenderTexture(scaled(atlasWidth), scaled(atlasHeight));
  backTarget = LoadRenderTexture(scaled(atlasCellWidth), scaled(atlasCellHeight));
  if (!IsRenderTextureValid(tableTarget) || !IsRenderTextureValid(handTarget) || !IsRenderTextureValid(atlasTarget) ||
      !IsRenderTextureValid(backTarget))
    return false;
  // Smooth sampling for the pictures that are pasted or sampled.
  SetTextureFilter(tableTarget.texture, TEXTURE_FILTER_BILINEAR);
  SetTextureFilter(handTarget.texture, TEXTURE_FILTER_BILINEAR);
  SetTextureFilter(atlasTarget.texture, TEXTURE_FILTER_BILINEAR);
  return true;
}

void Scene3D::unloadTargets() {
  for (RenderTexture2D* target : {&tableTarget, &handTarget, &atlasTarget, &backTarget}) {
    if (target->id != 0) UnloadRenderTexture(*target);
    *target = RenderTexture2D{};
  }
}

void Scene3D::rescale(float newScale) {
  if (!ready || newScale == scale) return;
  unloadTargets();
  scale = newScale;
  ready = loadTargets();
  if (!ready) return;
  useShader(cardFace, shader, &atlasTarget.texture);
  // Every picture is drawn again at the new size.
  atlasKey = 0;
  handKey = 0;
  tableDrawn = false;
}

void Scene3D::prepare(Ui& ui, const Game& game, const std::array<float, deckSize>& lifts, bool shopFelt,
                      Vector2 pointer, std::span<const Rectangle> redrawn) {
  if (!ready) return;

  const uint64_t atlas = atlasKeyFor(game.cards, game.boss(), cardLookBits(ui.cardLook));
  if (atlas != atlasKey) {
    renderAtlas(ui, game);
    atlasKey = atlas;
  }

  const TableShown now{game.cash, static_cast<int>(game.drawPile.size()),
                       static_cast<int>(shopFelt ? RunPhase::Shop : RunPhase::Playing)};
  if (tableNeedsRender(tableDrawn, cached, now)) {
    renderTable(game, shopFelt);
    seeThrough = seeThroughArea(tableTarget, scale);
    cached = now;
    tableDrawn = true;
  }

  const uint64_t hand = handKeyFor(atlasKey, game.hand, game.selected, lifts, pointer, ui.handPoses);
  if (hand != handKey) {
    handKey = hand;
    renderHand(game, lifts, pointer, ui.handPoses, handWhole ? redrawn : std::span<const Rectangle>{});
    handWhole = true;
  }
}

void Scene3D::renderAtlas(Ui& ui, const Game& game) {
  ++atlasRenders;
  beginCanvasUnits(backTarget, scale);
  ClearBackground(BLANK);
  ui.drawCard(Card{14, 3, false, false}, {0, 0, atlasCellWidth, atlasCellHeight}, false, false, true);
  endCanvasUnits(scale);

  const std::optional<Boss> boss = game.boss();
  beginCanvasUnits(atlasTarget, scale);
  ClearBackground(BLANK);
  for (int id = 0; id < deckSize; ++id) {
    const Card& card = game.cards[id];
    const Vector2 origin = atlasCellOrigin(id);
    ui.drawCard(card, {origin.x, origin.y, atlasCellWidth, atlasCellHeight}, false, !scoresUnderBoss(boss, card.suit),
                false);
  }
  endCanvasUnits(scale);
}

void Scene3D::chipStack(Vector3 position, int count, Color color) {
  const float x = position.x, z = position.z;
  drawModel(chipModel, place({x, 0.47f, z}, {0.66f, 0.008f, 0.66f}), {2, 7, 13, 90});
  const Color inset = ColorBrightness(color, -0.22f);
  for (int i = 0; i < count; ++i) {
    const float h = 0.48f + 0.115f * static_cast<float>(i);
    drawModel(chipModel, place({x, h, z}, {0.47f, 0.09f, 0.47f}), color);
    drawModel(chipModel, place({x, h + 0.035f, z}, {0.475f, 0.018f, 0.475f}), {223, 216, 193, 255});
    drawModel(chipModel, place({x, h + 0.081f, z}, {0.38f, 0.012f, 0.38f}), inset);
  }
  const float top = 0.48f + 0.115f * static_cast<float>(count) - 0.02f;
  drawModel(chipModel, place({x, top, z}, {0.23f, 0.012f, 0.23f}), {221, 195, 132, 255});
}

void Scene3D::renderTable(const Game& game, bool shopFelt) {
  ++tableRenders;
  BeginTextureMode(tableTarget);
  ClearBackground({10, 18, 29, 255});
  BeginMode3D(tableCamera);
  setPaperLight(0.0f);
  setAtlasRect(wholeTexture);

  // Rail, the table in two layers (a tinted rim under a plain top), felt.
  drawModel(railSide, place({0, -0.65f, 0}), WHITE);
  drawModel(railFace, place({0, -0.65f, 0}), WHITE);
  drawModel(tableSide, place({0, 0.05f, 0}, 1.012f), {114, 80, 40, 255});
  drawModel(tableFace, place({0, 0.05f, 0}, 1.012f), {171, 132, 75, 255});
  drawModel(tableSide, place({0, 0.16f, 0}), WHITE);
  drawModel(tableFace, place({0, 0.16f, 0}), WHITE);
  drawModel(feltSide, place({0, 0.48f, 0}), {12, 41, 42, 255});
  drawModel(feltFace, place({0, 0.48f, 0}), shopFelt ? Color{124, 127, 187, 255} : WHITE);

  // In the shop the offers stand on the felt: neither the bank nor the pile
  // may show through the gaps between their panels.
  if (shopFelt) {
    EndMode3D();
    EndTextureMode();
    return;
  }

  // The bank as chip stacks, and the dealer's marker.
  const ChipCounts chips = chipCountsFor(game.cash);
  chipStack({-6.6f, 0, 1}, chips.teal, {45, 133, 152, 255});
  chipStack({-5.5f, 0, 2.25f}, chips.red, {181, 64, 83, 255});
  chipStack({-7.3f, 0, 2.8f}, chips.gold, {198, 157, 80, 255});
  drawModel(chipModel, place({-5.9f, 0.5f, 4.6f}, {0.67f, 0.11f, 0.67f}), {225, 210, 163, 255});
  drawModel(chipModel, place({-5.9f, 0.62f, 4.6f}, {0.54f, 0.025f, 0.54f}), {33, 68, 73, 255});

  // The draw pile as a stack of boxes with a card back on top.
  const int boxes = deckBoxCount(static_cast<int>(game.drawPile.size()));
  const Matrix deckTurn = MatrixRotateY(-9.0f * DEG2RAD);
  for (int i = 0; i < boxes; ++i) {
    const Color paper = i % 2 == 0 ? Color{238, 228, 200, 255} : Color{186, 184, 168, 255};
    drawModel(boxModel, place({6.4f, 0.53f + 0.028f * static_cast<float>(i), 3.2f}, {1.55f, 0.026f, 2.15f}, deckTurn),
              paper);
  }
  setAtlasRect({0, 1, 1, -1});
  const Matrix lyingFlat = MatrixMultiply(MatrixRotateX(-90.0f * DEG2RAD), deckTurn);
  drawModel(cardFace,
            place({6.4f, 0.56f + 0.028f * static_cast<float>(boxes), 3.2f}, {0.0149f, 0.0149f, 0.0149f}, lyingFlat),
            WHITE, &backTarget.texture);
  setAtlasRect(wholeTexture);

  EndMode3D();
  EndTextureMode();
}

void Scene3D::renderHand(const Game& game, const std::array<float, deckSize>& lifts, Vector2 pointer,
                         const std::array<HandPose, deckSize>& poses, std::span<const Rectangle> within) {
  ++handRenders;
  // The hand camera needs nearer and farther clip planes than the default;
  // whatever was set before is put back afterwards.
  const double keptNear = rlGetCullDistanceNear();
  const double keptFar = rlGetCullDistanceFar();
  rlSetClipPlanes(5.0, 1000.0);
  BeginTextureMode(handTarget);
  if (within.empty()) {
    drawHandCards(game, lifts, pointer, poses);
  } else {
    // Clearing and drawing a whole canvas-sized picture costs more than the
    // rest of a moving frame: a card that slides changes only its own area.
    for (const Rectangle& area : within) {
      const PixelRect pixels = pixelsCovering(area, scale);
      BeginScissorMode(pixels.x, pixels.y, pixels.width, pixels.height);
      drawHandCards(game, lifts, pointer, poses);
      EndScissorMode();
    }
  }
  EndTextureMode();
  rlSetClipPlanes(keptNear, keptFar);
}

void Scene3D::drawHandCards(const Game& game, const std::array<float, deckSize>& lifts, Vector2 pointer,
                            const std::array<HandPose, deckSize>& poses) {
  ClearBackground(BLANK);
  BeginMode3D(handCamera);
  // Alpha adds up instead of being squared, so the picture keeps the
  // shadows' own strength when it is pasted over the table.
  rlSetBlendFactorsSeparate(RL_SRC_ALPHA, RL_ONE_MINUS_SRC_ALPHA, RL_ONE, RL_ONE_MINUS_SRC_ALPHA, RL_FUNC_ADD,
                            RL_FUNC_ADD);
  BeginBlendMode(BLEND_CUSTOM_SEPARATE);
  setPaperLight(0.2f);
  setAtlasRect(wholeTexture);

  const Texture2D plain = plainTexture();
  const int count = static_cast<int>(game.hand.size());

  // Shadows first; they write no depth so no card is ever cut by one.
  rlDrawRenderBatchActive();
  rlDisableDepthMask();
  // A card in flight is drawn flat by the screens; a sliding one where it is.
  const auto posed = [&](int i) {
    const HandPose& pose = poses[static_cast<size_t>(game.hand[i])];
    Rectangle rect = handCardRect(count, i, lifts[game.hand[i]]);
    rect.x += pose.offset.x;
    rect.y += pose.offset.y;
    return rect;
  };
  for (int i = 0; i < count; ++i) {
    if (poses[static_cast<size_t>(game.hand[i])].hidden) continue;
    const Rectangle rect = posed(i);
    const Vector2 centre = canvasToHandWorld({rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f});
    drawModel(cardFace, place({centre.x + 5.0f, centre.y - 10.0f, -9.0f}, {1.04f, 1.04f, 1.0f}), {0, 0, 0, 90}, &plain);
  }
  rlEnableDepthMask();

  for (int i = 0; i < count; ++i) {
    const int id = game.hand[i];
    if (poses[static_cast<size_t>(id)].hidden) continue;
    const Rectangle rect = posed(i);
    const bool selected = isSelected(game, id);
    const HandCardPose pose = handCardPose(rect, i, CheckCollisionPointRec(pointer, rect), selected);
    const Matrix turn =
        MatrixMultiply(MatrixRotateX(-pose.tiltDegrees * DEG2RAD), MatrixRotateZ(pose.fanDegrees * DEG2RAD));
    if (selected) {
      drawModel(cardFace, place({pose.centre.x, pose.centre.y, 4.0f}, {1.05f, 1.04f, 1.0f}, turn), theme::gold, &plain);
    }
    drawModel(cardSide, place(pose.centre, {1, 1, 1}, turn), selected ? theme::gold : Color{183, 177, 156, 255});
    setAtlasRect(atlasWindow(id));
    drawModel(cardFace, place(pose.centre, {1, 1, 1}, turn), WHITE);
    setAtlasRect(wholeTexture);
  }

  EndBlendMode();
  EndMode3D();
}

void Scene3D::unload() {
  for (Model* model : {&cardFace, &cardSide, &tableFace, &tableSide, &feltFace, &feltSide, &railFace, &railSide,
                       &chipModel, &boxModel}) {
    unloadModel(*model);
  }
  for (Texture2D* texture : {&feltTexture, &woodTexture, &baseTexture}) {
    if (texture->id != 0) UnloadTexture(*texture);
    *texture = Texture2D{};
  }
  unloadTargets();
  if (shader.id != 0) UnloadShader(shader);
  shader = Shader{};
  ready = false;
}

// The Ui's hooks: the frame loop prepares, the screens paste.

Ui::Ui() = default;
Ui::~Ui() = default;

void Ui::prepareScene3D(const Game& game, const std::array<float, 52>& cardLift, bool shopFelt, bool handFollowsPointer,
                        std::span<const Rectangle> redrawn) {
  // The flat table forced or chosen: nothing of the scene is made or kept up to date.
  if (flatTable || flatTableChosen) return;
  if (!scene3D && holdScene3D) return;
  if (!scene3D) {
    scene3D = std::make_unique<Scene3D>();
    scene3D->initialize(*this);
  }
  // Reduced motion: a card under the pointer neither lifts nor tilts.
  const bool follow = handFollowsPointer && !reducedMotion;
  scene3D->prepare(*this, game, cardLift, shopFelt, follow ? mouse : offCanvasPointer, redrawn);
}

bool Ui::hasScene3D() const {
  return !flatTable && !flatTableChosen && scene3D != nullptr && scene3D->ready;
}

void Ui::drawScene3D() {
  if (!hasScene3D()) return;
  const Texture2D& picture = scene3D->tableTarget.texture;
  const float w = static_cast<float>(tablePictureWidth), h = static_cast<float>(tablePictureHeight);
  const float pixelsW = static_cast<float>(picture.width), pixelsH = static_cast<float>(picture.height);
  const auto paste = [&] {
    DrawTexturePro(picture, {0, 0, pixelsW, -pixelsH}, {tablePictureOrigin.x, tablePictureOrigin.y, w, h}, {0, 0}, 0.0f,
                   WHITE);
  };
  const auto ground = [] {
    DrawRectangleGradientV(static_cast<int>(tablePictureOrigin.x), static_cast<int>(tablePictureOrigin.y),
                           tablePictureWidth, tablePictureHeight, {19, 37, 45, 255}, {9, 17, 29, 255});
  };
  // Where the picture is opaque, blending it over the ground gives the
  // picture itself, so it is copied, and the ground under it is drawn and the
  // picture blended only where some of the ground shows. The clipped draws
  // leave exactly the pixels the whole ones would.
  rlSetBlendFactorsSeparate(RL_ONE, RL_ZERO, RL_ONE, RL_ZERO, RL_FUNC_ADD, RL_FUNC_ADD);
  BeginBlendMode(BLEND_CUSTOM_SEPARATE);
  paste();
  EndBlendMode();
  const Rectangle& mixed = scene3D->seeThrough;
  if (mixed.width <= 0.0f) return;
  beginClip(mixed);
  ground();
  paste();
  endClip();
}

void Ui::drawHand3D() {
  if (!hasScene3D()) return;
  // Render textures are stored bottom row first, so the band at the canvas
  // bottom starts at the texture's row 0.
  const float band = canvasHeight - handPictureTop;
  const float s = scene3D->scale;
  DrawTexturePro(scene3D->handTarget.texture, {0, 0, canvasWidth * s, -band * s},
                 {0, handPictureTop, canvasWidth, band}, {0, 0}, 0.0f, WHITE);
}

void Ui::unloadScene3D() {
  if (scene3D) scene3D->unload();
  scene3D.reset();
}

}  // namespace lumora
