// The Achievements dialog: every achievement in two columns, earned ones
// lit with the day they were earned, the rest with their progress where a
// count applies; and the toast that tells of one just earned.
#include <algorithm>
#include <string>

#include "app/app.h"
#include "persistence/achievements.h"
#include "persistence/run_history.h"
#include "screens/dialog_frame.h"
#include "ui/theme.h"

namespace lumora {

namespace {

// Panel and contents share one fixed coordinate space. The columns span 168 to 632 and 648 to
// 1112, which leaves 28 units of panel on either side. Rows start at 174 and step by 39, so 14 of
// them end at 716, inside the panel's bottom edge at 740; a fifteenth would end at 755, so a table
// of more than 28 achievements needs a new layout.
constexpr Rectangle achievementsPanel{140, 65, 1000, 675};
constexpr float titleX = 168, titleY = 88, titleSize = 32;
constexpr float earnedLineY = 132, earnedLineSize = 16;
// What start-up found wrong with the file, under the tabs.
constexpr Rectangle noticeBox{650, 126, 466, 46};
constexpr float noticeSize = 13;

// Two columns of rows; the first column takes the first half of the table.
constexpr int rowsPerColumn = (achievementCount + 1) / 2;
constexpr float columnX[2] = {168, 648};
constexpr float columnWidth = 464, rowsFirstY = 174, rowHeight = 35, rowPitch = 39;
constexpr float badgeOffsetX = 20, badgeSize = 10, textOffsetX = 40;
constexpr float nameSize = 16, conditionSize = 13, rightSize = 14, rightPadding = 12;
constexpr float barWidth = 70, barHeight = 5;
constexpr Color rowFill{19, 27, 44, 255};
constexpr Color earnedFill{37, 50, 58, 255};
constexpr Color unearnedBadge{58, 70, 92, 255};

// The toast, under the banner's place.
constexpr Rectangle toastBox{562, 118, 420, 60};
constexpr Color toastFill{11, 22, 25, 245};
constexpr float toastTitleSize = 14, toastNameSize = 18;

// The entry for one rule, found by a linear search, or null when it has not been earned. The
// pointer leads into the caller's vector, so it holds only while that vector is unchanged.
const EarnedAchievement* earnedEntry(const std::vector<EarnedAchievement>& earned, int rule) {
  const auto at =
      std::find_if(earned.begin(), earned.end(), [&](const EarnedAchievement& e) { return e.rule == rule; });
  return at == earned.end() ? nullptr : &*at;
}

// "2026-12-15" from the stamp.
std::string dayOf(const std::string& stamp) {
  // A text shorter than ten characters comes back whole, since substr from position 0 does not
  // throw.
  return recordDateText(stamp).substr(0, 10);
}

// Ends the text at `right` by measuring it first; the size and the flag must be the same in both
// calls or the edge drifts.
void drawRightText(Ui& ui, const std::string& text, float right, float y, float size, Color color) {
  ui.drawText(text, right - ui.measureText(text, size, false), y, size, color, false);
}

}  // namespace

void App::drawAchievementsDialog() {
  drawDialogFrame(ui, achievementsPanel);
  ui.drawDisplayText("Achievements", titleX, titleY, titleSize, theme::ink, false);
  const std::vector<EarnedAchievement>& earned = session_.achievements();
  ui.drawText(std::to_string(earned.size()) + " of " + std::to_string(achievementCount) + " earned", titleX,
              earnedLineY, earnedLineSize, theme::muted, false);
  if (!collection.notice.empty()) ui.drawWrappedText(collection.notice, noticeBox, noticeSize, theme::coral);
  // True means a tab or the close button has already changed the dialog, so nothing more of this
  // one is drawn.
  if (drawCollectionTabs(DialogKind::AchievementsDialog)) return;

  const HistoryFacts& facts = session_.historyFacts();
  for (int i = 0; i < achievementCount; ++i) {
    // The loop index is also the rule number that earnedEntry and progressOf look up, so rows
    // follow the table's order.
    const AchievementRule& rule = achievementRules[i];
    // Fills the first column downwards, then the second. With 13 rows per column, item 14 lands in
    // column 1, row 1, at y 174 + 39 = 213.
    const float x = columnX[i / rowsPerColumn];
    const float y = rowsFirstY + rowPitch * static_cast<float>(i % rowsPerColumn);
    const EarnedAchievement* entry = earnedEntry(earned, i);
    ui.drawBox({x, y, columnWidth, rowHeight}, entry ? earnedFill : rowFill,
               Fade(entry ? theme::gold : theme::line, entry ? 0.7f : 0.5f), 0.2f);
    ui.drawStar({x + badgeOffsetX, y + rowHeight / 2}, badgeSize, entry ? theme::gold : unearnedBadge);
    const float right = x + columnWidth - rightPadding;
    ui.drawText(rule.name, x + textOffsetX, y + 3, nameSize, entry ? theme::ink : theme::muted, entry != nullptr);
    // The width works out at 452 - 70 - 12 - 40 = 330, which stops the condition 12 units short of
    // the progress bar, whether or not the row has one.
    ui.drawFittedText(rule.condition, {x + textOffsetX, y + 19, right - barWidth - 12 - x - textOffsetX, 15},
                      conditionSize, theme::muted, false);
    if (entry) {
      drawRightText(ui, dayOf(entry->date), right, y + 4, rightSize, theme::gold);
    } else if (rule.goal > 1) {
      const int progress = progressOf(i, facts);
      drawRightText(ui, std::to_string(progress) + " / " + std::to_string(rule.goal), right, y + 4, rightSize,
                    theme::ink);
      const Rectangle bar{right - barWidth, y + rowHeight - 12, barWidth, barHeight};
      ui.drawBox(bar, theme::night, theme::night, 1.0f);
      // The fill is the bar's 70 units scaled by progress over goal: 3 of 10 gives 21. The goal is
      // above 1 in this branch, so the division never meets a zero.
      ui.drawBox({bar.x, bar.y, barWidth * static_cast<float>(progress) / static_cast<float>(rule.goal), barHeight},
                 theme::mint, theme::mint, 1.0f);
    }
  }
}

// Draws the toast at the front of the queue and leaves it there; taking it off is not done here.
void App::drawAchievementToast() {
  // Has to come before front(), which must not be called on an empty queue.
  if (!toastShowing()) return;
  const int rule = collection.toasts.front();
  const EarnedAchievement* entry = earnedEntry(session_.achievements(), rule);
  ui.drawBox(toastBox, toastFill, theme::gold, 0.2f);
  const float centre = toastBox.x + toastBox.width / 2;
  // Without a matching entry the toast still appears, only without its day.
  const std::string when = entry ? "Achievement earned " + dayOf(entry->date) : std::string("Achievement earned");
  ui.drawCenteredText(when, centre, toastBox.y + 8, toastTitleSize, theme::gold, false);
  ui.drawCenteredText(achievementRules[rule].name, centre, toastBox.y + 28, toastNameSize, theme::ink, true);
}

}  // namespace lumora
