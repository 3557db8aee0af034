// The plain screen of a second copy of the game: the data folder is in use by
// the copy already open, so this one says so and offers only to quit.
#include "app/app.h"
#include "raylib.h"
#include "screens/dialog_frame.h"
#include "ui/theme.h"

namespace lumora {

namespace {

constexpr Rectangle lockedPanel{390, 250, 500, 300};
constexpr float lockedCentreX = 640;
constexpr Vector2 emblemCentre{640, 300};
constexpr float emblemRadius = 23;
constexpr float titleY = 338, titleSize = 30;
constexpr float messageY = 394, messageLineHeight = 26, messageSize = 19;
constexpr Rectangle quitButton{530, 476, 220, 46};

constexpr const char* lockedTitle = "Already open";
// Two centred lines, broken where the sentence reads best.
constexpr const char* lockedMessage[] = {"Lumora Poker is already open with this save",
                                         "on this computer. Carry on in that window."};

}  // namespace

void App::drawLockedScreen() {
  DrawRectangle(0, 0, 1280, 800, theme::night);
  drawDialogFrame(ui, lockedPanel);
  DrawCircleLines(static_cast<int>(emblemCentre.x), static_cast<int>(emblemCentre.y), emblemRadius,
                  Fade(theme::gold, 0.7f));
  ui.drawSuit(3, Vector2{emblemCentre.x, emblemCentre.y - 1}, 16, theme::mint);
  ui.drawCenteredText(lockedTitle, lockedCentreX, titleY, titleSize, theme::ink, true);
  float y = messageY;
  for (const char* line : lockedMessage) {
    ui.drawCenteredText(line, lockedCentreX, y, messageSize, theme::muted, false);
    y += messageLineHeight;
  }
  if (ui.button(quitButton, "Quit", theme::mint, true, true)) quitRequested = true;
}

}  // namespace lumora
