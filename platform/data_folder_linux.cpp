// The data folder on Linux: the account's home from the password database,
// and flock on the folder itself and on its lock file.
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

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

namespace {

// Opens `path` with the first of `openings` that works and takes an
// exclusive flock on it without waiting. The descriptor, or -1 with the
// reason in `state`.
int lockedDescriptor(const char* path, std::initializer_list<int> openings, FolderLockState& state) {
  int fd = -1;
  for (auto flags = openings.begin(); fd < 0 && flags != openings.end(); ++flags)
    fd = ::open(path, *flags | O_CLOEXEC, 0666);
  if (fd < 0) {
    state = FolderLockState::Unavailable;
    return -1;
  }
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    state = lockStateForError(errno);
    ::close(fd);
    return -1;
  }
  state = FolderLockState::Held;
  return fd;
}

}  // namespace

FolderLockState FolderLock::take(const std::filesystem::path& folder) {
  release();
  // The folder first: a copy refused here has not even opened .lock.
  FolderLockState onFolder;
  const int folderFd = lockedDescriptor(folder.c_str(), {O_RDONLY | O_DIRECTORY}, onFolder);
  if (onFolder == FolderLockState::TakenByAnother) return onFolder;
  folderHandle_ = folderFd;
  // A lock file made by another account of a shared folder may be read-only
  // to this one; flock works as well through a read-only descriptor.
  FolderLockState onFile;
  const std::filesystem::path file = folder / folderLockName;
  const int fileFd = lockedDescriptor(file.c_str(), {O_RDWR | O_CREAT, O_RDONLY}, onFile);
  if (onFile == FolderLockState::TakenByAnother) {
    release();
    return onFile;
  }
  handle_ = fileFd;
  return held() ? FolderLockState::Held : FolderLockState::Unavailable;
}

void FolderLock::release() {
  // Closing a descriptor drops its lock; the file stays for the next copy.
  for (intptr_t* handle : {&handle_, &folderHandle_}) {
    if (*handle == noHandle) continue;
    ::close(static_cast<int>(*handle));
    *handle = noHandle;
  }
}

FolderLock::~FolderLock() {
  release();
}

}  // namespace lumora
