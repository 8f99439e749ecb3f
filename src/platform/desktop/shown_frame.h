#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/graphics/draw_list.h"

namespace platform {

/// What the window shows now, so that a frame that would show the same need not be painted again.
class ShownFrame {
 public:
  /// Whether painting `list` into `viewport` would give what the window shows.
  bool Shows(const DrawList& list, const SDL_Rect& viewport) const;
  /// After `list` has been painted into `viewport` and presented.
  void Note(const DrawList& list, const SDL_Rect& viewport);
  /// The window shows something else, or has lost what it showed.
  void Forget() { known = false; }

 private:
  bool known = false;
  std::vector<Quad> quads;
  Color background;
  SDL_Point output{};
  SDL_Rect viewport{};
  /// The pictures that it shows. Another picture can be made where one of them was, so an equal
  /// quad is the same picture only while its own still lives.
  std::vector<std::weak_ptr<const Picture>> pictures;
};

}  // namespace platform
