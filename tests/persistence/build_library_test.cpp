/*
 * Checks how the build of a run is captured, rated, written, read back, kept in a library and
 * shared as a file. The helpers make profiles and turn them into text, which the tests pass to the
 * readers directly or through files in a temporary folder. Library and share files hold the same
 * profile block under different first lines, so a change to the block's layout reaches the token
 * positions in editedBlock and the tests of both kinds of file. Tests of refused input fill the
 * target beforehand with a profile of known seed and look for it afterwards, because a failed read
 * must change nothing.
 */
#include "persistence/build_library.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <fstream>

#include "save_fixtures.h"

using namespace lumora;
using namespace lumora::testing;

namespace {

// Captured from a new game rather than default-constructed, so it comes with a full deck, ante 1
// and one relic. Many tests use the seed as a label to see which profile survived.
BuildProfile freshProfile(uint32_t seed = 1) {
  BuildProfile p = captureBuild(Game(seed));
  return p;
}

// A profile whose strength rises with `ante` (1..16), distinct per seed.
BuildProfile profileAt(int ante, uint32_t seed) {
  BuildProfile p = freshProfile(seed);
  p.ante = ante;
  // The first blind of the ante, at three blinds to an ante: ante 1 gives 1 and ante 5 gives 13.
  p.blindsReached = 3 * (ante - 1) + 1;
  return p;
}

// Gives the bare block with no magic line; callers put the share or library header in front
// themselves.
std::string profileText(const BuildProfile& p) {
  std::ostringstream out;
  writeProfile(out, p);
  return out.str();
}

// The header count comes from the list, so it always agrees with the blocks; a case that wants a
// wrong count has to edit the text afterwards. The tail goes in unchanged after the last block.
std::string libraryText(const std::vector<BuildProfile>& profiles, const std::string& tail = "") {
  std::string text = "LUMORA_LIBRARY 1 " + std::to_string(profiles.size()) + "\n";
  for (const BuildProfile& p : profiles) text += profileText(p);
  return text + tail;
}

// Binary mode keeps the bytes as given. In text mode Windows would turn each \n into \r\n, which
// would upset the size limit and CRLF cases. The unnamed stream closes at the end of the
// statement, so the text is on disk before the caller reads it.
void writeText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

TEST(BuildProfile, CaptureCopiesTheBuildOfARun) {
  const Game g = midBlindRun();
  const BuildProfile p = captureBuild(g);
  EXPECT_EQ(p.seed, g.seed);
  EXPECT_EQ(p.mode, RunMode::RelicDraft);
  EXPECT_EQ(p.ante, 3);
  // By the count used in profileAt, ante 3 begins at blind 7, so 8 is its second blind.
  EXPECT_EQ(p.blindsReached, 8);
  EXPECT_EQ(p.bestHand, 980);
  EXPECT_EQ(p.runScore, 4321);
  EXPECT_EQ(p.handLevels[1], 3);
  EXPECT_EQ(p.categoryPlays[1], 9u);
  EXPECT_EQ(p.cards[7].rank, 9);
  EXPECT_TRUE(p.cards[7].foil);
  EXPECT_EQ(p.relics, (std::vector<int32_t>{0, 12, 5}));
  EXPECT_TRUE(p.valid());
}

// With no plays there is no favored hand, which is -1 and reads "Uncommitted". At four plays each,
// Pair (1) wins over Flush (5) because the lower index takes a tie; a fifth Flush turns it round.
TEST(BuildProfile, FavoredHandAndSummary) {
  BuildProfile p = freshProfile();
  EXPECT_EQ(p.favoredHand(), -1);
  EXPECT_EQ(p.summary(), "Ante 1 / Uncommitted / 1 relics");
  p.categoryPlays[1] = 4;
  p.categoryPlays[5] = 4;
  p.ante = 3;
  EXPECT_EQ(p.favoredHand(), 1);
  EXPECT_EQ(p.summary(), "Ante 3 / Pair / 1 relics");
  p.categoryPlays[5] = 5;
  p.relics = {};
  EXPECT_EQ(p.summary(), "Ante 3 / Flush / 0 relics");
}

// Known builds and their strengths, worked out by hand from the rule: the
// fresh run's 1.033 and 1.048 clamp to 1.05; Compound weighs 0.018 in slot 0
// and 0.046 in slot 4; upgrades count at most 60 (0.18), levels at most 20 per
// category (0.12) and 40 in all (0.24); the sum stops at 1.8.
TEST(BuildProfile, StrengthOfKnownBuilds) {
  // The fresh run's 1.033 grows by 0.015 for each library build, up to eight: two builds give
  // 1.063, and 100 give 1.033 + 0.12 = 1.153. One build gives 1.048, which the lower clamp lifts
  // to 1.05.
  const BuildProfile fresh = freshProfile();
  BuildProfile compoundFirst = fresh, compoundLast = fresh, rich = fresh, richer, strongest;
  compoundFirst.relics = {12};
  compoundLast.relics = {1, 3, 4, 5, 12};
  rich.relics = {};
  // Each of the 52 cards is both foil and wild, 104 upgrades in all, so the limit of 60 applies.
  for (Card& c : rich.cards) c = Card{14, c.suit, true, true};
  rich.handLevels.fill(1);
  // One level of 500 counts as 20, adding 0.12. The two more in richer would make 60, which the
  // overall limit cuts to 40, adding 0.24: hence 1.325 and 1.445, exactly 0.12 apart.
  rich.handLevels[0] = 500;
  richer = rich;
  richer.handLevels[1] = 500;
  richer.handLevels[2] = 500;
  strongest = richer;
  strongest.ante = 10000;
  strongest.relics = {2, 9, 10, 12};
  // profile is a reference, so the builds must be finished before this table is made and stay
  // unchanged until the loop below has run.
  const struct {
    const char* name;
    const BuildProfile& profile;
    uint64_t librarySize;
    double strength;
  } cases[] = {
      {"fresh, empty library", fresh, 0, 1.05},
      {"fresh, one build", fresh, 1, 1.05},
      {"fresh, two builds", fresh, 2, 1.063},
      {"fresh, library counted up to eight", fresh, 100, 1.153},
      {"Compound in the first slot", compoundFirst, 8, 1.163},
      {"Compound in the fifth slot", compoundLast, 8, 1.223},
      {"every card upgraded, one level run", rich, 0, 1.325},
      {"levels capped at forty", richer, 0, 1.445},
      {"clamped at the top", strongest, 8, 1.8},
  };
  // The strengths are sums of decimal fractions that a double cannot hold exactly, hence a
  // tolerance instead of equality.
  for (const auto& c : cases) EXPECT_NEAR(c.profile.strength(c.librarySize), c.strength, 1e-12) << c.name;
}

TEST(BuildProfile, BlockRoundTripAndLayout) {
  BuildProfile p = captureBuild(midBlindRun());
  // The seed and the run score sit at their upper bounds, so reading either through a narrower or,
  // for the seed, a signed 32-bit type would break the round trip.
  p.seed = 4294967295u;
  p.runScore = 9'000'000'000'000'000'000LL;
  const std::string text = profileText(p);
  std::istringstream in(text);
  BuildProfile back;
  ASSERT_TRUE(readProfile(in, back));
  // Comparing the text covers every written field, including ante and best hand, which the
  // library's duplicate check passes over.
  EXPECT_EQ(profileText(back), text);

  std::istringstream lines(text);
  std::vector<std::string> l;
  for (std::string line; std::getline(lines, line);) l.push_back(line);
  ASSERT_EQ(l.size(), 56u);
  EXPECT_EQ(l[0], "4294967295 2 3 8 980 9000000000000000000");
  EXPECT_EQ(l[1], "1 3 1 1 1 2 1 1 1 1 ");
  EXPECT_EQ(l[2], "4 9 2 1 0 3 0 0 0 0 ");
  EXPECT_EQ(l[3], "3 0 12 5");
  EXPECT_EQ(l[4], "2 0 0 0");
  EXPECT_EQ(l[11], "9 3 1 0");
}

// Token positions in the fixture's block: 0-5 header values, 6-15 levels, 16-25 plays,
// 26 relic count, 27-29 relics, then four per card.
std::string editedBlock(size_t index, const std::string& value) {
  // Splits the block at whitespace, swaps one token and joins the rest with spaces. The result is
  // a single line, so it also relies on the reader going by tokens and not by line ends. at()
  // throws on a position past the end instead of quietly editing nothing. The positions from 27 on
  // hold only while the fixture has three relics.
  std::istringstream in(profileText(captureBuild(midBlindRun())));
  std::vector<std::string> t;
  for (std::string s; in >> s;) t.push_back(s);
  t.at(index) = value;
  std::string out;
  for (const std::string& s : t) out += s + " ";
  return out;
}

TEST(BuildProfile, ReadingRefusesBadBlocksAndKeepsTheTarget) {
  const std::string good = profileText(captureBuild(midBlindRun()));
  // Every case but the last changes one token of a good block, so nothing else can cause the
  // refusal. Position 28 is the second relic, 12, and writing 0 there repeats the first. The
  // truncated block loses its last four characters, which are the foil and wild flags of the last
  // card with the space and line end.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"mode 4", editedBlock(1, "4")},
      {"mode -1", editedBlock(1, "-1")},
      {"ante 0", editedBlock(2, "0")},
      {"ante 10001", editedBlock(2, "10001")},
      {"blinds reached 0", editedBlock(3, "0")},
      {"blinds reached 30001", editedBlock(3, "30001")},
      {"best hand past 9e15", editedBlock(4, "9000000000000001")},
      {"negative best hand", editedBlock(4, "-1")},
      {"run score past 9e18", editedBlock(5, "9000000000000000001")},
      {"negative run score", editedBlock(5, "-1")},
      {"level 0", editedBlock(6, "0")},
      {"level past the cap", editedBlock(15, "100001")},
      {"plays past a million", editedBlock(16, "1000001")},
      {"negative plays", editedBlock(16, "-1")},
      {"six relics", editedBlock(26, "6")},
      {"relic count past 2^64", editedBlock(26, "18446744073709551616")},
      {"relic listed twice", editedBlock(28, "0")},
      {"relic 16", editedBlock(28, "16")},
      {"relic -1", editedBlock(27, "-1")},
      {"rank 1", editedBlock(30, "1")},
      {"rank 15", editedBlock(30, "15")},
      {"suit -1", editedBlock(31, "-1")},
      {"suit 4", editedBlock(31, "4")},
      {"foil 2", editedBlock(32, "2")},
      {"wild as a word", editedBlock(33, "yes")},
      {"negative seed", editedBlock(0, "-5")},
      {"truncated", good.substr(0, good.size() - 4)},
  };
  // One target serves all the cases and is never reset, so a refused read that changed any written
  // field would show in the text compared after it.
  BuildProfile target = freshProfile(99);
  const std::string before = profileText(target);
  for (const auto& [name, text] : cases) {
    std::istringstream in(text);
    EXPECT_FALSE(readProfile(in, target)) << name;
    EXPECT_EQ(profileText(target), before) << name;
  }
}

