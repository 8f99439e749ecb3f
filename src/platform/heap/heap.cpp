/*
 * Sets up glibc's allocator and decides when free memory goes back to the system, either by time
 * or by a fall in what is held. Without glibc the calls do nothing.
 */
#include "platform/heap/heap.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr auto kGiveBackEvery = 1s;
constexpr std::size_t kFallWorthGivingBack = std::size_t{4} << 20;

}  // namespace

void SettleHeap() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 256 << 10;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void GiveBackFreeRoom() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void FreeRoomAfterFrames::FrameShown() {
  const auto now = std::chrono::steady_clock::now();
  if (now - lastGiven < kGiveBackEvery) return;
  lastGiven = now;
  GiveBackFreeRoom();
}

void FreeRoomAfterFalls::Holding(std::size_t bytes) { most = std::max(most, bytes); }

void FreeRoomAfterFalls::Check(std::size_t bytes) {
  // `min` keeps the unsigned difference from wrapping when `bytes` is above the peak. After a peak
  // of 10 MB, 7 MB does nothing, while 6 MB gives back and becomes the new peak.
  if (most - std::min(most, bytes) < kFallWorthGivingBack) return;
  GiveBackFreeRoom();
  most = bytes;
}

}  // namespace platform
