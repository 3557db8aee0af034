// The header band across the top of every screen of a run: emblem, title, the
// mode button, the ante and the sound, help and menu buttons.
#include <string>

#include "app/app.h"
#include "raylib.h"
#include "screens/screen_rules.h"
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

}  // namespace

void App::drawHeader() {
  DrawRectangleGradientV(0, 0, 1280, bandHeight, bandTop, bandBottom);
  DrawLine(24, bandHeight, 1256, bandHeight, theme::line);

  DrawCircleLines(static_cast<int>(emblemCentre.x), static_cast<int>(emblemCentre.y), emblemRadius,
                  Fade(theme::gold, 0.7f));
  ui.drawSuit(3, Vector2{42, 35}, 16, theme::mint);
  ui.drawDisplayText("Lumora", titlePosition.x, titlePosition.y, 32, theme::ink, false);
  ui.drawText("THE MIDNIGHT CARD CLUB", taglinePosition.x, taglinePosition.y, 16, theme::muted, true);

  if (ui.button(modeButton, game.modeName() + " / Modes", theme::blue, false, true)) openDialog(RunSetup);

  ui.drawCenteredText(anteText(game), anteCentre.x, anteCentre.y, 24, theme::gold, true);

  // The label shows the state before this frame's click, the tooltip the state after it.
  const bool soundClicked = ui.button(soundButton, audio.muted ? "M" : "~", theme::blue, false, true);
  if (soundClicked) toggleMute();
  ui.showTooltip(audio.muted ? "Unmute sound (M)" : "Mute sound (M)", soundButton);

  if (ui.button(helpButton, "?", theme::blue, false, true)) {
    openDialog(HandReference);
    audio.play(Audio::Select);
  }
  ui.showTooltip("Hand reference (H)", helpButton);

  if (ui.button(menuButton, "Menu", theme::blue, false, true)) {
    openDialog(Menu);
    audio.play(Audio::Select);
  }
}

}  // namespace lumora
