// The club story dialog, one chapter at a time, and the screen of a finished run.
#include <algorithm>
#include <string>

#include "app/app.h"
#include "core/story.h"
#include "persistence/challenges.h"
#include "raylib.h"
#include "screens/dialog_frame.h"
#include "screens/run_chart.h"
#include "screens/view_choices.h"
#include "ui/theme.h"

namespace lumora {

namespace {

// Club story.
constexpr Rectangle storyPanel{140, 75, 1000, 650};
constexpr Vector2 storyHeading{168, 100};
constexpr Vector2 storyTitle{168, 137};
constexpr Vector2 storySuit{1080, 147};
constexpr Vector2 storyCharacter{168, 191};
constexpr Rectangle storyText{168, 232, 930, 174};
constexpr float replyX = 168, replyPitch = 474, replyY = 433;
constexpr Color replyChosenFill{36, 61, 63, 255};
constexpr Color replyFill = theme::night;
constexpr Vector2 storyFooterPosition{168, 611};
constexpr Rectangle previousButton{168, 652, 120, 40};
constexpr Rectangle nextButton{303, 652, 120, 40};
constexpr Rectangle returnButton{860, 647, 254, 46};
// A paging button with nothing to go to sinks into the panel under this veil.
constexpr float endOfPagesVeil = 0.6f;

// End screen: the emblem, the verdict and the run's figures, its blinds as a
// small chart, then the ways on. Below the buttons stays free for one more.
constexpr float endCentreX = 772;
constexpr Vector2 endEmblem{772, 306};
constexpr float endEmblemSize = 40;
constexpr int wonEmblem = 5, lostEmblem = 2;
constexpr float endTitleY = 352, endTitleSize = 40, endSubtitleY = 404, endStatisticsY = 432, endSeedY = 458;
constexpr Rectangle lostChart{592, 486, 360, 104};
constexpr Rectangle wonChart{612, 484, 320, 76};
constexpr float endChartLabelSize = 13;
// The ending, in lines centred under the chart, narrow enough to keep clear
// of the dealer's marker and the deck on the 3D table.
constexpr float endingTop = 572, endingWidth = 500, endingSize = 19, endingLinePitch = 24;
constexpr int endingMaxLines = 3;
// Lost: "New run" and "Same seed again" side by side, centred together.
constexpr Rectangle newRunButton{532, 606, 230, 50};
constexpr Rectangle sameSeedButton{782, 606, 230, 50};
// Won: "Play endless", "New run" and "Same seed again" in one row under the ending.
constexpr Rectangle endlessButton{407, 684, 230, 52};
constexpr Rectangle wonNewRunButton{657, 684, 230, 52};
constexpr Rectangle wonSameSeedButton{907, 684, 230, 52};
// "Watch replay" under the buttons that go on.
constexpr Rectangle watchButton{652, 670, 240, 44};
constexpr Rectangle wonWatchButton{652, 746, 240, 40};

// Greedy word wrap into lines no wider than `width`, each drawn centred on `centreX`.
void drawCentredParagraph(Ui& ui, const std::string& text, float centreX, float top) {
  std::string line;
  int lines = 0;
  size_t pos = 0;
  const auto flush = [&] {
    if (line.empty() || lines == endingMaxLines) return;
    ui.drawCenteredText(line, centreX, top + endingLinePitch * static_cast<float>(lines), endingSize, theme::ink);
    ++lines;
    line.clear();
  };
  while (pos < text.size()) {
    const size_t end = std::min(text.find(' ', pos), text.size());
    const std::string word = text.substr(pos, end - pos);
    pos = end + 1;
    if (word.empty()) continue;
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && ui.measureText(longer, endingSize) > endingWidth) {
      flush();
      line = word;
    } else {
      line = longer;
    }
  }
  flush();
}

// "Previous" or "Next": at the first or the last chapter reached it is
// disabled, and veiled so that it cannot pass for a live button.
bool pageButton(Ui& ui, Rectangle rect, const char* label, bool enabled) {
  const bool clicked = ui.button(rect, label, theme::blue, false, enabled);
  if (!enabled)
    DrawRectangleRounded({rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 5}, 0.12f, 8,
                         Fade(theme::panel, endOfPagesVeil));
  return clicked;
}

}  // namespace

