#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "persistence/build_library.h"
#include "platform/files.h"
#include "save_fixtures.h"

using namespace lumora;
using namespace lumora::testing;

namespace {}  // namespace

TEST(SafeWrite, ReplacesAndCleansUp) {
  TempFolder folder("replace");
  const auto target = folder.path / "file.txt";
  ASSERT_TRUE(replaceFile(target, "first\n"));
  ASSERT_TRUE(replaceFile(target, "second\n"));
  EXPECT_EQ(readText(target), onDisk("second\n"));
  EXPECT_FALSE(std::filesystem::exists(folder.path / "file.txt.tmp"));

  // A stale temporary from an earlier crash is simply overwritten.
  std::ofstream(folder.path / "file.txt.tmp") << "stale and much longer than the new text";
  ASSERT_TRUE(replaceFile(target, "third\n"));
  EXPECT_EQ(readText(target), onDisk("third\n"));
  EXPECT_FALSE(std::filesystem::exists(folder.path / "file.txt.tmp"));
}

TEST(SafeWrite, FailureLeavesTheOldFileAndNoTemporary) {
  TempFolder folder("replace-fail");
  const auto target = folder.path / "file.txt";
  ASSERT_TRUE(replaceFile(target, "kept\n"));

  // The rename cannot replace a folder: the write succeeds, the swap fails.
  const auto blocked = folder.path / "blocked";
  std::filesystem::create_directories(blocked / "inside");
  EXPECT_FALSE(replaceFile(blocked, "text"));
  EXPECT_TRUE(std::filesystem::is_directory(blocked));
  EXPECT_FALSE(std::filesystem::exists(folder.path / "blocked.tmp"));

  // The temporary cannot be created: nothing changes.
  std::filesystem::create_directories(folder.path / "file.txt.tmp" / "x");
  EXPECT_FALSE(replaceFile(target, "lost\n"));
  EXPECT_EQ(readText(target), onDisk("kept\n"));
  EXPECT_FALSE(replaceFile("", "text"));
}

// A kill between the write and the rename leaves NAME.tmp beside the file;
// the clean-up takes exactly those, in the folder itself, and nothing a link
// or a folder of that name stands for.
TEST(SafeWrite, StaleTemporariesGoAndNothingElse) {
  namespace fs = std::filesystem;
  TempFolder folder("stale");
  TempFolder outside("stale-outside");
  const fs::path data = folder.path / "data";
  fs::create_directories(data / "replays");
  fs::create_directories(data / "folder.tmp");
  std::ofstream(data / "folder.tmp" / "inside") << "a folder's";
  for (const char* name : {"run-v2.save.tmp", "settings.txt.tmp", "run-v2.save", "tmp", "notes.tmp.txt"})
    std::ofstream(data / name) << "x";
  std::ofstream(data / "replays" / "old.replay.tmp") << "below: not this folder's";
  std::ofstream(outside.path / "target.tmp") << "a link's target";
  std::error_code linkError;
  fs::create_symlink(outside.path / "target.tmp", data / "link.tmp", linkError);

  removeStaleTemporaries(data);
  std::vector<std::string> left;
  for (const auto& entry : fs::recursive_directory_iterator(data))
    left.push_back(entry.path().lexically_relative(data).generic_string());
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected = {
      "folder.tmp", "folder.tmp/inside", "notes.tmp.txt", "replays", "replays/old.replay.tmp", "run-v2.save", "tmp"};
  if (!linkError) expected.push_back("link.tmp");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
  EXPECT_TRUE(fs::exists(outside.path / "target.tmp"));

  removeStaleTemporaries(folder.path / "missing");  // no folder: nothing to do, no throw
}

TEST(SafeWrite, FoldersAndSizes) {
  TempFolder folder("folders");
  const auto deep = folder.path / "a" / "b" / "c";
  EXPECT_FALSE(createFolders(deep));
  EXPECT_TRUE(std::filesystem::is_directory(deep));
  EXPECT_FALSE(createFolders(deep));  // already there: no error
  std::ofstream(folder.path / "blocker") << "x";
  EXPECT_TRUE(createFolders(folder.path / "blocker" / "sub"));

  std::string text = "untouched";
  std::ofstream(folder.path / "ten") << "0123456789";
  EXPECT_FALSE(readSmallFile(folder.path / "ten", 9, text));
  EXPECT_EQ(text, "untouched");
  ASSERT_TRUE(readSmallFile(folder.path / "ten", 10, text));
  EXPECT_EQ(text, "0123456789");
}

