// The 3D table scene: the lit table picture (rail, table, felt, chip stacks,
// deck) and the hand picture, rendered into textures only when what they
// show changes, and pasted by the screens. Shared by scene3d.cpp and
// scene3d_meshes.cpp; the screens reach it only through Ui.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "raylib.h"
#include "ui/hand_row.h"
#include "ui/scene3d_keys.h"

namespace lumora {

class Game;
class Ui;

struct Vertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
};

// A rounded slab lying in the plane z = 0, facing +z: its top face, and its
// side running down to z = -thickness. No bottom: it is never seen.
std::pair<Model, Model> rounded(float width, float height, float radius, float thickness);
// Copies the vertices into a new mesh (arrays owned by raylib) and uploads it.
Mesh upload(const std::vector<Vertex>& vertices);
// A 256 x 256 noise texture over `color`: plain speckle, or wavy like wood.
Texture2D grain(Color color, bool wavy);

class Scene3D {
 public:
  void initialize(Ui& ui);
  // With another fragment stage: how a test makes the scene fail to load.
  void initialize(Ui& ui, const char* fragmentShader);
  // `shopFelt` and `pointer` as the screens show them: the felt in the shop's
  // colour, and the pointer the hand follows (off the hand while the table
  // takes no input). `redrawn`, when not empty, are the only areas of the
  // canvas the pass draws again: what changed in the hand picture lies
  // within them, so the picture is drawn again only there.
  void prepare(Ui& ui, const Game& game, const std::array<float, deckSize>& lifts, bool shopFelt, Vector2 pointer,
               std::span<const Rectangle> redrawn = {});
  void unload();
  // Makes the pictures again at `newScale` pixels per canvas unit (the
  // canvas's new size); the shader, models and textures stay.
  void rescale(float newScale);

  Shader shader{};
  int atlasRectLoc = -1;
  int paperLightLoc = -1;
  RenderTexture2D tableTarget{};
  RenderTexture2D handTarget{};
  RenderTexture2D atlasTarget{};
  RenderTexture2D backTarget{};
  // Pixels per canvas unit the pictures are made at: the canvas's own.
  float scale = 1.0f;
  Model cardFace{}, cardSide{};
  Model tableFace{}, tableSide{};
  Model feltFace{}, feltSide{};
  Model railFace{}, railSide{};
  Model chipModel{};
  Model boxModel{};
  Texture2D feltTexture{}, woodTexture{}, baseTexture{};
  uint64_t atlasKey = 0;
  uint64_t handKey = 0;
  // The hand picture was drawn whole since its target was made: only then
  // may it be drawn again in part.
  bool handWhole = false;
  bool ready = false;
  bool tableDrawn = false;
  TableShown cached{};
  // The part of the table picture, in canvas units, that is not fully
  // opaque (the edges of the card back on the deck): only there does the
  // ground under the picture show. Empty when it is opaque throughout.
  Rectangle seeThrough{};
  // How often each picture was rendered: quiet frames must leave these alone.
  int atlasRenders = 0;
  int tableRenders = 0;
  int handRenders = 0;
  Camera3D tableCamera{{0, 16, 17}, {0, 0, 0.3f}, {0, 1, 0}, 40.0f, CAMERA_PERSPECTIVE};
  Camera3D handCamera{{0, 0, handCameraDistance}, {0, 0, 0}, {0, 1, 0}, handCameraFovDegrees(), CAMERA_PERSPECTIVE};

 private:
  bool loadTargets();
  void unloadTargets();
  void renderAtlas(Ui& ui, const Game& game);
  void renderTable(const Game& game, bool shopFelt);
  void renderHand(const Game& game, const std::array<float, deckSize>& lifts, Vector2 pointer,
                  const std::array<HandPose, deckSize>& poses, std::span<const Rectangle> within);
  void drawHandCards(const Game& game, const std::array<float, deckSize>& lifts, Vector2 pointer,
                     const std::array<HandPose, deckSize>& poses);
  void chipStack(Vector3 position, int count, Color color);
  void setAtlasRect(Vector4 rect);
  void setPaperLight(float light);
};

}  // namespace lumora
