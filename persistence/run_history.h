// Every finished run remembered: the record of one run, what the App notes
// while a run is played that the run itself does not keep, the totals the
// Statistics dialog and the runner show, and the text file "run-history.txt"
// that keeps the newest historyLimit records, oldest first, one per line.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/modes.h"
#include "core/shop.h"
#include "persistence/run_keeper.h"

namespace lumora {

inline constexpr const char* historyFileName = "run-history.txt";
inline constexpr const char* historyMagic = "LUMORA_HISTORY";
inline constexpr int historyVersion = 1;
// The newest records kept; adding one past this drops the oldest.
inline constexpr size_t historyLimit = 1000;
// Blinds kept per record: an endless run beyond this keeps its newest ones.
inline constexpr size_t recordBlindLimit = 120;
inline constexpr size_t recordRelicLimit = 64;
// Far above a full history of long runs; anything larger is not one.
inline constexpr std::uintmax_t historySizeLimit = 16 * 1024 * 1024;
// A log line of recordBlindLimit blinds at the widest numbers is under 6 KB.
inline constexpr size_t maxLogLineBytes = 8 * 1024;

// How a run ended: lost before winning, won (and then replaced), or lost or
// replaced while playing on past the win.
enum class RunResult { Lost = 0, Won = 1, Endless = 2 };

struct BlindScore {
  int ante = 1;
  int blind = 0;
  int64_t score = 0;
  int64_t target = 0;

  bool operator==(const BlindScore&) const = default;
};

// Noted by the App beside the run, action by action. The save file does not
// carry it, so a run continued in a later session knows only what was noted
// since.
struct RunLog {
  std::vector<BlindScore> blinds;
  int bestCategory = -1;
  int64_t moneyEarned = 0;
  int64_t actions = 0;
  // What the collection and the achievements ask of a run. Discards are -1
  // (not known) for a log read from a journal written before they were
  // noted, or begun in the middle of a run.
  int64_t discards = 0;
  std::array<int, relicCount> relicsBought{};
  std::array<int, upgradeKindCount> upgradesBought{};

  bool operator==(const RunLog&) const = default;
};

// The few figures of a run taken just before an action, to compare after it.
struct RunPoint {
  RunPhase phase = RunPhase::Playing;
  int ante = 1;
  int blind = 0;
  int64_t target = 0;
  int cash = 0;
  int64_t bestHand = 0;
  int discardsUsed = 0;
  uint32_t soldOffers = 0;  // one bit per shop slot, to tell what an action bought
};

struct RunRecord {
  std::string runId;  // empty for runs recorded before runs had ids
  std::string date;   // UTC, as "20261215T114500Z"
  uint32_t seed = 0;
  RunMode mode = RunMode::Classic;
  Starter starter = Starter::Balanced;
  int echoFavored = -1;
  double echoMultiplier = 1.0;
  RunResult result = RunResult::Lost;
  int ante = 1;  // where it ended
  int blind = 0;
  int bestCategory = -1;  // -1 when the best hand was played in an earlier session
  int64_t bestScore = 0;
  int64_t runScore = 0;
  std::vector<BlindScore> blinds;
  std::vector<int> relics;
  std::array<int, categoryCount> categoryPlays{};
  int64_t moneyEarned = 0;
  int64_t actions = 0;
  int tier = 0;  // the ladder's rung; lines from before the ladder have none
  // Noted since runs kept them (`noted`); an older record has none of them.
  // A run whose log began mid-run has discards -1 (not known).
  bool noted = true;
  int64_t discards = -1;
  std::array<int, relicCount> relicsBought{};
  std::array<int, upgradeKindCount> upgradesBought{};
  std::array<int, chapterCount> storyChoices{};

  bool operator==(const RunRecord&) const = default;
};

RunPoint runPoint(const Game& game);

// Adds one action that went ahead to the log: its count, the money it
// brought, the best hand's category, and the blind it ended, if any.
void noteAction(RunLog& log, const RunPoint& before, const Game& after);

// The result a run would be recorded with if it were replaced now: none for
// a run still short of the win, or lost and so already recorded.
std::optional<RunResult> resultIfReplaced(const Game& game);
// The result of a run that has just been lost.
RunResult resultOfLoss(const Game& game);

RunRecord makeRecord(const Game& game, const RunLog& log, RunResult result, std::string date);

// Appends, dropping the oldest records past historyLimit; returns how many went.
size_t addRecord(std::vector<RunRecord>& records, RunRecord record);
// A run recorded again (a won run left later, a start-up that records what
// the last session could not) replaces its record in place and returns
// false; any other record is added as addRecord does, returning true.
bool putRecord(std::vector<RunRecord>& records, RunRecord record);
// The record of that run; null for an empty id or a run not recorded.
const RunRecord* findRecord(const std::vector<RunRecord>& records, std::string_view runId);
// The same change made to the file's text: the new line at the end, the
// `dropped` oldest lines gone. Far cheaper than writing the whole text anew,
// so a run's end costs the frame next to nothing.
void addRecordToText(std::string& text, const RunRecord& record, size_t dropped);

// One line, without its newline.
std::string recordLine(const RunRecord& record);

// The log as one line, "log BEST MONEY ACTIONS COUNT" then each blind's
// "ANTE BLIND SCORE TARGET", without its newline.
std::string logLine(const RunLog& log);
// Reads a line as logLine writes it, at most maxLogLineBytes, every number
// within its bounds; on failure `log` is untouched.
bool readLogLine(std::string_view line, RunLog& log);
std::string historyText(const std::vector<RunRecord>& records);

struct HistoryRead {
  std::vector<RunRecord> records;
  int skipped = 0;   // damaged lines left out
  bool cut = false;  // the last line stopped short (a write cut off) and was left out
};

// False when the text is not a history file at all (no version line).
// Damaged lines are skipped and counted; the rest are kept.
bool readHistory(std::string_view text, HistoryRead& read);

// Loads the history; anything but Loaded leaves `read` empty.
FileLoad loadHistory(const std::filesystem::path& file, HistoryRead& read);

// "1 record could not be read and was left out." and the like; empty when
// the whole file was read.
std::string historyReadNotice(const HistoryRead& read);

struct RunTotals {
  int runs = 0;
  int wins = 0;
  int bestAnte = 0;
  int64_t bestHand = 0;
  int bestHandCategory = -1;
  int longestEndless = 0;  // the furthest ante of a run played on past the win

  int winPercent() const { return runs == 0 ? 0 : (wins * 100 + runs / 2) / runs; }
  bool operator==(const RunTotals&) const = default;
};

struct HistoryTotals {
  RunTotals all;
  std::array<RunTotals, modeCount> byMode{};
  std::array<RunTotals, starterCount> byStarter{};
  std::array<RunTotals, tierCount> byTier{};
  std::array<int64_t, categoryCount> plays{};
};

HistoryTotals totalsOf(const std::vector<RunRecord>& records);

// The highest tier open to a run of this mode: one above the highest tier a
// run of the mode has won at, 0 before any win, never above maxTier.
int unlockedTier(const std::vector<RunRecord>& records, RunMode mode);

// "Lost at ante 3, Big Blind", "Won", "Endless, reached ante 11".
std::string resultText(const RunRecord& record);
// A UTC stamp as records keep it, "20261215T114500Z".
bool isDateStamp(const std::string& stamp);
// "2026-12-15 11:45" from the record's stamp.
std::string recordDateText(const std::string& stamp);

}  // namespace lumora
