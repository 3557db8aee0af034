// The help's How to play page: a run in a few short sections, each beside a
// piece of the game's own art, the modes and starters by name, and the way to
// bring the first-run guide back.
#include <array>
#include <string>

#include "app/app.h"
#include "core/modes.h"
#include "core/relics.h"
#include "raylib.h"
#include "screens/view_choices.h"
#include "ui/theme.h"

namespace lumora {

namespace {

constexpr float artCentreX = 330;
constexpr float textX = 370, textWidth = 606;
constexpr float firstSectionY = 152;
constexpr float headingSize = 16, bodySize = 17;
constexpr float bodyDrop = 20;
constexpr float sectionGap = 6;
constexpr Rectangle guideButton{302, 672, 250, 40};
constexpr Vector2 guideLine{566, 683};

// Chips is a stack of three for the count, Chip a single gold one for the challenge.
enum class Art { Card, Chips, Relic, Boss, Star, Chip };

struct Section {
  Art art;
  const char* heading;
  // A string rather than a literal, because the money section's text is put together at run time.
  std::string text;
  // Set by hand, not measured. It sizes the text's box and places everything below, so a longer
  // text needs a higher number.
  int lines;  // the body's height in lines
};

// The market's sentence, with the rules' own figures.
std::string moneyText() {
  // Turns 5 into "$5". The one-dollar payments are written here as plain numbers, while the
  // interest step and cap follow the rules' constants.
  const auto dollars = [](int n) { return "$" + std::to_string(n); };
  // Each hand left and each step of interest pays one dollar.
  return "A clear pays the blind's reward, " + dollars(1) + " for each hand left and interest: " + dollars(1) +
         " for every " + dollars(interestStep) + " kept, up to " + dollars(interestCap) +
         ". The market sells relics, constellations that level up a hand, deck upgrades and extra hands or "
         "discards.";
}

// Filled before main starts, which is when moneyText runs, so that function may use only values
// that are ready by then.
const std::array<Section, 6> sections = {{
    {Art::Card, "A RUN",
     "Eight antes of three blinds each: the Small Blind, the Big Blind and a boss. Reach each blind's target before "
     "your hands run out, or the run ends.",
     2},
    {Art::Chips, "HANDS AND THE COUNT",
     "Play one to five cards as a poker hand, or discard them for fresh ones. Scoring cards add chips, relics add "
     "more, and chips times mult is the score.",
     2},
    {Art::Relic, "RELICS",
     "Up to five relics change the count, acting from left to right. Move them to change their order; sell them in "
     "the market.",
     2},
    {Art::Boss, "BOSSES", "Every third blind is a boss with a rule of its own, shown under its name on the left.", 1},
    {Art::Star, "MONEY AND THE MARKET", moneyText(), 3},
    {Art::Chip, "TABLE CHALLENGE",
     "Before you act in a blind, you may take a challenge from the panel on the left. Meet its goal and the clear "
     "pays a bonus.",
     2},
}};

constexpr float bodyLinePitch = 22;

// `c` is the centre of the picture; each case places its art around it.
void drawArt(Ui& ui, Art art, Vector2 c) {
  switch (art) {
    case Art::Card:
      ui.drawCard(Card{14, 3, false, false}, Rectangle{c.x - 17, c.y - 25, 34, 50}, false, false, false);
      break;
    case Art::Chips:
      // Drawn from the bottom up, with centres at 8 and 1 below `c` and 6 above it, so each chip
      // overlaps the one beneath.
      for (int i = 0; i < 3; ++i)
        ui.drawChip({c.x, c.y + 8 - 7.0f * static_cast<float>(i)}, 15, theme::accent[static_cast<size_t>(i)], i);
      break;
    case Art::Relic:
      ui.drawRelicEmblem(ChromeSmile, c, 22, theme::accent[relics[ChromeSmile].accent]);
      break;
    // The braces give `tint` its own scope; without them the jump to the later cases would cross
    // its initialisation and not compile.
    case Art::Boss: {
      // The sidebar's badge of a boss blind.
      const Color tint = blindColor(2);
      DrawCircleV(c, 20, Fade(tint, 0.12f));
      DrawCircleLinesV(c, 20, tint);
      ui.drawSuit(3, c, 13, tint);
      break;
    }
    case Art::Star:
      ui.drawStar(c, 22, theme::blue);
      break;
    case Art::Chip:
      ui.drawChip(c, 17, theme::gold, 1);
      break;
  }
}

// Joins names as prose: three give "a, b and c", two give "a and b", one stands alone and none
// gives an empty string.
std::string listed(std::span<const char* const> names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    // The separator goes before a name, so the last name is the one that takes " and ".
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

void App::drawHowToPlayPage() {
  // `y` runs down the page: each section starts where the one before ended, plus the gap.
  float y = firstSectionY;
  for (const Section& s : sections) {
    const float height = bodyDrop + bodyLinePitch * static_cast<float>(s.lines);
    // Centres the art on heading and body together: a two-line section is 20 + 44 = 64 high, so
    // its art sits 32 below its top.
    drawArt(ui, s.art, {artCentreX, y + height / 2});
    ui.drawText(s.heading, textX, y, headingSize, theme::gold, true);
    ui.drawWrappedText(s.text, {textX, y + bodyDrop, textWidth, bodyLinePitch * static_cast<float>(s.lines)}, bodySize,
                       theme::muted);
    // The six sections take 420 in all, so the modes heading lands at 572 and its two lines end at
    // 636. The guide button starts at 672: one more body line of 22 still fits, two would run into
    // it.
    y += height + sectionGap;
  }
  const std::string modes =
      "Modes: " + listed(modeNames) + ". Starters: " + listed(starterNames) + ". Choose them under Modes at the top.";
  ui.drawText("MODES AND STARTERS", textX, y, headingSize, theme::gold, true);
  ui.drawWrappedText(modes, {textX, y + bodyDrop, textWidth, bodyLinePitch * 2}, bodySize, theme::muted);

  // Restarts the guide before closing the help. The return skips the line beside the button, which
  // would otherwise be drawn for a dialog already closed.
  if (ui.button(guideButton, "Show the guide again", theme::mint, false, true)) {
    restartGuide();
    closeDialog();
    return;
  }
  ui.drawText(
      settings.guideOn ? "The guide is on: its notes come as you play." : "Short notes over the table, as you play.",
      guideLine.x, guideLine.y, headingSize, theme::muted, false);
}

}  // namespace lumora
