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

}  // namespace
}  // namespace platform
