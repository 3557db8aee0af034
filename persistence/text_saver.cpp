// The save thread: takes the newest waiting text, writes it with the safe
// replace, reports how it went, and sleeps until the next one.
#include "persistence/text_saver.h"

#include <utility>

#include "platform/files.h"
#include "platform/write_threads.h"

namespace lumora {

TextSaver::~TextSaver() {
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  changed.notify_all();
  if (worker.joinable()) worker.join();
}

void TextSaver::save(const std::filesystem::path& path, std::string text) {
  {
    std::lock_guard lock(mutex);
    pending = Pending{path, std::move(text)};
    if (writersHaveThreads && !worker.joinable()) worker = std::thread(&TextSaver::work, this);
  }
  writeHereWithoutThreads();
  changed.notify_all();
}

void TextSaver::run(std::function<void()> task) {
  {
    std::lock_guard lock(mutex);
    tasks.push_back(std::move(task));
    if (writersHaveThreads && !worker.joinable()) worker = std::thread(&TextSaver::work, this);
  }
  writeHereWithoutThreads();
  changed.notify_all();
}

void TextSaver::writeHereWithoutThreads() {
  if constexpr (!writersHaveThreads) {
    std::unique_lock lock(mutex);
    writeWaiting(lock);
  }
}

std::optional<bool> TextSaver::takeResult() {
  std::lock_guard lock(mutex);
  return std::exchange(result, std::nullopt);
}

void TextSaver::wait() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return !pending && tasks.empty() && !writing; });
}

void TextSaver::work() {
  std::unique_lock lock(mutex);
  while (true) {
    // Sleep until work waits; stop once none is left after the stop request.
    changed.wait(lock, [this] { return pending || !tasks.empty() || stopping; });
    if (!writeWaiting(lock)) return;
  }
}

bool TextSaver::writeWaiting(std::unique_lock<std::mutex>& lock) {
  if (!pending && tasks.empty()) return false;

  // The tasks first, then the newest text, without holding the lock, so
  // the frame thread can hand over the next ones meanwhile.
  std::vector<std::function<void()>> jobs = std::exchange(tasks, {});
  std::optional<Pending> job = std::exchange(pending, std::nullopt);
  writing = true;
  lock.unlock();
  for (const auto& task : jobs) task();
  const bool ok = job ? replaceFile(job->path, job->text) : false;
  lock.lock();

  // Report, and wake anyone waiting for the saver to fall idle.
  writing = false;
  if (job) result = ok;
  changed.notify_all();
  return true;
}

}  // namespace lumora
