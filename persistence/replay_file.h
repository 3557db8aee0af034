// A replay file: how a run started, then every action taken in it, in the
// action script's words, with checkpoints among them: the run's save and log
// at that point, so that a long run's journal is read from its last
// checkpoint. The game writes one as a journal while a run is played; the
// runner and the game's replay screen read it back. Files from elsewhere are
// untrusted: every bound is checked before anything is played.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/modes.h"
#include "core/run_start.h"
#include "persistence/action_script.h"
#include "persistence/run_history.h"
#include "platform/files.h"

namespace lumora {

inline constexpr const char* replayMagic = "LUMORA_REPLAY";
inline constexpr int replayVersion = 2;
// A long endless run journals a few hundred thousand short lines and a
// checkpoint of some 8 KB every few hundred of them. The runner reads as much.
inline constexpr std::uintmax_t maxReplayFileBytes = maxScriptBytes;
// Every line the game writes is a few words; a longer one is not a replay's.
// A checkpoint's save text and log line have bounds of their own.
inline constexpr size_t maxReplayLineBytes = 200;
inline constexpr size_t maxCheckpointSaveBytes = 64u << 10;

// The run's save file text, exactly as the save file holds it.
std::string saveText(const Game& game);

// The run as it stood after `actions` actions of the replay.
struct Checkpoint {
  size_t actions = 0;
  std::string save;  // the run save file's text, as saveText gives it
  RunLog log;

  bool operator==(const Checkpoint&) const = default;
};

struct Replay {
  RunStart start;
  std::string runId;  // empty for files written before runs had ids
  // Set when the journal was found not to match its run and kept aside: it
  // plays a true beginning of the run, never all of it.
  bool incomplete = false;
  // The run begins at the first checkpoint, at 0 actions, not at its deal:
  // a journal started afresh from the save after the old one was damaged.
  bool resumed = false;
  std::vector<ScriptLine> actions;
  std::vector<Checkpoint> checkpoints;  // in the order of their action counts
};

// The header lines of a replay, each ended by a line feed. A resumed
// journal's opening checkpoint follows as checkpointText(0, ...).
std::string replayHeader(const RunStart& start, std::string_view runId, bool incomplete, bool resumed = false);

// A whole replay file's text, checkpoints at their places.
std::string replayText(const Replay& replay);

// "checkpoint A N", the N bytes of the run's save text, then the log line:
// the block a journal appends after its A-th action.
std::string checkpointText(size_t actions, const Game& run, const RunLog& log);

// The run at action 0: the opening checkpoint's save when resumed, else the deal.
Game openingOf(const Replay& replay);

// The run a checkpoint holds; false, `run` untouched, when its save does not load.
bool loadCheckpoint(const Checkpoint& checkpoint, Game& run);

enum class ReplayFault {
  None,
  NotReplay,     // no replay header
  NewerVersion,  // a version this game does not know yet
  BadHeader,     // the header is there but says something impossible
  BadAction,     // a line the action parser refuses
  TooLarge,      // the file or one of its lines is past the bounds
  Unreadable,    // missing, a folder, not a regular file, a read error
};

struct ReplayRead {
  ReplayFault fault = ReplayFault::None;
  int line = 0;       // where the fault was found, 1-based; 0 for the whole file
  std::string error;  // "line N: ..." for the runner's messages
  // The fault is only that the text ends inside the checkpoint block at `line`.
  bool endsInBlock = false;
  // Why an unreadable file could not be read.
  ReadFault cause = ReadFault::None;
};

// Whether the text starts as a replay file does (the magic word).
bool looksLikeReplay(std::string_view text);

// Parses a whole replay file's text. `replay` is complete only on success.
ReplayRead parseReplay(std::string_view text, Replay& replay);

// Reads and parses a replay file of at most maxReplayFileBytes.
ReplayRead readReplayFile(const std::filesystem::path& file, Replay& replay);

}  // namespace lumora