// The accepting side of the limits above: 10000 is read here where 10001 was refused. Writing the
// profile again must give the same tokens, so a value cannot be quietly cut down to fit.
TEST(BuildProfile, BoundsAreInclusive) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"seed 2^32 - 1", editedBlock(0, "4294967295")},
      {"mode 3", editedBlock(1, "3")},
      {"ante 10000", editedBlock(2, "10000")},
      {"blinds reached 30000", editedBlock(3, "30000")},
      {"best hand 9e15", editedBlock(4, "9000000000000000")},
      {"run score 9e18", editedBlock(5, "9000000000000000000")},
      {"level 100000", editedBlock(15, "100000")},
      {"plays a million", editedBlock(25, "1000000")},
      {"relic 15", editedBlock(28, "15")},
      {"rank 14", editedBlock(30, "14")},
      {"suit 3", editedBlock(31, "3")},
  };
  for (const auto& [name, text] : cases) {
    std::istringstream in(text);
    BuildProfile p;
    ASSERT_TRUE(readProfile(in, p)) << name;
    std::istringstream written(profileText(p));
    // Joined with a space after each token, just as editedBlock does, so the two strings can be
    // compared directly.
    std::string tokens;
    for (std::string t; written >> t;) tokens += t + " ";
    EXPECT_EQ(tokens, text) << name;
  }
}

