// Fuzzes the journal's readers: a replay file with run ids and checkpoints,
// the journal as start-up reads it, and a checkpoint's log line. A refused
// input fills nothing; an accepted replay writes back to text that reads
// again the same, plays from its opening and its last checkpoint, and finds
// its own end as the save; what start-up keeps of a journal always reads.
#include <cstdint>
#include <string>
#include <string_view>

#include "persistence/replay_journal.h"
#include "persistence/run_history.h"

using namespace lumora;

namespace {

void fuzzLogLine(std::string_view text) {
  RunLog log;
  log.actions = 77;
  if (!readLogLine(text, log)) {
    if (log.actions != 77 || !log.blinds.empty()) __builtin_trap();
    return;
  }
  RunLog again;
  if (!readLogLine(logLine(log), again) || !(again == log)) __builtin_trap();
}

void fuzzJournal(std::string_view text, bool whole) {
  const JournalRead read = readJournalText(text);
  // A file that reads whole and ends its last line loses nothing; a last
  // line without its line feed is dropped, header line or not.
  const bool ended = whole && text.ends_with('\n');
  if (read.fault != ReplayFault::None) {
    if (ended || !read.replay.actions.empty()) __builtin_trap();
    return;
  }
  Replay again;
  if (parseReplay(replayText(read.replay), again).fault != ReplayFault::None) __builtin_trap();
  if (ended && (read.cutTail || read.damaged)) __builtin_trap();
}

bool fuzzReplay(std::string_view text) {
  Replay replay;
  replay.start.seed = 99;
  if (parseReplay(text, replay).fault != ReplayFault::None) {
    if (replay.start.seed != 99 || !replay.actions.empty() || !replay.checkpoints.empty()) __builtin_trap();
    return false;
  }
  const std::string written = replayText(replay);
  Replay again;
  if (parseReplay(written, again).fault != ReplayFault::None || replayText(again) != written) __builtin_trap();
  if (again.runId != replay.runId || again.resumed != replay.resumed || !(again.checkpoints == replay.checkpoints))
    __builtin_trap();
  (void)saveText(openingOf(replay));
  const JournalPoint end = endOf(replay);
  const std::optional<JournalPoint> found = matchSave(replay, saveText(end.run));
  if (!found || found->actions != replay.actions.size()) __builtin_trap();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzzLogLine(text);
  fuzzJournal(text, fuzzReplay(text));
  return 0;
}
