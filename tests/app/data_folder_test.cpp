// One copy of the game per data folder, a session without any data folder,
// quitting while saves fail, and the start-up word about a missing sound
// device: the App's side, without a window.
#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/app.h"
#include "persistence/run_save.h"
#include "session/save_trouble.h"
#include "tests/support/scoped_env.h"

#ifndef _WIN32
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace lumora;
using namespace lumora::testing;
namespace fs = std::filesystem;

namespace {

// A data root of its own, named by LOCALAPPDATA, removed afterwards.
class DataRoot {
 public:
  explicit DataRoot(const std::string& name)
      : root(fs::temp_directory_path() / ("lumora-folder-test-" + name + "-" + std::to_string(::getpid()))),
        env("LOCALAPPDATA", root.string()) {
    fs::remove_all(root);
  }
  ~DataRoot() { fs::remove_all(root); }
  fs::path folder() const { return root / "LumoraPoker"; }

  fs::path root;
  ScopedEnv env;
};

// Every file under `folder` with its bytes and time of change: what a copy
// that must not touch the folder is checked against.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::string state = std::to_string(entry.last_write_time().time_since_epoch().count());
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      state += ":" + std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    files[entry.path().lexically_relative(folder).string()] = state;
  }
  return files;
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

TEST(FolderLock, OneHolderAtATime) {
  DataRoot data("lock");
  fs::create_directories(data.folder());
  FolderLock first, second;
  ASSERT_EQ(first.take(data.folder()), FolderLockState::Held);
  EXPECT_TRUE(first.held());
  EXPECT_EQ(second.take(data.folder()), FolderLockState::TakenByAnother);
  EXPECT_FALSE(second.held());
  first.release();
  EXPECT_EQ(second.take(data.folder()), FolderLockState::Held);

  // Only "someone else has it" refuses; a folder that cannot be locked is played in.
#ifndef _WIN32
  EXPECT_EQ(lockStateForError(EWOULDBLOCK), FolderLockState::TakenByAnother);
  for (int error : {ENOLCK, EOPNOTSUPP, EINVAL, EACCES, EROFS})
    EXPECT_EQ(lockStateForError(error), FolderLockState::Unavailable) << error;
#endif
}

// Deleting .lock while a copy plays lets no second copy in: on Linux the
// folder itself is locked (each open is a lock of its own, in one process
// too), on Windows the open file cannot be deleted at all.
TEST(FolderLock, DeletingTheLockFileLetsNoOneIn) {
  DataRoot data("deleted");
  fs::create_directories(data.folder());
  FolderLock first, second;
  ASSERT_EQ(first.take(data.folder()), FolderLockState::Held);
  std::error_code ignored;
  fs::remove(data.folder() / folderLockName, ignored);
  EXPECT_EQ(second.take(data.folder()), FolderLockState::TakenByAnother);
  EXPECT_FALSE(second.held());
  first.release();
  EXPECT_EQ(second.take(data.folder()), FolderLockState::Held);
}

// A second copy on the same folder reads and writes nothing there and only
// offers to quit; the first plays on. A preview session never asks.
TEST(FolderLock, ASecondCopyTouchesNothing) {
  DataRoot data("second");
  fs::create_directories(data.folder());
  Game saved(4242);
  saved.cash = 55;
  ASSERT_TRUE(saveRun(saved, data.folder() / "run-v2.save"));

  App first(false);
  ASSERT_FALSE(first.lockedOut);
  EXPECT_EQ(first.run().cash, 55);
  // The first copy starts the run's journal afresh from its save; that is on the disk first.
  ASSERT_TRUE(first.flushWrites());
  const auto before = snapshot(data.folder());
  {
    App second(false);
    EXPECT_TRUE(second.lockedOut);
    EXPECT_NE(second.run().cash, 55);  // the saved run was not read
    EXPECT_TRUE(second.buildLibrary().profiles.empty());
    // A finished run would record its build and file its replay.
    second.stage([](Game& g) {
      g.hands = 1;
      g.selected = {g.hand[0]};
    });
    EXPECT_TRUE(second.act({ActionKind::Play}));
    EXPECT_EQ(second.run().phase, RunPhase::Lost);
    EXPECT_TRUE(second.flushWrites());
    EXPECT_FALSE(second.saveFailing());
    // Escape quits at once; there is no menu to open.
    KeyPresses escape;
    escape.escape = true;
    second.applyKeys(escape);
    EXPECT_TRUE(second.quitRequested);
    EXPECT_EQ(second.dialog(), DialogKind::None);
    EXPECT_TRUE(second.readyToQuit());
  }
  EXPECT_EQ(snapshot(data.folder()), before);

  App preview(true);
  EXPECT_FALSE(preview.lockedOut);
}

