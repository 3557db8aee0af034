// Turning typed text into a run's seed.
#include "persistence/typed_seed.h"

#include <string>

#include "persistence/daily_seed.h"

namespace lumora {

std::optional<uint32_t> seedFromText(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (text.empty() || text.size() > maxTypedSeedBytes) return std::nullopt;

  bool digitsOnly = true;
  for (char c : text) digitsOnly = digitsOnly && c >= '0' && c <= '9';
  if (digitsOnly) {
    uint64_t value = 0;
    for (char c : text) {
      value = value * 10 + static_cast<uint64_t>(c - '0');
      if (value > UINT32_MAX) return std::nullopt;
    }
    return static_cast<uint32_t>(value);
  }
  // Case does not matter when a seed is read out to a friend.
  std::string word(text);
  for (char& c : word)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return dailySeedFor(word);
}

}  // namespace lumora