TEST(BuildLibrary, AddRefusesDuplicatesAndEvictsTheWeakest) {
  BuildLibrary lib;
  BuildProfile a = profileAt(5, 1);
  EXPECT_TRUE(lib.add(a));
  BuildProfile sameButBest = a;
  sameButBest.bestHand += 100;
  sameButBest.ante += 1;
  EXPECT_FALSE(lib.add(sameButBest));  // ante and best hand are not compared
  BuildProfile otherCard = a;
  // The last card of the deck, so a comparison that stopped early would take this for a duplicate.
  otherCard.cards[51].wild = true;
  EXPECT_TRUE(lib.add(otherCard));
  BuildProfile invalid = profileAt(5, 2);
  invalid.relics = {3, 3};
  EXPECT_FALSE(lib.add(invalid));
  EXPECT_EQ(lib.profiles.size(), 2u);

  // Eight strong ones, then a weaker ninth: accepted, then evicted at once.
  BuildLibrary full;
  // Antes 6 to 13 with seeds 100 to 107, so the first is the weakest and the newcomer at ante 2 is
  // weaker than all of them. True from add therefore means the profile was accepted, not that it
  // is still in the library.
  for (uint32_t i = 0; i < 8; ++i) ASSERT_TRUE(full.add(profileAt(6 + static_cast<int>(i), 100 + i)));
  const std::vector<BuildProfile> eight = full.profiles;
  EXPECT_TRUE(full.add(profileAt(2, 500)));
  ASSERT_EQ(full.profiles.size(), 8u);
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(full.profiles[i].seed, eight[i].seed);

  // A stronger ninth pushes out the weakest, earliest on a tie, keeping the order.
  full.profiles[3] = profileAt(6, 103);  // ties with profile 0
  EXPECT_TRUE(full.add(profileAt(16, 600)));
  ASSERT_EQ(full.profiles.size(), 8u);
  // Seed 100 went, and the others moved down one place: 103, just as weak but later, went from
  // index 3 to 2, and the newcomer moved from 8 to 7.
  EXPECT_EQ(full.profiles[0].seed, 101u);
  EXPECT_EQ(full.profiles[2].seed, 103u);
  EXPECT_EQ(full.profiles[7].seed, 600u);
}

