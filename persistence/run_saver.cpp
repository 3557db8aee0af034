// The save thread: takes the newest waiting text, writes it with the safe
// replace, reports how it went, and sleeps until the next one.
#include "persistence/run_saver.h"

#include <utility>

#include "platform/files.h"

namespace lumora {

RunSaver::~RunSaver() {
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  changed.notify_all();
  if (worker.joinable()) worker.join();
}

void RunSaver::save(const std::filesystem::path& path, std::string text) {
  {
    std::lock_guard lock(mutex);
    pending = Pending{path, std::move(text)};
    if (!worker.joinable()) worker = std::thread(&RunSaver::work, this);
  }
  changed.notify_all();
}

std::optional<bool> RunSaver::takeResult() {
  std::lock_guard lock(mutex);
  return std::exchange(result, std::nullopt);
}

void RunSaver::wait() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return !pending && !writing; });
}

void RunSaver::work() {
  std::unique_lock lock(mutex);
  while (true) {
    // 1. Sleep until a text waits; stop once none is left after the stop request.
    changed.wait(lock, [this] { return pending || stopping; });
    if (!pending) return;

    // 2. Take the newest text and write it without holding the lock, so the
    //    frame thread can hand over the next one meanwhile.
    Pending job = std::move(*pending);
    pending.reset();
    writing = true;
    lock.unlock();
    const bool ok = replaceFile(job.path, job.text);
    lock.lock();

    // 3. Report, and wake anyone waiting for the saver to fall idle.
    writing = false;
    result = ok;
    changed.notify_all();
  }
}

}  // namespace lumora
