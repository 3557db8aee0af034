// The bank's roll: when each item counts, and the figure at a moment.
#include "app/bank_roll.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace lumora {

BankRollPlan planBankRoll(int from, int to, std::vector<BankItem> items, float delay, float timeScale) {
  BankRollPlan plan;
  plan.from = from;
  if (timeScale <= 0.0f || from == to) return plan;
  // 1. Items of nothing say nothing.
  std::erase_if(items, [](const BankItem& item) { return item.amount == 0; });
  if (items.empty()) items.push_back({to - from, ""});
  // 2. The last item ends on the bank's true figure.
  const int sum = std::accumulate(items.begin(), items.end(), 0, [](int s, const BankItem& i) { return s + i.amount; });
  items.back().amount += to - from - sum;
  // 3. One after another.
  const bool plain = items.size() == 1 && items.front().label.empty();
  plan.length = (plain ? bankChangeSeconds : bankItemSeconds) * timeScale;
  plan.items = std::move(items);
  for (size_t i = 0; i < plan.items.size(); ++i) plan.starts.push_back(delay + plan.length * static_cast<float>(i));
  plan.end = delay + plan.length * static_cast<float>(plan.items.size());
  return plan;
}

BankMoment bankAt(const BankRollPlan& plan, float t) {
  BankMoment m;
  m.shown = plan.from;
  for (size_t i = 0; i < plan.items.size(); ++i) {
    if (t < plan.starts[i]) break;
    const float p = plan.length > 0.0f ? std::clamp((t - plan.starts[i]) / plan.length, 0.0f, 1.0f) : 1.0f;
    // The figure rolls over the first two thirds and rests on the last.
    const float rolled = std::min(p * 1.5f, 1.0f);
    if (p < 1.0f || t < plan.end) {
      m.item = static_cast<int>(i);
      m.progress = p;
    }
    m.shown += static_cast<int>(std::lround(static_cast<float>(plan.items[i].amount) * rolled));
  }
  if (t >= plan.end) m.item = -1;
  return m;
}

int bankTicksBy(const BankRollPlan& plan, float t) {
  int ticks = 0;
  for (float start : plan.starts)
    if (t >= start) ++ticks;
  return ticks;
}

}  // namespace lumora
