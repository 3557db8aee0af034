// The one thread that writes a run's files, in the order the session hands
// them over: journal lines first, then the run's save, then the records
// that wait for that save (a finished run's history record, its filed
// replay, the library). What fails stays waiting and is tried again with
// the next commit and at flush, so a full disk loses nothing it can keep.
// Saves are coalesced: only the newest save text is ever written.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace lumora {

// A journal's change: its whole text written anew (a new run, a journal
// started again from a checkpoint), or lines appended.
struct JournalWrite {
  std::filesystem::path journal;
  bool whole = false;
  std::string text;
};

// A file written only once the save it belongs with is on the disk.
struct RecordWrite {
  enum Kind {
    Replace,         // the whole file's newest text (history, library)
    FileReplay,      // move a finished run's journal among the replays (`text` is the day)
    FileKeptReplay,  // the same, marked so that pruning passes it by
    Remove,          // remove a journal that holds no action
  };
  Kind kind = Replace;
  std::filesystem::path file;
  std::string text;
};

// Everything one change of the run asks of the disk, in commit order.
struct Commit {
  std::vector<JournalWrite> journal;
  std::optional<std::string> save;  // the run's save text, when the run changed
  std::vector<RecordWrite> records;
};

// What the writer has done with everything handed to it so far.
struct WriterState {
  bool waiting = false;     // some write failed and waits for a retry
  std::error_code failure;  // the latest failure while anything waits
  uint64_t rounds = 0;      // rounds of writing finished
};

class CommitWriter {
 public:
  explicit CommitWriter(std::filesystem::path savePath);
  CommitWriter(const CommitWriter&) = delete;
  CommitWriter& operator=(const CommitWriter&) = delete;
  // Writes everything still waiting once more, then stops the thread.
  ~CommitWriter();

  void hand(Commit commit);
  // Waits until everything handed over was tried once more; true when
  // nothing is left waiting.
  bool flush();
  WriterState state() const;
  // Where a filed replay went, per journal, as the thread named it.
  std::optional<std::filesystem::path> filedAs(const std::filesystem::path& journal) const;

 private:
  struct Waiting {
    uint64_t commit = 0;  // the commit that handed it over
    uint64_t after = 0;   // the commit whose save must be on the disk first
    RecordWrite write;
  };

  void work();
  // One round and its report; the thread's, or the caller's where writers
  // have no threads.
  void finishRound(std::unique_lock<std::mutex>& lock);
  // One round: journal, save, records; returns the first failure.
  std::error_code writeRound(std::unique_lock<std::mutex>& lock);

  const std::filesystem::path savePath;
  mutable std::mutex mutex;
  std::condition_variable changed;
  std::deque<JournalWrite> journal;
  std::optional<std::string> save;
  uint64_t saveCommit = 0;   // the commit the waiting save text came from
  uint64_t savedCommit = 0;  // the newest commit whose save is on the disk
  uint64_t commits = 0;
  std::deque<Waiting> records;
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> filed;
  bool retry = false;  // a flush asks for one more round
  bool busy = false;
  bool stopping = false;
  WriterState report;
  std::thread worker;  // last: started after every field it reads exists
};

}  // namespace lumora
