// Runs with every saved field away from its default, shared by the save tests.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>

#include "core/game.h"
#include "persistence/run_save.h"
#include "tests/support/temp_folder.h"

namespace lumora::testing {

// The whole file as it is on disk.
inline std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A Relic draft run in the middle of its second blind, every field set.
inline Game midBlindRun() {
  Game g(32491);
  g.newRun(777001, RunMode::RelicDraft, Starter::Planner);
  g.toggle(g.hand[0]);
  g.toggle(g.hand[3]);
  g.discard();
  g.toggle(g.hand[1]);
  g.toggle(g.hand[5]);
  g.ante = 3;
  g.blind = 1;
  g.blindsReached = 8;
  g.cash = 41;
  g.extraHands = 1;
  g.hands = 3;
  g.rerolls = 2;
  g.lastEarnings = 11;
  g.interest = 2;
  g.blindReward = 6;
  g.roundScore = 120;
  g.bestHand = 980;
  g.runScore = 4321;
  g.taxPaid = true;
  g.handLevels[1] = 3;
  g.handLevels[5] = 2;
  g.cards[7] = Card{9, 3, true, false};
  g.cards[40] = Card{14, 0, false, true};
  g.ownedRelics = {0, 12, 5};
  g.offers = {Offer{OfferKind::Relic, 9, 9, true}, Offer{OfferKind::HandLevel, 4, 4, false},
              Offer{OfferKind::DeckUpgrade, 2, 5, false}, Offer{OfferKind::Extra, 1, 8, false}};
  g.lastCategory = 2;
  g.varietyStreak = 2;
  g.categoriesThisBlind = 0b101;
  g.contract = ContractId::PocketHand;
  g.actedThisBlind = true;
  g.contractReward = 4;
  g.draftResolved = false;
  g.draftChoices = {3, 7, 9};
  g.categoryPlays = {4, 9, 2, 1, 0, 3, 0, 0, 0, 0};
  g.echoMultiplier = 1.1;  // not exact in binary: must still read back identically
  g.echoFavored = 1;
  g.storyChoices = {2, 1, 0, 0, 0, 0, 0, 0};
  g.rng.discard(37);
  return g;
}

inline std::string saveText(const Game& g) {
  std::ostringstream out;
  writeRunSave(out, g);
  return out.str();
}

inline bool loadText(const std::string& text, Game& g) {
  std::istringstream in(text);
  return readRunSave(in, g);
}

// The bytes a text file written on this system holds: CRLF line ends on Windows.
inline std::string onDisk(const std::string& text) {
#ifdef _WIN32
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
#else
  return text;
#endif
}

}  // namespace lumora::testing
