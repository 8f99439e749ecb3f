#pragma once

// How the heap is kept, and when it gives back the room that it holds free: for the game and for
// the room server alike, which is why this lies below the network.

#include <chrono>
#include <cstddef>

namespace platform {

/// Sets how the heap is kept. Decoding a picture takes large blocks for a moment, and the
/// renderer's threads take much for a moment too. Left to itself, the allocator keeps them among
/// what stays, in a heap for each thread, where they stay as free room that it cannot give back and
/// no other thread can use. So all threads share one heap, and large blocks are mapped on their
/// own. Call it before such threads start; calling it again does no harm.
void SettleHeap();

/// Hands the room that the heap holds free back to the system: about half a millisecond, at most
/// two. The heap keeps what it has once had, so what takes much for a moment would otherwise hold
/// that memory for good.
void GiveBackFreeRoom();

/// For a program that draws: gives the free room back once a second, after a frame has been
/// shown. Decoding, the glyphs and the driver take much for a moment, and leave that room among
/// what stays.
class FreeRoomAfterFrames {
 public:
  void FrameShown();

 private:
  std::chrono::steady_clock::time_point lastGiven = std::chrono::steady_clock::now();
};

/// For a program whose memory follows what it holds for others: gives the free room back once
/// what it holds has fallen by 4 MB from the most that it held since it last did.
class FreeRoomAfterFalls {
 public:
  /// What it holds now, whenever that may have risen.
  void Holding(std::size_t bytes);
  /// Gives back if what it holds now has fallen far enough.
  void Check(std::size_t bytes);

 private:
  std::size_t most = 0;
};

}  // namespace platform
