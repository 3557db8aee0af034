// The chart of a run's blinds, each score as a bar against its target, as the
// end screens and the Statistics dialog draw it, and the scale behind it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/run_history.h"
#include "raylib.h"

namespace lumora {

class Ui;

struct ChartTick {
  float position = 0;  // 0 at the axis, 1 at the top
  std::string label;
};

// Linear from zero while every bar is readable on it; logarithmic, one tick
// per power of ten, when the largest figure dwarfs the smallest target so
// far that its bar would flatten the rest.
struct ChartScale {
  bool logarithmic = false;
  double bottom = 0;  // the value at the axis: 0, or a power of ten
  double top = 1;
  std::vector<ChartTick> ticks;  // from the axis up

  // The height of `value` as a share of the chart, 0..1.
  float position(int64_t value) const;
};

// Ratio of the largest figure to the smallest target past which the scale
// turns logarithmic.
inline constexpr double logScaleRatio = 1000.0;

ChartScale chartScale(const std::vector<BlindScore>& blinds);

// "950", "9,500", "15.5K", "2M", "1.2B": short enough for an axis.
std::string compactNumber(double value);

// A legend (bars are the blind's score, the line its target), then the bars,
// target marks, axis labels and ante numbers inside `area`; with no blinds,
// `emptyText` in their place. With `earlier`, an earlier run of the same
// seed, each blind both played also shows the earlier score as a mark.
void drawRunChart(Ui& ui, Rectangle area, const std::vector<BlindScore>& blinds, float labelSize,
                  const char* emptyText = "No blinds to show.", const std::vector<BlindScore>* earlier = nullptr);

// The earlier run's score at each of `blinds`, matched by ante and blind;
// -1 where the earlier run did not play it.
std::vector<int64_t> earlierScores(const std::vector<BlindScore>& blinds, const std::vector<BlindScore>& earlier);

}  // namespace lumora
