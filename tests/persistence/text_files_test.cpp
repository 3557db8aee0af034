// Text files across systems: written with this system's line ends, read with
// either, and kept under folder names with letters outside ASCII.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "persistence/build_library.h"
#include "persistence/run_keeper.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "save_fixtures.h"
#include "tests/support/scoped_env.h"

using namespace lumora;
using namespace lumora::testing;

namespace {

const std::filesystem::path fixtures = LUMORA_FIXTURES_DIR;

std::string profileText(const BuildProfile& p) {
  std::ostringstream out;
  writeProfile(out, p);
  return out.str();
}

std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every line feed has a carriage return before it on Windows, and there is no
// carriage return at all elsewhere.
void expectSystemLineEnds(const std::string& bytes, const std::string& what) {
  const auto feeds = std::count(bytes.begin(), bytes.end(), '\n');
  const auto returns = std::count(bytes.begin(), bytes.end(), '\r');
  ASSERT_GT(feeds, 0) << what;
#ifdef _WIN32
  EXPECT_EQ(returns, feeds) << what;
  for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
    ASSERT_TRUE(at > 0 && bytes[at - 1] == '\r') << what << ": bare line feed at byte " << at;
#else
  EXPECT_EQ(returns, 0) << what;
#endif
}

}  // namespace

TEST(TextFiles, WrittenWithTheSystemLineEnds) {
  TempFolder folder("line-ends");
  const Game run = midBlindRun();
  ASSERT_TRUE(saveRun(run, folder.path / "run-v2.save"));
  expectSystemLineEnds(readBytes(folder.path / "run-v2.save"), "run save");

  BuildLibrary library;
  library.profiles = {captureBuild(Game(1)), captureBuild(Game(2))};
  ASSERT_TRUE(library.save(folder.path / "build-library.txt"));
  expectSystemLineEnds(readBytes(folder.path / "build-library.txt"), "library");

  ASSERT_FALSE(exportBuildOrSayWhy(library.profiles[0], folder.path / "shared.lumorabuild"));
  expectSystemLineEnds(readBytes(folder.path / "shared.lumorabuild"), "share file");
}

// The fixtures were written by the Linux build (LF) and the Windows build
// (CRLF); each system must load both alike.
TEST(TextFiles, FilesFromEitherSystemLoad) {
  const std::string lfSave = readBytes(fixtures / "run-lf.save");
  ASSERT_EQ(lfSave.find('\r'), std::string::npos);
  ASSERT_NE(readBytes(fixtures / "run-crlf.save").find("\r\n"), std::string::npos);
  for (const char* name : {"run-lf.save", "run-crlf.save"}) {
    Game run(5);
    ASSERT_TRUE(loadRun(run, fixtures / name)) << name;
    EXPECT_EQ(saveText(run), lfSave) << name;
  }

  ASSERT_NE(readBytes(fixtures / "library-crlf.txt").find("\r\n"), std::string::npos);
  BuildLibrary lf, crlf;
  ASSERT_TRUE(lf.load(fixtures / "library-lf.txt"));
  ASSERT_TRUE(crlf.load(fixtures / "library-crlf.txt"));
  ASSERT_EQ(lf.profiles.size(), 2u);
  ASSERT_EQ(crlf.profiles.size(), lf.profiles.size());
  for (size_t i = 0; i < lf.profiles.size(); ++i) EXPECT_EQ(profileText(crlf.profiles[i]), profileText(lf.profiles[i]));
}

// Windows gives narrow environment strings in the ANSI code page; a user name
// outside it must still lead to the same folder, and saves must work there.
TEST(TextFiles, DataFolderWithLettersOutsideAscii) {
  const std::string name = "Zo\xc3\xab \xc5\x81ukasz \xe6\x97\xa5\xe6\x9c\xac";  // "Zoë Łukasz 日本" in UTF-8
  TempFolder folder("unicode");
  const std::filesystem::path base = folder.path / pathFromUtf8(name);
  const std::u8string baseText = base.u8string();
  const std::string baseUtf8(baseText.begin(), baseText.end());
  const ScopedEnv folderVariable("LUMORA_TEST_FOLDER", baseUtf8);
  EXPECT_EQ(environmentValue("LUMORA_TEST_FOLDER"), baseUtf8);
  EXPECT_EQ(environmentValue("LUMORA_TEST_UNSET_VARIABLE"), "");

  const std::string value = environmentValue("LUMORA_TEST_FOLDER");
  const std::filesystem::path data = chooseDataFolder(value.c_str(), nullptr, nullptr, "unused");
  ASSERT_EQ(data, base / "LumoraPoker");
  ASSERT_FALSE(createFolders(data));
  const Game run = midBlindRun();
  ASSERT_TRUE(saveRun(run, data / "run-v2.save"));
  ASSERT_TRUE(saveRun(run, data / "run-v2.save"));  // over the existing file
  EXPECT_FALSE(std::filesystem::exists(data / "run-v2.save.tmp"));
  Game back(9);
  ASSERT_TRUE(loadRun(back, data / "run-v2.save"));
  EXPECT_EQ(saveText(back), saveText(run));
}
