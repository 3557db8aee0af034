// The controller: owns the run, the toolkit, the sounds, the build library and
// all UI state, and binds keys, clicks and screens to the rules.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/audio.h"
#include "core/game.h"
#include "persistence/build_library.h"
#include "ui/ui.h"

namespace lumora {

enum DialogKind {
  None = 0,
  Menu = 1,
  HandReference = 2,
  Deck = 3,
  RelicDetail = 4,
  NewRun = 5,
  ScoreDetail = 6,
  RunSetup = 7,
  Contract = 8,
  Draft = 9,
  ClubStory = 10,
};

struct Particle {
  Vector2 position;
  Vector2 velocity;
  float life;
  Color color;
};

// A seed from the platform's non-deterministic source.
uint32_t freshRunSeed();

// One frame's keyboard and right-button presses, read from the devices by
// handleKeyboard so that tests and scripts can feed their own.
struct KeyPresses {
  bool escape = false;
  bool f11 = false;
  bool mute = false;
  bool handReference = false;
  bool deck = false;
  std::array<bool, handSize> number{};
  bool enter = false;
  bool backspace = false;
  bool sortRank = false;
  bool sortSuit = false;
  bool rightButton = false;
};

class App {
 public:
  explicit App(bool previewSession);
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  void update(float dt);
  void render();
  void saveRun();
  void finishAction(bool ok, int sound);
  void playSelectedHand();
  void handleKeyboard();
  void applyKeys(const KeyPresses& keys);
  void burst(Color color);
  void updateAnimations(float dt);
  void drawDialogs();

  void drawTable();
  void drawHeader();
  void drawScorePreview();
  void drawSidebar();
  void drawRelicRow();
  void drawShop();
  void drawRunSetup();
  void startConfiguredRun();
  void drawNewRunDialog();
  void drawMenuDialog();
  void drawDeckDialog();
  void drawHandReferenceDialog();
  void drawRelicDialog();
  void drawScoreDialog();
  void drawContractDialog();
  void drawDraftDialog();
  void drawClubStory();
  void drawEndScreen();

  Game game;
  Ui ui;
  Audio audio;
  int dialog = None;
  bool quitRequested = false;
  float resultDelay = 0.0f;
  std::array<float, deckSize> cardLift{};
  int inspectedRelic = -1;
  bool sortBySuit = false;
  bool previewSession = false;
  bool saveFailed = false;
  float playFlash = 0.0f;
  float messageTimer = 0.0f;
  std::vector<Particle> particles;
  std::filesystem::path savePath;  // a path, not text: narrow text loses letters on Windows
  std::filesystem::path libraryPath;
  BuildLibrary library;
  int setupMode = 0;
  int setupStarter = 0;
  int storyChapter = 0;
  std::string libraryMessage;

 private:
  void drawParticles();
  void drawStatusBanner();
};

}  // namespace lumora
