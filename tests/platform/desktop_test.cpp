#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/desktop/folders.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/picture_loader.h"
#include "platform/desktop/shelf_packer.h"
#include "platform/desktop/texture_store.h"
#include "platform/desktop/window.h"
#include "platform/desktop/window_input.h"
#include "platform/graphics/camera.h"
#include "support/engine_test.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, RunsSixtyFramesASecondOnAnyDisplayAndCapsCatchingUp) {
  const FramePacer::Clock::time_point start;
  for (const auto refresh : {4ms, 17ms, 50ms}) {
    FramePacer pacer(start);
    int frames = 0;
    for (auto now = start; now <= start + 10s; now += refresh) frames += pacer.TakeDueFrames(now);
    EXPECT_NEAR(frames, 600, 1) << refresh.count();

    EXPECT_EQ(pacer.TakeDueFrames(start + 60s), FramePacer::kMostFramesAtOnce);
    EXPECT_GT(pacer.NextFrame(), start + 60s);
  }
}

TEST(ShelfPacker, NeverOverlapsOrOverflows) {
  constexpr int kSide = 256;
  ShelfPacker packer(kSide);
  std::vector<int> uses(std::size_t{kSide} * kSide);
  for (int i = 0; i < 400; ++i) {
    const int width = 3 + i * 7 % 30;
    const int height = 3 + i * 11 % 37;
    const auto spot = packer.Place(width, height);
    if (!spot) continue;
    ASSERT_LE(spot->x + width, kSide);
    ASSERT_LE(spot->y + height, kSide);
    for (int y = spot->y; y < spot->y + height; ++y) {
      for (int x = spot->x; x < spot->x + width; ++x) ASSERT_EQ(++uses[y * kSide + x], 1);
    }
  }
  EXPECT_GT(std::ranges::count(uses, 1), kSide * kSide * 2 / 3);
}

TEST(PictureLoader, MakesEachPictureOnceHoweverItIsAskedFor) {
  std::atomic<int> made = 0;
  std::vector<PicturePtr> pictures;
  PictureLoader loader;
  loader.Reset(Detail::TwoThirds);
  for (int i = 0; i < 8; ++i) {
    pictures.push_back(std::make_shared<Picture>(Picture::Kind::File, 1500, 900, [&] {
      ++made;
      return Bitmap(1500, 900, 0xff336699);
    }));
    loader.Request(pictures.back());
    loader.Request(pictures.front());
  }
  loader.Hurry(pictures.back());
  for (const PicturePtr& picture : pictures) {
    const Bitmap bitmap = loader.Take(picture).levels.all.at(0).bitmap;
    EXPECT_EQ(bitmap.texels, Bitmap(1000, 600, 0xff336699).texels);
  }
  EXPECT_FALSE(loader.TakeAny());
  EXPECT_EQ(made, 8);
}

