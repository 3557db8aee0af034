// The save thread: a burst of saves ends with the newest text on disk, a
// failed write is reported, and stopping writes what is still waiting.
#include "persistence/text_saver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "persistence/run_save.h"
#include "save_fixtures.h"

using namespace lumora;
using namespace lumora::testing;

namespace {

// The save texts of a run as a player clicks through it: every selection
// change, then a discard, each one a save.
std::vector<std::string> clickTexts(uint32_t seed) {
  Game game(seed);
  std::vector<std::string> texts;
  auto keep = [&] {
    std::ostringstream text;
    writeRunSave(text, game);
    texts.push_back(text.str());
  };
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 5; ++i) {
      game.toggle(game.hand[i]);
      keep();
    }
    game.discard();
    keep();
  }
  return texts;
}

}  // namespace

TEST(TextSaver, ABurstOfSavesEndsWithTheLastRunOnDisk) {
  TempFolder folder("saver-burst");
  const auto target = folder.path / "run-v2.save";
  const std::vector<std::string> texts = clickTexts(4242);
  {
    TextSaver saver;
    for (const std::string& text : texts) saver.save(target, text);
    saver.wait();
    EXPECT_EQ(readText(target), onDisk(texts.back()));
    EXPECT_EQ(saver.takeResult(), std::optional<bool>(true));
    EXPECT_EQ(saver.takeResult(), std::nullopt) << "an outcome is reported once";
    EXPECT_FALSE(std::filesystem::exists(folder.path / "run-v2.save.tmp"));

    // The file on disk is the newest run, as it would load at the next start.
    Game loaded(1);
    ASSERT_TRUE(loadRun(loaded, target));
    std::ostringstream again;
    writeRunSave(again, loaded);
    EXPECT_EQ(again.str(), texts.back());
  }

  // Stopping without waiting still writes the newest text handed over.
  const std::vector<std::string> other = clickTexts(77);
  {
    TextSaver saver;
    for (const std::string& text : other) saver.save(target, text);
  }
  EXPECT_EQ(readText(target), onDisk(other.back()));
}

TEST(TextSaver, FailedWritesAreReportedAndTheNextGoodOneClearsThem) {
  TempFolder folder("saver-fail");
  TextSaver saver;
  EXPECT_EQ(saver.takeResult(), std::nullopt);
  saver.wait();  // idle before the first save: returns at once

  saver.save(folder.path / "missing" / "run-v2.save", "text\n");
  saver.wait();
  EXPECT_EQ(saver.takeResult(), std::optional<bool>(false));
  EXPECT_FALSE(std::filesystem::exists(folder.path / "missing"));

  saver.save(folder.path / "run-v2.save", "text\n");
  saver.wait();
  EXPECT_EQ(saver.takeResult(), std::optional<bool>(true));
  EXPECT_EQ(readText(folder.path / "run-v2.save"), onDisk("text\n"));
}
