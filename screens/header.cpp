// The header band across the top of every screen of a run: emblem, title, the
// mode button, the ante and the sound, help and menu buttons.
#include <string>

#include "app/app.h"
#include "raylib.h"
#include "screens/view_choices.h"
#include "ui/button_look.h"
#include "ui/theme.h"

namespace lumora {

namespace {

constexpr Color bandTop{32, 30, 54, 255};
constexpr Color bandBottom = theme::night;
constexpr int bandHeight = 74;
constexpr Vector2 emblemCentre{42, 36};
constexpr float emblemRadius = 23;
constexpr Vector2 titlePosition{78, 12};
constexpr Vector2 taglinePosition{80, 49};
constexpr Rectangle modeButton{440, 19, 245, 37};
constexpr Vector2 anteCentre{876, 24};
constexpr Rectangle soundButton{1000, 19, 56, 37};
constexpr Rectangle helpButton{1066, 19, 56, 37};
constexpr Rectangle menuButton{1132, 19, 120, 37};

// The speaker symbol on the sound button, in units from its centre.
constexpr float speakerBoxLeft = -12, speakerBoxWidth = 6, speakerBoxHalfHeight = 4;
constexpr float speakerConeRight = 1, speakerConeHalfHeight = 10;
constexpr float waveInner[2] = {5, 10}, waveThickness = 2, waveHalfAngle = 50;
constexpr float crossLeft = 6, crossRight = 14, crossHalfHeight = 5, markThickness = 2.5f;
constexpr float slashCentreX = -5, slashHalfWidth = 12, slashHalfHeight = 12;

enum class SpeakerState { On, Muted, NoDevice };

// A speaker from primitives: box and cone, then two waves while sound is on,
// a cross while muted, and a slash through it all without a sound device.
void drawSpeaker(Vector2 c, SpeakerState state, Color color) {
  const float boxRight = c.x + speakerBoxLeft + speakerBoxWidth;
  DrawRectangleRec({c.x + speakerBoxLeft, c.y - speakerBoxHalfHeight, speakerBoxWidth, 2 * speakerBoxHalfHeight},
                   color);
  // The cone widens from the box to the right, as two triangles in the
  // counter-clockwise order raylib fills.
  const Vector2 nearTop{boxRight, c.y - speakerBoxHalfHeight}, nearBottom{boxRight, c.y + speakerBoxHalfHeight};
  const Vector2 farTop{c.x + speakerConeRight, c.y - speakerConeHalfHeight};
  const Vector2 farBottom{c.x + speakerConeRight, c.y + speakerConeHalfHeight};
  DrawTriangle(nearTop, nearBottom, farBottom, color);
  DrawTriangle(nearTop, farBottom, farTop, color);
  const Vector2 mouth{c.x + speakerConeRight, c.y};
  switch (state) {
    case SpeakerState::On:
      for (float inner : waveInner)
        DrawRing(mouth, inner, inner + waveThickness, -waveHalfAngle, waveHalfAngle, 12, color);
      break;
    case SpeakerState::Muted:
      DrawLineEx({c.x + crossLeft, c.y - crossHalfHeight}, {c.x + crossRight, c.y + crossHalfHeight}, markThickness,
                 theme::coral);
      DrawLineEx({c.x + crossLeft, c.y + crossHalfHeight}, {c.x + crossRight, c.y - crossHalfHeight}, markThickness,
                 theme::coral);
      break;
    case SpeakerState::NoDevice:
      DrawLineEx({c.x + slashCentreX - slashHalfWidth, c.y + slashHalfHeight},
                 {c.x + slashCentreX + slashHalfWidth, c.y - slashHalfHeight}, markThickness, color);
      break;
  }
}

}  // namespace

void App::drawHeader() {
  DrawRectangleGradientV(0, 0, 1280, bandHeight, bandTop, bandBottom);
  DrawLine(24, bandHeight, 1256, bandHeight, theme::line);

  DrawCircleLines(static_cast<int>(emblemCentre.x), static_cast<int>(emblemCentre.y), emblemRadius,
                  Fade(theme::gold, 0.7f));
  ui.drawSuit(3, Vector2{42, 35}, 16, theme::mint);
  ui.drawDisplayText("Lumora", titlePosition.x, titlePosition.y, 32, theme::ink, false);
  ui.drawText("THE MIDNIGHT CARD CLUB", taglinePosition.x, taglinePosition.y, 16, theme::muted, true);

  if (ui.button(modeButton, run().modeName() + " / Modes", theme::blue, false, true)) openDialog(DialogKind::RunSetup);

  ui.drawCenteredText(anteText(run()), anteCentre.x, anteCentre.y, 24, theme::gold, true);

  // The symbol shows the state before this frame's click, the tooltip the
  // state after it. Without a sound device there is nothing to switch.
  const bool soundEnabled = !audio.noDevice;
  const SpeakerState speaker = audio.noDevice ? SpeakerState::NoDevice
                               : audio.muted  ? SpeakerState::Muted
                                              : SpeakerState::On;
  const bool soundClicked = ui.iconButton(soundButton, "Sound", theme::blue, false, soundEnabled);
  const Color symbol =
      buttonLook(theme::blue, false, soundEnabled, soundEnabled && ui.isHovered(soundButton), soundButton.width).label;
  drawSpeaker({soundButton.x + soundButton.width / 2, soundButton.y + soundButton.height / 2}, speaker, symbol);
  if (soundClicked) toggleMute();
  if (audio.noDevice)
    ui.showTooltip(noSoundDeviceText, soundButton);
  else
    ui.showTooltip(audio.muted ? "Unmute sound (M)" : "Mute sound (M)", soundButton);

  if (ui.button(helpButton, "?", theme::blue, false, true)) {
    openDialog(DialogKind::HandReference);
    audio.play(Audio::Select);
  }
  ui.showTooltip("Hand reference and how to play (H)", helpButton);

  if (ui.button(menuButton, "Menu", theme::blue, false, true)) {
    openDialog(DialogKind::Menu);
    audio.play(Audio::Select);
  }
}

}  // namespace lumora
