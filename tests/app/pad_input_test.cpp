// The pad's buttons and stick as presses of the keyboard's record, filled
// from staged frames so no device is needed.
#include "app/pad_input.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/key_help.h"

namespace lumora {
namespace {

struct ButtonCase {
  const char* name;
  int button;
  bool KeyPresses::*press;
};

const ButtonCase buttonCases[] = {
    {"D-pad up", GAMEPAD_BUTTON_LEFT_FACE_UP, &KeyPresses::up},
    {"D-pad down", GAMEPAD_BUTTON_LEFT_FACE_DOWN, &KeyPresses::down},
    {"D-pad left", GAMEPAD_BUTTON_LEFT_FACE_LEFT, &KeyPresses::left},
    {"D-pad right", GAMEPAD_BUTTON_LEFT_FACE_RIGHT, &KeyPresses::right},
    {"A activates", GAMEPAD_BUTTON_RIGHT_FACE_DOWN, &KeyPresses::activate},
    {"B goes back", GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, &KeyPresses::back},
    {"X plays", GAMEPAD_BUTTON_RIGHT_FACE_LEFT, &KeyPresses::play},
    {"Y discards", GAMEPAD_BUTTON_RIGHT_FACE_UP, &KeyPresses::backspace},
    {"left shoulder sorts by rank", GAMEPAD_BUTTON_LEFT_TRIGGER_1, &KeyPresses::sortRank},
    {"right shoulder sorts by suit", GAMEPAD_BUTTON_RIGHT_TRIGGER_1, &KeyPresses::sortSuit},
    {"Start opens the menu", GAMEPAD_BUTTON_MIDDLE_RIGHT, &KeyPresses::escape},
    {"Back opens the hand reference", GAMEPAD_BUTTON_MIDDLE_LEFT, &KeyPresses::handReference},
};

// Every press field, so a button can be checked to set its own and no other.
const std::vector<bool KeyPresses::*> everyPress = {
    &KeyPresses::escape,   &KeyPresses::f11,      &KeyPresses::mute,        &KeyPresses::handReference,
    &KeyPresses::deck,     &KeyPresses::settings, &KeyPresses::enter,       &KeyPresses::backspace,
    &KeyPresses::sortRank, &KeyPresses::sortSuit, &KeyPresses::rightButton, &KeyPresses::up,
    &KeyPresses::down,     &KeyPresses::left,     &KeyPresses::right,       &KeyPresses::next,
    &KeyPresses::previous, &KeyPresses::activate, &KeyPresses::back,        &KeyPresses::play,
};

TEST(PadInput, EachButtonPressesItsKeyAndNoOther) {
  for (const ButtonCase& c : buttonCases) {
    SCOPED_TRACE(c.name);
    PadFrame frame;
    frame.pressed[static_cast<size_t>(c.button)] = true;
    InputDevices devices;
    KeyPresses keys;
    applyPadFrame(frame, devices, keys);
    for (bool KeyPresses::*press : everyPress) EXPECT_EQ(keys.*press, press == c.press);
    EXPECT_TRUE(keys.fromPad);
  }
  // A frame of nothing presses nothing and is not the pad's.
  InputDevices devices;
  KeyPresses keys;
  applyPadFrame(PadFrame{}, devices, keys);
  EXPECT_FALSE(keys.any());
  EXPECT_FALSE(keys.fromPad);
}

TEST(PadInput, TheStickMovesOncePerPush) {
  // Stick positions frame by frame, and the move each frame makes.
  struct StickFrame {
    float x, y;
    bool KeyPresses::*move;  // null: no move this frame
  };
  const StickFrame frames[] = {
      {0.0f, 0.0f, nullptr},
      {0.7f, 0.0f, &KeyPresses::right},
      {0.9f, 0.1f, nullptr},
      {0.45f, 0.0f, nullptr},  // eased off, but not back inside the release
      {0.7f, 0.0f, nullptr},
      {0.1f, 0.0f, nullptr},
      {0.8f, 0.0f, &KeyPresses::right},
      {0.0f, -0.8f, &KeyPresses::up},
      {-0.8f, -0.8f, &KeyPresses::left},
      {0.0f, 0.9f, &KeyPresses::down},
  };
  InputDevices devices;
  for (size_t i = 0; i < std::size(frames); ++i) {
    SCOPED_TRACE(i);
    PadFrame frame;
    frame.stickX = frames[i].x;
    frame.stickY = frames[i].y;
    KeyPresses keys;
    applyPadFrame(frame, devices, keys);
    for (bool KeyPresses::*move : {&KeyPresses::up, &KeyPresses::down, &KeyPresses::left, &KeyPresses::right})
      EXPECT_EQ(keys.*move, move == frames[i].move);
  }
}

// The pad plays through the keyboard's path: X plays the selected hand and
// Y discards, B closes a dialog, and the help then names the pad's buttons.
TEST(PadInput, PlaysThroughTheKeyboardsPath) {
  App app(true);
  app.closeDialog();
  auto padPress = [&app](int button) {
    PadFrame frame;
    frame.pressed[static_cast<size_t>(button)] = true;
    KeyPresses keys;
    applyPadFrame(frame, app.devices, keys);
    app.applyKeys(keys);
  };
  app.act({ActionKind::ToggleAt, 1});
  padPress(GAMEPAD_BUTTON_RIGHT_FACE_UP);
  EXPECT_EQ(app.run().discards, 2);
  app.act({ActionKind::ToggleAt, 1});
  padPress(GAMEPAD_BUTTON_RIGHT_FACE_LEFT);
  EXPECT_GT(app.run().roundScore, 0);
  padPress(GAMEPAD_BUTTON_MIDDLE_RIGHT);
  EXPECT_EQ(app.dialog(), DialogKind::Menu);
  padPress(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
  EXPECT_EQ(app.dialog(), DialogKind::None);
  padPress(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);  // B with nothing open stays on the table
  EXPECT_EQ(app.dialog(), DialogKind::None);
  EXPECT_EQ(helpLines(app.devices.padUsedLast)[0], padHelpLines[0]);
  KeyPresses r;
  r.sortRank = true;
  app.applyKeys(r);
  EXPECT_EQ(helpLines(app.devices.padUsedLast)[0], keyHelpLines[0]);
}

}  // namespace
}  // namespace lumora
