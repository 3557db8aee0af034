// Writes one file's newest text on a thread of its own, so that the frame
// never waits for the disk (the flushes of a safe replace take
// milliseconds); the App keeps its settings file this way. The run's own
// files go through the run session's writer, which keeps their order. Only
// the newest text is ever waiting: a newer one replaces an older one that
// has not started.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace lumora {

class TextSaver {
 public:
  TextSaver() = default;
  TextSaver(const TextSaver&) = delete;
  TextSaver& operator=(const TextSaver&) = delete;
  // Writes what is still waiting, then stops the thread.
  ~TextSaver();

  // Hands over `text` to replace the file at `path`. The thread starts with
  // the first save, so a session that never saves never starts it.
  void save(const std::filesystem::path& path, std::string text);

  // Hands over file work that must not be lost or reordered (a journal's
  // lines): every task runs, in the order given, before the save text
  // handed over with or after it is written.
  void run(std::function<void()> task);

  // The outcome of the latest write that finished since the last call, if any.
  std::optional<bool> takeResult();

  // Waits until nothing is waiting or being written.
  void wait();

 private:
  struct Pending {
    std::filesystem::path path;
    std::string text;
  };

  void work();
  // Writes what waits now; false when nothing did.
  bool writeWaiting(std::unique_lock<std::mutex>& lock);
  // Where writers have no threads, the caller writes at once.
  void writeHereWithoutThreads();

  std::mutex mutex;
  std::condition_variable changed;
  std::optional<Pending> pending;
  std::vector<std::function<void()>> tasks;
  bool writing = false;
  bool stopping = false;
  std::optional<bool> result;
  std::thread worker;  // last: started after every field it reads exists
};

}  // namespace lumora
