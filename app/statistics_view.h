// The Statistics dialog's own choices: the page of the run list, the run
// whose chart it shows, that run's replay as found once per choice, and the
// dialog it returns to. The records themselves are the session's.
#pragma once

#include <filesystem>
#include <string>

#include "app/dialog_kind.h"

namespace lumora {

// Runs listed per page of the Statistics dialog.
inline constexpr int historyPageSize = 8;

struct StatisticsView {
  int page = 0;
  // An index into the session's history; -1 for the newest.
  int chosen = -1;
  // The replay of the run whose chart is shown (empty when none was kept),
  // and the record it was looked up for.
  std::filesystem::path shownReplay;
  int shownReplayOf = -2;
  // The dialog the Statistics dialog returns to (the menu or the run set-up).
  DialogKind openedFrom = DialogKind::None;
  // What start-up found wrong with the history file; empty when it read whole.
  std::string notice;
  // Said under the chart once "Keep replay" was pressed.
  std::string keptLine;
};

}  // namespace lumora