// A reader says why a file could not be read, and a failed replace gives the
// system's reason: the import and export messages are built from these.
TEST(SafeWrite, FailuresSayWhy) {
  TempFolder folder("say-why");
  const auto ten = folder.path / "ten";
  std::ofstream(ten) << "0123456789";
  std::filesystem::create_directories(folder.path / "dir");
  struct Case {
    std::filesystem::path path;
    std::uintmax_t limit;
    ReadFault fault;
  };
  const std::vector<Case> cases = {
      {ten, 10, ReadFault::None},
      {ten, 9, ReadFault::TooLarge},
      {folder.path / "missing", 10, ReadFault::Missing},
      {folder.path / "missing" / "x", 10, ReadFault::Missing},
      {ten / "x", 10, ReadFault::Missing},
      {folder.path / "dir", 10, ReadFault::Folder},
  };
  for (const Case& c : cases) {
    std::string text = "untouched";
    EXPECT_EQ(readSmallFileOrSayWhy(c.path, c.limit, text), c.fault) << c.path << " limit " << c.limit;
    EXPECT_EQ(text, c.fault == ReadFault::None ? "0123456789" : "untouched") << c.path;
  }

  // What the system said, read as a fault; permissions cannot be staged for
  // a test run as root, so they are checked here.
  EXPECT_EQ(readFaultFor(std::make_error_code(std::errc::permission_denied)), ReadFault::Denied);
  EXPECT_EQ(readFaultFor(std::make_error_code(std::errc::operation_not_permitted)), ReadFault::Denied);
  EXPECT_EQ(readFaultFor(std::make_error_code(std::errc::no_such_file_or_directory)), ReadFault::Missing);
  EXPECT_EQ(readFaultFor(std::make_error_code(std::errc::is_a_directory)), ReadFault::Folder);
  EXPECT_EQ(readFaultFor(std::make_error_code(std::errc::io_error)), ReadFault::Failed);

  EXPECT_FALSE(replaceFileOrSayWhy(folder.path / "new", "text"));
  const std::error_code missingFolder = replaceFileOrSayWhy(folder.path / "missing" / "x", "text");
  const std::error_code overFolder = replaceFileOrSayWhy(folder.path / "dir", "text");
  EXPECT_TRUE(missingFolder);
  EXPECT_TRUE(overFolder);
#ifndef _WIN32
  EXPECT_EQ(missingFolder, std::errc::no_such_file_or_directory);
  EXPECT_EQ(overFolder, std::errc::is_a_directory);
#endif
}

// Killing a process mid-save needs fork, and the special files are POSIX ones;
// the Windows build checks the replace
// itself above and under the text file tests.
#ifndef _WIN32

namespace {

// A child alternates two saves as fast as it can and is killed at a random
// moment. While it runs, the parent keeps reading the file, which sees what a
// crash at that instant would leave; after the kill it reads once more. Every
// read must find one of the two complete versions.
void killDuringSaves(int rounds, const std::function<void(int)>& save, const std::function<bool()>& whole) {
  std::mt19937 timing(20261215u);
  for (int round = 0; round < rounds; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) save(i);
    }
    const auto killAt = std::chrono::steady_clock::now() + std::chrono::microseconds(200 + timing() % 40000);
    bool ok = true;
    do ok = whole();
    while (ok && std::chrono::steady_clock::now() < killAt);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(ok) << "torn file seen while saving, round " << round;
    ASSERT_TRUE(whole()) << "torn file after the kill, round " << round;
  }
}

}  // namespace

// Large texts make the moment of replacing long enough that a reader would
// catch a file being copied in place.
TEST(SafeWrite, KilledDuringLargeReplacesLeavesAWholeFile) {
  TempFolder folder("kill-large");
  const auto path = folder.path / "large.txt";
  const std::string a(1 << 20, 'a'), b(3 << 18, 'b');
  ASSERT_TRUE(replaceFile(path, a));
  killDuringSaves(
      10, [&](int i) { replaceFile(path, i % 2 ? a : b); },
      [&] {
        const std::string text = readText(path);
        return text == a || text == b;
      });
}

