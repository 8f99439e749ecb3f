/*
 * Fixes two glibc malloc settings for the process, which also stops the mapping threshold from
 * rising as mapped blocks are freed.
 */
#include "platform/desktop/heap.h"

#include <malloc.h>

namespace platform {

void SettleHeap() {
  constexpr int kLargeBlock = 256 << 10;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

}  // namespace platform
