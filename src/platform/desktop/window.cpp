#include "platform/desktop/window.h"

#include <algorithm>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/graphics/camera.h"
#include "platform/graphics/draw_list.h"
#include "platform/heap/heap.h"
#include "platform/log.h"

namespace platform {
namespace {

constexpr SDL_Point kFirstSize{1280, 720};
constexpr SDL_Point kSmallestSize{480, 270};

Vec2 ToVec2(SDL_Point point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

/// The GL driver keeps what it sets up on its first use for the whole run, and is unloaded before
/// the leak check of the sanitize build, which cannot then tell whose that was. So that build lets
/// the driver set up unchecked: it opens the renderer and draws one picture of one pixel, which the
/// first frame clears again.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
#ifdef __SANITIZE_ADDRESS__
  const __lsan::ScopedDisabler notChecked;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_Texture* pixel = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888,
                                                    SDL_TEXTUREACCESS_STATIC, 1, 1)
                                : nullptr;
  if (pixel) {
    const Uint32 clear = 0;
    SDL_UpdateTexture(pixel, nullptr, &clear, sizeof clear);
    SDL_RenderCopy(renderer, pixel, nullptr, nullptr);
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(pixel);
  }
  return renderer;
#else
  return SDL_CreateRenderer(window, -1, 0);
#endif
}

[[noreturn]] void ThrowNoWindow(const std::string& reason) {
  throw Failure("Cannot open a window: " + reason);
}

}  // namespace

Window::VideoSystem::VideoSystem() {
  // Before the renderer starts its threads.
  SettleHeap();
  // Left to itself, SDL falls back on a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Every picture is drawn as its texels times the colour of its corners, which the driver's fixed
  // pipeline does to the same pixels as SDL's own programs. Those programs are all made as the
  // renderer opens, and a software driver holds some 10 MB for them through the whole run.
  SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    const std::string detail = SDL_GetError();
    SDL_Quit();
    ThrowNoWindow("there is no display (" + detail + ")");
  }
  // SDL asks for a depth buffer unless told otherwise. Its renderer never uses one, and a software
  // driver holds all of it: 8 MB at 1920 by 1080.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Window::Window(const std::string& title) {
  // Hidden at first, because making the renderer may replace the window.
  window.reset(SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstSize.x, kFirstSize.y,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window) ThrowNoWindow(SDL_GetError());
  renderer.reset(CreateRenderer(window.get()));
  if (!renderer) ThrowNoWindow(SDL_GetError());
  // Asked of the driver directly: where it has no vertical sync, SDL would imitate one by sleeping.
  if (SDL_GL_GetCurrentContext() && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
  SDL_ShowWindow(window.get());
}

void Window::SetIcon(const Bitmap& icon) { SDL_SetWindowIcon(window.get(), ViewOf(icon).get()); }

bool Window::Visible() const {
  return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool Window::FullScreen() const {
  return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SwitchFullScreen() {
  SDL_Window* const self = window.get();
  // Where no window manager takes care of the window's place and size, it does so itself. A
  // manager, which frames the window, puts it back on its own, and would take a place given for the
  // inside as that of its frame.
  const auto restore = [&] {
    if (!windowed) return;
    SDL_SetWindowSize(self, windowed->w, windowed->h);
    SDL_SetWindowPosition(self, windowed->x, windowed->y);
  };
  if (FullScreen()) {
    if (SDL_SetWindowFullscreen(self, 0) != 0) {
      return Warn("Cannot leave the full screen: " + std::string(SDL_GetError()));
    }
    return restore();
  }
  windowed.reset();
  int frameTop = 0;
  const bool framed =
      SDL_GetWindowBordersSize(self, &frameTop, nullptr, nullptr, nullptr) == 0 && frameTop > 0;
  SDL_Rect desktop{};
  if (!framed && (SDL_GetWindowFlags(self) & SDL_WINDOW_MAXIMIZED) == 0 &&
      SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(self), &desktop) == 0) {
    SDL_Rect place{};
    SDL_GetWindowPosition(self, &place.x, &place.y);
    SDL_GetWindowSize(self, &place.w, &place.h);
    windowed = place;
    SDL_SetWindowPosition(self, desktop.x, desktop.y);
    SDL_SetWindowSize(self, desktop.w, desktop.h);
  }
  if (SDL_SetWindowFullscreen(self, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    Warn("Cannot switch to the full screen: " + std::string(SDL_GetError()));
    restore();
  }
}

Vec2 Window::Size() const {
  SDL_Point size{};
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  return ToVec2(size);
}

SDL_Point Window::OutputSize() const {
  SDL_Point size{};
  SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
  return size;
}

SDL_Rect Window::Viewport() const {
  const SDL_Point output = OutputSize();
  const Rect fitted = FitInside({0, 0, ToVec2(output).x, ToVec2(output).y},
                                ToVec2({ScreenWidth(), ScreenHeight()}));
  const int width = std::max(static_cast<int>(lroundf(fitted.width)), 1);
  const int height = std::max(static_cast<int>(lroundf(fitted.height)), 1);
  return {(output.x - width) / 2, (output.y - height) / 2, width, height};
}

Vec2 Window::ToScreen(Vec2 point) const {
  const SDL_Rect viewport = Viewport();
  const Vec2 pixel = point * (ToVec2(OutputSize()).x / Size().x) + Vec2{0.5f, 0.5f};
  const Vec2 inside = pixel - ToVec2({viewport.x, viewport.y});
  const auto height = static_cast<float>(viewport.h);
  return Vec2{inside.x, height - inside.y} * (static_cast<float>(ScreenHeight()) / height);
}

}  // namespace platform
