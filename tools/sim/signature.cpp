// FNV-1a over bytes, continued across calls.
#include "tools/sim/signature.h"

#include <cstdio>

namespace lumora::sim {

void Signature::add(std::string_view bytes) {
  for (unsigned char c : bytes) {
    hash_ ^= c;
    hash_ *= 1099511628211ull;
  }
}

std::string Signature::hex() const {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
  return text;
}

}  // namespace lumora::sim
