// A replay file: how a run started, then every action taken in it, in the
// action script's words. The game writes one as a journal while a run is
// played; the runner and the game's replay screen read it back. Files from
// elsewhere are untrusted: every bound is checked before anything is played.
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

namespace lumora {

inline constexpr const char* replayMagic = "LUMORA_REPLAY";
inline constexpr int replayVersion = 1;
// A long endless run journals some tens of thousands of short lines.
inline constexpr std::uintmax_t maxReplayFileBytes = 8u << 20;
// Every line the game writes is a few words; a longer one is not a replay's.
inline constexpr size_t maxReplayLineBytes = 200;

// The run's save file text, exactly as the save file holds it.
std::string saveText(const Game& game);

struct Replay {
  RunStart start;
  // Set when the journal was found not to match its run and kept aside: it
  // plays a true beginning of the run, never all of it.
  bool incomplete = false;
  std::vector<ScriptLine> actions;
};

// The header lines of a replay, each ended by a line feed.
std::string replayHeader(const RunStart& start, bool incomplete = false);

// A whole replay file's text.
std::string replayText(const Replay& replay);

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
};

// Whether the text starts as a replay file does (the magic word).
bool looksLikeReplay(std::string_view text);

// Parses a whole replay file's text. `replay` is complete only on success.
ReplayRead parseReplay(std::string_view text, Replay& replay);

// Reads and parses a replay file of at most maxReplayFileBytes.
ReplayRead readReplayFile(const std::filesystem::path& file, Replay& replay);

}  // namespace lumora
