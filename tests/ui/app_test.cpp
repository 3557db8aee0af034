#include "app/app.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace lumora;

namespace {

KeyPresses numberKey(int n) {
  KeyPresses keys;
  keys.number[n - 1] = true;
  return keys;
}

// A data folder of its own for each test that touches the disk.
class TempDataFolder {
 public:
  TempDataFolder() {
    root = std::filesystem::temp_directory_path() /
           ("lumora-app-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(root);
    ::setenv("LOCALAPPDATA", root.c_str(), 1);
  }
  ~TempDataFolder() {
    ::unsetenv("LOCALAPPDATA");
    std::filesystem::remove_all(root);
  }
  std::filesystem::path folder() const { return root / "LumoraPoker"; }

 private:
  static inline int counter = 0;
  std::filesystem::path root;
};

}  // namespace

TEST(AppKeyboard, EscapeTogglesMenuAndClosesDialogs) {
  App app(true);
  app.dialog = Deck;
  app.inspectedRelic = 0;
  KeyPresses escape;
  escape.escape = true;
  app.applyKeys(escape);
  EXPECT_EQ(app.dialog, None);
  EXPECT_EQ(app.inspectedRelic, -1);
  app.applyKeys(escape);
  EXPECT_EQ(app.dialog, Menu);

  KeyPresses both;
  both.handReference = true;
  both.deck = true;
  app.dialog = None;
  app.applyKeys(both);
  EXPECT_EQ(app.dialog, Deck);  // Tab is checked after H
}

TEST(AppKeyboard, NumberKeysSelectOnlyCardsInHand) {
  App app(true);
  app.game.hand.resize(5);
  app.applyKeys(numberKey(6));
  EXPECT_TRUE(app.game.selected.empty());
  EXPECT_EQ(app.messageTimer, 0.0f);

  app.applyKeys(numberKey(1));
  EXPECT_EQ(app.game.selected, std::vector<int>{app.game.hand[0]});
  EXPECT_EQ(app.messageTimer, 3.0f);

  KeyPresses right;
  right.rightButton = true;
  app.applyKeys(right);
  EXPECT_TRUE(app.game.selected.empty());
}

TEST(AppKeyboard, ResultDelayBlocksPlayKeysButNotEscapeOrMute) {
  App app(true);
  app.resultDelay = 1.0f;
  KeyPresses keys = numberKey(1);
  keys.enter = true;
  keys.backspace = true;
  keys.deck = true;
  keys.mute = true;
  app.applyKeys(keys);
  EXPECT_TRUE(app.game.selected.empty());
  EXPECT_EQ(app.dialog, None);
  EXPECT_TRUE(app.audio.muted);

  KeyPresses escape;
  escape.escape = true;
  app.applyKeys(escape);
  EXPECT_EQ(app.dialog, Menu);
}

TEST(AppKeyboard, SortKeysRememberTheOrder) {
  App app(true);
  KeyPresses suit;
  suit.sortSuit = true;
  app.applyKeys(suit);
  EXPECT_TRUE(app.sortBySuit);
  for (size_t i = 1; i < app.game.hand.size(); ++i)
    EXPECT_LE(app.game.cards[app.game.hand[i - 1]].suit, app.game.cards[app.game.hand[i]].suit);
}

TEST(AppAnimations, TimersParticlesAndLift) {
  App app(true);
  app.resultDelay = 0.03f;
  app.messageTimer = 3.0f;
  app.particles.push_back(Particle{{0, 0}, {10, 0}, 0.5f, WHITE});
  app.particles.push_back(Particle{{0, 0}, {0, 0}, 0.01f, WHITE});
  app.game.toggle(app.game.hand[0]);
  app.updateAnimations(0.05f);
  EXPECT_EQ(app.resultDelay, 0.0f);
  EXPECT_FLOAT_EQ(app.messageTimer, 2.95f);
  ASSERT_EQ(app.particles.size(), 1u);
  EXPECT_FLOAT_EQ(app.particles[0].position.x, 0.5f);
  EXPECT_FLOAT_EQ(app.particles[0].velocity.y, 12.5f);
  EXPECT_FLOAT_EQ(app.cardLift[app.game.hand[0]], 16.0f);  // k = 0.8 of the way to 20
  app.updateAnimations(1.0f);
  EXPECT_FLOAT_EQ(app.cardLift[app.game.hand[0]], 20.0f);
}

TEST(AppPlay, PlayingAHandBurstsAndDelaysAfterAClear) {
  App app(true);
  app.burst(WHITE);
  ASSERT_EQ(app.particles.size(), 60u);
  for (const Particle& p : app.particles) {
    EXPECT_GE(p.velocity.x, -190.0f);
    EXPECT_LE(p.velocity.x, 190.0f);
    EXPECT_GE(p.life, 0.5f);
    EXPECT_LE(p.life, 1.4f);
  }
  app.particles.clear();

  app.playSelectedHand();  // nothing selected: refused
  EXPECT_TRUE(app.particles.empty());
  EXPECT_EQ(app.messageTimer, 3.0f);
}

TEST(AppDisk, PreviewSessionNeverTouchesTheDisk) {
  TempDataFolder data;
  {
    App app(true);
    app.game.toggle(app.game.hand[0]);
    app.saveRun();
    EXPECT_FALSE(app.saveFailed);
  }
  EXPECT_FALSE(std::filesystem::exists(data.folder()));
}

TEST(AppDisk, RunIsSavedAndRestored) {
  TempDataFolder data;
  std::vector<int> hand;
  {
    App app(false);
    EXPECT_EQ(app.dialog, RunSetup);  // nothing saved yet
    EXPECT_FALSE(app.saveFailed);
    app.dialog = None;
    app.applyKeys(numberKey(2));
    hand = app.game.hand;
    EXPECT_TRUE(std::filesystem::exists(data.folder() / "run-v2.save"));
  }
  App again(false);
  EXPECT_EQ(again.dialog, None);
  EXPECT_EQ(again.game.hand, hand);
  EXPECT_EQ(again.game.selected, std::vector<int>{hand[1]});
}

TEST(AppRunSetup, ConfiguredEchoRunWithAnEmptyLibrary) {
  App app(true);
  app.setupMode = EchoTable;
  app.setupStarter = Planner;
  app.dialog = RunSetup;
  app.startConfiguredRun();
  EXPECT_EQ(app.game.seed, 32491u);
  EXPECT_EQ(app.game.mode, EchoTable);
  EXPECT_EQ(app.game.starter, Planner);
  EXPECT_DOUBLE_EQ(app.game.echoMultiplier, 1.1);
  EXPECT_EQ(app.game.echoFavored, -1);
  EXPECT_EQ(app.game.message, "Echo table. Target +10%.");
  EXPECT_EQ(app.game.target(), 330);
  EXPECT_EQ(app.dialog, None);
  EXPECT_EQ(app.messageTimer, 3.0f);
}
