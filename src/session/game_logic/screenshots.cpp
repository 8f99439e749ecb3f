/*
 * Captures the screen to a file and puts the picture in the device's gallery. TakeScreenshot saves
 * under a random name and later reads the file back through CopyToGallery, whereas
 * captureScreenshot numbers its files and hands over the picture it still has in memory. Both
 * routes end in SaveImageToGallery.
 */
#include "platform/device/device.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/log.h"
#include "platform/storage/files.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"

namespace wex {
namespace {

constexpr char kTitle[] = "WeX ScreenShot";
constexpr char kDescription[] = "Screnshot taken in game";

struct ScreenshotCount {
  int screenshotCount = 0;
};

/// Such as "_1920X1080.png".
std::string NameEnding() {
  return "_" + std::to_string(platform::ScreenWidth()) + "X" +
         std::to_string(platform::ScreenHeight()) + ".png";
}

void CopyToGallery(const std::string& name) {
  WexHelper::AddDebug("GameLogic::TakeScreenshot, about to try and read in the Screen Shot: '" +
                      name + "'");
  // A failed copy is logged here and does not reach the routine that asked for it; the file saved
  // earlier is left alone.
  try {
    const TexturePtr picture = WexHelper::LoadPNG(name);
    if (!picture) throw platform::Failure("Could not read '" + name + "'");
    GameLogic::SaveImageToGallery(*picture, kTitle, kDescription);
  } catch (const std::exception& error) {
    WexHelper::AddDebug(
        std::string("GameLogic::TakeScreenshot, there was an Exception when trying to get the "
                    "Screen shot.  The Exception Message is: ") +
        error.what());
    WexHelper::AddDebug("GameLogic::TakeScreenshot, the Stack Trace is:\n" +
                        platform::StackTrace(error));
  }
}

}  // namespace

platform::Routine GameLogic::TakeScreenshot() {
  const std::string name = "WeX" + WexHelper::GetRandomName(true) + NameEnding();
  WexHelper::AddDebug("GameLogic::TakeScreenshot, about to capture and save the Screen Shot to: '" +
                      name + "'");
  WexHelper::SaveTextureToFile(platform::CaptureScreen(), name);
  // Gives the file two seconds to be complete before it is read back under the same name.
  co_await platform::Seconds{2};
  CopyToGallery(name);
}

platform::Routine GameLogic::captureScreenshot() {
  co_await platform::NextFrame{};
  // The count is raised after its value is taken, so the first picture on a 1920 by 1080 screen
  // goes to "Screenshots/_0_1920X1080.png" and the second gets _1.
  const int number = platform::PerRun<ScreenshotCount>().screenshotCount++;
  const TexturePtr picture = platform::CaptureScreen();
  platform::WriteFile(
      platform::SaveFilePath("Screenshots/_" + std::to_string(number) + NameEnding()),
      platform::EncodePng(*picture));
  WexHelper::AddDebug("GameLogic::captureScreenshot, about to save to the main Gallery");
  WexHelper::AddDebug("GameLogic::captureScreenshot, imageUrl: " +
                      SaveImageToGallery(*picture, kTitle, kDescription));
}

std::string GameLogic::SaveImageToGallery(const platform::Texture& picture,
                                          const std::string& title,
                                          const std::string& description) {
  return platform::SaveToGallery(picture, title, description);
}

}  // namespace wex
