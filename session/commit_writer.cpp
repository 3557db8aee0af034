// The writer thread: journal, save, records, each round in that order, and
// what failed put back at the front of its queue for the next round.
#include "session/commit_writer.h"

#include <algorithm>
#include <utility>

#include "persistence/replay_journal.h"
#include "persistence/run_keeper.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/write_threads.h"

namespace lumora {

namespace fs = std::filesystem;

namespace {

std::error_code writeJournal(const JournalWrite& write) {
  if (write.whole) {
    createFolders(write.journal.parent_path());
    return replaceFileOrSayWhy(write.journal, write.text);
  }
  std::error_code error = appendToFileOrSayWhy(write.journal, write.text);
  // A replay folder removed under the game is made again.
  if (error == std::errc::no_such_file_or_directory && !createFolders(write.journal.parent_path()))
    error = appendToFileOrSayWhy(write.journal, write.text);
  return error;
}

std::error_code writeRecord(const RecordWrite& write, fs::path& filedAs) {
  std::error_code ec;
  switch (write.kind) {
    case RecordWrite::Replace:
      return replaceFileOrSayWhy(write.file, write.text);
    case RecordWrite::FileReplay:
    case RecordWrite::FileKeptReplay:
      // Gone already: filed by an earlier round that reported a failure late.
      if (!fs::exists(fs::symlink_status(write.file, ec))) return {};
      filedAs = fileReplay(write.file, write.text);
      // A journal that no longer reads is kept aside rather than tried for ever.
      if (filedAs.empty() && readJournal(write.file).fault != ReplayFault::None)
        return keepUnreadable(write.file, keptFileStamp(secondsSinceEpoch())).empty()
                   ? std::make_error_code(std::errc::io_error)
                   : std::error_code();
      if (!filedAs.empty() && write.kind == RecordWrite::FileKeptReplay) {
        const fs::path kept = markReplayKept(filedAs);
        if (!kept.empty()) filedAs = kept;
      }
      return filedAs.empty() ? std::make_error_code(std::errc::io_error) : std::error_code();
    case RecordWrite::Remove:
      fs::remove(write.file, ec);
      return ec;
  }
  return {};
}

}  // namespace

CommitWriter::CommitWriter(fs::path path) : savePath(std::move(path)) {}

CommitWriter::~CommitWriter() {
  if constexpr (!writersHaveThreads) {
    std::unique_lock lock(mutex);
    if (commits > 0) finishRound(lock);
    return;
  }
  {
    std::lock_guard lock(mutex);
    stopping = true;
    retry = true;
  }
  changed.notify_all();
  if (worker.joinable()) worker.join();
}

void CommitWriter::hand(Commit commit) {
  {
    std::unique_lock lock(mutex);
    const uint64_t number = ++commits;
    for (JournalWrite& write : commit.journal) {
      // Lines for the journal last appended to join that append: a burst of
      // actions costs one write.
      if (!write.whole && !journal.empty() && !journal.back().whole && journal.back().journal == write.journal)
        journal.back().text += write.text;
      else
        journal.push_back(std::move(write));
    }
    // Records wait for the save handed over with them, or else for the newest one before.
    const uint64_t after = commit.save ? number : saveCommit;
    for (RecordWrite& write : commit.records) records.push_back({number, after, std::move(write)});
    if (commit.save) {
      save = std::move(commit.save);
      saveCommit = number;
    }
    retry = true;
    if constexpr (!writersHaveThreads) {
      finishRound(lock);
      return;
    }
    if (!worker.joinable()) worker = std::thread(&CommitWriter::work, this);
  }
  changed.notify_all();
}

bool CommitWriter::flush() {
  std::unique_lock lock(mutex);
  if constexpr (!writersHaveThreads) {
    if (report.waiting) finishRound(lock);
    return !report.waiting;
  }
  if (!worker.joinable()) return !report.waiting;
  retry = true;
  changed.notify_all();
  changed.wait(lock, [this] { return !retry && !busy; });
  return !report.waiting;
}

WriterState CommitWriter::state() const {
  std::lock_guard lock(mutex);
  return report;
}

std::optional<fs::path> CommitWriter::filedAs(const fs::path& file) const {
  std::lock_guard lock(mutex);
  for (const auto& [from, to] : filed)
    if (from == file) return to;
  return std::nullopt;
}

void CommitWriter::work() {
  std::unique_lock lock(mutex);
  while (true) {
    // New work, or a flush: either way what failed before is tried again.
    changed.wait(lock, [this] { return stopping || retry; });
    finishRound(lock);
    if (stopping) return;
  }
}

void CommitWriter::finishRound(std::unique_lock<std::mutex>& lock) {
  busy = true;
  retry = false;
  const std::error_code failure = writeRound(lock);
  busy = false;
  report.waiting = !journal.empty() || save.has_value() || !records.empty();
  report.failure = report.waiting ? failure : std::error_code();
  ++report.rounds;
  changed.notify_all();
}

std::error_code CommitWriter::writeRound(std::unique_lock<std::mutex>& lock) {
  std::error_code first;
  auto note = [&first](std::error_code ec) {
    if (ec && !first) first = ec;
    return !ec;
  };

  // What this round writes is taken at once: a commit handed over meanwhile
  // waits for the next round, so no save ever passes its own journal lines.
  const uint64_t roundCommit = commits;
  std::deque<JournalWrite> lines = std::exchange(journal, {});
  std::optional<std::string> text = save;
  const uint64_t textCommit = saveCommit;
  lock.unlock();

  // 1. The journal, in order; a failure keeps it and all after it waiting.
  size_t done = 0;
  while (done < lines.size() && note(writeJournal(lines[done]))) ++done;
  lock.lock();
  for (size_t i = lines.size(); i > done; --i) journal.push_front(std::move(lines[i - 1]));

  // 2. The newest save, even when the journal failed: a save behind the
  // journal loses the player's moves, a journal behind the save only its replay.
  if (text) {
    lock.unlock();
    const bool ok = note(replaceFileOrSayWhy(savePath, *text));
    lock.lock();
    if (ok) {
      savedCommit = std::max(savedCommit, textCommit);
      if (saveCommit == textCommit) save.reset();
    }
  }

  // 3. The records of this round's commits whose save is on the disk, in order.
  std::deque<Waiting> ready;
  while (!records.empty() && records.front().after <= savedCommit && records.front().commit <= roundCommit) {
    ready.push_back(std::move(records.front()));
    records.pop_front();
  }
  lock.unlock();
  std::vector<std::pair<fs::path, fs::path>> moved;
  size_t written = 0;
  for (; written < ready.size(); ++written) {
    fs::path filedTo;
    if (!note(writeRecord(ready[written].write, filedTo))) break;
    if (!filedTo.empty()) moved.emplace_back(ready[written].write.file, filedTo);
  }
  lock.lock();
  for (size_t i = ready.size(); i > written; --i) records.push_front(std::move(ready[i - 1]));
  for (auto& pair : moved) filed.push_back(std::move(pair));
  return first;
}

}  // namespace lumora
