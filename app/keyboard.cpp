// The keyboard map. Devices are read once into KeyPresses; applyKeys does the work.
#include "app/app.h"
#include "raylib.h"

namespace lumora {

void App::handleKeyboard() {
  KeyPresses keys;
  keys.escape = IsKeyPressed(KEY_ESCAPE);
  keys.f11 = IsKeyPressed(KEY_F11);
  keys.mute = IsKeyPressed(KEY_M);
  keys.handReference = IsKeyPressed(KEY_H);
  keys.deck = IsKeyPressed(KEY_TAB);
  for (int n = 0; n < handSize; ++n) keys.number[n] = IsKeyPressed(KEY_ONE + n);
  keys.enter = IsKeyPressed(KEY_ENTER);
  keys.backspace = IsKeyPressed(KEY_BACKSPACE);
  keys.sortRank = IsKeyPressed(KEY_R);
  keys.sortSuit = IsKeyPressed(KEY_S);
  keys.rightButton = IsMouseButtonPressed(MOUSE_BUTTON_RIGHT);
  applyKeys(keys);
}

void App::applyKeys(const KeyPresses& keys) {
  if (keys.escape) {
    inspectedRelic = -1;
    dialog = dialog == None ? Menu : None;
  }
  if (keys.f11) ToggleBorderlessWindowed();
  if (keys.mute) audio.muted = !audio.muted;
  if (dialog != None || resultDelay > 0.0f) return;

  if (keys.handReference) dialog = HandReference;
  if (keys.deck) dialog = Deck;
  if (game.phase != Playing) return;

  for (int n = 0; n < handSize; ++n) {
    if (keys.number[n] && n < static_cast<int>(game.hand.size()))
      finishAction(game.toggle(game.hand[n]), Audio::Select);
  }
  if (keys.enter) playSelectedHand();
  if (keys.backspace) finishAction(game.discard(), Audio::Discard);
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
