// The data folder in a browser: the page keeps it in the browser's own
// store, and the lock is the page's one-tab-per-profile lock, which the page
// asks the browser for before the game starts (web/shell.js).
#include <emscripten/emscripten.h>

#include "platform/data_folder.h"

namespace lumora {

namespace {

// 1 when this tab holds the profile's lock, 0 when another tab does, -1
// when the browser has no locks to give (then the tab plays unlocked).
// clang-format off
EM_JS(int, pageLockState, (), { return Module.lumoraLock == null ? -1 : (Module.lumoraLock ? 1 : 0); });
// clang-format on

}  // namespace

std::filesystem::path accountDataHome() {
  return "/saves";
}

FolderLockState lockStateForError(int) {
  return FolderLockState::Unavailable;
}

FolderLockState FolderLock::take(const std::filesystem::path&) {
  release();
  const int state = pageLockState();
  if (state == 0) return FolderLockState::TakenByAnother;
  if (state < 0) return FolderLockState::Unavailable;
  handle_ = 1;  // held by the page for as long as the tab lives
  return FolderLockState::Held;
}

void FolderLock::release() {
  handle_ = noHandle;
  folderHandle_ = noHandle;
}

FolderLock::~FolderLock() {
  release();
}

}  // namespace lumora
