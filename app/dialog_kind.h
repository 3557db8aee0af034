// Which dialog is open over the screens, one at a time: a scoped name, so
// that Settings, Contract and Deck say what they are wherever they appear.
#pragma once

#include <ostream>

namespace lumora {

// The dialog over the table; one at a time.
enum class DialogKind : int {
  None = 0,
  Menu = 1,
  HandReference = 2,
  Deck = 3,
  RelicDetail = 4,
  NewRun = 5,
  ScoreDetail = 6,
  RunSetup = 7,
  Contract = 8,
  Draft = 9,
  ClubStory = 10,
  Settings = 11,
  Statistics = 12,
  CollectionDialog = 13,
  AchievementsDialog = 14,
  DailyDialog = 15,
  DialogCount
};

// Reports and tests print a dialog as its number.
inline std::ostream& operator<<(std::ostream& out, DialogKind kind) {
  return out << static_cast<int>(kind);
}

}  // namespace lumora
