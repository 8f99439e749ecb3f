/*
 * Checks three things the platform layer offers a game: a description of the computer, vibration
 * with opening of addresses, and saving pictures. Where a test changes config, Restart() follows
 * before the calls that are meant to meet the change.
 */
#include "platform/device/device.h"

#include "platform/graphics/sprite.h"
#include "platform/log.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace wex::testing {
namespace {

using namespace platform;
using TheDevice = EngineTest;

TEST_F(TheDevice, HasAStableIdentifierThatIsTheGamesOwn) {
  const Device device = DescribeThisComputer("wex");
  EXPECT_EQ(device.identifier, DescribeThisComputer("wex").identifier);
  EXPECT_NE(device.identifier, DescribeThisComputer("other").identifier);
  EXPECT_GT(device.processorCount, 0);
  EXPECT_GT(device.memoryMegabytes, 0);
}

TEST_F(TheDevice, MayLackAVibratorAndABrowser) {
  config.device = {};
  Restart();
  // Nothing is expected of this call except that it returns without a vibrator.
  Vibrate(125);
  EXPECT_FALSE(OpenAddress("https://example.org"));
  EXPECT_EQ(Logged("https://example.org"), 1);
}

TEST_F(TheDevice, KeepsEveryPictureInTheGalleryAndSaysWhenItCannot) {
  // Both pictures share title and description, so only their widths, 3 and 5, show that the second
  // save left the first alone.
  const std::string first = SaveToGallery(Texture(3, 2), "Shot", "Of the village");
  const std::string second = SaveToGallery(Texture(5, 2), "Shot", "Of the village");
  EXPECT_TRUE(first.starts_with(config.galleryFolder));
  EXPECT_EQ(DecodePng(ReadFile(first).value())->Width(), 3);
  EXPECT_EQ(DecodePng(ReadFile(second).value())->Width(), 5);

  config.galleryFolder = first;  // a file, so nothing can be put into it
  Restart();
  EXPECT_THROW(SaveToGallery(Texture(3, 2), "Shot", ""), Failure);
}

}  // namespace
}  // namespace wex::testing
