// The data folder on Windows: the account's local application data folder
// from the shell, and LockFileEx on the folder's lock file.
#define NOMINMAX
#include <windows.h>
// After windows.h, which it needs.
#include <shlobj.h>

#include "platform/data_folder.h"

namespace lumora {

std::filesystem::path accountDataHome() {
  wchar_t folder[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder))) return {};
  const std::filesystem::path home(folder);
  if (!home.is_absolute()) return {};
  return home;
}

FolderLockState lockStateForError(int error) {
  return error == ERROR_LOCK_VIOLATION || error == ERROR_SHARING_VIOLATION ? FolderLockState::TakenByAnother
                                                                           : FolderLockState::Unavailable;
}

FolderLockState FolderLock::take(const std::filesystem::path& folder) {
  release();
  const std::filesystem::path file = folder / folderLockName;
  // Shared for reading and writing: the lock, not the sharing mode, keeps
  // the other copy out, so it can still open the file and learn that it is
  // locked. Never shared for deleting: while this copy holds the file open
  // nobody can delete it and make a fresh one to lock.
  HANDLE h = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
  if (h == INVALID_HANDLE_VALUE)
    h = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return FolderLockState::Unavailable;
  OVERLAPPED where{};
  if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where)) {
    const DWORD error = GetLastError();
    CloseHandle(h);
    return lockStateForError(static_cast<int>(error));
  }
  handle_ = reinterpret_cast<intptr_t>(h);
  return FolderLockState::Held;
}

void FolderLock::release() {
  if (handle_ == noHandle) return;
  // Closing the handle drops the lock; the file stays for the next copy.
  CloseHandle(reinterpret_cast<HANDLE>(handle_));
  handle_ = noHandle;
}

FolderLock::~FolderLock() {
  release();
}

}  // namespace lumora
