/*
 * Tests the desktop side from the frame clock and the atlas packers up to a whole game in a
 * process of its own. Tests of pictures share one path: a plan goes to Expect, workers make the
 * bitmaps, and Prepare, Provide or CatchUp takes them into textures, whose levels are then looked
 * at. Windows come in two kinds, one on SDL's offscreen driver and one on a private X server, and
 * both are chosen through environment variables that must be set before the window is made and are
 * put back after it. Where workers or the window system set the pace, a test polls up to a limit.
 */
#include "platform/desktop/desktop.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <ranges>
#include <string>
#include <thread>
#include <unordered_set>

#include "platform/desktop/folders.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/picture_loader.h"
#include "platform/desktop/scene_view.h"
#include "platform/desktop/shelf_packer.h"
#include "platform/desktop/skyline_packer.h"
#include "platform/desktop/texture_store.h"
#include "platform/desktop/window.h"
#include "platform/desktop/window_input.h"
#include "platform/desktop/window_painter.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, RunsSixtyFramesASecondOnAnyDisplayAndCapsCatchingUp) {
  // The times are made up from this point on, so the test takes no real time and does not depend
  // on the machine's speed.
  const FramePacer::Clock::time_point start;
  for (const auto refresh : {4ms, 17ms, 50ms}) {
    FramePacer pacer(start);
    int frames = 0;
    // At 50 ms a display turns 20 times a second, so about three frames fall due at each turn; at
    // 4 ms most turns have none. Either way ten seconds hold 600, give or take one at the ends.
    for (auto now = start; now <= start + 10s; now += refresh) frames += pacer.TakeDueFrames(now);
    EXPECT_NEAR(frames, 600, 1) << refresh.count();

    // Fifty seconds behind would be 3000 frames. The pacer hands out its cap and drops the rest,
    // which the next frame's time beyond the 60 s shows.
    EXPECT_EQ(pacer.TakeDueFrames(start + 60s), FramePacer::kMostFramesAtOnce);
    EXPECT_GT(pacer.NextFrame(), start + 60s);
  }
}

/// How much of a square of that side the packer fills with a mixed stream of rectangles, with
/// none overlapping another or the edge.
template <class Packer>
int FilledTexels(int side) {
  Packer packer(side);
  std::vector<int> uses(static_cast<std::size_t>(side) * side);
  for (int i = 0; i < 400; ++i) {
    // Widths run from 3 to 32 and heights from 3 to 39. The 400 rectangles come to roughly 147,000
    // texels, over twice the 65,536 of a side of 256, so the packer has to refuse some.
    const int width = 3 + i * 7 % 30;
    const int height = 3 + i * 11 % 37;
    const auto spot = packer.Place(width, height);
    // A refusal does not end the stream, as a smaller rectangle may still fit later.
    if (!spot) continue;
    EXPECT_GE(spot->x, 0);
    EXPECT_GE(spot->y, 0);
    EXPECT_LE(spot->x + width, side);
    EXPECT_LE(spot->y + height, side);
    // The bound keeps a rectangle that runs over the far edge from writing past the end of the
    // counts, so that the test reports it and goes on.
    for (int y = spot->y; y < std::min(spot->y + height, side); ++y) {
      for (int x = spot->x; x < std::min(spot->x + width, side); ++x) {
        EXPECT_EQ(++uses[y * side + x], 1) << "at " << x << ", " << y;
      }
    }
  }
  // A texel used twice has a count of 2 and does not add to the result.
  return static_cast<int>(std::ranges::count(uses, 1));
}

TEST(ShelfPacker, NeverOverlapsOrOverflows) {
  // Two thirds of the square is 43,690 texels.
  EXPECT_GT(FilledTexels<ShelfPacker>(256), 256 * 256 * 2 / 3);
}

TEST(SkylinePacker, NeverOverlapsOrOverflowsAndLeavesFewHoles) {
  // Nine tenths is 58,982 texels. The stream is the same for both packers, so the next line
  // compares like with like.
  EXPECT_GT(FilledTexels<SkylinePacker>(256), 256 * 256 * 9 / 10);
  EXPECT_GT(FilledTexels<SkylinePacker>(256), FilledTexels<ShelfPacker>(256));
  SkylinePacker packer(64);
  // One texel too wide and a width of nothing are both refused without using up room: the whole
  // square still fits afterwards.
  EXPECT_EQ(packer.Place(65, 1), std::nullopt);
  EXPECT_EQ(packer.Place(0, 1), std::nullopt);
  ASSERT_NE(packer.Place(64, 64), std::nullopt);
  EXPECT_EQ(packer.Place(1, 1), std::nullopt) << "when full";
}

TEST(PictureLoader, MakesEachPictureOnceHoweverItIsAskedFor) {
  std::atomic<int> made = 0;
  std::vector<PicturePtr> pictures;
  // Declared after the counter and the pictures, so it is destroyed before them; the makers write
  // to that counter by reference.
  PictureLoader loader;
  loader.Reset(Detail::TwoThirds);
  for (int i = 0; i < 8; ++i) {
    // Two thirds of 1500 by 900 is the 1000 by 600 that is expected below. The maker counts its
    // calls, which may come from several threads, hence the atomic.
    pictures.push_back(std::make_shared<Picture>(Picture::Kind::File, 1500, 900, [&] {
      ++made;
      return Bitmap(1500, 900, 0xff336699);
    }));
    loader.Request(pictures.back());
    // The first picture is asked for again in each turn, nine times in all, also while it is being
    // made or is ready.
    loader.Request(pictures.front());
  }
  loader.Hurry(pictures.back());
  for (const PicturePtr& picture : pictures) {
    const Bitmap bitmap = loader.Take(picture).levels.all.at(0).bitmap;
    EXPECT_EQ(bitmap.texels, Bitmap(1000, 600, 0xff336699).texels);
  }
  // A picture made a second time would be left over here, since each was taken just once.
  EXPECT_FALSE(loader.TakeAny());
  EXPECT_EQ(made, 8);
}