void App::drawClubStory() {
  const int chapter = clampStoryChapter(run(), storyChapter);
  storyChapter = chapter;
  const ClubChapter& record = clubChapters[static_cast<size_t>(chapter)];
  const int chosen = run().storyChoices[static_cast<size_t>(chapter)];
  const bool answerable = storyChapterOpen(run(), chapter);

  drawDialogFrame(ui, storyPanel);
  ui.drawText("THE MIDNIGHT CLUB / CHAPTER " + std::to_string(chapter + 1) + " OF 8", storyHeading.x, storyHeading.y,
              17, theme::gold, true);
  ui.drawDisplayText(record.title, storyTitle.x, storyTitle.y, 31, theme::ink, false);
  ui.drawSuit(chapter % 4, storySuit, 21, theme::gold);
  ui.drawText(record.character, storyCharacter.x, storyCharacter.y, 22, theme::mint, true);
  ui.drawWrappedText(record.story, storyText, 21, theme::ink);

  for (int r = 0; r < 2; ++r) {
    const float x = replyX + replyPitch * static_cast<float>(r);
    const bool taken = chosen == r + 1;
    ui.drawBox(Rectangle{x, replyY, 450, 159}, taken ? replyChosenFill : replyFill, taken ? theme::gold : theme::line,
               0.08f);
    ui.drawWrappedText(storyRewardText(run(), chapter, r), Rectangle{x + 18, 452, 414, 54}, 18, theme::muted);
    const std::string label = record.replies[static_cast<size_t>(r)].label;
    if (ui.button(Rectangle{x + 18, 524, 414, 46}, taken ? "Your choice: " + label : label, theme::mint, taken,
                  answerable))
      act({ActionKind::Story, r});
  }

  ui.drawText(storyFooter(run(), chapter), storyFooterPosition.x, storyFooterPosition.y, 16, theme::muted, false);
  if (pageButton(ui, previousButton, "Previous", storyChapter > 0)) --storyChapter;
  if (pageButton(ui, nextButton, "Next", storyChapter < storyLastChapter(run()))) ++storyChapter;
  if (ui.button(returnButton, "Return to market", theme::mint, true, true)) closeDialog();
}

void App::drawEndScreen() {
  const bool won = run().phase == RunPhase::Won;
  const Color accentColor = won ? theme::gold : theme::coral;
  ui.drawRelicEmblem(won ? wonEmblem : lostEmblem, endEmblem, endEmblemSize, accentColor);
  ui.drawCenteredText(won ? "The house is yours." : "The house holds.", endCentreX, endTitleY, endTitleSize, theme::ink,
                      true);
  ui.drawCenteredText(endSubtitle(run()), endCentreX, endSubtitleY, 20, theme::muted, false);
  ui.drawCenteredText(endStatistics(run()), endCentreX, endStatisticsY, 20, accentColor, true);
  // The last attempt at this seed, mode and starter, side by side: its words
  // on the seed line, its scores as marks in the chart.
  const RunRecord* earlier =
      watching() ? nullptr
                 : earlierAttempt(session_.history(), run().seed, run().mode, run().starter, session_.runId());
  const std::string seedLine = earlier ? endSeedLine(run()) + "  /  " + lastTimeText(*earlier) : endSeedLine(run());
  ui.drawCenteredText(seedLine, endCentreX, endSeedY, 17, theme::muted, false);
  drawRunChart(ui, won ? wonChart : lostChart, session_.log().blinds, endChartLabelSize,
               "This run's blinds were played in an earlier session.", earlier ? &earlier->blinds : nullptr);
  if (won) {
    drawCentredParagraph(ui, run().clubEnding(), endCentreX, endingTop);
    if (ui.button(endlessButton, "Play endless", theme::mint, true, check(run(), {ActionKind::Next}).allowed()))
      act({ActionKind::Next});
    // The run set-up, pre-set to this run, as after a loss.
    if (ui.button(wonNewRunButton, "New run", theme::line, false, true)) openDialog(DialogKind::RunSetup);
    if (ui.button(wonSameSeedButton, "Same seed again", theme::line, false, true)) {
      startSameSeedAgain();
      return;
    }
  } else {
    if (ui.button(newRunButton, "New run", theme::mint, true, true)) {
      openDialog(DialogKind::RunSetup);
      return;
    }
    if (ui.button(sameSeedButton, "Same seed again", theme::line, false, true)) {
      startSameSeedAgain();
      return;
    }
  }
  // The run just played, again, from its journal.
  const std::filesystem::path replay = watching() ? std::filesystem::path() : session_.replayOfThisRun();
  if (!replay.empty() && ui.button(won ? wonWatchButton : watchButton, "Watch replay", theme::line, false, true))
    watchReplay(replay);
}

}  // namespace lumora