// An empty library has no strongest build and gives null, so callers must check before using the
// pointer.
TEST(BuildLibrary, StrongestIsTheEarliestOfTheBest) {
  BuildLibrary lib;
  EXPECT_EQ(lib.strongest(), nullptr);
  lib.profiles = {profileAt(3, 1), profileAt(9, 2), profileAt(9, 3), profileAt(4, 4)};
  ASSERT_NE(lib.strongest(), nullptr);
  EXPECT_EQ(lib.strongest()->seed, 2u);
}

TEST(BuildLibrary, SaveAndLoadRoundTripSafely) {
  TempFolder folder("library");
  const auto path = folder.path / "build-library.txt";
  BuildLibrary lib;
  lib.profiles = {captureBuild(midBlindRun()), profileAt(7, 2)};
  writeText(path, "an older library");
  ASSERT_TRUE(lib.save(path));
  EXPECT_EQ(readText(path), onDisk(libraryText(lib.profiles)));
  EXPECT_FALSE(std::filesystem::exists(folder.path / "build-library.txt.tmp"));
  EXPECT_EQ(readText(path).substr(0, 19), onDisk("LUMORA_LIBRARY 1 2\n").substr(0, 19));

  BuildLibrary back;
  ASSERT_TRUE(back.load(path));
  ASSERT_EQ(back.profiles.size(), 2u);
  EXPECT_TRUE(sameBuild(back.profiles[0], lib.profiles[0]));
  EXPECT_TRUE(sameBuild(back.profiles[1], lib.profiles[1]));

  BuildLibrary empty;
  ASSERT_TRUE(empty.save(path));
  EXPECT_EQ(readText(path), onDisk("LUMORA_LIBRARY 1 0\n"));
  // back still holds the two profiles from the load above, so reading a count of 0 must clear them
  // and not just add nothing.
  ASSERT_TRUE(back.load(path));
  EXPECT_TRUE(back.profiles.empty());

  // Nothing is written for an empty path, an invalid profile or too many profiles.
  EXPECT_FALSE(lib.save(""));
  BuildLibrary bad = lib;
  bad.profiles[1].ante = 0;
  EXPECT_FALSE(bad.save(path));
  BuildLibrary nine;
  // Put straight into the list because add never leaves more than eight; save has to check the
  // count itself.
  nine.profiles.assign(9, profileAt(3, 1));
  EXPECT_FALSE(nine.save(path));
  // The empty library saved earlier is still there byte for byte, so the refused saves did not
  // touch the file.
  EXPECT_EQ(readText(path), onDisk("LUMORA_LIBRARY 1 0\n"));
}

