// Small moves through a run shared by the rules tests.
#pragma once

#include "core/game.h"

namespace lumora::testing {

inline void selectFirst(Game& g, int count) {
  for (int i = 0; i < count && i < static_cast<int>(g.hand.size()); ++i) g.toggle(g.hand[i]);
}

// Plays `count` cards with the blind already at its target, so the play clears
// whatever the hand scores.
inline bool clearWith(Game& g, int count) {
  g.roundScore = g.target();
  selectFirst(g, count);
  return g.play();
}

}  // namespace lumora::testing
