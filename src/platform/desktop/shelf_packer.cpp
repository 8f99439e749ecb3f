#include "platform/desktop/shelf_packer.h"

namespace platform {

std::optional<ShelfPacker::Spot> ShelfPacker::Place(int width, int height) {
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves) {
    const bool fits = shelf.height >= height && shelf.free.x + width <= side;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  // A new shelf is a little higher than need be, so that near relatives fit on it too.
  const int newHeight = height + height / 8;
  const bool wasteful = !best || best->height > height + height / 2 + 4;
  if (wasteful && width <= side && usedHeight + newHeight <= side) {
    best = &shelves.emplace_back(Shelf{{0, usedHeight}, newHeight});
    usedHeight += newHeight;
  }
  if (!best) return std::nullopt;
  const Spot spot = best->free;
  best->free.x += width;
  return spot;
}

}  // namespace platform
