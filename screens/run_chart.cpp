// The run chart: the scale is worked out apart from the drawing so that it can
// be checked without a window.
#include "screens/run_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/text.h"
#include "ui/theme.h"
#include "ui/ui.h"

namespace lumora {

namespace {

// The first of 1, 2, 5, 10, 20, 50... at or above `value`.
double niceCeiling(double value) {
  // Zero and negative values stop here, before the logarithm, and the result is at least 1, so a
  // chart of nothing but zeros still has a height to divide by.
  if (value <= 1) return 1;
  // The power of ten at or below the value: 3,400 gives 1,000.
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  // For 3,400 the steps 1,000 and 2,000 fall short and 5,000 is returned. The tiny tolerance keeps
  // a value that sits on a step from being pushed to the next one by rounding.
  for (double step : {1.0, 2.0, 5.0, 10.0})
    if (step * power >= value * (1 - 1e-12)) return step * power;
  // Reached only when rounding in the logarithm left the power a decade too low.
  return 10 * power;
}

// Axis labels and the gap between them.
constexpr float axisLabelGap = 8;
constexpr float anteLabelDrop = 6;
// Bars take this share of their slot; the rest is the gap between them.
constexpr float barShare = 0.7f, maxBarWidth = 36;
constexpr float targetMarkThickness = 3;
constexpr Color clearedBar = theme::mint;
constexpr Color missedBar = theme::coral;
constexpr Color targetMark = theme::gold;
constexpr Color gridLine{82, 101, 124, 110};
// The legend's row above the plot: a swatch and its word, for each mark.
constexpr float legendGap = 4, legendItemGap = 14, legendSwatchGap = 5;

// What the bars and the marks stand for, right-aligned along the top of
// `area`; the height it takes.
float drawLegend(Ui& ui, Rectangle area, float size) {
  struct Item {
    const char* text;
    Color color;
    bool line;
  };
  static constexpr Item items[] = {
      {"Blind score", clearedBar, false}, {"Short of target", missedBar, false}, {"Target", targetMark, true}};
  const float swatch = size * 0.7f;
  float width = 0;
  for (const Item& item : items) width += swatch + legendSwatchGap + ui.measureText(item.text, size) + legendItemGap;
  float x = area.x + area.width - (width - legendItemGap);
  for (const Item& item : items) {
    const float midY = area.y + size / 2;
    if (item.line)
      DrawRectangleRec({x, midY - targetMarkThickness / 2, swatch, targetMarkThickness}, item.color);
    else
      DrawRectangleRec({x, midY - swatch / 2, swatch, swatch}, item.color);
    x += swatch + legendSwatchGap;
    ui.drawText(item.text, x, area.y, size, theme::muted, false);
    x += ui.measureText(item.text, size) + legendItemGap;
  }
  return size + legendGap;
}
// The earlier run's score: a bright bar across its slot.
constexpr float earlierMarkThickness = 2;
constexpr Color earlierMark = theme::ink;

}  // namespace

float ChartScale::position(int64_t value) const {
  const double v = static_cast<double>(value);
  // These two limits clamp the result, and on a logarithmic scale, where bottom is a positive
  // power of ten, they also keep a score of zero away from log10.
  if (v <= bottom) return 0;
  if (v >= top) return 1;
  if (!logarithmic) return static_cast<float>(v / top);
  // With bottom 100 and top 1,000,000, a value of 10,000 lies at (4 - 2) / (6 - 2) = 0.5, halfway
  // up.
  return static_cast<float>((std::log10(v) - std::log10(bottom)) / (std::log10(top) - std::log10(bottom)));
}

std::string compactNumber(double value) {
  if (value < 10'000) return number(static_cast<int64_t>(std::llround(value)));
  static constexpr const char* units[] = {"K", "M", "B", "T"};
  double scaled = value / 1000;
  int unit = 0;
  // Stops at the last unit even if the number is still 1000 or more, so the index stays inside the
  // table of four.
  while (scaled >= 1000 && unit < 3) {
    scaled /= 1000;
    ++unit;
  }
  // A decimal is shown only below 100 and when it would not round away: 15,500 becomes 15.5K,
  // while 2,000,000 becomes 2M and 250,000 becomes 250K.
  char text[32];
  if (scaled >= 1000)
    std::snprintf(text, sizeof text, "%.0e", value);  // past trillions: a power of ten is clearer
  else if (scaled < 100 && std::fabs(scaled - std::round(scaled)) >= 0.05)
    std::snprintf(text, sizeof text, "%.1f%s", scaled, units[unit]);
  else
    std::snprintf(text, sizeof text, "%.0f%s", scaled, units[unit]);
  return text;
}

ChartScale chartScale(const std::vector<BlindScore>& blinds) {
  ChartScale scale;
  double largest = 0, smallestTarget = 0;
  for (const BlindScore& b : blinds) {
    // Targets count towards the largest figure as well as scores, so a target mark far above every
    // bar still fits.
    largest = std::max({largest, static_cast<double>(b.score), static_cast<double>(b.target)});
    // Targets of zero or less are passed over, since this figure becomes a divisor and goes into a
    // logarithm. It stays 0 when no usable target is found.
    if (b.target > 0 && (smallestTarget == 0 || b.target < smallestTarget))
      smallestTarget = static_cast<double>(b.target);
  }
  // The first test guards the division. A ratio of exactly 1000 remains linear.
  if (smallestTarget > 0 && largest / smallestTarget > logScaleRatio) {
    scale.logarithmic = true;
    // The ends are widened to whole powers of ten: a smallest target of 300 and a largest figure
    // of 2,000,000 give low 2 and high 7, an axis from 100 to 10,000,000.
    const int low = static_cast<int>(std::floor(std::log10(smallestTarget)));
    const int high = static_cast<int>(std::ceil(std::log10(largest)));
    scale.bottom = std::pow(10.0, low);
    // At least one decade is enforced, so the span that positions are divided by cannot be zero.
    scale.top = std::pow(10.0, std::max(high, low + 1));
    // At most six labels: every power of ten, or every second or third.
    const int decades = std::max(high, low + 1) - low;
    // This is decades / 5 rounded up. Five decades give step 1 and six labels; eight give step 2
    // and labels at 0, 2, 4, 6 and 8 decades.
    const int step = (decades + 4) / 5;
    for (int p = low; p <= low + decades; p += step)
      scale.ticks.push_back(
          {static_cast<float>(p - low) / static_cast<float>(decades), compactNumber(std::pow(10.0, p))});
    return scale;
  }
  scale.top = niceCeiling(largest);
  for (int i = 0; i <= 2; ++i) scale.ticks.push_back({static_cast<float>(i) / 2, compactNumber(scale.top * i / 2)});
  return scale;
}

std::vector<int64_t> earlierScores(const std::vector<BlindScore>& blinds, const std::vector<BlindScore>& earlier) {
  std::vector<int64_t> scores(blinds.size(), -1);
  for (size_t i = 0; i < blinds.size(); ++i)
    for (const BlindScore& e : earlier)
      if (e.ante == blinds[i].ante && e.blind == blinds[i].blind) scores[i] = e.score;
  return scores;
}

void drawRunChart(Ui& ui, Rectangle area, const std::vector<BlindScore>& blinds, float labelSize, const char* emptyText,
                  const std::vector<BlindScore>* earlier) {
  if (blinds.empty()) {
    ui.drawCenteredText(emptyText, area.x + area.width / 2, area.y + area.height / 2 - labelSize / 2, labelSize,
                        theme::muted, false);
    return;
  }
  // The earlier marks share the scale, so a higher one stands above the bar.
  const std::vector<int64_t> before = earlier ? earlierScores(blinds, *earlier) : std::vector<int64_t>();
  std::vector<BlindScore> scaled = blinds;
  for (size_t i = 0; i < before.size(); ++i)
    if (before[i] >= 0) scaled.push_back({blinds[i].ante, blinds[i].blind, before[i], blinds[i].target});
  const ChartScale scale = chartScale(scaled);
  const float legendHeight = drawLegend(ui, area, labelSize);
  area.y += legendHeight;
  area.height -= legendHeight;
  // Room on the left for the widest label, and below for the ante numbers.
  float labelWidth = 0;
  for (const ChartTick& t : scale.ticks) labelWidth = std::max(labelWidth, ui.measureText(t.label, labelSize));
  const Rectangle plot{area.x + labelWidth + axisLabelGap, area.y + labelSize / 2,
                       area.width - labelWidth - axisLabelGap, area.height - labelSize * 2 - anteLabelDrop};
  const float base = plot.y + plot.height;
  for (const ChartTick& t : scale.ticks) {
    const float y = base - t.position * plot.height;
    DrawLineEx({plot.x, y}, {plot.x + plot.width, y}, 1, gridLine);
    ui.drawText(t.label, plot.x - axisLabelGap - ui.measureText(t.label, labelSize), y - labelSize / 2, labelSize,
                theme::muted, false);
  }
  DrawLineEx({plot.x, plot.y}, {plot.x, base}, 2, theme::line);
  DrawLineEx({plot.x, base}, {plot.x + plot.width, base}, 2, theme::line);

  const float slot = plot.width / static_cast<float>(blinds.size());
  const float barWidth = std::clamp(slot * barShare, 1.0f, maxBarWidth);
  // Ante numbers under the first blind of an ante, thinned so they never touch.
  const float anteLabelRoom = ui.measureText("88", labelSize) + 6;
  float lastLabelRight = plot.x - anteLabelRoom;
  for (size_t i = 0; i < blinds.size(); ++i) {
    const BlindScore& b = blinds[i];
    const float x = plot.x + slot * static_cast<float>(i) + (slot - barWidth) / 2;
    const float height = scale.position(b.score) * plot.height;
    DrawRectangleRec({x, base - height, barWidth, height}, b.score >= b.target ? clearedBar : missedBar);
    const float targetY = base - scale.position(b.target) * plot.height;
    DrawRectangleRec({x - 2, targetY - targetMarkThickness / 2, barWidth + 4, targetMarkThickness}, targetMark);
    if (i < before.size() && before[i] >= 0) {
      const float earlierY = base - scale.position(before[i]) * plot.height;
      DrawRectangleRec({x + barWidth / 4, earlierY - earlierMarkThickness / 2, barWidth / 2, earlierMarkThickness},
                       earlierMark);
    }
    const bool firstOfAnte = i == 0 || blinds[i - 1].ante != b.ante;
    if (firstOfAnte && x >= lastLabelRight) {
      const std::string ante = std::to_string(b.ante);
      ui.drawText(ante, x, base + anteLabelDrop, labelSize, theme::muted, false);
      lastLabelRight = x + ui.measureText(ante, labelSize) + anteLabelRoom;
    }
  }
}

}  // namespace lumora
