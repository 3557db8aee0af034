#include "tests/support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

int allocations = 0;

}  // namespace

namespace lumora::testing {

int allocationCount() {
  return allocations;
}

}  // namespace lumora::testing

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The nothrow form too: the standard library uses it (stable_sort's buffer),
// and its memory comes back through the deletes below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
