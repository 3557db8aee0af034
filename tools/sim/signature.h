// A 64-bit FNV-1a hash, the bench's fingerprint of the rules' behaviour.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumora::sim {

class Signature {
 public:
  void add(std::string_view bytes);
  uint64_t value() const { return hash_; }
  // 16 lower-case hex digits.
  std::string hex() const;

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace lumora::sim
