// The keyboard map. Devices are read once into KeyPresses; applyKeys does the work.
#include "app/app.h"
#include "app/input_latch.h"
#include "raylib.h"

namespace lumora {

void App::handleKeyboard() {
  KeyPresses keys;
  keys.escape = keyPressedThisFrame(KEY_ESCAPE);
  keys.f11 = keyPressedThisFrame(KEY_F11);
  keys.mute = keyPressedThisFrame(KEY_M);
  keys.handReference = keyPressedThisFrame(KEY_H);
  keys.deck = keyPressedThisFrame(KEY_TAB);
  for (int n = 0; n < handSize; ++n) keys.number[n] = keyPressedThisFrame(KEY_ONE + n);
  keys.enter = keyPressedThisFrame(KEY_ENTER);
  keys.backspace = keyPressedThisFrame(KEY_BACKSPACE);
  keys.sortRank = keyPressedThisFrame(KEY_R);
  keys.sortSuit = keyPressedThisFrame(KEY_S);
  keys.rightButton = mousePressedThisFrame(MOUSE_BUTTON_RIGHT);
  applyKeys(keys);
}

void App::applyKeys(const KeyPresses& keys) {
  if (keys.escape) {
    if (dialog == None)
      openDialog(Menu);
    else
      closeDialog();
  }
  if (keys.f11) ToggleBorderlessWindowed();
  if (keys.mute) audio.muted = !audio.muted;
  if (dialog != None || resultDelay > 0.0f) return;

  if (keys.handReference) openDialog(HandReference);
  if (keys.deck) openDialog(Deck);
  if (game.phase != Playing) return;

  for (int n = 0; n < handSize; ++n) {
    if (!keys.number[n] || static_cast<int>(game.hand.size()) <= n) continue;
    if (game.toggle(game.hand[n])) {
      audio.play(Audio::Select);
      saveRun();
    } else {
      audio.play(Audio::Denied);
    }
    messageTimer = 3.0f;
  }
  if (keys.enter) playSelectedHand();
  if (keys.backspace) {
    if (game.discard()) {
      audio.play(Audio::Discard);
      saveRun();
    } else {
      audio.play(Audio::Denied);
    }
    messageTimer = 3.0f;
  }
  if (keys.sortRank) {
    sortBySuit = false;
    game.sort(false);
    saveRun();
  }
  if (keys.sortSuit) {
    sortBySuit = true;
    game.sort(true);
    saveRun();
  }
  if (keys.rightButton) {
    game.selected.clear();
    saveRun();
  }
}

}  // namespace lumora
