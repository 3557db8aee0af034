// The bank counting to a new value: a blind's payout item by item (the
// blind, the hands left, interest, the challenge), or a purchase, sale or
// reroll at once. A pure timeline, like the count's, tested without a window.
#pragma once

#include <string>
#include <vector>

namespace lumora {

// Each item takes this long at normal pace; four take 1 s, within the
// result's hold.
inline constexpr float bankItemSeconds = 0.25f;
// A purchase, sale or reroll counts in one roll.
inline constexpr float bankChangeSeconds = 0.3f;

struct BankItem {
  int amount = 0;
  std::string label;  // "BLIND", "HANDS", ...; empty for a plain change
  int relic = -1;     // the relic that acts in this item (Deep Pockets' extra pay), or -1
};

struct BankRollPlan {
  int from = 0;
  std::vector<BankItem> items;
  std::vector<float> starts;  // index for index with the items
  float length = 0.0f;        // of each item
  float end = 0.0f;           // 0 when nothing counts, or at instant pace
};

// Counts from `from` to `to` through `items`, after `delay` (already
// paced). Items of nothing are left out; the last one takes up whatever the
// items and the change differ by (the bank's cap), so the roll always ends
// on `to`. No items: one plain roll.
BankRollPlan planBankRoll(int from, int to, std::vector<BankItem> items, float delay, float timeScale);

struct BankMoment {
  int shown = 0;          // the figure the bank shows
  int item = -1;          // the item counting, or -1
  float progress = 0.0f;  // 0..1 within that item
};

BankMoment bankAt(const BankRollPlan& plan, float t);

// How many items have begun by time t: a coin tick as each begins.
int bankTicksBy(const BankRollPlan& plan, float t);

// The App's roll in progress.
struct BankRoll {
  BankRollPlan plan;
  float clock = 0.0f;
  bool running = false;
  bool held = false;  // stopped where it is, for a capture
  int ticksHeard = 0;

  BankMoment now() const { return bankAt(plan, clock); }
};

}  // namespace lumora
