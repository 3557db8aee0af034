// The moments' rules: which finish a count earns, its bursts, and the boss intro's fade.
#include "app/moments.h"

#include <algorithm>
#include <array>

#include "ui/theme.h"

namespace lumora {

namespace {

// Where the count's confetti bursts from, over the score panel; the win's
// spread across the table.
constexpr Vector2 countMiddle{780, 380};
// The win has more bursts than there are spots and wraps round: its nine use the first four spots
// twice.
constexpr std::array<Vector2, 5> tableSpots = {Vector2{520, 330}, Vector2{1040, 330}, Vector2{780, 300},
                                               Vector2{640, 420}, Vector2{920, 420}};

}  // namespace

// The order of the tests matters: a lost or won run has also ended its blind, so the phase is
// asked first. An endless ante outranks a pass in one hand. With a target of 300, a last hand of
// 320 is Passed, while 200 on top of an earlier 150 is only Reached.
Finish finishFor(RunPhase phase, bool blindEnded, int64_t handTotal, int64_t target, bool endlessAnte) {
  if (phase == RunPhase::Lost) return Finish::Quiet;
  if (phase == RunPhase::Won) return Finish::Won;
  if (!blindEnded) return Finish::Counted;
  if (endlessAnte) return Finish::Ante;
  return handTotal >= target ? Finish::Passed : Finish::Reached;
}

std::vector<Burst> burstsFor(Finish finish, float timeScale) {
  std::vector<Burst> bursts;
  switch (finish) {
    case Finish::Quiet:
      break;
    case Finish::Counted:
    case Finish::Reached:
      bursts.push_back({0.0f, countMiddle, theme::gold});
      break;
    case Finish::Passed:
      bursts.push_back({0.0f, countMiddle, theme::gold});
      bursts.push_back({0.15f, tableSpots[0], theme::mint});
      bursts.push_back({0.3f, tableSpots[1], theme::blue});
      break;
    case Finish::Ante:
      for (int i = 0; i < 3; ++i)
        bursts.push_back({winBurstSpacing * static_cast<float>(i), tableSpots[static_cast<size_t>(i)],
                          theme::accent[static_cast<size_t>(i) % theme::accent.size()]});
      break;
    case Finish::Won:
      for (int i = 0; i < winBursts; ++i)
        bursts.push_back({winBurstSpacing * static_cast<float>(i),
                          tableSpots[static_cast<size_t>(i) % tableSpots.size()],
                          theme::accent[static_cast<size_t>(i) % theme::accent.size()]});
      break;
  }
  // At scale 0 every time below becomes 0, and the whole list would go off in one frame.
  if (timeScale <= 0.0f && bursts.size() > 1) bursts.resize(1);
  // Scaling keeps the times ascending, which advanceMoments needs because it looks only at the
  // front.
  for (Burst& b : bursts) b.at *= std::max(timeScale, 0.0f);
  return bursts;
}

float bossIntroAlpha(float t, float length) {
  if (length <= 0.0f || t < 0.0f || t >= length) return 0.0f;
  const float p = t / length;
  // The lower ramp wins, cut off at 1: p = 0.05 gives 0.3, 0.5 gives 1 and 0.9 gives 0.4.
  return std::clamp(std::min(p * 6.0f, (1.0f - p) * 4.0f), 0.0f, 1.0f);
}

}  // namespace lumora
