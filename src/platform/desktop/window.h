#pragma once

#include <optional>
#include <string>

#include "platform/graphics/surface.h"

namespace platform {

/// The resizable window and its renderer. The game's screen lies in its middle, between bars.
class Window {
 public:
  /// Throws a `Failure` that says why, when there is no display to open it on.
  explicit Window(const std::string& title);

  SDL_Renderer* SdlRenderer() const { return renderer.get(); }
  void SetIcon(const Bitmap& icon);
  bool Visible() const;
  /// Whether it takes the whole desktop.
  bool FullScreen() const;
  /// Between the window and the desktop's own full screen, at the desktop's resolution.
  void SwitchFullScreen();

  /// In the units of mouse events, which on a dense display are larger than pixels.
  Vec2 Size() const;
  /// The pixels that the game's screen takes.
  SDL_Rect Viewport() const;
  /// From the units of mouse events to the game's screen. A point on a bar lies outside it.
  Vec2 ToScreen(Vec2 point) const;

 private:
  struct VideoSystem {
    VideoSystem();
    ~VideoSystem() { SDL_Quit(); }
  };

  SDL_Point OutputSize() const;

  VideoSystem video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  /// Where the window was, and how large, before the full screen; none when it was maximised.
  std::optional<SDL_Rect> windowed;
};

}  // namespace platform
