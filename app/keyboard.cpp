// The keyboard map. Devices are read once into KeyPresses; applyKeys does the
// work, sending the keys of play as actions.
#include <array>

#include "app/app.h"
#include "app/input_latch.h"
#include "app/pad_input.h"
#include "raylib.h"

namespace lumora {

namespace {

// The keys of play and the action each one sends, in the order they are
// handled within a frame. The number keys come first, one per hand position.
// The focus keys and the move each one makes.
struct FocusKey {
  bool KeyPresses::*pressed;
  FocusMove move;
};
constexpr std::array<FocusKey, 6> focusKeys = {{
    {&KeyPresses::up, FocusMove::Up},
    {&KeyPresses::down, FocusMove::Down},
    {&KeyPresses::left, FocusMove::Left},
    {&KeyPresses::right, FocusMove::Right},
    {&KeyPresses::next, FocusMove::Next},
    {&KeyPresses::previous, FocusMove::Previous},
}};

struct ActionKey {
  bool KeyPresses::*pressed;
  Action action;
};
constexpr std::array<ActionKey, 6> actionKeys = {{
    {&KeyPresses::enter, {ActionKind::Play}},
    {&KeyPresses::play, {ActionKind::Play}},
    {&KeyPresses::backspace, {ActionKind::Discard}},
    {&KeyPresses::sortRank, {ActionKind::Sort, 0}},
    {&KeyPresses::sortSuit, {ActionKind::Sort, 1}},
    {&KeyPresses::rightButton, {ActionKind::Clear}},
}};

bool pressedOrRepeated(int key) {
  return keyPressedThisFrame(key) || IsKeyPressedRepeat(key);
}

TextInput readTextInput() {
  TextInput text;
  for (int codepoint = GetCharPressed(); codepoint > 0; codepoint = GetCharPressed()) {
    int length = 0;
    const char* utf8 = CodepointToUTF8(codepoint, &length);
    text.typed.append(utf8, static_cast<size_t>(length));
  }
  const bool control = IsKeyDown(KEY_LEFT_CONTROL) || IsKeyDown(KEY_RIGHT_CONTROL);
  if (control && keyPressedThisFrame(KEY_V)) {
    if (const char* clipboard = GetClipboardText()) text.pasted = clipboard;
  }
  text.enter = keyPressedThisFrame(KEY_ENTER) || keyPressedThisFrame(KEY_KP_ENTER);
  text.escape = keyPressedThisFrame(KEY_ESCAPE);
  // Ctrl+Backspace clears the whole field, as Ctrl+U does.
  text.clear = control && (keyPressedThisFrame(KEY_U) || keyPressedThisFrame(KEY_BACKSPACE));
  text.selectAll = control && keyPressedThisFrame(KEY_A);
  text.backspace = !control && pressedOrRepeated(KEY_BACKSPACE);
  text.erase = pressedOrRepeated(KEY_DELETE);
  text.left = pressedOrRepeated(KEY_LEFT);
  text.right = pressedOrRepeated(KEY_RIGHT);
  text.home = keyPressedThisFrame(KEY_HOME);
  text.end = keyPressedThisFrame(KEY_END);
  return text;
}

}  // namespace

void App::handleKeyboard() {
  KeyPresses keys;
  keys.escape = keyPressedThisFrame(KEY_ESCAPE);
  keys.f11 = keyPressedThisFrame(KEY_F11);
  keys.mute = keyPressedThisFrame(KEY_M);
  keys.handReference = keyPressedThisFrame(KEY_H);
  keys.settings = keyPressedThisFrame(KEY_O);
  for (int n = 0; n < handSize; ++n) keys.number[n] = keyPressedThisFrame(KEY_ONE + n);
  keys.enter = keyPressedThisFrame(KEY_ENTER);
  keys.backspace = keyPressedThisFrame(KEY_BACKSPACE);
  keys.sortRank = keyPressedThisFrame(KEY_R);
  keys.sortSuit = keyPressedThisFrame(KEY_S);
  keys.rightButton = mousePressedThisFrame(MOUSE_BUTTON_RIGHT);
  keys.up = pressedOrRepeated(KEY_UP);
  keys.down = pressedOrRepeated(KEY_DOWN);
  keys.left = pressedOrRepeated(KEY_LEFT);
  keys.right = pressedOrRepeated(KEY_RIGHT);
  // Tab opens the deck over the table, as it always has; with a dialog open,
  // where it has no other use, Tab and Shift+Tab step through the controls.
  const bool shift = IsKeyDown(KEY_LEFT_SHIFT) || IsKeyDown(KEY_RIGHT_SHIFT);
  const bool tabSteps = dialog() != DialogKind::None || shift;
  keys.deck = !tabSteps && keyPressedThisFrame(KEY_TAB);
  const bool tab = tabSteps && pressedOrRepeated(KEY_TAB);
  keys.next = tab && !shift;
  keys.previous = tab && shift;
  keys.activate = keyPressedThisFrame(KEY_SPACE);
  keys.text = readTextInput();
  applyPadFrame(readPad(devices), devices, keys);
  applyKeys(keys);
}

bool KeyPresses::any() const {
  for (bool n : number)
    if (n) return true;
  return escape || f11 || mute || handReference || deck || settings || enter || backspace || sortRank || sortSuit ||
         rightButton || up || down || left || right || next || previous || activate || back || play || text.any();
}

void App::applyKeys(const KeyPresses& keys) {
  // Space or Enter goes to a guide note first; the other keys go on as ever.
  if (noteTakesKeys(keys)) {
    devices.padUsedLast = keys.fromPad;
    dismissNote();
    KeyPresses rest = keys;
    rest.enter = false;
    rest.activate = false;
    applyKeys(rest);
    return;
  }
  if (keys.any()) {
    noteChange();
    // The hints follow the device the player reached for last.
    devices.padUsedLast = keys.fromPad;
  }
  // The locked-out copy's screen knows one key besides F11: Escape quits.
  if (lockedOut) {
    if (keys.escape) quitRequested = true;
    if (keys.f11) ToggleBorderlessWindowed();
    return;
  }
  // An open path prompt takes every key, so typing "m" or "1" into it neither
  // mutes nor selects a card; Escape cancels the prompt, not the dialog.
  if ((buildFilePrompt.open || seedEntry.prompt.open) && dialog() == DialogKind::RunSetup) {
    promptKeys = keys.text;
    if (keys.f11) toggleFullscreen();
    return;
  }
  // A replay being watched knows its own keys: Escape leaves it, Enter
  // plays or pauses, the right arrow steps, 1 to 4 choose the speed.
  if (watching() && buildFilePrompt.open) {
    promptKeys = keys.text;
    return;
  }
  if (watching()) {
    ReplayWatch& watch = replayWatch;
    if (keys.f11) toggleFullscreen();
    if (keys.mute) toggleMute();
    if (keys.enter) watch.playing = !watch.playing;
    if (keys.text.right) {
      watch.playing = false;
      stepReplay();
    }
    for (size_t n = 0; n < replaySpeeds.size(); ++n)
      if (keys.number[n]) watch.speed = static_cast<int>(n);
    if (keys.escape) stopWatching();
    return;
  }
  if (keys.escape) {
    if (dialog() == DialogKind::None)
      openDialog(DialogKind::Menu);
    else
      closeDialog();
  }
  if (keys.back && dialog() != DialogKind::None) closeDialog();
  if (keys.f11) toggleFullscreen();
  if (keys.mute) toggleMute();
  // During the count Space or Enter jumps to its end and does nothing else.
  if (show.running && dialog() == DialogKind::None && (keys.enter || keys.activate)) {
    skipShow();
    return;
  }
  // They finish the table's motion at once too, and then act as always.
  if (dialog() == DialogKind::None && (keys.enter || keys.activate)) finishMotion();

  for (const FocusKey& key : focusKeys)
    if (keys.*key.pressed) ui.moveFocus(key.move);
  // Enter activates the focused control as Space does, except on the table
  // with the ring hidden: there it plays the hand, as it always has.
  const bool enterPlays = dialog() == DialogKind::None && !ui.focus.shown;
  if (keys.activate || (keys.enter && !enterPlays)) ui.activateFocus();
  // The play keys are their own way of playing: the ring steps aside, so the
  // Enter after them plays.
  bool playKey = keys.backspace || keys.sortRank || keys.sortSuit;
  for (bool n : keys.number) playKey = playKey || n;
  if (playKey && !keys.fromPad) ui.hideFocus();

  if (!tableTakesInput()) return;

  if (keys.handReference) openDialog(DialogKind::HandReference);
  if (keys.deck) openDialog(DialogKind::Deck);
  if (keys.settings) openDialog(DialogKind::Settings);
  if (run().phase != RunPhase::Playing) return;

  // A number past the end of the hand names no card: it is not a key now.
  for (int n = 0; n < handSize; ++n) {
    if (keys.number[n] && n < static_cast<int>(run().hand.size())) act({ActionKind::ToggleAt, n + 1});
  }
  for (const ActionKey& key : actionKeys) {
    if (key.pressed == &KeyPresses::enter && !enterPlays) continue;
    if (keys.*key.pressed) act(key.action);
  }
}

}  // namespace lumora