/// Sets an environment variable for as long as it lives.
class Variable {
 public:
  Variable(const char* name, const std::string& value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    setenv(name, value.c_str(), 1);
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;
  ~Variable() {
    if (before_) {
      setenv(name_, before_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> before_;
};

TEST(Folders, TheGalleryIsTheUsersPicturesFolder) {
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("wex-folders-" + std::to_string(getpid()));
  std::filesystem::create_directories(home / "settings");
  const Variable homeVariable("HOME", home.string());
  const Variable settings("XDG_CONFIG_HOME", (home / "settings").string());
  const auto setting = [&](const std::string& line) {
    std::ofstream(home / "settings/user-dirs.dirs") << "# written by hand\n" << line << "\n";
  };

  setting("XDG_PICTURES_DIR=\"$HOME/Bilder\"");
  EXPECT_EQ(FindGalleryFolder(), home / "Bilder");
  setting("XDG_PICTURES_DIR=\"/srv/shots\"");
  EXPECT_EQ(FindGalleryFolder(), "/srv/shots");
  setting("XDG_MUSIC_DIR=\"$HOME/Music\"");
  EXPECT_EQ(FindGalleryFolder(), home / "Pictures") << "without a setting";
  std::filesystem::remove_all(home);
}

using Desktop = wex::testing::EngineTest;

/// What the window's events say of a key.
void Send(WindowInput& input, bool down, SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.keysym.mod = modifiers;
  SDL_PushEvent(&event);
  input.Poll();
}

TEST_F(Desktop, TexturesHoldOnlyTheLevelsThatArePlannedOrDrawn) {
  const Variable driver("SDL_VIDEODRIVER", "offscreen");
  const Variable renderer("SDL_RENDER_DRIVER", "software");
  const Variable framebuffer("SDL_FRAMEBUFFER_ACCELERATION", "0");
  const Window window("WeX");
  TextureStore store(window.SdlRenderer());
  constexpr int kSide = 256;
  const PicturePtr picture = ShapePicture(kSide, [](Vec2) { return 1.0f; });
  const auto texels = [&] {
    std::size_t all = 0;
    for (const auto& level : store.At(*picture).levels) {
      int width = 0;
      int height = 0;
      if (level.texture) SDL_QueryTexture(level.texture, nullptr, nullptr, &width, &height);
      all += static_cast<std::size_t>(width) * height;
    }
    return all;
  };
  const auto drawAtScale = [&](float scale) {
    DrawList list;
    list.Begin(kSide, kSide);
    const Affine toPixels{{scale, 0}, {0, scale}};
    list.Add(*picture, picture->Whole(), toPixels, picture->Whole(), 0xffffffff);
    store.Provide(list);
    return list.Quads().front().level;
  };

  // Shown at a quarter of its size, it needs neither of the two finest levels.
  store.Expect({{picture, 2}}, Detail::Full);
  EXPECT_EQ(drawAtScale(0.25f), 2);
  EXPECT_EQ(store.At(*picture).levels[0].texture, nullptr);
  EXPECT_EQ(store.At(*picture).levels[1].texture, nullptr);
  EXPECT_EQ(texels(), 64 * 64 + 32 * 32 + 16 * 16);

  // Once it is drawn larger, it has the level for that.
  EXPECT_EQ(drawAtScale(1), 0);
  EXPECT_NE(store.At(*picture).levels[0].texture, nullptr);
  EXPECT_EQ(texels(), kSide * kSide + 128 * 128 + 64 * 64 + 32 * 32 + 16 * 16);
}

TEST_F(Desktop, F11AndAltEnterSwitchToTheDesktopsOwnFullScreenAndBack) {
  // A display of SDL's own, which any machine has, drawn on without a graphics driver.
  const Variable driver("SDL_VIDEODRIVER", "offscreen");
  const Variable renderer("SDL_RENDER_DRIVER", "software");
  const Variable framebuffer("SDL_FRAMEBUFFER_ACCELERATION", "0");
  Window window("WeX");
  WindowInput input(window);
  SDL_DisplayMode mode{};
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0);
  const Vec2 desktop{static_cast<float>(mode.w), static_cast<float>(mode.h)};
  const Vec2 windowed = window.Size();
  ASSERT_NE(windowed, desktop);

  for (const auto& [key, modifiers] : {std::pair{SDLK_F11, KMOD_NONE}, {SDLK_RETURN, KMOD_LALT}}) {
    Send(input, true, key, modifiers);
    EXPECT_FALSE(KeyHeld(Key::Enter)) << "the switch is not the game's";
    Send(input, false, key, modifiers);
    ASSERT_TRUE(window.FullScreen()) << SDL_GetKeyName(key);
    // Sharp: the renderer has a pixel for each of the desktop's.
    SDL_Point output{};
    SDL_GetRendererOutputSize(window.SdlRenderer(), &output.x, &output.y);
    EXPECT_EQ(output.x, mode.w);
    EXPECT_EQ(output.y, mode.h);
    // The game's screen keeps its shape and lies in the middle, between bars.
    const SDL_Rect viewport = window.Viewport();
    EXPECT_NEAR(viewport.w * ScreenHeight(), viewport.h * ScreenWidth(), ScreenWidth());
    EXPECT_EQ(viewport.x * 2 + viewport.w, mode.w);
    EXPECT_EQ(viewport.y * 2 + viewport.h, mode.h);
    const Vec2 middle = window.ToScreen(desktop / 2);
    EXPECT_NEAR(middle.x, ScreenWidth() / 2, 1);
    EXPECT_NEAR(middle.y, ScreenHeight() / 2, 1);

    Send(input, true, key, modifiers);
    Send(input, false, key, modifiers);
    EXPECT_FALSE(window.FullScreen());
    EXPECT_EQ(window.Size(), windowed);
  }
  for (const SDL_Keycode key : {SDLK_RETURN, SDLK_ESCAPE}) {
    Send(input, true, key);
    Send(input, false, key);
    EXPECT_FALSE(window.FullScreen()) << SDL_GetKeyName(key);
  }
  Send(input, true, SDLK_RETURN);
  EXPECT_TRUE(KeyHeld(Key::Enter)) << "without Alt, Enter is the game's";
}

}  // namespace
}  // namespace platform
