// The journal of the run in progress, "replays/current-ID.lumorareplay" in
// the data folder, and the finished runs' replays kept beside it. The journal
// is appended before the save it goes with is written, so after a crash it is
// at most the action in flight ahead of the save; start-up reads it from its
// last checkpoint only, to find where the save stands in it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "persistence/replay_file.h"
#include "persistence/run_history.h"

namespace lumora {

// Finished runs' replays kept; replays the player marked are kept besides.
inline constexpr int keptReplayCount = 100;
inline constexpr const char* replayExtension = ".lumorareplay";
inline constexpr const char* journalFileName = "current.lumorareplay";
// What a replay's name ends in once the player marked it to keep.
inline constexpr const char* keptReplaySuffix = "-kept.lumorareplay";

std::filesystem::path replayFolderIn(const std::filesystem::path& dataFolder);
std::filesystem::path journalPathIn(const std::filesystem::path& dataFolder);
// The journal of the run with that id: "replays/current-ID.lumorareplay".
std::filesystem::path journalPathFor(const std::filesystem::path& dataFolder, std::string_view runId);
// Every journal in the replay folder, the one of before run ids
// ("current.lumorareplay") included, oldest first.
std::vector<std::filesystem::path> journalsIn(const std::filesystem::path& dataFolder);

// Marks a game-written run as the game's save would have it: a finished run's
// build is taken into the library, and the run remembers that it was.
void noteRunRecorded(Game& game);

// "2026-12-16-3141592653-classic.lumorareplay"; "-incomplete" before the
// extension for a journal that did not lead to its run.
std::string replayFileName(const std::string& day, uint32_t seed, RunMode mode, bool incomplete);
// With the run's id: "2026-12-16-3141592653-classic-0f3a9c2e.lumorareplay",
// the id's first 8 digits; an empty id names the file as above.
std::string replayFileName(const std::string& day, uint32_t seed, RunMode mode, std::string_view runId,
                           bool incomplete);

// Moves the journal into the replay folder under replayFileName (with "-2",
// "-3"... when taken), then removes the oldest unmarked replays beyond
// keptReplayCount. A journal cut short or damaged at its end is filed as far
// as it reads. Returns where it went; a journal "current-ID" already filed
// gives where it went before; empty when there was nothing to move, the
// journal has no readable header or the move failed.
std::filesystem::path fileReplay(const std::filesystem::path& journal, const std::string& day);
// The finished replay of that run, marked ones included and incomplete ones
// left out; empty when there is none.
std::filesystem::path filedReplayOf(const std::filesystem::path& dataFolder, std::string_view runId);

// Removes the oldest replays past `keep`, by name, which starts with the
// date; the journal and marked replays are never removed.
void pruneReplays(const std::filesystem::path& folder, int keep);

// Renames a replay so that pruning passes it by. Returns its new path; the
// same path when already marked; empty on failure.
std::filesystem::path markReplayKept(const std::filesystem::path& replay);

// The finished runs' replays filed on `day` for this seed and mode, marked
// ones included and incomplete ones left out, oldest first (by the time they
// were filed, then by name, so "-2" follows the first of a day).
std::vector<std::filesystem::path> replaysFiled(const std::filesystem::path& folder, const std::string& day,
                                                uint32_t seed, RunMode mode);

// The finished replay of `records[index]`: by its id, else (a record from
// before ids) by its day, seed and mode, the replays of those pairing with
// the records counting back from the newest. Empty when there is none.
std::filesystem::path replayOfRun(const std::filesystem::path& dataFolder, const std::vector<RunRecord>& records,
                                  size_t index);

struct JournalRead {
  ReplayFault fault = ReplayFault::None;  // None, or why it cannot be used at all
  int line = 0;                           // where the fault, or the damage, was found
  bool cutTail = false;                   // the last line stopped short (a kill mid-append) and was dropped
  // A line past the header could not be read: it and every line after it were dropped.
  bool damaged = false;
  Replay replay;  // as read, without the cut or damaged lines
};

// Reads the journal as start-up finds it: what a kill or damage left at the
// end is dropped, and said.
JournalRead readJournal(const std::filesystem::path& journal);
// The same, of a journal's text.
JournalRead readJournalText(std::string_view text);

// A point in a replay: the run and its log after `actions` actions. The log
// after a checkpoint is its own plus noteAction for every action that went
// ahead since; with no checkpoint it starts empty at the opening.
struct JournalPoint {
  size_t actions = 0;
  Game run{0};
  RunLog log;
};

// The run and its log at the end of the replay's longest beginning that leads
// to `saveText`, searched only after the last checkpoint (the opening when
// there is none); none when no such beginning exists. A refused action
// changes nothing that is saved, so it keeps a match.
std::optional<JournalPoint> matchSave(const Replay& replay, std::string_view saveText);

// The run and its log after every action, played from the last checkpoint.
JournalPoint endOf(const Replay& replay);

}  // namespace lumora