/// Sets an environment variable for as long as it lives.
class Variable {
 public:
  Variable(const char* name, const std::string& value) : name_(name) {
    // The old value is copied before setenv runs, which may overwrite the memory that getenv
    // points to.
    if (const char* before = std::getenv(name)) before_ = before;
    setenv(name, value.c_str(), 1);
  }
  // A copy would put the old value back twice, the first time too early.
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;
  ~Variable() {
    // A variable that was set but empty comes back empty, while one that was not set is removed
    // again.
    if (before_) {
      setenv(name_, before_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object, as a literal does.
  const char* name_;
  std::optional<std::string> before_;
};

TEST(Folders, TheGalleryIsTheUsersPicturesFolder) {
  // The process number in the name keeps test runs at the same time out of each other's folder.
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("wex-folders-" + std::to_string(getpid()));
  std::filesystem::create_directories(home / "settings");
  const Variable homeVariable("HOME", home.string());
  const Variable settings("XDG_CONFIG_HOME", (home / "settings").string());
  const auto setting = [&](const std::string& line) {
    // Each call writes the file anew, so only one setting holds at a time. The stream is a
    // temporary and closes at the end of the statement, before the folder is looked up.
    std::ofstream(home / "settings/user-dirs.dirs") << "# written by hand\n" << line << "\n";
  };

  // Three cases: a path below $HOME, which has to be expanded, an absolute one taken as it is, and
  // a file that names only another folder, where Pictures in the home folder is the answer.
  setting("XDG_PICTURES_DIR=\"$HOME/Bilder\"");
  EXPECT_EQ(FindGalleryFolder(), home / "Bilder");
  setting("XDG_PICTURES_DIR=\"/srv/shots\"");
  EXPECT_EQ(FindGalleryFolder(), "/srv/shots");
  setting("XDG_MUSIC_DIR=\"$HOME/Music\"");
  EXPECT_EQ(FindGalleryFolder(), home / "Pictures") << "without a setting";
  std::filesystem::remove_all(home);
}

using Desktop = wex::testing::EngineTest;

/// A window that needs no display.
struct OffscreenWindow {
  // Members are made in this order and destroyed in reverse: the variables are in place before the
  // window opens and are put back once it has closed.
  const Variable driver{"SDL_VIDEODRIVER", "offscreen"};
  const Variable renderer{"SDL_RENDER_DRIVER", "software"};
  const Variable framebuffer{"SDL_FRAMEBUFFER_ACCELERATION", "0"};
  Window window{"WeX"};
};

/// A texture store in a window that needs no display.
struct OffscreenStore : OffscreenWindow {
  // The base is made first and destroyed last, so the renderer is there for the whole life of the
  // store.
  TextureStore store{window.SdlRenderer()};
};

/// What the window's events say of a key.
void Send(WindowInput& input, bool down, SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.keysym.mod = modifiers;
  // SDL copies the event into its queue, and the poll that follows reads it at once. A call is
  // thus one whole step: a key stays held until a second call releases it.
  SDL_PushEvent(&event);
  input.Poll();
}

TEST_F(Desktop, TexturesHoldOnlyTheLevelsThatArePlannedOrDrawn) {
  OffscreenStore offscreen;
  TextureStore& store = offscreen.store;
  constexpr int kSide = 256;
  const PicturePtr picture = ShapePicture(kSide, [](Vec2) { return 1.0f; });
  // Adds up the sizes of the textures that the picture's levels have; a level without a texture
  // counts as nothing.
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
    // The store has to provide for the list before its levels are looked at. The result is the
    // level at which the only quad is drawn.
    store.Provide(list);
    return list.Quads().front().level;
  };

  // Shown at a quarter of its size, it needs neither of the two finest levels.
  store.Expect({{picture, 2}}, Detail::Full);
  // A quarter of 256 is 64, two halvings down, hence level 2. Levels 2 to 4 are held, with sides
  // of 64, 32 and 16: 5376 texels.
  EXPECT_EQ(drawAtScale(0.25f), 2);
  EXPECT_EQ(store.At(*picture).levels[0].texture, nullptr);
  EXPECT_EQ(store.At(*picture).levels[1].texture, nullptr);
  EXPECT_EQ(texels(), 64 * 64 + 32 * 32 + 16 * 16);

  // Once it is drawn larger, it has the level for that.
  EXPECT_EQ(drawAtScale(1), 0);
  EXPECT_NE(store.At(*picture).levels[0].texture, nullptr);
  // Levels 0 and 1 have joined the three coarser ones, which stay: 65,536 + 16,384 + 5376 = 87,296
  // texels.
  EXPECT_EQ(texels(), kSide * kSide + 128 * 128 + 64 * 64 + 32 * 32 + 16 * 16);
}

/// Prepares the list again and again, each time for `each`, until nothing is missing.
bool PreparedWithin(TextureStore& store, const DrawList& list, std::chrono::milliseconds limit,
                    std::chrono::microseconds each) {
  // The limit is looked at only between two tries, so the last one may run past it. The short
  // sleep gives the workers time to get on.
  for (const auto end = std::chrono::steady_clock::now() + limit;
       std::chrono::steady_clock::now() < end;) {
    if (store.Prepare(list, each)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST_F(Desktop, PreparingANewScenesPicturesTakesInWhatIsMadeAndNeverWaits) {
  OffscreenStore offscreen;
  TextureStore& store = offscreen.store;
  // One picture that a worker makes only when the test lets it, and one made at once.
  std::promise<void> begun;
  std::promise<void> letItBeMade;
  // A shared future, because the maker's lambda keeps a copy of it, and a plain future cannot be
  // copied.
  const std::shared_future<void> mayBeMade = letItBeMade.get_future().share();
  const PicturePtr slow =
      std::make_shared<Picture>(Picture::Kind::File, 64, 64, [&begun, mayBeMade] {
        // A promise can be fulfilled just once, so a second making of this picture would throw
        // here.
        begun.set_value();
        mayBeMade.wait();
        return Bitmap(64, 64, 0xff336699);
      });
  const PicturePtr quick = std::make_shared<Picture>(Picture::Kind::File, 32, 32,
                                                     [] { return Bitmap(32, 32, 0xff996633); });
  DrawList list;
  list.Begin(64, 64);
  for (const PicturePtr& picture : {slow, quick}) {
    list.Add(*picture, picture->Whole(), {{1, 0}, {0, 1}}, picture->Whole(), 0xffffffff);
  }
  store.Expect({{slow, 0}, {quick, 0}}, Detail::Full);
  // From here on a worker is known to be busy with the slow picture, so the preparations below
  // cannot find it untouched.
  begun.get_future().wait();

  const auto preparedWithin = [&](std::chrono::milliseconds limit) {
    return PreparedWithin(store, list, limit, 1ms);
  };
  // The worker is held back until the promise below is kept, so each try within the 200 ms has to
  // come back with false instead of waiting for it.
  EXPECT_FALSE(preparedWithin(200ms)) << "while a picture that it shows is still being made";
  EXPECT_NO_THROW(store.At(*quick)) << "what is made is taken in meanwhile";
  // The checks above are EXPECT, which go on after a failure, so the worker is let go in any case.
  letItBeMade.set_value();
  EXPECT_TRUE(preparedWithin(5s));
  EXPECT_NE(store.At(*slow).levels.at(0).texture, nullptr);
}

TEST_F(Desktop, AScenesFirstAtlasPageIsMadeInAPreparationOfItsOwn) {
  OffscreenStore offscreen;
  TextureStore& store = offscreen.store;
  const PicturePtr small = std::make_shared<Picture>(Picture::Kind::File, 32, 32,
                                                     [] { return Bitmap(32, 32, 0xff996633); });
  DrawList list;
  list.Begin(64, 64);
  list.Add(*small, small->Whole(), {{1, 0}, {0, 1}}, small->Whole(), 0xffffffff);
  // A worker may be making the picture as a preparation looks, which then takes in what is made
  // and does not wait for it: a busy machine takes a few.
  for (int scene = 0; scene < 2; ++scene) {
    // Expecting again begins a new scene. Its first preparation makes just the page, even though
    // the same picture was held a moment ago.
    store.Expect({{small, 0}}, Detail::Full);
    // With ten seconds to spend, a lack of time cannot be why it stops after the page.
    EXPECT_FALSE(store.Prepare(list, 10s)) << "in scene " << scene;
    EXPECT_FALSE(store.Holds(*small)) << "in scene " << scene;
    EXPECT_TRUE(PreparedWithin(store, list, 10s, 1s)) << "in scene " << scene;
    EXPECT_TRUE(store.Holds(*small)) << "in scene " << scene;
    // With everything in, one more preparation succeeds at the first try.
    EXPECT_TRUE(store.Prepare(list, 10s)) << "in scene " << scene;
  }
}

TEST_F(Desktop, ANewSceneComesInOverSeveralFramesWhileTheWindowKeepsTheOldPicture) {
  OffscreenWindow offscreen;
  SceneView view(offscreen.window);
  const auto scene = [](Color color) {
    // The colour is captured by value, since the builder runs later, when the scene is loaded.
    return [color] { CreateObject("Camera", {0, 0, -10}).Add<Camera>().background = color; };
  };
  RegisterScene("Red", scene(Color{1, 0, 0}));
  RegisterScene("Blue", scene(Color{0, 0, 1}));
  const auto middle = [&] {
    SDL_Renderer* renderer = offscreen.window.SdlRenderer();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const SDL_Rect pixel{width / 2, height / 2, 1, 1};
    Uint32 texel = 0;
    // One pixel of four bytes is read, so the row length is the size of the texel. The mask drops
    // the alpha.
    SDL_RenderReadPixels(renderer, &pixel, SDL_PIXELFORMAT_ARGB8888, &texel, sizeof texel);
    return texel & 0xffffff;
  };
  constexpr Uint32 kRed = 0xff0000;
  constexpr Uint32 kBlue = 0x0000ff;
  // Whether each frame showed a new picture, and what the middle of the window showed after it.
  std::vector<bool> shown;
  std::vector<Uint32> seen;
  // Reading the pixel after drawing lets both lists describe the same frame: entry 5 of each
  // belongs to the sixth frame.
  draw = [&] {
    shown.push_back(view.Draw());
    seen.push_back(middle());
  };
  const auto frames = [&](int count) {
    shown.clear();
    seen.clear();
    RunFrames(count);
  };

  // At the launch there is nothing to keep, so the first scene is shown at once.
  LoadScene("Red");
  engine->RunFrame();
  frames(2);
  EXPECT_EQ(shown, (std::vector{true, false}));
  EXPECT_EQ(seen, (std::vector{kRed, kRed}));

  // It is built in the frame in which it comes, rehearsed in the next, asks for its pictures in
  // the one after, then takes them in, and is shown in a frame that finds them all in.
  LoadScene("Blue");
  // Five frames keep the red picture, the sixth shows the blue one, and the seventh has nothing
  // new to show.
  frames(7);
  EXPECT_EQ(shown, (std::vector{false, false, false, false, false, true, false}));
  EXPECT_EQ(seen, (std::vector{kRed, kRed, kRed, kRed, kRed, kBlue, kBlue}));

  // A change while another is on its way begins anew.
  LoadScene("Red");
  // Three frames are too few for Red to be shown, and Blue then needs its full six again. The
  // window was blue before, so the colour stays the same throughout and only the sixth entry of
  // `shown` tells that the new scene arrived.
  RunFrames(3);
  LoadScene("Blue");
  frames(7);
  EXPECT_EQ(shown, (std::vector{false, false, false, false, false, true, false}));
  EXPECT_EQ(seen, std::vector<Uint32>(7, kBlue));
}

TEST_F(Desktop, AFrameThatWouldShowWhatTheWindowShowsIsNotPaintedAgain) {
  OffscreenWindow offscreen;
  SceneView view(offscreen.window);
  RegisterScene("Still", [] {
    CreateObject("Camera", {0, 0, -10}).Add<Camera>().background = Color{1, 0, 0};
    const auto texture = std::make_shared<Texture>(Bitmap(64, 64, 0xffffffff));
    CreateObject("Square").Add<SpriteRenderer>(WholeSprite(texture));
  });
  SDL_Renderer* renderer = offscreen.window.SdlRenderer();
  // A mark that a painted frame would paint over.
  const SDL_Rect corner{0, 0, 1, 1};
  const auto mark = [&] {
    // Without blending the mark replaces the pixel exactly, so the comparison with pure green
    // holds.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 255, 0, 255);
    SDL_RenderFillRect(renderer, &corner);
  };
  const auto marked = [&] {
    Uint32 texel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &texel, sizeof texel);
    return (texel & 0xffffff) == 0x00ff00;
  };
  std::vector<bool> shown;
  draw = [&] { shown.push_back(view.Draw()); };
  const auto frames = [&](int count) {
    // The list starts afresh with each call, so the result covers just the frames of that call.
    shown.clear();
    RunFrames(count);
    return shown;
  };
  LoadScene("Still");
  engine->RunFrame();
  EXPECT_EQ(frames(1), std::vector{true});
  mark();
  // Two things are checked: that Draw reports no new picture, and that the green pixel survives,
  // which a painted background would cover.
  EXPECT_EQ(frames(4), std::vector<bool>(4, false)) << "while nothing changes";
  EXPECT_TRUE(marked()) << "nor is it painted";

  const auto background = [] { FindOfType<Camera>()->background = Color{0, 0, 1}; };
  const auto place = [] { Find("Square")->SetPosition({0.5f, 0, 0}); };
  const auto colour = [] { Find("Square")->Get<SpriteRenderer>()->color = Color{1, 1, 1, 0.5f}; };
  // Here the scene stays as it is, but an exposed window may have lost its content and has to be
  // painted anyway.
  const auto exposure = [] {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&event);
  };
  struct Case {
    const char* change;
    std::function<void()> make;
  };
  const Case changes[] = {
      {"the background", background},
      {"a sprite's place", place},
      {"a sprite's colour", colour},
      {"the window's exposure", exposure},
  };
  // The changes are not undone and each builds on the last. Each must cost exactly one painted
  // frame: the first of the three shows it, and the next two find nothing new.
  for (const auto& [change, make] : changes) {
    make();
    mark();
    EXPECT_EQ(frames(3), (std::vector{true, false, false})) << "after a change of " << change;
    EXPECT_FALSE(marked()) << "after a change of " << change;
  }
}

TEST_F(Desktop, PicturesAreMadeOnceInSightAndThoseAloneHeldOnlyWhileInSightOrDrawn) {
  OffscreenStore offscreen;
  TextureStore& store = offscreen.store;
  const auto file = [](int side) {
    return std::make_shared<Picture>(Picture::Kind::File, side, side,
                                     [side] { return std::optional<Bitmap>(Bitmap(side, side)); });
  };
  // The side of 400 gets a texture of its own, while 64 goes into an atlas page. This decides
  // below which of them can be let go alone.
  const PicturePtr near = file(400);
  const PicturePtr far = file(400);
  const PicturePtr small = file(64);
  const auto loads = [&](const PicturePtr& picture) {
    // Workers make the pictures in their own time, so the store is asked to catch up again and
    // again, for two seconds of sleep at most. Where a picture must not be held, the test asks
    // Holds directly.
    for (int tries = 0; tries < 1000 && !store.Holds(*picture); ++tries) {
      store.CatchUp();
      std::this_thread::sleep_for(2ms);
    }
    return store.Holds(*picture);
  };

  // All three are planned, but only the first is in sight, and that is the only one made.
  store.Expect({{near, 0, true}, {far, 0, false}, {small, 0, false}}, Detail::Full);
  EXPECT_TRUE(loads(near));
  EXPECT_FALSE(store.Holds(*far));
  EXPECT_FALSE(store.Holds(*small));

  store.Look({{near, 0, false}, {far, 0, true}, {small, 0, true}});
  // Checked before any catching up: the change of sight itself lets the picture go.
  EXPECT_FALSE(store.Holds(*near));
  EXPECT_TRUE(loads(far));
  EXPECT_TRUE(loads(small));

  // Room in an atlas is not given back before the next scene, so what shares one stays.
  store.Look({{near, 0, false}, {far, 0, false}, {small, 0, false}});
  EXPECT_FALSE(store.Holds(*far));
  EXPECT_TRUE(store.Holds(*small));

  // Drawn all the same, as when something moves into view by itself.
  DrawList list;
  list.Begin(400, 400);
  list.Add(*near, near->Whole(), {}, near->Whole(), 0xffffffff);
  // The plan still has it out of sight, but a list that draws it gets it at once. Catching up
  // afterwards must not take it away again.
  store.Provide(list);
  EXPECT_TRUE(store.Holds(*near));
  store.CatchUp();
  EXPECT_TRUE(store.Holds(*near));
}

TEST_F(Desktop, BeyondItsBudgetTheStoreLetsGoFirstOfWhatWasShownLongestAgo) {
  OffscreenStore offscreen;
  TextureStore& store = offscreen.store;
  // At four bytes a texel the finest level alone is 16 MB. Five old pictures, the first new one
  // and three more come to 144 MB at that level.
  static constexpr int kSide = 2048;
  const auto large = [] {
    return std::make_shared<Picture>(Picture::Kind::File, kSide, kSide,
                                     [] { return std::optional<Bitmap>(Bitmap(kSide, kSide)); });
  };
  const auto listOf = [](const std::vector<PicturePtr>& pictures) {
    DrawList list;
    list.Begin(kSide, kSide);
    for (const PicturePtr& each : pictures) {
      list.Add(*each, each->Whole(), {{1, 0}, {0, 1}}, each->Whole(), 0xffffffff);
    }
    return list;
  };
  std::vector<PicturePtr> old(5);
  std::ranges::generate(old, large);
  std::vector<PlannedPicture> plan;
  // The old pictures are planned in sight at level 0 and then drawn once, which makes them the
  // ones shown longest ago.
  for (const PicturePtr& each : old) plan.push_back({each, 0, true});
  store.Expect(plan, Detail::Full);
  store.Provide(listOf(old));

  // Neither of the old is listed again: a new scene's first picture comes, then more.
  const PicturePtr first = large();
  const DrawList firstFrame = listOf({first});
  bool prepared = false;
  // Up to 5000 tries with 2 ms between them, about ten seconds, before the test gives up.
  for (int tries = 0; tries < 5000 && !prepared; ++tries) {
    // It never waits for a worker that has begun the picture.
    prepared = store.Prepare(firstFrame, 10s);
    if (!prepared) std::this_thread::sleep_for(2ms);
  }
  ASSERT_TRUE(prepared);
  std::vector<PicturePtr> later(3);
  std::ranges::generate(later, large);
  // This list leaves out the first new picture, which has been prepared but not yet shown. The
  // store must make room by letting go of old ones instead.
  store.Provide(listOf(later));

  EXPECT_TRUE(store.Holds(*first)) << "prepared for the frame about to be shown";
  for (const PicturePtr& each : later) EXPECT_TRUE(store.Holds(*each));
  // At least one of the five has to be gone; how many depends on the budget, so the test does not
  // fix a number.
  EXPECT_LT(std::ranges::count_if(old, [&](const PicturePtr& each) { return store.Holds(*each); }),
            5);
}

TEST_F(Desktop, AtlasPagesAreSizedToWhatTheSceneHasStillToPutInThem) {
  OffscreenStore offscreen;
  TextureStore& store = offscreen.store;
  const auto file = [](int side) {
    return std::make_shared<Picture>(Picture::Kind::File, side, side, [side] {
      return std::optional<Bitmap>(Bitmap(side, side, 0xff336699));
    });
  };
  const PicturePtr planned = file(64);
  // Not planned, and together more than the first page holds.
  std::vector<PicturePtr> later(4);
  std::ranges::generate(later, [&] { return file(300); });
  store.Expect({{planned, 0, true}}, Detail::Full);
  DrawList list;
  list.Begin(640, 640);
  list.Add(*planned, planned->Whole(), {{1, 0}, {0, 1}}, planned->Whole(), 0xffffffff);
  // Drawing the planned picture by itself makes the first page while the store knows of nothing
  // else to put in it.
  store.Provide(list);
  for (const PicturePtr& each : later) {
    list.Add(*each, each->Whole(), {{1, 0}, {0, 1}}, each->Whole(), 0xffffffff);
  }
  // Four pictures of 300 by 300 that nobody announced now have to find room, and must lead to
  // further pages.
  store.Provide(list);

  std::unordered_set<SDL_Texture*> pages;
  for (const PicturePtr& each : later | std::views::reverse) {
    const TextureStore::Region& region = store.At(*each).levels.at(0);
    int side = 0;
    SDL_QueryTexture(region.texture, nullptr, nullptr, &side, nullptr);
    EXPECT_LT(side, 2048);
    // Its texels lie within the page, whatever size that has.
    const Vec2 end = region.origin + region.texel * 300;
    EXPECT_LE(std::max(end.x, end.y), 1.0f) << "in a page of " << side;
    // Holds only if the fractions were worked out from the page's real side, here read back from
    // SDL, and not from some fixed size.
    EXPECT_NEAR(region.texel.x * static_cast<float>(side), 1, 1e-6);
    pages.insert(region.texture);
  }
  EXPECT_GT(pages.size(), 1u);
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
  // If the window already filled the desktop, the comparisons of sizes below would prove nothing.
  ASSERT_NE(windowed, desktop);

  for (const auto& [key, modifiers] : {std::pair{SDLK_F11, KMOD_NONE}, {SDLK_RETURN, KMOD_LALT}}) {
    // Press and release go in as separate polls, and the switch must happen once for the pair. A
    // switch on both would leave the window as it was.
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
    // The two ratios are compared crosswise to stay clear of division. The tolerance of one screen
    // width allows the viewport's height to be off by a single pixel, as rounding may make it.
    EXPECT_NEAR(viewport.w * ScreenHeight(), viewport.h * ScreenWidth(), ScreenWidth());
    // The bars on both sides are equally wide: on a desktop of 1920, a viewport of 1600 would
    // begin at 160, and 2 * 160 + 1600 = 1920.
    EXPECT_EQ(viewport.x * 2 + viewport.w, mode.w);
    EXPECT_EQ(viewport.y * 2 + viewport.h, mode.h);
    // The middle of the desktop must be the middle of the game's screen, whatever bars lie around
    // it.
    const Vec2 middle = window.ToScreen(desktop / 2);
    EXPECT_NEAR(middle.x, ScreenWidth() / 2, 1);
    EXPECT_NEAR(middle.y, ScreenHeight() / 2, 1);

    Send(input, true, key, modifiers);
    Send(input, false, key, modifiers);
    EXPECT_FALSE(window.FullScreen());
    EXPECT_EQ(window.Size(), windowed);
  }
  // Alone, neither Enter nor Escape switches the window to the full screen.
  for (const SDL_Keycode key : {SDLK_RETURN, SDLK_ESCAPE}) {
    Send(input, true, key);
    Send(input, false, key);
    EXPECT_FALSE(window.FullScreen()) << SDL_GetKeyName(key);
  }
  Send(input, true, SDLK_RETURN);
  EXPECT_TRUE(KeyHeld(Key::Enter)) << "without Alt, Enter is the game's";
}

/// An X server of the test's own, on a display that nobody else uses, and on request a window
/// manager on it.
class OwnDisplay {
 public:
  OwnDisplay(int width, int height) {
    int numbers[2]{};
    EXPECT_EQ(pipe(numbers), 0);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // This runs in the child process. The server picks a free display number itself and writes it
    // to the given descriptor, which stays open across exec.
    server.emplace([&] {
      close(numbers[0]);
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
      const std::string fd = std::to_string(numbers[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
             "tcp", nullptr);
      // Reached only if the server could not be started. Leaving with _exit skips the exit
      // handlers and buffered output that the child has from the test process.
      _exit(127);
    });
    // The parent must give up its writing end: otherwise, if the server died without a word, the
    // read below would wait for ever instead of seeing the end of the pipe.
    close(numbers[1]);
    // Waits for the number, which ends with a line break. A server that reports 7 gives the name
    // ":7".
    for (char digit = 0; read(numbers[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(numbers[0]);
    name = ":" + name;
  }

  const std::string& Name() const { return name; }
  /// Returns once it manages the screen: a window shown before then may wait for good.
  bool StartWindowManager() {
    const std::filesystem::path ready =
        std::filesystem::temp_directory_path() / ("wex-manager-" + std::to_string(getpid()));
    // A file left from an earlier start would end the wait below too soon.
    std::filesystem::remove(ready);
    manager.emplace([&] {
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
      setenv("DISPLAY", name.c_str(), 1);
      // Openbox runs this command once it has started, so the file's appearance is the signal that
      // it is ready.
      const std::string signal = "touch " + ready.string();
      execlp("openbox", "openbox", "--sm-disable", "--startup", signal.c_str(), nullptr);
      _exit(127);
    });
    for (int turn = 0; turn < 500 && !std::filesystem::exists(ready); ++turn) {
      std::this_thread::sleep_for(10ms);
    }
    // Removing succeeds only if the file is there, so this both clears up and says whether the
    // manager came up within the five seconds.
    return std::filesystem::remove(ready);
  }
  /// As when the machine's display goes away under a program.
  void End() {
    // The manager is a client of the server, so it goes first. It is there only if a test has
    // asked for it.
    if (manager) manager->End(SIGTERM);
    if (server) server->End(SIGTERM);
  }
  ~OwnDisplay() { End(); }

 private:
  std::string name;
  std::optional<wex::testing::Process> server, manager;
};

/// Lets the window system take its turn until `done`, for at most five seconds.
bool Settle(const std::function<bool()>& done) {
  for (int turn = 0; turn < 500; ++turn) {
    // SDL learns of the window's new place and size from events, so without pumping them the
    // condition might never come true.
    SDL_PumpEvents();
    if (done()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

SDL_Point PlaceOf(const Window& window) {
  SDL_Point place{};
  // Asked through the renderer, from which SDL can tell the window.
  SDL_GetWindowPosition(SDL_RenderGetWindow(window.SdlRenderer()), &place.x, &place.y);
  return place;
}

TEST(DesktopWindow, ComesBackFromTheFullScreenExactlyWhereItWas) {
  for (const bool managed : {false, true}) {
    SCOPED_TRACE(managed ? "with a window manager" : "without");
    // Each round has a server of its own, declared first and therefore ended last, after the
    // window on it has closed.
    OwnDisplay display(1920, 1200);
    if (managed) {
      ASSERT_TRUE(display.StartWindowManager());
    }
    const Variable name("DISPLAY", display.Name());
    const Variable driver("SDL_VIDEODRIVER", "x11");
    const Variable renderer("SDL_RENDER_DRIVER", "software");
    const Variable framebuffer("SDL_FRAMEBUFFER_ACCELERATION", "0");
    Window window("WeX");
    SDL_Window* const self = SDL_RenderGetWindow(window.SdlRenderer());
    // The manager puts its frame around the window some time after it is shown. A top border
    // higher than 0 shows that this has happened; before it, the window may still be moved.
    const auto framed = [&] {
      int top = 0;
      return SDL_GetWindowBordersSize(self, &top, nullptr, nullptr, nullptr) == 0 && top > 0;
    };
    if (managed) {
      ASSERT_TRUE(Settle(framed));
    }
    SDL_Point first{};
    // Where it stays put for a while.
    ASSERT_TRUE(Settle([&, last = SDL_Point{-1, -1}, still = 0]() mutable {
      // Counts the turns in a row at the same place. After 20 of them, about a fifth of a second,
      // the window counts as settled, and `first` holds that place. The count lives inside the
      // lambda, which is why it is mutable.
      const SDL_Point now = PlaceOf(window);
      still = now.x == last.x && now.y == last.y ? still + 1 : 0;
      last = now;
      first = now;
      return still >= 20;
    }));
    const Vec2 size = window.Size();
    // Several trips, so that a shift which shows only on a later one, or adds up, is found as
    // well.
    for (int trip = 0; trip < 3; ++trip) {
      window.SwitchFullScreen();
      // The state and the size are both awaited, as the window system may bring them at different
      // times.
      ASSERT_TRUE(Settle([&] { return window.FullScreen() && window.Size() == Vec2{1920, 1200}; }));
      window.SwitchFullScreen();
      EXPECT_TRUE(Settle([&] {
        const SDL_Point now = PlaceOf(window);
        return !window.FullScreen() && now.x == first.x && now.y == first.y &&
               window.Size() == size;
      })) << "trip "
          << trip << ": at " << PlaceOf(window).x << ", " << PlaceOf(window).y << " rather than "
          << first.x << ", " << first.y;
    }
  }
}

/// A painter in a window of 640 by 360 on a display of its own, with the renderer that the
/// machine offers.
struct PaintedWindow {
  // The order of the members matters: the server has to run before its name is known, the
  // variables have to be set before the window opens, and the painter needs the window's renderer.
  OwnDisplay display{640, 360};
  const Variable name{"DISPLAY", display.Name()};
  const Variable driver{"SDL_VIDEODRIVER", "x11"};
  Window window{"WeX"};
  WindowPainter painter{window.SdlRenderer()};
};

PicturePtr PlainPicture(int side, Texel color) {
  // Side and colour are captured by value, since a worker may make the bitmap long after this
  // function has returned.
  return std::make_shared<Picture>(Picture::Kind::File, side, side, [side, color] {
    return std::optional<Bitmap>(Bitmap(side, side, color));
  });
}

void AddPicture(DrawList& list, const PicturePtr& picture, Rect rect) {
  list.Add(*picture, picture->Whole(), {}, rect, 0xffffffff);
}

TEST(DesktopWindow, QuadsOfOneTextureAreDrawnTogetherWhereNothingBetweenLiesUnderThem) {
  PaintedWindow own;
  WindowPainter& painter = own.painter;
  // One in an atlas page and one in a texture of its own.
  const PicturePtr red = PlainPicture(32, 0xffff0000);
  const PicturePtr blue = PlainPicture(400, 0xff0000ff);
  // Both are planned together, so the cases below differ only in where their quads lie.
  painter.Expect({{red, 0}, {blue, 0}}, Detail::Full);

  struct Case {
    std::string what;
    std::vector<std::pair<PicturePtr, Rect>> quads;
    int calls;
    /// The point of the output and the picture that must be on top there.
    std::vector<std::pair<Vec2, Texel>> seen;
  };
  std::vector<std::pair<PicturePtr, Rect>> apart;
  for (int pair = 0; pair < 8; ++pair) {
    // The textures alternate with a gap of five pixels between neighbours. Drawn strictly in
    // order, the 16 quads would take 16 calls; as none covers another, two are enough.
    apart.push_back({red, {pair * 70.0f, 10, 30, 30}});
    apart.push_back({blue, {pair * 70.0f + 35, 10, 30, 30}});
  }
  // In the second case the last red quad covers a corner of the blue one, so it cannot join the
  // first red: three calls. In the third the quads share just their edges, which does not count as
  // covering, and pixels 49 and 50 on either side of the first edge show whose it is.
  const std::vector<Case> cases{
      {"side by side", apart, 2, {{{15, 25}, 0xffff0000}, {{50 + 7 * 70, 25}, 0xff0000ff}}},
      {"each over the last",
       {{red, {0, 0, 100, 100}}, {blue, {50, 50, 100, 100}}, {red, {100, 100, 100, 100}}},
       3,
       {{{75, 75}, 0xff0000ff}, {{125, 125}, 0xffff0000}}},
      {"only touching",
       {{red, {0, 0, 50, 50}}, {blue, {50, 0, 50, 50}}, {red, {100, 0, 50, 50}}},
       2,
       {{{49, 25}, 0xffff0000}, {{50, 25}, 0xff0000ff}}},
  };
  for (const Case& each : cases) {
    DrawList list;
    list.Begin(640, 360);
    for (const auto& [picture, rect] : each.quads) AddPicture(list, picture, rect);
    painter.Prepare(list, std::chrono::seconds(10));
    const Bitmap shown = painter.Capture(list);
    // Capturing paints the list too, so the count is that of the capture just made.
    EXPECT_EQ(painter.CallsOfLastPaint(), each.calls) << each.what;
    for (const auto& [point, color] : each.seen) {
      EXPECT_EQ(shown.Row(static_cast<int>(point.y))[static_cast<int>(point.x)], color)
          << each.what << " at " << point.x << ", " << point.y;
    }
  }
}

TEST(DesktopWindow, DrawsWithoutADepthBuffer) {
  PaintedWindow own;
  // Starts at a value that is not a valid answer, so a query that failed could not pass for a
  // depth of 0.
  int depth = -1;
  // The attribute is read from the current context, so there must be one.
  ASSERT_NE(SDL_GL_GetCurrentContext(), nullptr);
  SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth);
  EXPECT_EQ(depth, 0);
}

TEST(DesktopWindow, PicturesMadeBetweenTwoFramesAreDrawnWithTheirOwnTexels) {
  PaintedWindow own;
  WindowPainter& painter = own.painter;
  const PicturePtr red = PlainPicture(32, 0xffff0000);
  const PicturePtr blue = PlainPicture(400, 0xff0000ff);
  const PicturePtr green = PlainPicture(24, 0xff00ff00);
  // Only the red picture is planned. The other two come in unannounced, one into a texture of its
  // own and the small one into a page.
  painter.Expect({{red, 0}}, Detail::Full);
  // Each frame draws what the last drew and one picture that has come in since, alone or in a
  // page, and each of the frame's own.
  DrawList list;
  list.Begin(640, 360);
  std::vector<std::pair<Vec2, Texel>> seen;
  for (const auto& [picture, rect] : {std::pair{red, Rect{0, 0, 100, 100}},
                                      {blue, {200, 0, 100, 100}},
                                      {green, {400, 0, 100, 100}}}) {
    // The list and the points to check both grow: the third frame draws three pictures and checks
    // all of them, so a new texture that disturbed an earlier one would show.
    AddPicture(list, picture, rect);
    // The expected colour comes from the picture's own maker. For the blue one the point is (250,
    // 50).
    seen.push_back({rect.Centre(), picture->MakeBitmap().Row(0)[0]});
    painter.Prepare(list, std::chrono::seconds(10));
    const Bitmap shown = painter.Capture(list);
    for (const auto& [point, color] : seen) {
      EXPECT_EQ(shown.Row(static_cast<int>(point.y))[static_cast<int>(point.x)], color)
          << "at " << point.x << " in frame " << seen.size();
    }
  }
}

/// AddressSanitizer holds on to what is freed for a while.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kMemoryTells = false;
#else
constexpr bool kMemoryTells = true;
#endif

TEST(DesktopWindow, ANewSceneGivesBackTheTexturesOfTheLastBeforeItShowsAnything) {
  PaintedWindow own;
  WindowPainter& painter = own.painter;
  // Alone in a texture of 16 MB.
  constexpr int kSide = 2048;
  const PicturePtr large = ShapePicture(kSide, [](Vec2) { return 1.0f; });
  DrawList list;
  list.Begin(640, 360);
  list.Add(*large, large->Whole(), {}, large->Whole(), 0xffffffff);
  painter.Expect({{large, 0}}, Detail::Full);
  // Painted and presented before measuring, so that the texture is really in use when the memory
  // is read.
  painter.Paint(list, {0, 0, 640, 360});
  SDL_RenderPresent(own.window.SdlRenderer());
  const double shown = wex::testing::MegabytesOf("self");

  // The next scene shows nothing until its own pictures are in.
  painter.Expect({}, Detail::Full);
  if (kMemoryTells) {
    // Of the 16 MB at least 12 must be gone, which leaves some room for other changes in the
    // process. Nothing is painted in between, so the new plan alone has to give them back.
    EXPECT_LT(wex::testing::MegabytesOf("self"), shown - 12);
  }
}

/// Says on a file that its game runs, and what it does when it is asked to quit.
class Diary : public Component {
 public:
  explicit Diary(std::filesystem::path file) : file(std::move(file)) {}
  void FrameStep() override {
    // Writes on the first frame only, starting the file anew.
    if (!running) std::ofstream(file) << "running\n";
    running = true;
  }
  // Appends, so that the line from the first frame stays and the test can see the order of the
  // two.
  void OnAppQuit() override { std::ofstream(file, std::ios::app) << "quit\n"; }

 private:
  std::filesystem::path file;
  bool running = false;
};

TEST(DesktopWindow, AGameWhoseDisplayGoesStoresWhatItHoldsAndEndsSayingWhy) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("wex-display-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path diary = folder / "diary", log = folder / "log";
  OwnDisplay display(1280, 720);
  // The game gets a process of its own, because it is meant to end with an error when its display
  // goes. Its error output goes to the log, and what it stores goes to the test's folder.
  wex::testing::Process game([&] {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    // The child leaves with the game's own result and must not return into the test runner.
    _exit(RunOnDesktop("WeX", [&] { CreateObject("Diary").Add<Diary>(diary); }));
  });
  const auto said = [&] {
    std::ifstream in(diary);
    // A file that does not exist yet reads as empty, just like one that has been opened but not
    // written, so the wait below covers both.
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  for (int turn = 0; turn < 1000 && said().empty(); ++turn) std::this_thread::sleep_for(10ms);
  ASSERT_EQ(said(), "running\n");

  // The server is ended only once the diary shows a first frame, so the game loses its display
  // while running and not while starting.
  display.End();
  const auto ended = std::chrono::steady_clock::now();
  // The test passes 0 where it would pass a signal, so the failure code has to come from the
  // game's own ending.
  EXPECT_EQ(game.End(0), EXIT_FAILURE);
  EXPECT_LT(std::chrono::steady_clock::now() - ended, 1s);
  // The quit line shows that components were still told to quit although the window system had
  // gone.
  EXPECT_EQ(said(), "running\nquit\n");
  std::ifstream in(log);
  int why = 0;
  // Each matching line adds one. The reason has to be given exactly once, not over and over as the
  // game winds down.
  for (std::string line; std::getline(in, line);)
    why += line.starts_with("The window system has gone");
  EXPECT_EQ(why, 1);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace platform