TEST(BuildLibrary, LoadIsAllOrNothing) {
  TempFolder folder("library-load");
  const auto path = folder.path / "build-library.txt";
  const std::vector<BuildProfile> two = {profileAt(3, 1), profileAt(4, 2)};
  std::string crlf;
  for (char c : libraryText(two)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

  const std::vector<std::pair<const char*, std::string>> accepted = {
      {"trailing blank lines", libraryText(two, "\n\n  \n")},
      {"CRLF line ends", crlf},
  };
  // The first 18 characters are "LUMORA_LIBRARY 1 2", so substr(18) keeps everything after the
  // count and lets the 3 take its place.
  const std::vector<std::pair<const char*, std::string>> refused = {
      {"count 3 with two blocks", "LUMORA_LIBRARY 1 3" + libraryText(two).substr(18)},
      {"stray token after the blocks", libraryText(two, "7\n")},
      {"count 9", "LUMORA_LIBRARY 1 9\n"},
      {"version 2", "LUMORA_LIBRARY 2 0\n"},
      {"magic as a prefix", "LUMORA_LIBRARYX 1 0\n"},
      {"share file", "LUMORA_BUILD 1\n" + profileText(two[0])},
      {"negative count", "LUMORA_LIBRARY 1 -1\n"},
      {"empty file", ""},
  };
  // This library is used for the refused files alone and must keep seed 77 through all of them;
  // accepted files go into a fresh one.
  BuildLibrary lib;
  lib.profiles = {profileAt(9, 77)};
  for (const auto& [name, text] : accepted) {
    writeText(path, text);
    BuildLibrary fresh;
    EXPECT_TRUE(fresh.load(path)) << name;
    EXPECT_EQ(fresh.profiles.size(), 2u) << name;
  }
  for (const auto& [name, text] : refused) {
    writeText(path, text);
    EXPECT_FALSE(lib.load(path)) << name;
    ASSERT_EQ(lib.profiles.size(), 1u) << name;
    EXPECT_EQ(lib.profiles[0].seed, 77u) << name;
  }
  EXPECT_FALSE(lib.load(folder.path / "missing.txt"));
  EXPECT_FALSE(lib.load(folder.path));  // a folder is not a file
}

TEST(BuildLibrary, SizeLimitsAreCheckedBeforeReading) {
  TempFolder folder("limits");
  const auto library = folder.path / "build-library.txt";
  const auto share = folder.path / "a.lumorabuild";
  const BuildProfile p = profileAt(3, 1);
  const std::string libText = libraryText({p});
  const std::string shareText = "LUMORA_BUILD 1\n" + profileText(p);

  BuildLibrary lib;
  // The padding is blank, which is allowed after the last block, and brings the file to exactly
  // the limit. One more blank is refused, so the size alone decides. The share file is tested the
  // same way below.
  writeText(library, libText + std::string(libraryFileLimit - libText.size(), ' '));
  EXPECT_TRUE(lib.load(library));
  writeText(library, libText + std::string(libraryFileLimit - libText.size() + 1, ' '));
  EXPECT_FALSE(lib.load(library));

  BuildProfile out;
  writeText(share, shareText + std::string(shareFileLimit - shareText.size(), '\n'));
  EXPECT_TRUE(importBuild(share, out));
  writeText(share, shareText + std::string(shareFileLimit - shareText.size() + 1, '\n'));
  EXPECT_FALSE(importBuild(share, out));
}

TEST(ShareFile, ExportAndImport) {
  TempFolder folder("share");
  const auto path = folder.path / "Lumora-build.lumorabuild";
  const BuildProfile p = captureBuild(midBlindRun());
  // The returned error code converts to true on failure, so false here means that the file was
  // written.
  ASSERT_FALSE(exportBuildOrSayWhy(p, path));
  EXPECT_EQ(readText(path), onDisk("LUMORA_BUILD 1\n" + profileText(p)));
  BuildProfile back;
  ASSERT_TRUE(importBuild(path, back));
  EXPECT_TRUE(sameBuild(back, p));
  // Ante and best hand are checked on their own because they are not part of what makes two builds
  // the same.
  EXPECT_EQ(back.ante, p.ante);
  EXPECT_EQ(back.bestHand, p.bestHand);

  BuildProfile invalid = p;
  invalid.relics = {4, 4};
  EXPECT_TRUE(exportBuildOrSayWhy(invalid, folder.path / "never.lumorabuild"));
  EXPECT_FALSE(std::filesystem::exists(folder.path / "never.lumorabuild"));
  EXPECT_TRUE(exportBuildOrSayWhy(p, folder.path / "missing-folder" / "x.lumorabuild"));
}

TEST(ShareFile, ImportRefusalsLeaveTheProfileUntouched) {
  TempFolder folder("share-bad");
  const auto path = folder.path / "bad.lumorabuild";
  const BuildProfile p = profileAt(4, 5);
  BuildProfile twice = p;
  twice.relics = {0, 0};
  std::string twiceText = profileText(twice);
  const std::vector<std::pair<const char*, std::string>> refused = {
      {"version 2", "LUMORA_BUILD 2\n" + profileText(p)},
      {"two blocks", "LUMORA_BUILD 1\n" + profileText(p) + profileText(p)},
      {"relic twice", "LUMORA_BUILD 1\n" + twiceText},
      {"library magic", "LUMORA_LIBRARY 1\n" + profileText(p)},
      {"no block", "LUMORA_BUILD 1\n"},
  };
  BuildProfile out = profileAt(9, 42);
  for (const auto& [name, text] : refused) {
    writeText(path, text);
    EXPECT_FALSE(importBuild(path, out)) << name;
    EXPECT_EQ(out.seed, 42u) << name;
    EXPECT_EQ(out.ante, 9) << name;
  }
  EXPECT_FALSE(importBuild(folder.path / "missing.lumorabuild", out));
}

// Each way an import can fail is told apart, so the player learns which
// file to fix; the profile read into stays as it was.
TEST(ShareFile, ImportFaultsSayWhich) {
  TempFolder folder("share-faults");
  const BuildProfile p = profileAt(4, 5);
  const auto good = folder.path / "good.lumorabuild";
  const auto foreign = folder.path / "notes.lumorabuild";
  const auto large = folder.path / "large.lumorabuild";
  writeText(good, "LUMORA_BUILD 1\n" + profileText(p));
  writeText(foreign, "LUMORA_LIBRARY 1 0\n");
  writeText(large, std::string(shareFileLimit + 1, ' '));
  std::filesystem::create_directories(folder.path / "a-folder");
  struct Case {
    std::filesystem::path path;
    ImportFault fault;
  };
  std::vector<Case> cases = {
      {good, ImportFault::None},
      {folder.path / "missing.lumorabuild", ImportFault::Missing},
      {folder.path / "missing-folder" / "x.lumorabuild", ImportFault::Missing},
      {good / "x.lumorabuild", ImportFault::Missing},  // a file where a folder should be
      {folder.path / "a-folder", ImportFault::Folder},
      {foreign, ImportFault::NotABuild},
      {large, ImportFault::TooLarge},
  };
#ifndef _WIN32
  const auto pipe = folder.path / "pipe";
  // A pipe exists but is neither a regular file nor a folder. An ordinary open for reading would
  // wait for a writer, and none ever comes here, so the import has to turn it away without
  // blocking.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  cases.push_back({pipe, ImportFault::Unreadable});
#endif
  for (const Case& c : cases) {
    BuildProfile out = profileAt(9, 42);
    EXPECT_EQ(importBuildOrSayWhy(c.path, out), c.fault) << c.path;
    EXPECT_EQ(out.seed, c.fault == ImportFault::None ? p.seed : 42u) << c.path;
  }
}

// An export is written beside its target and renamed over it: when it fails,
// a file already there keeps every byte, and the system's reason comes back.
TEST(ShareFile, AFailedExportLeavesTheOldFileAndSaysWhy) {
  TempFolder folder("share-export-fail");
  const auto path = folder.path / "friend.lumorabuild";
  const BuildProfile old = profileAt(4, 5);
  ASSERT_FALSE(exportBuildOrSayWhy(old, path));
  const std::string before = readText(path);
  // The temporary cannot be made: something that is not a file holds its
  // name. (Wine opens such a name as a file; Windows and POSIX refuse it.)
#ifndef _WIN32
  std::filesystem::create_directories(folder.path / "friend.lumorabuild.tmp" / "inside");
  // The folder holding the temporary's name has another folder inside, so a plain remove cannot
  // clear it out of the way.
  const std::error_code error = exportBuildOrSayWhy(profileAt(6, 7), path);
  EXPECT_TRUE(error);
  EXPECT_EQ(readText(path), before);
  // Failing again shows that the first attempt did not remove what stands in its way.
  EXPECT_TRUE(exportBuildOrSayWhy(profileAt(6, 7), path));
#endif

  // A missing folder is reported as such.
  const std::error_code missing = exportBuildOrSayWhy(old, folder.path / "missing-folder" / "x.lumorabuild");
#ifndef _WIN32
  // Comparing with std::errc goes through the portable error condition, so the system's own code
  // need not be known; on Windows the test asks only for some error.
  EXPECT_EQ(missing, std::errc::no_such_file_or_directory);
#else
  EXPECT_TRUE(missing);
#endif
}
