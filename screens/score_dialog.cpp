// The score dialog: every step of a hand's score in the order it acted, the
// category at its level, each played card, the boss's rule, each relic with
// the mult before and after, Performer and Echo, and the total's rounding.
#include <string>
#include <vector>

#include "app/app.h"
#include "core/blinds.h"
#include "core/hands.h"
#include "core/relics.h"
#include "core/score_steps.h"
#include "core/text.h"
#include "raylib.h"
#include "screens/dialog_frame.h"
#include "screens/dialog_layout.h"
#include "ui/theme.h"

namespace lumora {

namespace {

// Works out the whole breakdown again on each draw and keeps nothing between draws. A score and
// its cards are taken from the run, countSteps turns the score into steps, and one pass over them
// sends each to its place: the base to a line, cards to a row of miniatures, boss, relic and mode
// steps to a list of text lines. That list is laid out only once its length is known. The product
// and total below come from the score itself, not from adding up the steps.
constexpr Rectangle scorePanel{300, 60, 680, 590};
constexpr float leftX = 332, rightEdge = 948;
constexpr float nameY = 82, nameSize = 30;
constexpr float levelY = 92;
constexpr float baseY = 128, baseSize = 20;
// The played cards in miniature, what each gave under it.
constexpr float cardsY = 162, cardWidth = 50, cardHeight = 70, cardPitch = 112, cardLabelY = 238;
constexpr float lineSize = 18;
constexpr float effectX = 520;  // a step's effect, right of its name
constexpr float productY = 502;
// The width 616 is rightEdge - leftX (948 - 332); the close button and the product line repeat it,
// so moving either margin means changing all three.
constexpr Rectangle totalBox{332, 530, 616, 42};
constexpr float totalSize = 31;
constexpr Rectangle scoreCloseButton{332, 587, 616, 42};

// A left-out card is answered first, so it reads "no score" and not "+0".
std::string cardGave(const ScoreStep& step) {
  if (step.kind == ScoreStep::Kind::CardLeftOut) return "no score";
  return "+" + number(step.chipsAdded) + (step.foil ? " foil" : "");
}

// The colour is for the name alone; the effect is drawn muted.
struct StepLine {
  std::string name;
  std::string effect;
  Color color;
};

// Covers only the kinds the dialog lists as text. Base, card and total steps would get an empty
// line, so the caller keeps them out.
StepLine stepLine(const ScoreStep& step) {
  switch (step.kind) {
    case ScoreStep::Kind::BossRule:
      if (step.index == numberOf(Boss::Redout))
        return {bossNames[indexOf(Boss::Redout)], "Hearts score nothing and no relic sees them.", theme::coral};
      return {bossNames[indexOf(Boss::TheTax)],
              "Debt Collector counts $" + std::to_string(step.cash) + " less: the fee is due.", theme::coral};
    case ScoreStep::Kind::Relic: {
      std::string effect;
      if (step.chipsAdded != 0) effect += "+" + number(step.chipsAdded) + " chips   ";
      // A factor other than 1 is shown as a multiplication, otherwise any change in mult as an
      // addition. Going from 10 to 15 reads "x1.5 mult   (10 -> 15)" with factor 1.5, but "+5 mult
      // (10 -> 15)" with factor 1. A relic that leaves mult alone shows its chips only.
      if (step.factor != 1.0)
        effect += "x" + multiplierText(step.factor) + " mult";
      else if (step.mult != step.multBefore)
        effect += "+" + multiplierText(step.mult - step.multBefore) + " mult";
      if (step.mult != step.multBefore)
        effect += "   (" + multiplierText(step.multBefore) + " -> " + multiplierText(step.mult) + ")";
      // Guards both table lookups below: an index outside the relic table gives the plain name
      // "Relic" in ink.
      const bool known = step.relic >= 0 && step.relic < relicCount;
      return {known ? relics[static_cast<size_t>(step.relic)].name : "Relic", effect,
              known ? theme::accent[static_cast<size_t>(relics[static_cast<size_t>(step.relic)].accent)] : theme::ink};
    }
    case ScoreStep::Kind::PerformerBonus:
      return {"Performer", "Varied hands: +" + std::to_string(step.percent) + "% score.", theme::gold};
    case ScoreStep::Kind::EchoPenalty:
      return {"Echo", "Echo studied this hand: score x" + multiplierText(step.factor) + ".", theme::coral};
    default:
      return {};
  }
}

// "182 chips  x  40 mult  =  7,280", with each mode factor as it acted and
// the rounding: "34 chips  x  2 mult  x  1.24  x  0.85  =  71.67, rounded to 72".
std::string productLine(const Score& score, const std::vector<ScoreStep>& steps) {
  // The factors printed come from the steps, the product from score.factor, so the two must agree
  // for the line to be true.
  std::string line = number(score.chips) + " chips  x  " + multiplierText(score.mult) + " mult";
  for (const ScoreStep& step : steps)
    if (step.kind == ScoreStep::Kind::PerformerBonus || step.kind == ScoreStep::Kind::EchoPenalty)
      line += "  x  " + multiplierText(step.factor);
  const double product = static_cast<double>(score.chips) * score.mult * score.factor;
  line += "  =  " + (product < 1e15 ? multiplierText(product) : number(score.total));
  // 182 x 40 is exactly 7,280 and gets no suffix; 71.672 differs from its total 72 and does.
  if (product != static_cast<double>(score.total)) line += ", rounded to " + number(score.total);
  return line;
}

}  // namespace

void App::drawScoreDialog() {
  // Selected cards take precedence over the last hand. Score and cards must come from the same
  // choice, because the steps' indexes point into these cards.
  const bool previewing = !run().selected.empty();
  const Score score = previewing ? run().preview() : run().lastScore;
  const std::vector<Card> cards = previewing ? run().selectedCards() : run().lastPlayed;
  const std::vector<ScoreStep> steps = countSteps(score);

  drawDialogFrame(ui, scorePanel);
  ui.drawText(handNames[static_cast<size_t>(score.category)], leftX, nameY, nameSize, theme::ink, true);
  if (score.level > 0) {
    const std::string level = "LEVEL " + std::to_string(score.level);
    ui.drawText(level, rightEdge - ui.measureText(level, 16, true), levelY, 16, theme::muted, true);
  }

  std::vector<StepLine> lines;
  for (const ScoreStep& step : steps) {
    if (step.kind == ScoreStep::Kind::Base) {
      ui.drawText("Base  " + number(step.chips) + " chips  x  " + multiplierText(step.mult) + " mult", leftX, baseY,
                  baseSize, theme::blue, true);
    } else if (step.kind == ScoreStep::Kind::CardScored || step.kind == ScoreStep::Kind::CardLeftOut) {
      if (step.index < 0 || step.index >= static_cast<int>(cards.size())) continue;
      // The card at index 2 has x = 332 + 224 = 556: it is drawn from 576 to 626, its label
      // centred on 601.
      const float x = leftX + cardPitch * static_cast<float>(step.index);
      const bool out = step.kind == ScoreStep::Kind::CardLeftOut;
      ui.drawCard(cards[static_cast<size_t>(step.index)], Rectangle{x + 20, cardsY, cardWidth, cardHeight}, false, out,
                  false);
      ui.drawCenteredText(cardGave(step), x + 20 + cardWidth / 2, cardLabelY, 16,
                          out ? theme::muted : (step.foil ? theme::mint : theme::blue), true);
    } else if (step.kind != ScoreStep::Kind::Total) {
      lines.push_back(stepLine(step));
    }
  }

  const int count = static_cast<int>(lines.size());
  bool anyRelic = false;
  for (const ScoreStep& step : steps) anyRelic |= step.kind == ScoreStep::Kind::Relic;
  // A boss or mode line is enough to suppress this sentence.
  if (!anyRelic && count == 0)
    ui.drawText("No relic bonuses on this hand.", leftX, scoreLinesTop, lineSize, theme::muted);
  for (int i = 0; i < count; ++i) {
    const StepLine& line = lines[static_cast<size_t>(i)];
    // A row's place depends on how many there are, hence the separate pass.
    const Rectangle row = scoreLineRect(count, i);
    ui.drawFittedText(line.name, Rectangle{row.x, row.y, effectX - row.x - 12, row.height}, lineSize, line.color, true);
    ui.drawFittedText(line.effect, Rectangle{effectX, row.y, row.x + row.width - effectX, row.height}, lineSize,
                      theme::muted, false);
  }

  // A zero total has no product line, but "TOTAL  0" still appears.
  if (score.total != 0)
    ui.drawFittedText(productLine(score, steps), Rectangle{leftX, productY, 616, 24}, lineSize, theme::ink);
  ui.drawFittedText("TOTAL  " + number(score.total), totalBox, totalSize, theme::gold, true);
  if (ui.button(scoreCloseButton, "Close", theme::line, false, true)) closeDialog();
}

}  // namespace lumora
