// A run history with a damaged or cut line, as the App finds it at start:
// the file kept aside byte for byte, the records that read kept in play and
// written anew without the damage.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "tests/support/scoped_env.h"

using namespace lumora;
namespace fs = std::filesystem;

namespace {

// Records made here differ only in their seed, so comparing whole records still shows one that is
// lost, doubled or out of order.
RunRecord recordOfSeed(uint32_t seed) {
  RunRecord record;
  record.date = "20260615T120000Z";
  record.seed = seed;
  record.ante = 3;
  record.bestScore = 480;
  return record;
}

// Binary mode keeps line ends untouched, which the byte for byte comparison needs; a file that
// can't be opened reads as an empty string.
std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(DamagedHistory, KeptAsideByteForByteWithItsGoodRecords) {
  const std::vector<RunRecord> good = {recordOfSeed(11), recordOfSeed(22)};
  const std::string head = std::string(historyMagic) + " " + std::to_string(historyVersion) + "\n";
  const std::string first = recordLine(good[0]) + "\n", second = recordLine(good[1]) + "\n";
  // Ties the hand-joined pieces to what historyText writes, so the text added in each case below
  // is the only damage.
  ASSERT_EQ(head + first + second, historyText(good));
  struct Case {
    const char* what;
    std::string text;
    std::string notice;  // how the notice starts
  };
  // The cut case appends half of the second record's line, with no line end, after both whole
  // lines, so both cases expect the same two good records.
  const std::vector<Case> cases = {
      {"a damaged line between", head + first + "run 7 damaged\n" + second, "1 damaged record was left out."},
      {"the last line cut short", head + first + second + second.substr(0, second.size() / 2),
       "The last record was cut short and left out."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path root = fs::temp_directory_path() / ("lumora-damaged-history-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const lumora::testing::ScopedEnv data("LOCALAPPDATA", root.string());
    const fs::path folder = root / "LumoraPoker", file = folder / historyFileName;
    fs::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the App starts.
    std::ofstream(file, std::ios::binary) << c.text;
    {
      // The inner block destroys the App before the history is loaded again and the folder
      // removed.
      App app(false);
      EXPECT_TRUE(app.flushWrites());
      EXPECT_EQ(app.session().history(), good);
      EXPECT_TRUE(app.statistics.notice.starts_with(c.notice + " The file was kept as run-history.txt.unreadable-"))
          << app.statistics.notice;
      std::vector<fs::path> kept;
      for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("run-history.txt.unreadable-")) kept.push_back(entry.path());
      // Stops the test here if no copy was kept, since kept[0] is read next.
      ASSERT_EQ(kept.size(), 1u);
      EXPECT_EQ(fileText(kept[0]), c.text) << "kept byte for byte";
    }
    HistoryRead read;
    EXPECT_EQ(loadHistory(file, read), FileLoad::Loaded);
    EXPECT_EQ(read.records, good);
    EXPECT_EQ(read.skipped, 0);
    EXPECT_FALSE(read.cut);
    fs::remove_all(root);
  }
}