TEST(SafeWrite, KilledDuringRunSavesLeavesAWholeRun) {
  TempFolder folder("kill-run");
  const auto path = folder.path / "run-v2.save";
  const Game first(11);
  const Game second = midBlindRun();
  const std::string firstText = saveText(first);
  const std::string secondText = saveText(second);
  ASSERT_TRUE(saveRun(first, path));
  Game loaded(3);
  killDuringSaves(
      15, [&](int i) { saveRun(i % 2 ? first : second, path); },
      [&] {
        if (!loadRun(loaded, path)) return false;
        const std::string text = saveText(loaded);
        return text == firstText || text == secondText;
      });
}

TEST(SafeWrite, KilledDuringLibrarySavesLeavesAWholeLibrary) {
  TempFolder folder("kill-library");
  const auto path = folder.path / "build-library.txt";
  BuildLibrary small, large;
  small.profiles = {captureBuild(Game(1))};
  for (uint32_t i = 0; i < 8; ++i) large.profiles.push_back(captureBuild(Game(100 + i)));
  ASSERT_TRUE(small.save(path));
  BuildLibrary loaded;
  killDuringSaves(
      10, [&](int i) { (i % 2 ? small : large).save(path); },
      [&] { return loaded.load(path) && (loaded.profiles.size() == 1 || loaded.profiles.size() == 8); });
}

// A share file is written as saves are: a crash mid-export leaves the old
// file or the new one whole, never a torn one.
TEST(SafeWrite, KilledDuringExportsLeavesAWholeShareFile) {
  TempFolder folder("kill-export");
  const auto path = folder.path / "friend.lumorabuild";
  const BuildProfile first = captureBuild(Game(21));
  const BuildProfile second = captureBuild(midBlindRun());
  ASSERT_FALSE(exportBuildOrSayWhy(first, path));
  BuildProfile read;
  killDuringSaves(
      10, [&](int i) { (void)exportBuildOrSayWhy(i % 2 ? first : second, path); },
      [&] { return importBuild(path, read) && (sameBuild(read, first) || sameBuild(read, second)); });
}

// Every reader of a data file takes only regular files, and refuses anything
// else at once: a pipe with no writer must not block, a device must not be
// read without end. An alarm turns a hang into a failure.
TEST(SafeWrite, ReadersRefuseSpecialFilesWithoutBlocking) {
  TempFolder folder("special");
  const auto fifo = folder.path / "fifo";
  const auto zero = folder.path / "zero";
  const auto dir = folder.path / "dir";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", zero);
  std::filesystem::create_directories(dir);

  using Reader = std::function<bool(const std::filesystem::path&)>;
  const std::vector<std::pair<const char*, Reader>> readers = {
      {"run save",
       [](const auto& p) {
         Game g(1);
         return loadRun(g, p);
       }},
      {"library", [](const auto& p) { return BuildLibrary().load(p); }},
      {"share file",
       [](const auto& p) {
         BuildProfile out;
         return importBuild(p, out);
       }},
      {"small file",
       [](const auto& p) {
         std::string text;
         return readSmallFile(p, 1 << 20, text);
       }},
  };
  ::alarm(20);
  for (const auto& [name, read] : readers)
    for (const auto& special : {fifo, zero, dir}) EXPECT_FALSE(read(special)) << name << " read " << special;
  ::alarm(0);
}

// A file size limit stands in for a full disk: the write past it fails with
// EFBIG after part of the text went in, every time.
TEST(SafeWrite, AFailedAppendLeavesTheFileAsItWas) {
  TempFolder folder("append-full");
  const auto path = folder.path / "journal.txt";
  const std::string before = "line one\nline two\n";
  ASSERT_TRUE(replaceFile(path, before));
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = before.size() + 6;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::error_code failed = appendToFileOrSayWhy(path, "a line too long to fit\n");
  const std::error_code fits = appendToFileOrSayWhy(path, "key 3\n");
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(failed, std::errc::file_too_large);
  EXPECT_FALSE(fits) << fits.message();
  EXPECT_EQ(readText(path), before + "key 3\n") << "no torn line before the next append";
}

#endif

// The cap holds at the read itself, also for a file that is larger than its
// reported size would say (here a real file just past the run save cap).
TEST(SafeWrite, RunSaveCapIsEnforced) {
  TempFolder folder("cap");
  const auto path = folder.path / "run-v2.save";
  std::string text = saveText(midBlindRun());
  text.resize(runSaveFileLimit, '\n');
  std::ofstream(path, std::ios::binary) << text;
  Game g(1);
  EXPECT_TRUE(loadRun(g, path));
  std::ofstream(path, std::ios::binary | std::ios::app) << '\n';
  EXPECT_FALSE(loadRun(g, path));
}
