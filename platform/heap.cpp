#include "platform/heap.h"

#include <cstdlib>  // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumora {

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  // Fixed thresholds in place of glibc's sliding ones: blocks below 4 MiB
  // come from the heap, and up to 32 MiB freed at its top stays there.
  mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
#endif
}

}  // namespace lumora
