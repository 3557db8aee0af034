// The journal of the run in progress, "replays/current.lumorareplay" in the
// data folder, and the finished runs' replays kept beside it. The journal is
// appended before the save it goes with is written, so after a crash it is
// at most the action in flight ahead of the save; start-up trims that action
// and keeps aside, marked incomplete, a journal that does not lead to the run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "persistence/replay_file.h"

namespace lumora {

// Finished runs' replays kept; replays the player marked are kept besides.
inline constexpr int keptReplayCount = 100;
inline constexpr const char* replayExtension = ".lumorareplay";
inline constexpr const char* journalFileName = "current.lumorareplay";
// What a replay's name ends in once the player marked it to keep.
inline constexpr const char* keptReplaySuffix = "-kept.lumorareplay";

std::filesystem::path replayFolderIn(const std::filesystem::path& dataFolder);
std::filesystem::path journalPathIn(const std::filesystem::path& dataFolder);

// Marks a game-written run as the game's save would have it: a finished run's
// build is taken into the library, and the run remembers that it was.
void noteRunRecorded(Game& game);

// Writes a fresh journal holding only the header. False when it failed.
bool startJournal(const std::filesystem::path& journal, const RunStart& start);

// Appends lines, each ended by a line feed, and flushes them to the disk.
bool appendJournal(const std::filesystem::path& journal, std::string_view lines);

// "2026-12-16-3141592653-classic.lumorareplay"; "-incomplete" before the
// extension for a journal that did not lead to its run.
std::string replayFileName(const std::string& day, uint32_t seed, int mode, bool incomplete);

// Moves the journal into the replay folder under replayFileName (with "-2",
// "-3"... when taken), then removes the oldest unmarked replays beyond
// keptReplayCount. Returns where it went; empty when there was nothing to
// move or the move failed.
std::filesystem::path archiveJournal(const std::filesystem::path& journal, const std::string& day);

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
                                                uint32_t seed, int mode);

enum class JournalCheck {
  Absent,     // no journal
  Matches,    // the journal leads to the saved run
  Trimmed,    // it did after dropping what never reached the save
  KeptAside,  // it did not: kept aside as an incomplete replay
};

// At start-up: compares the journal with the run loaded from the save (null
// when there was none) and puts it right as the header comment says.
// `keptAs` names the incomplete replay when one was kept aside.
JournalCheck checkJournal(const std::filesystem::path& journal, const Game* savedRun, const std::string& day,
                          std::filesystem::path& keptAs);

}  // namespace lumora