// Where the lock cannot be taken at all, the game plays and saves as before,
// and says nothing about it.
TEST(FolderLock, AFolderWithoutLocksIsPlayedSilently) {
  DataRoot data("no-locks");
  fs::create_directories(data.folder());
  // The lock file's name taken by a link into nowhere: it can be neither made nor opened.
  fs::create_symlink(data.root / "missing" / "lock", data.folder() / ".lock");
  App app(false);
  EXPECT_FALSE(app.lockedOut);
  EXPECT_FALSE(app.saveFailing());
  EXPECT_TRUE(app.runLoadNotice.empty());
  app.closeDialog();
  app.stage([](Game& g) { g.message = "Fresh cards dealt."; });
  app.act({ActionKind::Sort, 0});
  EXPECT_TRUE(app.flushWrites());
  EXPECT_FALSE(app.saveFailing());
  EXPECT_EQ(app.bannerText(), "Fresh cards dealt.");
  EXPECT_TRUE(fs::exists(data.folder() / "run-v2.save"));
}

#ifndef _WIN32

namespace {

// Another process holding the folder's lock file as a copy of the game
// would, until told to go or killed. The child makes only system calls, as
// befits a fork of a process that may have threads.
class LockHolder {
 public:
  explicit LockHolder(const fs::path& folder) {
    const std::string file = (folder / folderLockName).string();
    int ready[2], go[2];
    if (::pipe(ready) != 0 || ::pipe(go) != 0) return;
    pid = ::fork();
    if (pid == 0) {
      ::close(ready[0]);
      ::close(go[1]);
      const int fd = ::open(file.c_str(), O_RDWR | O_CREAT, 0666);
      const char state = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'H' : 'R';
      if (::write(ready[1], &state, 1) != 1) ::_exit(3);
      char ignored;
      while (::read(go[0], &ignored, 1) > 0) {
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(go[0]);
    goPipe = go[1];
    char state = 0;
    held = ::read(ready[0], &state, 1) == 1 && state == 'H';
    ::close(ready[0]);
  }
  ~LockHolder() { quit(); }
  // Ends normally: the holder releases the lock and exits.
  void quit() {
    if (pid <= 0) return;
    ::close(goPipe);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
  }
  void kill() {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(goPipe);
    pid = -1;
  }

  pid_t pid = -1;
  int goPipe = -1;
  bool held = false;
};

}  // namespace

// Two processes on one folder: the second is refused while the first holds
// it, and a new copy gets it once the first has quit or was killed.
TEST(FolderLock, BetweenProcesses) {
  DataRoot data("processes");
  fs::create_directories(data.folder());

  LockHolder quitting(data.folder());
  ASSERT_TRUE(quitting.held);
  {
    App refused(false);
    EXPECT_TRUE(refused.lockedOut);
  }
  LockHolder alsoRefused(data.folder());
  EXPECT_FALSE(alsoRefused.held);
  alsoRefused.quit();
  quitting.quit();
  {
    App next(false);
    EXPECT_FALSE(next.lockedOut);
    LockHolder whileItPlays(data.folder());
    EXPECT_FALSE(whileItPlays.held);
  }

  LockHolder killed(data.folder());
  ASSERT_TRUE(killed.held);
  killed.kill();
  App afterKill(false);
  EXPECT_FALSE(afterKill.lockedOut);
}

// An account the system has no record of, with no folder variables set:
// nothing is written anywhere, and the set-up screen says the session is
// not saved. Run in a child process that takes on such an account.
TEST(DataFolder, WithoutAnyHomeTheSessionPlaysUnsaved) {
  constexpr uid_t stranger = 54321;
  if (::geteuid() != 0 || ::getpwuid(stranger) != nullptr) GTEST_SKIP() << "needs root and a free user id";
  const fs::path work = fs::temp_directory_path() / ("lumora-no-home-" + std::to_string(::getpid()));
  fs::remove_all(work);
  fs::create_directories(work);
  fs::permissions(work, fs::perms::all);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Only plain checks here: a failure is the exit code.
    ::unsetenv("LOCALAPPDATA");
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    if (::chdir(work.c_str()) != 0 || ::setgid(stranger) != 0 || ::setuid(stranger) != 0) ::_exit(10);
    int code = 0;
    {
      App app(false);
      if (!app.withoutDataFolder) code = 11;
      if (app.runLoadNotice != noDataFolderText) code = 12;
      if (app.dialog() != DialogKind::RunSetup) code = 13;
      app.closeDialog();
      app.act({ActionKind::Toggle, app.run().hand[0]});
      if (!app.flushWrites() || app.saveFailing() || app.bannerText() == troubleText(SaveTrouble::Other)) code = 14;
      if (!app.readyToQuit()) code = 15;
    }
    ::_exit(code);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(fs::is_empty(work));
  fs::remove_all(work);
}

#endif

// "Save & quit" quits only once the writes are on the disk; the next one
// after a failure writes what waited, and quits.
TEST(Quitting, SaveAndQuitWaitsForItsOwnSave) {
  DataRoot data("save-quit");
  App app(false);
  app.closeDialog();
  // The folder moved away and a file in its place: saving fails.
  const fs::path aside = data.root / "aside";
  fs::rename(data.folder(), aside);
  writeBytes(data.folder(), "not a folder");
  app.act({ActionKind::Sort, 0});
  EXPECT_FALSE(app.flushWrites());
  ASSERT_TRUE(app.saveFailing());
  app.saveAndQuit();
  EXPECT_FALSE(app.quitRequested);
  EXPECT_TRUE(app.offersQuitWithoutSaving());

  // The disk is back: the very next Save & quit saves and quits.
  fs::remove(data.folder());
  fs::rename(aside, data.folder());
  app.saveAndQuit();
  EXPECT_TRUE(app.quitRequested);
  EXPECT_FALSE(app.saveFailing());
  EXPECT_TRUE(fs::exists(data.folder() / "run-v2.save"));
  EXPECT_TRUE(app.readyToQuit());
}

// While saving fails the player can always leave at once, and the last
// good save is left as it was.
TEST(Quitting, QuittingWithoutSavingWritesNothingMore) {
  DataRoot data("quit-unsaved");
  const fs::path aside = data.root / "aside";
  std::vector<int> hand;
  {
    App app(false);
    app.closeDialog();
    app.act({ActionKind::Sort, 0});
    ASSERT_TRUE(app.flushWrites());
    EXPECT_FALSE(app.offersQuitWithoutSaving());
    hand = app.run().hand;
    // The folder moved away and a file in its place: nothing can be written.
    fs::rename(data.folder(), aside);
    writeBytes(data.folder(), "not a folder");
    app.act({ActionKind::Sort, 1});
    EXPECT_FALSE(app.flushWrites());
    ASSERT_TRUE(app.offersQuitWithoutSaving());
    const auto saved = snapshot(aside);

    app.quitWithoutSaving();
    EXPECT_TRUE(app.quitRequested);
    EXPECT_TRUE(app.readyToQuit());
    EXPECT_EQ(snapshot(aside), saved);
  }
  fs::remove(data.folder());
  fs::rename(aside, data.folder());
  App again(false);
  EXPECT_EQ(again.run().hand, hand);  // sorted by rank, as last saved
  EXPECT_FALSE(again.saveFailing());
}

// No sound device: said once in the banner; with a device, nothing is said.
TEST(Sound, AMissingDeviceIsSaidAtStartUp) {
  App app(true);
  app.stage([](Game& g) { g.message = "Run resumed."; });
  app.sayIfSoundIsMissing();
  EXPECT_EQ(app.messageTimer, 0.0f);
  EXPECT_EQ(app.bannerText(), "Run resumed.");

  app.audio.noDevice = true;
  app.sayIfSoundIsMissing();
  EXPECT_EQ(app.bannerText(), noSoundDeviceText);
  EXPECT_EQ(app.messageTimer, 3.0f);
}
