// The rule for resting between frames: a table of frames that may wait for
// input and frames that must go on.
#include "app/frame_rest.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumora {
namespace {

TEST(FrameRest, OnlyAKeptPictureWithNothingToComeWaits) {
  const RestFacts still{.keptPicture = true};
  struct Case {
    const char* what;
    RestFacts facts;
    bool rests;
  };
  auto with = [&still](auto change) {
    RestFacts facts = still;
    change(facts);
    return facts;
  };
  const std::vector<Case> cases = {
      {"a still screen", still, true},
      {"a frame that drew", with([](RestFacts& f) { f.keptPicture = false; }), false},
      {"confetti, a lift, a timer", with([](RestFacts& f) { f.appMoving = true; }), false},
      {"a replay playing", with([](RestFacts& f) { f.replayPlaying = true; }), false},
      {"a held button", with([](RestFacts& f) { f.buttonHeld = true; }), false},
      {"a pad connected", with([](RestFacts& f) { f.padConnected = true; }), false},
      {"a hidden window", with([](RestFacts& f) { f.hiddenWindow = true; }), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double seconds = restSeconds(c.facts);
    EXPECT_EQ(seconds > 0.0, c.rests);
    EXPECT_LE(seconds, longestRest);
  }
}

}  // namespace
}  // namespace lumora
