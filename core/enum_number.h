// The number a scoped enumeration's value stands for: files store the values
// as numbers and tables are indexed by them, so the one conversion is named.
#pragma once

#include <cstddef>
#include <type_traits>

namespace lumora {

template <typename E>
requires std::is_enum_v<E>
constexpr int numberOf(E value) {
  return static_cast<int>(value);
}

// The entry for `value` in a table laid out in the enumeration's order.
template <typename E>
requires std::is_enum_v<E>
constexpr size_t indexOf(E value) {
  return static_cast<size_t>(value);
}

}  // namespace lumora
