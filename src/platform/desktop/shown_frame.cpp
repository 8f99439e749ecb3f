/*
 * Keeps a copy of the last painted list's quads, background and sizes, and compares the next list
 * with it. Weak pointers to the pictures reveal when one has died, without keeping it alive.
 */
#include "platform/desktop/shown_frame.h"

#include <algorithm>

namespace platform {

bool ShownFrame::Shows(const DrawList& list, const SDL_Rect& nextViewport) const {
  return known && SDL_RectEquals(&viewport, &nextViewport) && list.background == background &&
         list.Width() == output.x && list.Height() == output.y && list.Quads() == quads &&
         std::ranges::none_of(pictures, [](const auto& picture) { return picture.expired(); });
}

void ShownFrame::Note(const DrawList& list, const SDL_Rect& shownViewport) {
  quads = list.Quads();
  background = list.background;
  output = {list.Width(), list.Height()};
  viewport = shownViewport;
  pictures.clear();
  const Picture* last = nullptr;
  for (const Quad& quad : quads) {
    // Only runs of one picture are merged: A, A, B, A notes three pointers, and the repeat does no
    // harm.
    if (!quad.picture || quad.picture == last) continue;
    last = quad.picture;
    // One that no shared pointer owns never matches, and so is always painted.
    pictures.push_back(quad.picture->weak_from_this());
  }
  known = true;
}

}  // namespace platform
