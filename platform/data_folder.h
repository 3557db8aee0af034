// The per-user data folder as the operating system knows it: the account's
// own data home, and the lock that keeps a second copy of the game out of a
// folder while one is playing in it.
#pragma once

#include <cstdint>
#include <filesystem>

namespace lumora {

// Where the account keeps its application data, from the system's user
// records rather than the environment: the home folder's ".local/share" on
// Linux, the local application data folder on Windows. Empty when the system
// names none.
std::filesystem::path accountDataHome();

// What trying the lock found.
enum class FolderLockState {
  Held,            // this copy has the folder to itself until it ends
  TakenByAnother,  // another running copy holds it
  Unavailable,     // the folder cannot be locked at all (no lock support, no access)
};

// The lock file of a data folder.
inline constexpr const char* folderLockName = ".lock";

// An exclusive lock on the folder, held while the object lives. The system
// drops it when the process ends in any way, so a crash never leaves a stale
// lock behind. On Linux the folder itself is locked, which deleting .lock
// cannot undo, and .lock as well, which older copies lock; on Windows .lock
// is held open so that it cannot be deleted.
class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Tries once, without waiting. The lock file is created when missing and
  // otherwise only opened: a refused copy writes nothing.
  FolderLockState take(const std::filesystem::path& folder);
  void release();
  bool held() const { return handle_ != noHandle || folderHandle_ != noHandle; }

 private:
  static constexpr intptr_t noHandle = -1;
  intptr_t handle_ = noHandle;        // .lock: a file descriptor, or a Windows HANDLE
  intptr_t folderHandle_ = noHandle;  // the folder's own descriptor (Linux only)
};

// How a failed lock attempt counts, from the system's error number: another
// holder, or a folder where locking does not work.
FolderLockState lockStateForError(int error);

}  // namespace lumora
