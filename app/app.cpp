#include "app/app.h"

#include <algorithm>
#include <random>
#include <system_error>

#include "persistence/run_keeper.h"
#include "platform/environment.h"
#include "raylib.h"
#include "ui/theme.h"

namespace lumora {

uint32_t freshRunSeed() {
  std::random_device device;
  return static_cast<uint32_t>(device());
}

App::App(bool preview) : game(freshRunSeed()), previewSession(preview) {
  // 1-3. A preview session plays a fixed deal and never touches the disk.
  if (previewSession) {
    game.newRun(32491, Classic, Balanced);
    return;
  }

  // 4-6. The data folder and the files in it.
  const std::string localAppData = environmentValue("LOCALAPPDATA");
  const std::string xdgDataHome = environmentValue("XDG_DATA_HOME");
  const std::string home = environmentValue("HOME");
  const std::filesystem::path folder = chooseDataFolder(localAppData.c_str(), xdgDataHome.c_str(), home.c_str(),
                                                        std::filesystem::path(GetApplicationDirectory()));
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  savePath = folder / "run-v2.save";
  libraryPath = folder / "build-library.txt";

  // 7-8. Saved builds, then the run in progress; without one the player chooses a run.
  library.load(libraryPath);
  if (!loadSavedRun(game, folder)) dialog = RunSetup;

  // 9.
  setupMode = game.mode;
  setupStarter = game.starter;
  saveFailed = static_cast<bool>(error);
}

void App::update(float dt) {
  updateAnimations(dt);
  handleKeyboard();
}

void App::saveRun() {
  if (previewSession) return;
  saveFailed = !saveRunAndBuild(game, library, libraryPath, savePath);
}

void App::finishAction(bool ok, int sound) {
  if (ok) {
    audio.play(sound);
    saveRun();
  } else {
    audio.play(Audio::Denied);
  }
  messageTimer = 3.0f;
}

void App::playSelectedHand() {
  if (!game.play()) {
    audio.play(Audio::Denied);
  } else {
    playFlash = 1.0f;
    Color color = theme::gold;
    if (game.phase == Playing) {
      resultDelay = 0.0f;
    } else {
      resultDelay = 1.3f;
      if (game.phase == Lost) color = theme::coral;
    }
    burst(color);
    audio.play(Audio::Play);
    saveRun();
  }
  messageTimer = 3.0f;
}

void App::burst(Color color) {
  for (int i = 0; i < 60; ++i) {
    // Separate statements keep the draw order fixed: vx, then vy, then life.
    const float vx = static_cast<float>(GetRandomValue(-190, 190));
    const float vy = static_cast<float>(GetRandomValue(-220, 20));
    const float life = static_cast<float>(GetRandomValue(50, 140)) / 100.0f;
    particles.push_back(Particle{{780.0f, 380.0f}, {vx, vy}, life, color});
  }
}

void App::updateAnimations(float dt) {
  // 1. Timers.
  resultDelay = std::max(resultDelay - dt, 0.0f);
  playFlash = playFlash - dt > 0.0f ? playFlash - dt : 0.0f;
  messageTimer = messageTimer - dt > 0.0f ? messageTimer - dt : 0.0f;

  // 2. Confetti falls and fades.
  for (Particle& p : particles) {
    p.position.x += p.velocity.x * dt;
    p.position.y += p.velocity.y * dt;
    p.velocity.y += 250.0f * dt;
    p.life -= dt;
  }
  std::erase_if(particles, [](const Particle& p) { return p.life <= 0.0f; });

  // 3. Selected cards rise, the others settle.
  const float k = std::min(16.0f * dt, 1.0f);
  for (int id = 0; id < deckSize; ++id) {
    const bool isSelected = std::find(game.selected.begin(), game.selected.end(), id) != game.selected.end();
    const float targetLift = isSelected ? 20.0f : 0.0f;
    cardLift[id] += (targetLift - cardLift[id]) * k;
  }
}

}  // namespace lumora
