// The data folder on Linux: the account's home from the password database,
// and flock on the folder's lock file.
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/data_folder.h"

namespace lumora {

std::filesystem::path accountDataHome() {
  const passwd* account = ::getpwuid(::getuid());
  if (account == nullptr || account->pw_dir == nullptr) return {};
  const std::filesystem::path home(account->pw_dir);
  if (!home.is_absolute()) return {};
  return home / ".local" / "share";
}

FolderLockState lockStateForError(int error) {
  return error == EWOULDBLOCK || error == EAGAIN ? FolderLockState::TakenByAnother : FolderLockState::Unavailable;
}

FolderLockState FolderLock::take(const std::filesystem::path& folder) {
  release();
  const std::filesystem::path file = folder / folderLockName;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  // A lock file made by another account of a shared folder may be read-only
  // to this one; flock works as well through a read-only descriptor.
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FolderLockState::Unavailable;
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    const int error = errno;
    ::close(fd);
    return lockStateForError(error);
  }
  handle_ = fd;
  return FolderLockState::Held;
}

void FolderLock::release() {
  if (handle_ == noHandle) return;
  // Closing the descriptor drops the lock; the file stays for the next copy.
  ::close(static_cast<int>(handle_));
  handle_ = noHandle;
}

FolderLock::~FolderLock() {
  release();
}

}  // namespace lumora
