// The Daily dialog, the challenges against your own best: today's daily seed,
// the run in play (when it is today's) and your earlier attempts at it side
// by side, blind by blind; and your best daily result of each day.
#include <algorithm>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/modes.h"
#include "core/text.h"
#include "persistence/challenges.h"
#include "persistence/daily_seed.h"
#include "screens/dialog_frame.h"
#include "screens/run_chart.h"
#include "ui/theme.h"

namespace lumora {

namespace {

constexpr Rectangle dailyPanel{140, 65, 1000, 675};
constexpr float titleX = 168, titleY = 88, titleSize = 32;
constexpr float seedLineY = 132, seedLineSize = 16;
constexpr float captionSize = 16, textSize = 15, headSize = 14;

// Today's attempts: a column per run, a row per blind.
constexpr float todayCaptionY = 170, todayHeadY = 196, todayFirstRowY = 218, todayRowPitch = 20;
// Figures are aligned by their right edges, at 380, 466, 552 and 638 for four columns. A fifth
// would end at 724, inside the table of best days that starts at 676.
constexpr float blindX = 168, firstColumnRight = 380, columnPitch = 86;
constexpr int attemptColumns = 4;  // the run in play, then the newest earlier ones
constexpr int blindRows = 24;      // eight antes of three blinds
// Both tables put their empty message at this height.
constexpr float todayEmptyY = 222;
constexpr std::array<const char*, 3> blindShortNames = {"Small", "Big", "Boss"};

// Best by day, newest first.
constexpr float bestCaptionY = 170, bestHeadY = 196, bestFirstRowY = 218, bestRowPitch = 26, bestRowHeight = 24;
constexpr float bestX = 676, bestWidth = 436;
constexpr float dayX = 684, resultX = 790, scoredRight = 1040, triesRight = 1104;
// The eighteenth row starts at 660 and ends at 684, inside the panel, which ends at 740.
constexpr int bestRows = 18;
constexpr Color rowFill = theme::night;

// A column borrows its scores: `blinds` points into the session's log or a stored record, so
// columns must not outlive the draw. It must be set before blindsOf or the table reads it, as
// neither tests for null.
struct Column {
  std::string heading;
  const std::vector<BlindScore>* blinds = nullptr;
};

// Measures with the same size and weight it draws with; otherwise bold text would miss the edge. A
// text 40 wide with its right edge at 380 starts at 340.
void drawRight(Ui& ui, const std::string& text, float right, float y, float size, Color color, bool bold = false) {
  ui.drawText(text, right - ui.measureText(text, size, bold), y, size, color, bold);
}

// Any result other than Won or Endless reads as lost. A win leaves out the ante.
std::string shortResult(const RunRecord& r) {
  if (r.result == RunResult::Won) return "Won";
  if (r.result == RunResult::Endless) return "Endless, ante " + std::to_string(r.ante);
  return "Lost, ante " + std::to_string(r.ante);
}

// The blinds every column played, in play order, at most blindRows.
std::vector<std::pair<int, int>> blindsOf(const std::vector<Column>& columns) {
  // This is a union: a blind gets a row as soon as one column has it. Columns with (1,0), (1,1)
  // and (1,0), (1,1), (1,2) give three rows, because the search keeps a pair from being added
  // twice.
  std::vector<std::pair<int, int>> rows;
  for (const Column& c : columns)
    for (const BlindScore& b : *c.blinds)
      if (std::find(rows.begin(), rows.end(), std::make_pair(b.ante, b.blind)) == rows.end())
        rows.emplace_back(b.ante, b.blind);
  // Pairs compare by ante first and then by blind, so (1,2) comes before (2,0).
  std::sort(rows.begin(), rows.end());
  // Cutting after the sort keeps the earliest blinds. If all 24 blinds of the first eight antes
  // are present, those of ante 9 and later are dropped.
  if (rows.size() > blindRows) rows.resize(blindRows);
  return rows;
}

}  // namespace

void App::drawDailyDialog() {
  drawDialogFrame(ui, dailyPanel);
  ui.drawDisplayText("Daily", titleX, titleY, titleSize, theme::ink, false);
  // The seed, its line of text and today's mark in the second table all come from this one string,
  // so they agree on the day within a frame.
  const std::string today = utcDay();
  const uint32_t seed = dailySeedFor(today);
  ui.drawText("Today's seed: " + today + " UTC / " + std::to_string(seed), titleX, seedLineY, seedLineSize,
              theme::muted, false);
  // When the tabs return true, neither table is drawn in this frame.
  if (drawCollectionTabs(DialogKind::DailyDialog)) return;

  // 1. Today's attempts, the run in play first when it is today's.
  const std::vector<RunRecord>& records = session_.history();
  // The seed must match as well as the mode, so a daily run begun on another day's seed gets no
  // column here. Nor does a run that is being watched.
  const bool playingToday = run().mode == RunMode::DailySeed && run().seed == seed && !watching();
  std::vector<Column> columns;
  // Must be pushed first: the bold type below goes to column 0 when playingToday is set. It points
  // at the live log, so new scores show on the next draw.
  if (playingToday) columns.push_back({"This run", &session_.log().blinds});
  const std::vector<const RunRecord*> earlier =
      attemptsAt(records, seed, RunMode::DailySeed, playingToday ? session_.runId() : std::string());
  for (const RunRecord* r : earlier) {
    // Leaves room for three earlier attempts beside the run in play, or four without it.
    if (columns.size() == attemptColumns) break;
    // The heading is what follows the first eleven characters of the date text. A shorter text
    // would make substr throw, so a change to recordDateText's format must be matched here.
    columns.push_back({recordDateText(r->date).substr(11), &r->blinds});
  }
  ui.drawText("TODAY'S ATTEMPTS", blindX, todayCaptionY, captionSize, theme::gold, true);
  if (columns.empty()) {
    ui.drawText("No attempts at today's seed yet.", blindX, todayEmptyY, textSize, theme::muted, false);
  } else {
    ui.drawText("Blind", blindX, todayHeadY, headSize, theme::muted, false);
    for (size_t c = 0; c < columns.size(); ++c)
      drawRight(ui, columns[c].heading, firstColumnRight + columnPitch * static_cast<float>(c), todayHeadY, headSize,
                theme::muted);
    // Can be empty even with a column, when no blind has been scored yet; then just the headings
    // appear.
    const std::vector<std::pair<int, int>> rows = blindsOf(columns);
    for (size_t row = 0; row < rows.size(); ++row) {
      const float y = todayFirstRowY + todayRowPitch * static_cast<float>(row);
      // Plain names, not a structured binding: the lambda below takes them.
      const int ante = rows[row].first;
      const int blind = rows[row].second;
      // `blind` indexes the three short names directly, so it must be 0, 1 or 2.
      ui.drawText("Ante " + std::to_string(ante) + " " + blindShortNames[static_cast<size_t>(blind)], blindX, y,
                  textSize, theme::ink, false);
      for (size_t c = 0; c < columns.size(); ++c) {
        // Looks the blind up by ante and number, not by position, as attempts can differ in the
        // blinds they hold.
        const auto at = std::find_if(columns[c].blinds->begin(), columns[c].blinds->end(),
                                     [&](const BlindScore& b) { return b.ante == ante && b.blind == blind; });
        const float right = firstColumnRight + columnPitch * static_cast<float>(c);
        // This attempt has no score for the blind. The dash and `continue` also keep the end
        // iterator from being read below.
        if (at == columns[c].blinds->end()) {
          drawRight(ui, "-", right, y, textSize, theme::muted);
          continue;
        }
        // Reaching the target exactly counts as cleared and shows in mint; anything less is coral.
        drawRight(ui, compactNumber(static_cast<double>(at->score)), right, y, textSize,
                  at->score >= at->target ? theme::mint : theme::coral, c == 0 && playingToday);
      }
    }
  }

  // 2. The best daily result of each day.
  ui.drawText("BEST BY DAY", bestX, bestCaptionY, captionSize, theme::gold, true);
  const std::vector<DailyDay> days = dailyBests(records);
  if (days.empty()) {
    ui.drawText("No daily runs finished yet.", bestX, todayEmptyY, textSize, theme::muted, false);
    return;
  }
  ui.drawText("Day", dayX, bestHeadY, headSize, theme::muted, false);
  ui.drawText("Best", resultX, bestHeadY, headSize, theme::muted, false);
  drawRight(ui, "Scored", scoredRight, bestHeadY, headSize, theme::muted);
  drawRight(ui, "Tries", triesRight, bestHeadY, headSize, theme::muted);
  // Shows the first eighteen days in the order dailyBests gives them and leaves out the rest.
  for (size_t i = 0; i < days.size() && i < bestRows; ++i) {
    const DailyDay& d = days[i];
    const float y = bestFirstRowY + bestRowPitch * static_cast<float>(i);
    const bool isToday = d.day == today;
    ui.drawBox({bestX, y, bestWidth, bestRowHeight}, rowFill, isToday ? theme::gold : theme::line, 0.2f);
    // Centres the text by its size: (24 - 15) / 2 puts it 4.5 below the row's top.
    const float textY = y + (bestRowHeight - textSize) / 2;
    ui.drawText(d.day, dayX, textY, textSize, theme::ink, isToday);
    // `best` is read without a test, so each day must have a record. Won and Endless share gold; a
    // loss is coral.
    ui.drawText(shortResult(*d.best), resultX, textY, textSize,
                d.best->result == RunResult::Lost ? theme::coral : theme::gold, false);
    drawRight(ui, number(d.best->runScore), scoredRight, textY, textSize, theme::ink);
    drawRight(ui, std::to_string(d.attempts), triesRight, textY, textSize, theme::muted);
  }
}

}  // namespace lumora
