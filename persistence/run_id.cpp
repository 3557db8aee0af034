// Run ids from the system's random device: two runs started in the same
// second on two machines still differ.
#include "persistence/run_id.h"

#include <cstdint>
#include <random>

namespace lumora {

std::string newRunId() {
  static constexpr char digits[] = "0123456789abcdef";
  std::random_device device;
  const uint64_t bits = (static_cast<uint64_t>(device()) << 32) ^ static_cast<uint64_t>(device());
  std::string id(runIdLength, '0');
  for (size_t i = 0; i < runIdLength; ++i) id[i] = digits[(bits >> (4 * (runIdLength - 1 - i))) & 15];
  return id;
}

bool isRunId(std::string_view text) {
  if (text.size() != runIdLength) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace lumora
