#pragma once

namespace platform {

/// Sets how the heap is kept. Decoding a picture takes large blocks for a moment, and the
/// renderer's threads take much for a moment too. Left to itself, the allocator keeps them among
/// what stays, in a heap for each thread, where they stay as free room that it cannot give back and
/// no other thread can use. So all threads share one heap, and large blocks are mapped on their
/// own. Call it before such threads start; calling it again does no harm.
void SettleHeap();

}  // namespace platform
