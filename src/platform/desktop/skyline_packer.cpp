#include "platform/desktop/skyline_packer.h"

#include <algorithm>
#include <climits>

namespace platform {

std::optional<SkylinePacker::Spot> SkylinePacker::Place(int width, int height) {
  if (width <= 0 || height <= 0 || width > side || height > side) return std::nullopt;
  std::size_t bestStep = outline.size();
  Spot best;
  int bestTop = INT_MAX;
  for (std::size_t i = 0; i < outline.size() && outline[i].x + width <= side; ++i) {
    // It rests on the highest of the steps beneath it.
    int y = 0;
    for (std::size_t j = i, covered = 0; covered < static_cast<std::size_t>(width); ++j) {
      y = std::max(y, outline[j].y);
      covered = static_cast<std::size_t>(outline[j].x + outline[j].width - outline[i].x);
    }
    if (y + height <= side && y + height < bestTop) {
      bestTop = y + height;
      bestStep = i;
      best = {outline[i].x, y};
    }
  }
  if (bestStep == outline.size()) return std::nullopt;

  // The new step covers the old ones beneath it, and cuts short the last of them.
  const int right = best.x + width;
  auto first = outline.begin() + static_cast<std::ptrdiff_t>(bestStep);
  auto last = first;
  while (last != outline.end() && last->x + last->width <= right) ++last;
  if (last != outline.end() && last->x < right) {
    last->width -= right - last->x;
    last->x = right;
  }
  first = outline.erase(first, last);
  first = outline.insert(first, {best.x, bestTop, width});
  // Neighbours at one height are one step.
  for (std::size_t i = 1; i < outline.size();) {
    if (outline[i - 1].y == outline[i].y) {
      outline[i - 1].width += outline[i].width;
      outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  return best;
}

}  // namespace platform
