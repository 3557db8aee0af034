// The App's side of the run history: the records in memory, where they are
// kept, their own save thread, and the log of the run in play.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "persistence/run_history.h"
#include "persistence/run_saver.h"

namespace lumora {

// Runs listed per page of the Statistics dialog.
inline constexpr int historyPageSize = 8;

struct HistoryKeeper {
  std::vector<RunRecord> records;
  // The file's text for `records`, kept up to date line by line.
  std::string text;
  // Empty when nothing may be written: a preview, no data folder, or a
  // damaged file that could not be moved aside.
  std::filesystem::path path;
  RunLog log;
  // What start-up found wrong with the file; empty when it read whole.
  std::string notice;
  // The Statistics dialog's page of the run list and the run whose chart it
  // shows (an index into `records`; -1 for the newest).
  int page = 0;
  int chosen = -1;
  // The replay of the run whose chart is shown, found once per choice (empty
  // when it was not kept), and the record it was looked up for.
  std::filesystem::path shownReplay;
  int shownReplayOf = -2;
  // The dialog the Statistics dialog returns to (the menu or the run set-up).
  int openedFrom = 0;
  // The whole file is written anew on a thread of its own, so a finished run
  // never waits for the disk; only the newest text is ever waiting.
  RunSaver saver;
};

}  // namespace lumora
