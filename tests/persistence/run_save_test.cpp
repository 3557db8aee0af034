/*
 * Checks the text form of a saved run: what is written, what is read back, and which texts are
 * refused without touching the run that loads them. Valid runs are compared field by field or by
 * writing them out again with saveText, so that two equal texts stand for two equal saves. Bad
 * input comes about in two ways: by editing a field of the mid-blind run and saving it, or, for
 * what a Game cannot hold, by changing one token of a good text. The token helpers find their
 * place from the word MODES, because the lists before it vary in length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>

#include "save_fixtures.h"

using namespace lumora;
using namespace lumora::testing;

namespace {

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Line ends are lost here along with spaces. A text that is split and joined again has one
// separator throughout, which the reader accepts because it takes any whitespace between tokens.
std::vector<std::string> tokens(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

// Index of the generator's position token: the one right before "MODES".
size_t positionToken(const std::vector<std::string>& t) {
  // Without a MODES token the search gives the end, and the result is the index of the last token.
  // Callers that depend on the position check its value first or pass a text known to contain the
  // word.
  return static_cast<size_t>(std::find(t.begin(), t.end(), "MODES") - t.begin()) - 1;
}

std::string join(const std::vector<std::string>& parts, const std::string& sep) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? sep : "") + parts[i];
  return out;
}

std::string replaceAt(const std::string& text, size_t index, const std::string& value) {
  std::vector<std::string> t = tokens(text);
  // An index past the end throws, so a wrong token position shows up as a failed test and not as
  // an unchanged text.
  t.at(index) = value;
  return join(t, " ");
}

// The first `from` token at or after `anchor`, replaced by `to`.
std::string replaceAfter(const std::string& text, const std::string& anchor, const std::string& from,
                         const std::string& to) {
  std::vector<std::string> t = tokens(text);
  size_t i = 0;
  while (i < t.size() && t[i] != anchor) ++i;
  while (i < t.size() && t[i] != from) ++i;
  // If the anchor or the token is missing, the text comes back with its tokens unchanged. The
  // second search starts on the anchor itself, which is how the anchor word can be replaced too.
  if (i < t.size()) t[i] = to;
  return join(t, " ");
}

// Compares the fields that a save must carry over. A field newly added to the save has to be added
// here as well, or the round-trip test will not notice its loss.
void expectSameSavedFields(const Game& a, const Game& b) {
  EXPECT_EQ(a.phase, b.phase);
  EXPECT_EQ(a.ante, b.ante);
  EXPECT_EQ(a.blind, b.blind);
  EXPECT_EQ(a.cash, b.cash);
  EXPECT_EQ(a.hands, b.hands);
  EXPECT_EQ(a.discards, b.discards);
  EXPECT_EQ(a.extraHands, b.extraHands);
  EXPECT_EQ(a.extraDiscards, b.extraDiscards);
  EXPECT_EQ(a.blindsReached, b.blindsReached);
  EXPECT_EQ(a.rerolls, b.rerolls);
  EXPECT_EQ(a.lastEarnings, b.lastEarnings);
  EXPECT_EQ(a.interest, b.interest);
  EXPECT_EQ(a.blindReward, b.blindReward);
  EXPECT_EQ(a.roundScore, b.roundScore);
  EXPECT_EQ(a.bestHand, b.bestHand);
  EXPECT_EQ(a.runScore, b.runScore);
  EXPECT_EQ(a.taxPaid, b.taxPaid);
  EXPECT_EQ(a.endless, b.endless);
  EXPECT_EQ(a.handLevels, b.handLevels);
  for (int i = 0; i < deckSize; ++i) {
    EXPECT_EQ(a.cards[i].rank, b.cards[i].rank) << i;
    EXPECT_EQ(a.cards[i].suit, b.cards[i].suit) << i;
    EXPECT_EQ(a.cards[i].foil, b.cards[i].foil) << i;
    EXPECT_EQ(a.cards[i].wild, b.cards[i].wild) << i;
  }
  EXPECT_EQ(a.drawPile, b.drawPile);
  EXPECT_EQ(a.hand, b.hand);
  EXPECT_EQ(a.selected, b.selected);
  EXPECT_EQ(a.ownedRelics, b.ownedRelics);
  // The loop below indexes both lists by the length of the first, so unequal lengths must stop the
  // comparison here.
  ASSERT_EQ(a.offers.size(), b.offers.size());
  for (size_t i = 0; i < a.offers.size(); ++i) {
    EXPECT_EQ(a.offers[i].kind, b.offers[i].kind);
    EXPECT_EQ(a.offers[i].value, b.offers[i].value);
    EXPECT_EQ(a.offers[i].price, b.offers[i].price);
    EXPECT_EQ(a.offers[i].sold, b.offers[i].sold);
  }
  EXPECT_TRUE(a.rng == b.rng);
  EXPECT_EQ(a.mode, b.mode);
  EXPECT_EQ(a.seed, b.seed);
  EXPECT_EQ(a.starter, b.starter);
  EXPECT_EQ(a.lastCategory, b.lastCategory);
  EXPECT_EQ(a.varietyStreak, b.varietyStreak);
  EXPECT_EQ(a.categoriesThisBlind, b.categoriesThisBlind);
  EXPECT_EQ(a.discardsUsed, b.discardsUsed);
  EXPECT_EQ(a.contract, b.contract);
  EXPECT_EQ(a.actedThisBlind, b.actedThisBlind);
  EXPECT_EQ(a.contractReward, b.contractReward);
  EXPECT_EQ(a.draftResolved, b.draftResolved);
  EXPECT_EQ(a.buildRecorded, b.buildRecorded);
  EXPECT_EQ(a.draftChoices, b.draftChoices);
  EXPECT_EQ(a.categoryPlays, b.categoryPlays);
  // Compared exactly and without a tolerance: the multiplier is written with enough digits to give
  // the same double back.
  EXPECT_EQ(a.echoMultiplier, b.echoMultiplier);
  EXPECT_EQ(a.echoFavored, b.echoFavored);
  EXPECT_EQ(a.storyChoices, b.storyChoices);
}

}  // namespace

TEST(RunSave, MidBlindRoundTripRestoresEveryFieldAndTheFuture) {
  const Game original = midBlindRun();
  ASSERT_TRUE(original.valid());
  TempFolder folder("roundtrip");
  const auto path = folder.path / "run-v2.save";
  ASSERT_TRUE(saveRun(original, path));

  Game resumed(5);
  // The last hand played and its score are not in the file. They are set to something here so that
  // the checks after the load prove that it clears them.
  resumed.lastPlayed = {Card{}};
  resumed.lastScore.total = 99;
  ASSERT_TRUE(loadRun(resumed, path));
  expectSameSavedFields(original, resumed);
  EXPECT_EQ(resumed.message, "Run resumed.");
  EXPECT_TRUE(resumed.lastPlayed.empty());
  EXPECT_EQ(resumed.lastScore.total, 0);

  // The restart changes nothing that comes next: shuffle, shop and draft.
  Game a = original;
  Game b = resumed;
  // Both runs go through the same steps in the same order, since the shuffle, the shop and the
  // draft all draw from the generator. One draw too many or too few in either run would shift what
  // follows.
  a.startBlind();
  b.startBlind();
  EXPECT_EQ(a.drawPile, b.drawPile);
  EXPECT_EQ(a.hand, b.hand);
  a.makeShop();
  b.makeShop();
  ASSERT_EQ(a.offers.size(), b.offers.size());
  for (size_t i = 0; i < a.offers.size(); ++i) {
    EXPECT_EQ(a.offers[i].kind, b.offers[i].kind);
    EXPECT_EQ(a.offers[i].value, b.offers[i].value);
  }
  a.prepareDraft();
  b.prepareDraft();
  EXPECT_EQ(a.draftChoices, b.draftChoices);
  // Equal next draws show that both generators stand at the same place after all those steps.
  EXPECT_EQ(drawRaw(a.rng), drawRaw(b.rng));
}

TEST(RunSave, FileHoldsExactlyTheWrittenTextAndNoTemporary) {
  const Game g = midBlindRun();
  TempFolder folder("bytes");
  const auto path = folder.path / "run-v2.save";
  // An older file is already there, so the test covers replacing a save and not just creating one.
  std::ofstream(path) << "an older save";
  ASSERT_TRUE(saveRun(g, path));
  // Binary mode keeps line ends as they are on disk, so the bytes themselves are compared.
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, onDisk(saveText(g)));
  EXPECT_FALSE(std::filesystem::exists(folder.path / "run-v2.save.tmp"));
}

TEST(RunSave, LayoutLineByLine) {
  Game g(32491);
  g.cards[0] = Card{3, 0, true, false};
  g.offers = {Offer{OfferKind::DeckUpgrade, 1, 5, true}};
  g.bestHand = 9'000'000'000'000'000LL;
  g.echoMultiplier = 1.25;
  g.echoFavored = -1;
  g.storyChoices[0] = 2;
  // Seeded after the constructor has dealt, so the generator line below depends on 77 alone and
  // not on the draws of the deal.
  g.rng.seed(77u);
  const std::vector<std::string> l = lines(saveText(g));

  // 60 lines run up to and including the offer count, one line holds the single offer, and five
  // follow: generator, MODES, plays, draft choices and STORY.
  ASSERT_EQ(l.size(), 60u + 1 + 5);
  EXPECT_EQ(l[0], "LUMORA_DESKTOP 2");
  EXPECT_EQ(l[1], "0 1 0 6 4 3 0 0 1 0 0 0 0 0 9000000000000000 0 0 0");
  EXPECT_EQ(l[2], "1 1 1 1 1 1 1 1 1 1 ");
  EXPECT_EQ(l[3], "3 0 1 0");
  EXPECT_EQ(l[4], "2 1 0 0");
  EXPECT_EQ(l[54], "14 3 0 0");
  // Lists start with their length. Eight of the 52 cards are in the hand, which leaves 44 in the
  // draw pile.
  std::string pile = "44";
  for (int id : g.drawPile) pile += " " + std::to_string(id);
  EXPECT_EQ(l[55], pile);
  EXPECT_EQ(l[57], "0");  // nothing selected
  EXPECT_EQ(l[58], "1 0");
  EXPECT_EQ(l[59], "1");
  // Kind 2, value 1, price 5 and sold, as set above.
  EXPECT_EQ(l[60], "2 1 5 1");

  // The generator: 624 words in state order, each followed by a space, then the position.
  const std::string& gen = l[61];
  ASSERT_EQ(tokens(gen).size(), 625u);
  EXPECT_EQ(gen.substr(0, 14), "77 2118407010 ");  // word 1 = 1812433253 * (77 ^ (77 >> 30)) + 1
  // Position 624 means that all the words are used up, so the next draw makes a new block first.
  EXPECT_EQ(tokens(gen).back(), "624");
  EXPECT_EQ(gen.substr(gen.rfind(' ') + 1), tokens(gen).back());
  // 624 spaces for 625 tokens: one after each word and none after the position.
  EXPECT_EQ(std::count(gen.begin(), gen.end(), ' '), 624);

  // The line starts with mode, seed and starter and ends with the echo multiplier and the favoured
  // category, 14 values in all. The refusal test counts on that number to find the draft list.
  EXPECT_EQ(l[62], "MODES 0 32491 0 -1 0 0 0 0 0 0 1 0 1.25 -1");
  EXPECT_EQ(l[63], "0 0 0 0 0 0 0 0 0 0 ");
  EXPECT_EQ(l[64], "0");
  // The first number after the word is the version of this part; the eight replies come after it.
  EXPECT_EQ(l[65], "STORY 1 2 0 0 0 0 0 0 0");
}

TEST(RunSave, EchoMultiplierUsesSeventeenDigitsAndReadsBackExactly) {
  // The last two values sit right beside 1.0 and 1.8, where writing fewer digits would round them
  // onto the neighbour.
  for (double m : {1.0, 1.25, 1.1, 1.8, 1.0 + 1e-15, std::nextafter(1.8, 1.0)}) {
    Game g(3);
    g.echoMultiplier = m;
    Game back(4);
    ASSERT_TRUE(loadText(saveText(g), back)) << m;
    EXPECT_EQ(back.echoMultiplier, m);
  }
  Game one(3);
  // The search includes the favoured category and the line end, so it can match only at the end of
  // a line, where the multiplier stands.
  EXPECT_NE(saveText(one).find(" 1 -1\n"), std::string::npos);  // 1.0 is written "1"
  one.echoMultiplier = 1.1;
  EXPECT_NE(saveText(one).find(" 1.1000000000000001 -1\n"), std::string::npos);
}

TEST(RunSave, AnyWhitespaceBetweenTokens) {
  const Game g = midBlindRun();
  const std::string text = saveText(g);
  std::string crlf, tabs;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (char c : text) tabs += c == ' ' ? std::string("\t  ") : std::string(1, c);
  // Four layouts of the same tokens: CRLF line ends, runs of tab and spaces, a single line, and
  // one token to a line after blank lines. Saving again must give the usual layout whichever was
  // read.
  for (const std::string& variant : {crlf, tabs, join(tokens(text), " "), "\n\n" + join(tokens(text), "\n") + "\n"}) {
    Game back(9);
    ASSERT_TRUE(loadText(variant, back));
    EXPECT_EQ(saveText(back), text);
  }
}

TEST(RunSave, OptionalAndIgnoredEndings) {
  const Game g = midBlindRun();
  const std::string text = saveText(g);
  // A save from before the story part ends where STORY would begin. Loading it must succeed with
  // no chapter answered.
  const std::string noStory = text.substr(0, text.find("STORY"));

  Game back(9);
  ASSERT_TRUE(loadText(noStory, back));
  EXPECT_EQ(back.storyChoices, (std::array<int, chapterCount>{}));
  // Reading stops after the last reply, so text behind it has no effect.
  ASSERT_TRUE(loadText(text + "whatever follows 1 2 3\n", back));
  EXPECT_EQ(back.storyChoices, g.storyChoices);
}

TEST(RunSave, VersionOneLoadsAsClassicBalancedWithSeedZero) {
  Game g(32491);
  g.cash = 17;
  const std::string text = saveText(g);
  // The first version ends before MODES, so cutting the text there and changing the number in the
  // header gives such a file.
  std::string v1 = text.substr(0, text.find("MODES"));
  v1.replace(0, std::string("LUMORA_DESKTOP 2").size(), "LUMORA_DESKTOP 1");

  // The second text has a MODES word with garbage behind it. It loads just like the first, which
  // shows that a version 1 file is not read beyond the generator.
  for (const std::string& file : {v1, v1 + "MODES 3 garbage follows"}) {
    Game back(9);
    // The run starts out with another mode, starter and seed, so the defaults found below must
    // come from the load and cannot be left over.
    back.newRun(5, RunMode::EchoTable, Starter::Performer);
    ASSERT_TRUE(loadText(file, back));
    EXPECT_EQ(back.mode, RunMode::Classic);
    EXPECT_EQ(back.starter, Starter::Balanced);
    EXPECT_EQ(back.seed, 0u);
    EXPECT_EQ(back.cash, 17);
    EXPECT_EQ(back.echoMultiplier, 1.0);
    EXPECT_EQ(back.echoFavored, -1);
    EXPECT_TRUE(back.draftResolved);
    EXPECT_TRUE(back.rng == g.rng);
  }
}

TEST(RunSave, PositionPastTheEndMeansRegenerateNext) {
  Game g(32491);
  g.rng.seed(77u);  // fresh seeding: the next draw regenerates
  std::vector<std::string> t = tokens(saveText(g));
  ASSERT_EQ(t[positionToken(t)], "624");
  // The largest 64-bit number still fits the token's type. The loaded generator equals one at
  // position 624, so a position past the end is taken as the end.
  t[positionToken(t)] = "18446744073709551615";
  Game back(9);
  ASSERT_TRUE(loadText(join(t, " "), back));
  EXPECT_TRUE(back.rng == g.rng);
  EXPECT_EQ(drawRaw(back.rng), drawRaw(g.rng));
}

// Each case puts fields on the inclusive edge of their range; the run must load and
// write back the same text.
TEST(RunSave, ValuesOnTheEdgesOfTheirRangesLoad) {
  using Edit = std::function<void(Game&)>;
  // Fields that depend on each other are moved together. Blinds reached is three for each earlier
  // ante, plus the blind index, plus one: ante 8 with blind 2 gives 21 + 2 + 1 = 24, and ante
  // 10000 with blind 1 gives 29997 + 2.
  const std::vector<std::pair<const char*, Edit>> cases = {
      {"ante 10000", [](Game& g) { g.ante = 10000, g.blindsReached = 3 * 9999 + 2; }},
      {"cash at the cap", [](Game& g) { g.cash = 100000000; }},
      {"hands, discards and extras at their caps",
       [](Game& g) { g.hands = 6, g.discards = 5, g.extraHands = 2, g.extraDiscards = 2; }},
      {"rerolls 10000", [](Game& g) { g.rerolls = 10000; }},
      {"levels and plays at their caps",
       [](Game& g) {
         g.handLevels.fill(100000);
         g.categoryPlays.fill(1000000);
       }},
      {"blind counters at their caps",
       [](Game& g) {
         // 1023 has the lowest ten bits set, one for each hand category. The next value, 1024,
         // would need an eleventh and is refused in the test below.
         g.lastCategory = 9, g.varietyStreak = 3, g.categoriesThisBlind = 1023;
         g.discardsUsed = 5, g.contract = ContractId::OverTheTop, g.contractReward = 5, g.echoFavored = 9;
       }},
      {"lowest categories", [](Game& g) { g.lastCategory = -1, g.echoFavored = -1; }},
      {"echo 1.8", [](Game& g) { g.echoMultiplier = 1.8; }},
      {"highest offer values and prices",
       [](Game& g) {
         // Five offers are the most a shop may hold. Each kind has its own highest value: 15 for
         // relics, 9 for hand levels, 2 for deck upgrades and 1 for extras.
         g.offers = {Offer{OfferKind::Relic, 15, 100, false}, Offer{OfferKind::HandLevel, 9, 0, false},
                     Offer{OfferKind::DeckUpgrade, 2, 1, true}, Offer{OfferKind::Extra, 1, 100, false},
                     Offer{OfferKind::Relic, 0, 0, false}};
       }},
      {"highest relic ids",
       [](Game& g) {
         g.ownedRelics = {15, 0, 1, 2, 3}, g.draftChoices = {15, 14, 13};
       }},
      {"five selected",
       [](Game& g) {
         // The selection is not in hand order. As the text written back must be the same, the
         // order of selecting survives the load.
         g.selected = {g.hand[4], g.hand[0], g.hand[1], g.hand[2], g.hand[3]};
       }},
      {"story reply in the current chapter", [](Game& g) { g.storyChoices[2] = 2; }},
      {"lost with nothing in hand",
       [](Game& g) { g.phase = RunPhase::Lost, g.hands = 0, g.hand.clear(), g.selected.clear(); }},
      {"shop at the target exactly", [](Game& g) { g.phase = RunPhase::Shop, g.roundScore = g.target(); }},
      {"won at ante 8",
       [](Game& g) {
         g.ante = 8, g.blind = 2, g.blindsReached = 24, g.phase = RunPhase::Won, g.roundScore = g.target();
       }},
  };
  for (const auto& [name, edit] : cases) {
    Game g = midBlindRun();
    edit(g);
    Game back(9);
    ASSERT_TRUE(loadText(saveText(g), back)) << name;
    EXPECT_EQ(saveText(back), saveText(g)) << name;
  }
}

// Each case breaks one thing in an otherwise valid mid-blind run; every one must be
// refused and leave the loading run exactly as it was.
TEST(RunSave, RefusedFilesLeaveTheRunUntouched) {
  using Edit = std::function<void(Game&)>;
  // Where one change would break a second rule, the edit adjusts the other field too, so that the
  // named rule is the one that refuses. Ante 10001 comes with 30002 blinds reached, for example,
  // which is the right count for it, and so the ante limit alone is at fault.
  const std::vector<std::pair<const char*, Edit>> fieldCases = {
      {"ante 0", [](Game& g) { g.ante = 0, g.blindsReached = -2; }},
      {"ante 10001", [](Game& g) { g.ante = 10001, g.blindsReached = 30002; }},
      {"blind 3", [](Game& g) { g.blind = 3, g.blindsReached = 10; }},
      {"cash -1", [](Game& g) { g.cash = -1; }},
      {"cash past the cap", [](Game& g) { g.cash = 100000001; }},
      {"no hands while playing", [](Game& g) { g.hands = 0; }},
      {"hands 7", [](Game& g) { g.hands = 7; }},
      {"discards 6", [](Game& g) { g.discards = 6; }},
      {"extra hands 3", [](Game& g) { g.extraHands = 3; }},
      {"extra discards 3", [](Game& g) { g.extraDiscards = 3; }},
      {"blinds reached off by one", [](Game& g) { g.blindsReached += 1; }},
      {"rerolls 10001", [](Game& g) { g.rerolls = 10001; }},
      {"negative round score", [](Game& g) { g.roundScore = -1; }},
      {"negative best hand", [](Game& g) { g.bestHand = -1; }},
      {"negative run score", [](Game& g) { g.runScore = -1; }},
      {"playing with the target met", [](Game& g) { g.roundScore = g.target(); }},
      {"shop below the target", [](Game& g) { g.phase = RunPhase::Shop, g.roundScore = g.target() - 1; }},
      {"won before ante 8", [](Game& g) { g.phase = RunPhase::Won, g.roundScore = g.target(); }},
      {"won while endless",
       [](Game& g) {
         // The rest describes a proper win at ante 8 with the target met, the same as in the
         // accepted case above. The endless flag is the single difference.
         g.ante = 8, g.blind = 2, g.blindsReached = 24, g.phase = RunPhase::Won, g.endless = true,
         g.roundScore = g.target();
       }},
      {"empty hand while playing", [](Game& g) { g.hand.clear(), g.selected.clear(); }},
      {"hand level 0", [](Game& g) { g.handLevels[4] = 0; }},
      {"hand level past the cap", [](Game& g) { g.handLevels[4] = 100001; }},
      {"rank 1", [](Game& g) { g.cards[3].rank = 1; }},
      {"rank 15", [](Game& g) { g.cards[3].rank = 15; }},
      {"suit 4", [](Game& g) { g.cards[3].suit = 4; }},
      {"card in pile and hand", [](Game& g) { g.drawPile.push_back(g.hand[0]); }},
      {"card twice in the pile", [](Game& g) { g.drawPile.push_back(g.drawPile[0]); }},
      {"card id 52", [](Game& g) { g.drawPile.push_back(52); }},
      {"card id -1", [](Game& g) { g.drawPile.push_back(-1); }},
      {"hand of 9", [](Game& g) { g.hand.push_back(g.drawPile.back()), g.drawPile.pop_back(), g.hand.push_back(51); }},
      {"selected not in hand", [](Game& g) { g.selected.push_back(g.drawPile[0]); }},
      {"selected twice", [](Game& g) { g.selected.push_back(g.selected[0]); }},
      {"six selected",
       [](Game& g) { g.selected = {g.hand[0], g.hand[1], g.hand[2], g.hand[3], g.hand[4], g.hand[5]}; }},
      {"six relics", [](Game& g) { g.ownedRelics = {0, 1, 2, 3, 4, 5}; }},
      {"relic 16", [](Game& g) { g.ownedRelics.push_back(16); }},
      {"relic twice", [](Game& g) { g.ownedRelics.push_back(12); }},
      {"six offers",
       [](Game& g) {
         // The added offers are valid ones, so the refusal is due to their number and not to their
         // content.
         g.offers.resize(6, Offer{OfferKind::Extra, 0, 1, false});
       }},
      {"offer kind 4", [](Game& g) { g.offers[0].kind = static_cast<OfferKind>(4); }},
      {"relic offer 16", [](Game& g) { g.offers[0].value = 16; }},
      {"level offer 10", [](Game& g) { g.offers[1].value = 10; }},
      {"upgrade offer 3", [](Game& g) { g.offers[2].value = 3; }},
      {"extra offer 2", [](Game& g) { g.offers[3].value = 2; }},
      {"negative offer value", [](Game& g) { g.offers[3].value = -1; }},
      {"price 101", [](Game& g) { g.offers[1].price = 101; }},
      {"starter 3", [](Game& g) { g.starter = static_cast<Starter>(3); }},
      {"last category 10", [](Game& g) { g.lastCategory = 10; }},
      {"last category -2", [](Game& g) { g.lastCategory = -2; }},
      {"variety streak 4", [](Game& g) { g.varietyStreak = 4; }},
      {"category bits 1024", [](Game& g) { g.categoriesThisBlind = 1024; }},
      {"discards used 6", [](Game& g) { g.discardsUsed = 6; }},
      {"contract 6", [](Game& g) { g.contract = static_cast<ContractId>(6); }},
      {"contract reward 6", [](Game& g) { g.contractReward = 6; }},
      {"echo below 1", [](Game& g) { g.echoMultiplier = std::nextafter(1.0, 0.0); }},
      {"echo above 1.8", [](Game& g) { g.echoMultiplier = std::nextafter(1.8, 2.0); }},
      {"echo NaN", [](Game& g) { g.echoMultiplier = std::numeric_limits<double>::quiet_NaN(); }},
      {"echo infinite", [](Game& g) { g.echoMultiplier = std::numeric_limits<double>::infinity(); }},
      {"echo favoured 10", [](Game& g) { g.echoFavored = 10; }},
      {"echo favoured -2", [](Game& g) { g.echoFavored = -2; }},
      {"plays past the cap", [](Game& g) { g.categoryPlays[9] = 1000001; }},
      {"negative plays", [](Game& g) { g.categoryPlays[0] = -1; }},
      {"four draft choices",
       [](Game& g) {
         // Four different and existing relics: the count is wrong and nothing else.
         g.draftChoices = {1, 2, 3, 4};
       }},
      {"draft choice twice",
       [](Game& g) {
         g.draftChoices = {3, 3};
       }},
      {"draft choice 16", [](Game& g) { g.draftChoices = {16}; }},
      {"unresolved draft outside draft mode", [](Game& g) { g.mode = RunMode::Classic; }},
      {"story reply before its chapter", [](Game& g) { g.ante = 2, g.blindsReached = 5, g.storyChoices[2] = 1; }},
      {"story reply 3", [](Game& g) { g.storyChoices[0] = 3; }},
      {"negative story reply", [](Game& g) { g.storyChoices[1] = -1; }},
  };
  const std::string good = saveText(midBlindRun());
  // Tokens are counted from 0: the magic word, the version and the phase are 0 to 2, ante and
  // blind come next, and cash is token 5. These stay fixed because no list comes before them.
  constexpr size_t cashToken = 5, taxPaidToken = 18;
  // From the generator's position, MODES is one token on, its 14 values are 2 to 15, the ten play
  // counts are 16 to 25, and the draft count is 26.
  const size_t draftCount = positionToken(tokens(good)) + 26;
  // Guards the arithmetic above. If a field is added to the format, this fails first, before the
  // cases below damage the wrong token and are refused for another reason.
  ASSERT_EQ(tokens(good)[draftCount], "3");
  // These damages cannot be made through a Game, since saveText would not write them. 4294967337
  // is 2^32 + 41, so a reader that cut it down to 32 bits would see a harmless 41 and accept the
  // file. The generator word 4294967296 is 2^32, one more than fits, and the count
  // 18446744073709551616 is 2^64. Cutting 12 characters into the story part leaves two replies of
  // eight.
  const std::vector<std::pair<const char*, std::string>> textCases = {
      {"empty file", ""},
      {"foreign magic", "LUMORA_DESKTOQ" + good.substr(14)},
      {"magic as a prefix", "LUMORA_DESKTOPX" + good.substr(14)},
      {"phase 4", replaceAt(good, 2, "4")},
      {"phase -1", replaceAt(good, 2, "-1")},
      {"mode 4", replaceAt(good, positionToken(tokens(good)) + 2, "4")},
      {"mode -1", replaceAt(good, positionToken(tokens(good)) + 2, "-1")},
      {"version 0", replaceAt(good, 1, "0")},
      {"version 3", replaceAt(good, 1, "3")},
      {"version with letters", replaceAt(good, 1, "2x")},
      {"plus sign", replaceAt(good, 1, "+2")},
      {"flag 2", replaceAt(good, taxPaidToken, "2")},
      {"cash overflows int", replaceAt(good, cashToken, "4294967337")},
      {"cash with a fraction", replaceAt(good, cashToken, "41.0")},
      {"huge token", replaceAt(good, cashToken, std::string(100000, '1'))},
      {"negative draft count", replaceAt(good, draftCount, "-3")},
      {"count past 2^64", replaceAt(good, draftCount, "18446744073709551616")},
      {"generator word past 32 bits", replaceAt(good, positionToken(tokens(good)) - 1, "4294967296")},
      {"modes word", replaceAfter(good, "MODES", "MODES", "MODE")},
      {"story version 2", replaceAfter(good, "STORY", "1", "2")},
      {"story word", replaceAfter(good, "STORY", "STORY", "STORIES")},
      {"story cut short", good.substr(0, good.find("STORY") + 12)},
      {"truncated", good.substr(0, good.size() / 2)},
      {"cut before the draft list", good.substr(0, good.rfind("\n3 3 7 9\n") + 1)},
      {"only zeros in the generator",
       [&] {
         std::vector<std::string> t = tokens(good);
         const size_t pos = positionToken(t);
         // The 624 words stand right before the position. With nothing but zeros in its state, a
         // Mersenne Twister would produce zero forever, so such a state must not be loaded.
         for (size_t i = pos - 624; i < pos; ++i) t[i] = "0";
         return join(t, " ");
       }()},
  };

  const Game before = midBlindRun();
  Game target(8);
  // The message is not part of the saved text, so comparing texts would miss a change to it. It
  // gets its own check.
  target.message = "Before.";
  const std::string targetText = saveText(target);
  // One target serves for the whole list of cases. A refused load that changed it would fail right
  // here, under the name of the case that did it.
  auto expectRefused = [&](const char* name, const std::string& text) {
    EXPECT_FALSE(loadText(text, target)) << name;
    EXPECT_EQ(saveText(target), targetText) << name;
    EXPECT_EQ(target.message, "Before.") << name;
  };
  for (const auto& [name, edit] : fieldCases) {
    Game g = before;
    edit(g);
    expectRefused(name, saveText(g));
  }
  for (const auto& [name, text] : textCases) expectRefused(name, text);

  // The fixture itself, and a story reply in a chapter already reached, do load.
  Game reached = before;
  // Shows that the cases are refused for their damage and not for something in the fixture. The
  // same reply is refused above when the ante is 2.
  reached.storyChoices[2] = 1;
  EXPECT_TRUE(loadText(saveText(reached), target));
}

TEST(RunSave, MissingFileAndUnwritableTarget) {
  TempFolder folder("missing");
  Game g(3);
  const std::string text = saveText(g);
  EXPECT_FALSE(loadRun(g, folder.path / "nothing.save"));
  // A folder where the save should be: the stream fails mid-read, and the load
  // must refuse it rather than let the failure escape.
  std::filesystem::create_directories(folder.path / "run-v2.save");
  EXPECT_FALSE(loadRun(g, folder.path / "run-v2.save"));
  // The save does not create missing folders: it reports failure and leaves that to the caller.
  EXPECT_FALSE(saveRun(g, folder.path / "no-such-folder" / "run-v2.save"));
  EXPECT_FALSE(saveRun(g, ""));
  // Neither the failed loads nor the failed saves have changed the run.
  EXPECT_EQ(saveText(g), text);
}

// The generator line is written by our own code in the layout saves have
// always had: the 624 words as stored, then the position. A known state pins
// it, and the standard engine of this platform, whose text form older builds
// wrote, agrees word for word after the same draws.
TEST(RunSave, GeneratorLineIsOursAndMatchesEarlierSaves) {
  Game g(32491);
  g.rng.seed(77u);
  // The first draw after seeding makes a new block of words, and three draws leave the position at
  // 3. So the words pinned below belong to the new block and not to the seeding.
  g.rng.discard(3);
  const std::vector<std::string> all = tokens(saveText(g));
  const size_t position = positionToken(all);
  const std::vector<std::string> gen(all.begin() + static_cast<std::ptrdiff_t>(position - 624),
                                     all.begin() + static_cast<std::ptrdiff_t>(position + 1));
  EXPECT_EQ(gen[0], "1064251232");
  EXPECT_EQ(gen[1], "493669204");
  EXPECT_EQ(gen[623], "2331599537");
  EXPECT_EQ(gen[624], "3");

  Rng ours(5489u);
  std::mt19937 standard(5489u);
  // The steps add up, since both engines keep their state between rounds: 0, 1, 624, 1248 and
  // 10623 draws in total. That covers the fresh state, the first new block, a block used up
  // exactly, and many blocks later.
  for (int step : {0, 1, 623, 624, 9375}) {
    ours.discard(step);
    standard.discard(step);
    std::ostringstream expected;
    expected << standard;
    std::string line;
    for (uint32_t word : ours.words()) line += std::to_string(word) + ' ';
    line += std::to_string(ours.position());
    EXPECT_EQ(line, expected.str()) << step;
  }
  // The standard's own check value: the 10000th draw after the default seed.
  Rng check;
  // 9999 draws are thrown away, so the call on the next line is the 10000th.
  check.discard(9999);
  EXPECT_EQ(check(), 4123659995u);
}

// Save files written by earlier builds load, and the current form of each
// reads back and saves again byte for byte.
TEST(RunSave, CommittedSaveFilesLoadAndSaveAgainUnchanged) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(LUMORA_RUN_SAVE_SEEDS)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Game g(1);
    ASSERT_TRUE(loadText(text, g)) << entry.path();
    const std::string again = saveText(g);
    // Older files have no story part. Saving adds one, so their text cannot come back the same,
    // and the byte comparison is for files that already have it.
    const bool currentForm = text.find("STORY 1") != std::string::npos;
    if (currentForm) {
      EXPECT_EQ(again, text) << entry.path();
    }
    Game back(2);
    // For the older files this is the real check: once rewritten in the current form, the text has
    // to load and save again without further change.
    ASSERT_TRUE(loadText(again, back)) << entry.path();
    EXPECT_EQ(saveText(back), again) << entry.path();
    ++files;
  }
  // An empty folder would skip the loop and pass without testing anything, so a minimum number of
  // files is required.
  EXPECT_GE(files, 7);
}
