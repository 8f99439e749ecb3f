#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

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

}  // namespace
}  // namespace platform
