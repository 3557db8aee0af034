// The Statistics dialog: totals per mode and starter, a run's blinds as a
// chart, the hands played by category, and the recent runs a page at a time,
// where choosing one charts it.
#include <algorithm>
#include <array>
#include <string>

#include "app/app.h"
#include "core/hands.h"
#include "core/modes.h"
#include "core/text.h"
#include "persistence/daily_seed.h"
#include "persistence/replay_journal.h"
#include "persistence/run_history.h"
#include "screens/dialog_frame.h"
#include "screens/run_chart.h"
#include "screens/view_choices.h"
#include "ui/theme.h"

namespace lumora {

namespace {

// Every rectangle and position here is in canvas coordinates, not relative to this panel. Moving
// or resizing the panel means shifting the constants below by hand: the title's x of 168, for
// instance, is the panel's 140 plus a margin of 28.
constexpr Rectangle statisticsPanel{140, 65, 1000, 675};
constexpr float titleX = 168, titleY = 88, titleSize = 32;
constexpr Rectangle closeButton{1080, 86, 36, 34};
// What start-up found wrong with the file, beside the title.
constexpr Rectangle noticeBox{420, 84, 640, 40};
constexpr float captionSize = 16, textSize = 16, smallSize = 15;

// Totals: a row per group under a row of headings; figures right-aligned.
constexpr float totalsCaptionY = 140, totalsHeadY = 166, totalsFirstRowY = 190, totalsRowPitch = 23;
constexpr float totalsNameX = 168;
// Win rates per tier, one line under the totals, once a tiered run is recorded.
constexpr Rectangle tierLineBox{168, 384, 472, 18};
// Right edges of the six figure columns, matched by index with the headings below and with the
// cells built in drawTotalsRow. A column added, dropped or moved must change in all three.
constexpr std::array<float, 6> totalsColumnRight{330, 384, 444, 506, 588, 640};
constexpr std::array<const char*, 6> totalsHeadings{"Runs", "Wins", "Rate", "Ante", "Best", "Endless"};

// Hands played: a bar per category, scaled to the most played.
constexpr float handsCaptionY = 418, handsFirstRowY = 444, handsRowPitch = 24;
constexpr float handsNameX = 168, handsBarX = 318, handsBarWidth = 250, handsBarHeight = 14, handsCountRight = 640;

// The chosen run: a line about it, then its chart.
constexpr float chartCaptionY = 140, chartLineY = 164;
// Spans x 676 to 1112, the same as the list of runs and the outer edges of its paging buttons, so
// the right half of the dialog reads as one column.
constexpr Rectangle chartArea{676, 192, 436, 196};
constexpr float chartLabelSize = 14;
constexpr Rectangle watchButton{972, 131, 140, 28};
// Kept replays are passed by when old ones are cleared away.
constexpr Rectangle keepButton{822, 131, 140, 28};
// Said under the chart once the replay is kept.
constexpr float keptLineY = 393, keptLineSize = 14;
// Under the chart, on the right: the set-up for another go at the run's seed.
constexpr Rectangle playSeedButton{982, 389, 130, 26};

// Recent runs, newest first, a page at a time.
constexpr float listCaptionY = 418, listHeadY = 442, listFirstRowY = 464, listRowPitch = 28, listRowHeight = 26;
constexpr float listX = 676, listWidth = 436;
constexpr float dateX = 684, modeX = 790, starterX = 880, resultX = 966, resultWidth = 142;
// Drawn as "Newer", since page 0 holds the latest runs and going back a page means going forward
// in time. There is room for eight rows above it: the eighth ends at 464 + 7 * 28 + 26 = 686.
constexpr Rectangle previousButton{676, 692, 110, 34};
constexpr Rectangle nextButton{1002, 692, 110, 34};
constexpr float pageLineY = 700;
constexpr Color chosenRowFill{39, 59, 66, 255};

std::string shortDate(const std::string& stamp) {
  // "12-15 11:45": the year only costs room in a list of recent runs.
  const std::string full = recordDateText(stamp);
  // A full stamp is 16 characters; dropping the first five, the year and its hyphen, leaves the 11
  // of month, day and time. A text of another length is shown whole, which also keeps substr from
  // being asked to start past the end.
  return full.size() == 16 ? full.substr(5) : full;
}

// The short form for the narrow result column; the row's tooltip gives the full resultText. A win
// needs no ante, the other two results say how far the run got.
std::string shortResult(const RunRecord& r) {
  switch (r.result) {
    case RunResult::Won:
      return "Won";
    case RunResult::Endless:
      return "Endless, ante " + std::to_string(r.ante);
    case RunResult::Lost:
    default:
      return "Lost, ante " + std::to_string(r.ante);
  }
}

// The text is measured with the same size and weight it is drawn in; if the two differed, the
// figures would no longer end on `right`.
void drawRightAligned(Ui& ui, const std::string& text, float right, float y, float size, Color color,
                      bool bold = false) {
  ui.drawText(text, right - ui.measureText(text, size, bold), y, size, color, bold);
}

// A group without runs shows 0 for runs and wins, and dashes for rate, ante and best hand, where a
// zero would look like a result. The endless column has its own test, so a group with runs but no
// endless stretch gets a dash there alone.
void drawTotalsRow(Ui& ui, const char* name, const RunTotals& t, float y, bool bold) {
  ui.drawText(name, totalsNameX, y, textSize, bold ? theme::ink : theme::muted, bold);
  const bool any = t.runs > 0;
  const std::array<std::string, 6> cells{std::to_string(t.runs),
                                         std::to_string(t.wins),
                                         any ? std::to_string(t.winPercent()) + "%" : "-",
                                         any ? std::to_string(t.bestAnte) : "-",
                                         any ? compactNumber(static_cast<double>(t.bestHand)) : "-",
                                         t.longestEndless > 0 ? std::to_string(t.longestEndless) : "-"};
  for (size_t c = 0; c < cells.size(); ++c)
    drawRightAligned(ui, cells[c], totalsColumnRight[c], y, textSize, theme::ink, bold);
}

}  // namespace

// An empty path stands for "no replay". An index outside the history gives one too, including the
// -1 that findShownReplay passes when no run is recorded.
std::filesystem::path App::replayOfRecord(int index) {
  const std::vector<RunRecord>& records = session_.history();
  if (index < 0 || index >= static_cast<int>(records.size())) return {};
  return session_.replayOf(records[static_cast<size_t>(index)]);
}

// Keeps the replay path of the charted run in `statistics`, with shownReplayOf as the key, so the
// lookup happens once per change of run and not on each draw. The run is picked by the same rule
// as in drawStatisticsDialog: the chosen one if it is in range, otherwise the newest.
void App::findShownReplay() {
  if (dialog_ != DialogKind::Statistics) return;
  const int count = static_cast<int>(session_.history().size());
  const int shown = statistics.chosen >= 0 && statistics.chosen < count ? statistics.chosen : count - 1;
  if (statistics.shownReplayOf == shown) return;
  statistics.shownReplayOf = shown;
  statistics.shownReplay = replayOfRecord(shown);
  // The line speaks of the run shown before, so it must not stay under another run's chart.
  statistics.keptLine.clear();
  noteChange();
}

// The dialog is opened first and the fields are written afterwards, so the record's choices
// replace whatever opening the set-up puts there.
void App::playSeedAgain(const RunRecord& record) {
  openDialog(DialogKind::RunSetup);
  setupMode = record.mode;
  setupStarter = record.starter;
  // Its tier too; the run starts at it while the tier is still open.
  setupTier = record.tier;
  // A daily record leaves the seed entry alone. The button leading here is enabled for a daily run
  // only when its seed is today's.
  if (record.mode != RunMode::DailySeed) seedEntry.seed = record.seed;
}

void App::openStatistics() {
  // Read before openDialog, which makes Statistics the current dialog; closeStatistics needs to
  // know where the player came from.
  const DialogKind from = dialog();
  const RunMode mode = setupMode;
  const Starter starter = setupStarter;
  const int tier = setupTier;
  openDialog(DialogKind::Statistics);
  statistics.openedFrom = from;
  statistics.page = 0;
  statistics.chosen = -1;
  // Matches no possible run: -1 already means an empty history. The call below therefore always
  // looks the replay up afresh, and it must follow openDialog because it does nothing while
  // another dialog is current.
  statistics.shownReplayOf = -2;
  findShownReplay();
  // Back to the set-up with the choices the player had made there.
  setupMode = mode;
  setupStarter = starter;
  setupTier = tier;
}

// Goes back only to the set-up or the menu; opened from anywhere else, the dialog simply closes.
// The set-up choices are carried across openDialog by hand, as in openStatistics.
void App::closeStatistics() {
  const RunMode mode = setupMode;
  const Starter starter = setupStarter;
  const int tier = setupTier;
  const auto back = static_cast<DialogKind>(statistics.openedFrom);
  if (back == DialogKind::RunSetup || back == DialogKind::Menu) {
    openDialog(back);
    setupMode = mode;
    setupStarter = starter;
    setupTier = tier;
  } else {
    closeDialog();
  }
}

// Draws and handles clicks in one pass. A button that leaves the dialog returns at once, so
// nothing more of it is drawn or clicked in that pass.
void App::drawStatisticsDialog() {
  drawDialogFrame(ui, statisticsPanel);
  ui.drawDisplayText("Statistics", titleX, titleY, titleSize, theme::ink, false);
  if (!statistics.notice.empty()) ui.drawWrappedText(statistics.notice, noticeBox, smallSize, theme::coral);
  if (ui.button(closeButton, "X", theme::line, false, true)) {
    closeStatistics();
    return;
  }
  // Oldest first: the newest run is the last element, which is why the code below counts down from
  // count - 1.
  const std::vector<RunRecord>& records = session_.history();
  const HistoryTotals totals = totalsOf(records);

  // Totals per mode and starter.
  ui.drawText("YOUR RUNS", totalsNameX, totalsCaptionY, captionSize, theme::gold, true);
  for (size_t c = 0; c < totalsHeadings.size(); ++c)
    drawRightAligned(ui, totalsHeadings[c], totalsColumnRight[c], totalsHeadY, smallSize, theme::muted);
  float y = totalsFirstRowY;
  drawTotalsRow(ui, "All runs", totals.all, y, true);
  // The y += in the argument moves down before each row is drawn and carries on into the starters'
  // loop, so the rows follow one another without a gap after "All runs".
  for (int m = 0; m < modeCount; ++m) drawTotalsRow(ui, modeNames[m], totals.byMode[m], y += totalsRowPitch, false);
  for (int s = 0; s < starterCount; ++s)
    drawTotalsRow(ui, starterNames[s], totals.byStarter[s], y += totalsRowPitch, false);
  // Fewer runs at tier 0 than in all means at least one was played at a higher tier: with 12 runs
  // and 10 at tier 0 the line appears, with 12 and 12 it does not.
  if (totals.byTier[0].runs < totals.all.runs)
    ui.drawFittedText(tierRatesLine(totals), tierLineBox, smallSize, theme::muted, false);

  // Hands played by category.
  ui.drawText("HANDS PLAYED", handsNameX, handsCaptionY, captionSize, theme::gold, true);
  // At least 1, so that a history without any played hand does not divide by zero below.
  const int64_t most = std::max<int64_t>(1, *std::max_element(totals.plays.begin(), totals.plays.end()));
  for (int c = 0; c < categoryCount; ++c) {
    const float rowY = handsFirstRowY + handsRowPitch * static_cast<float>(c);
    ui.drawText(handNames[c], handsNameX, rowY, smallSize, theme::muted, false);
    const float barY = rowY + (smallSize - handsBarHeight) / 2 + 1;
    DrawRectangleRec({handsBarX, barY, handsBarWidth, handsBarHeight}, theme::night);
    const float share = static_cast<float>(static_cast<double>(totals.plays[c]) / static_cast<double>(most));
    // With 200 as the most played, 50 plays give a share of 0.25 and a bar of 62.5. Very small
    // shares are raised to 2 so they stay visible; zero is left out here, or it would get that
    // sliver as well.
    if (totals.plays[c] > 0)
      DrawRectangleRec({handsBarX, barY, std::max(2.0f, handsBarWidth * share), handsBarHeight}, theme::blue);
    drawRightAligned(ui, number(totals.plays[c]), handsCountRight, rowY, smallSize, theme::ink);
  }

  // The chosen run's chart, the newest until one is chosen.
  const int count = static_cast<int>(records.size());
  // A choice past the end of the history falls back to the newest run.
  if (statistics.chosen >= count) statistics.chosen = -1;
  const int shown = statistics.chosen >= 0 ? statistics.chosen : count - 1;
  ui.drawText(statistics.chosen >= 0 ? "CHOSEN RUN" : "LAST RUN", listX, chartCaptionY, captionSize, theme::gold, true);
  // Only an empty history gets here: with no choice made, count - 1 is then -1.
  if (shown < 0) {
    ui.drawText("No finished runs yet. Every run you finish is kept here.", listX, chartLineY, smallSize, theme::muted,
                false);
  } else {
    const RunRecord& r = records[static_cast<size_t>(shown)];
    // Tier 0 adds nothing to the line. The clamp keeps a recorded tier within the table of names.
    const std::string tier = r.tier > 0 ? std::string(" / ") + tierNames[clampTier(r.tier)] : std::string();
    ui.drawFittedText(std::string(modeNames[indexOf(r.mode)]) + " / " + starterNames[indexOf(r.starter)] + tier +
                          " / Seed " + std::to_string(r.seed) + " / " + resultText(r),
                      {listX, chartLineY, listWidth, smallSize + 4}, smallSize, theme::ink, false);
    drawRunChart(ui, chartArea, r.blinds, chartLabelSize);
    // Another day's daily seed is that day's alone.
    const bool playable = r.mode != RunMode::DailySeed || r.seed == dailySeedFor(utcDay());
    if (ui.button(playSeedButton, "Play this seed", theme::line, false, playable,
                  "Only today's daily seed can be played again as a daily.")) {
      playSeedAgain(r);
      return;
    }
    // Looked up by update, once per choice: drawing reads no folder.
    if (statistics.shownReplayOf == shown && !statistics.shownReplay.empty() && !watching()) {
      const bool kept =
          statistics.shownReplay.filename().string().ends_with(keptReplaySuffix) || !statistics.keptLine.empty();
      if (ui.button(keepButton, "Keep replay", theme::line, false, !kept, "This replay is kept.")) {
        const std::filesystem::path marked = session_.keepReplay(r);
        // Marking can give the file another path, and the watch button below must open that one.
        // On failure the old path stays.
        if (!marked.empty()) statistics.shownReplay = marked;
        statistics.keptLine = marked.empty() ? "The replay could not be marked to keep."
                                             : "Replay kept. Clearing old replays passes it by.";
        noteChange();
      }
      if (!statistics.keptLine.empty())
        ui.drawText(statistics.keptLine, listX, keptLineY, keptLineSize, theme::mint, false);
      if (ui.button(watchButton, "Watch replay", theme::line, false, true)) {
        watchReplay(statistics.shownReplay);
        return;
      }
    }
  }

  // Recent runs, newest first.
  ui.drawText("RECENT RUNS", listX, listCaptionY, captionSize, theme::gold, true);
  // Rounds up, so a partly filled last page counts: if a page held 8, 17 runs would need (17 + 7)
  // / 8 = 3. An empty history still has one page.
  const int pages = std::max(1, (count + historyPageSize - 1) / historyPageSize);
  statistics.page = std::clamp(statistics.page, 0, pages - 1);
  ui.drawText("Date", dateX, listHeadY, smallSize - 1, theme::muted, false);
  ui.drawText("Mode", modeX, listHeadY, smallSize - 1, theme::muted, false);
  ui.drawText("Style", starterX, listHeadY, smallSize - 1, theme::muted, false);
  ui.drawText("Result", resultX, listHeadY, smallSize - 1, theme::muted, false);
  for (int row = 0; row < historyPageSize; ++row) {
    // Page 0, row 0 is the newest run. With 20 runs and 8 to a page, page 1 would start at 20 - 1
    // - 8 = 11. Below zero the history has run out, and so it has for the rows after, hence the
    // break.
    const int index = count - 1 - (statistics.page * historyPageSize + row);
    if (index < 0) break;
    const RunRecord& r = records[static_cast<size_t>(index)];
    const float rowY = listFirstRowY + listRowPitch * static_cast<float>(row);
    const Rectangle rect{listX, rowY, listWidth, listRowHeight};
    const std::string label = "Run " + shortDate(r.date) + " seed " + std::to_string(r.seed);
    if (ui.wasClicked(rect, true, label)) {
      statistics.chosen = index;
      // Looked up right away, so the replay buttons already match the new choice at the next draw.
      findShownReplay();
    }
    // `shown` was settled before this click, so the highlight moves together with the chart, at
    // the next draw. Until a run is chosen the newest one is marked.
    const bool chosen = index == shown;
    ui.drawBox(rect, chosen ? chosenRowFill : theme::night, chosen ? theme::gold : theme::line, 0.2f);
    const float textY = rowY + (listRowHeight - smallSize) / 2;
    const Color resultColor = r.result == RunResult::Lost ? theme::coral : theme::gold;
    ui.drawText(shortDate(r.date), dateX, textY, smallSize, theme::ink, false);
    ui.drawText(modeNames[indexOf(r.mode)], modeX, textY, smallSize, theme::ink, false);
    ui.drawText(starterNames[indexOf(r.starter)], starterX, textY, smallSize, theme::ink, false);
    ui.drawFittedText(shortResult(r), {resultX, textY, resultWidth, smallSize + 2}, smallSize, resultColor, false);
    if (ui.isHovered(rect)) ui.showTooltip("Seed " + std::to_string(r.seed) + ". " + resultText(r) + ".", rect);
  }
  // The enabling conditions keep the page between 0 and pages - 1. The rows are already drawn by
  // now, so they follow at the next draw, while the page number below changes at once.
  if (ui.button(previousButton, "Newer", theme::blue, false, statistics.page > 0)) --statistics.page;
  if (ui.button(nextButton, "Older", theme::blue, false, statistics.page + 1 < pages)) ++statistics.page;
  ui.drawCenteredText("Page " + std::to_string(statistics.page + 1) + " of " + std::to_string(pages),
                      listX + listWidth / 2, pageLineY, smallSize, theme::muted, false);
}

}  // namespace lumora
