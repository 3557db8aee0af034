// The rule for resting between frames.
#include "app/frame_rest.h"

namespace lumora {

double restSeconds(const RestFacts& facts) {
  if (facts.hiddenWindow || !facts.keptPicture) return 0.0;
  if (facts.appMoving || facts.replayPlaying || facts.buttonHeld) return 0.0;
  // A pad is polled, so it sets the pace: short waits, still far below a
  // frame's presenting cost.
  return facts.padConnected ? 0.0 : longestRest;
}

}  // namespace lumora
