#pragma once

#include <unordered_map>

#include "platform/graphics/draw_list.h"

namespace platform {

/// Draws as the window does, but into memory and with no display. SDL's own software renderer
/// would not do: it neither filters turned pictures nor blends premultiplied ones.
class SoftwarePainter {
 public:
  Bitmap Paint(const DrawList& list);

 private:
  /// What the last call drew, kept for the next.
  std::unordered_map<PicturePtr, Levels> prepared;
};

}  // namespace platform
