/*
 * Builds the small scene of a copy that finds the profile taken: a notice in the player's language
 * and a button that quits. The language is settled first, from the lock's note or the device, and
 * its table then supplies both texts. No run-long objects are created here.
 */
#include "platform/device/device.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene.h"
#include "platform/storage/folder_lock.h"
#include "scenes/kit/kit.h"
#include "scenes/splash/splash_scene.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

using platform::Text;

/// The language of the copy that holds the profile, which it leaves in the lock; or else the one
/// that a first start would choose.
std::string LanguageOfThePlayer() {
  const std::string noted = platform::NoteOfTheHolder();
  // The note was written by another process, so it counts only if it equals one of the known
  // codes. An empty or unknown note falls through to the device's language.
  for (const char* code : {UserSettings::gamerLanguageGBConst, UserSettings::gamerLanguageUSConst,
                           UserSettings::gamerLanguageDConst}) {
    if (noted == code) return noted;
  }
  // The American table is reached only through the note; an English device gets the British one.
  return platform::CurrentDevice().language == "German" ? UserSettings::gamerLanguageDConst
                                                        : UserSettings::gamerLanguageGBConst;
}

// Sets the text of a label or a button alike, by searching the widget and its children. A key that
// is not in the table is shown itself.
void Write(SceneObject& widget, const LanguageTable& table, const std::string& key) {
  const auto found = table.find(key);
  widget.GetInChildren<Text>()->text = found != table.end() ? found->second : key;
}

}  // namespace

void BuildSecondCopyScene() {
  // If the table cannot be read an empty one takes its place, and the panel then shows
  // "AlreadyRunning" and "Close".
  const LanguageTable table =
      WexHelper::ReadInLanguageStrings(LanguageOfThePlayer()).value_or(LanguageTable{});
  platform::CreateObject("Main Camera", {0, 0, -10}).Add<platform::Camera>(5.4f);
  platform::CreateObject("Dusk")
      .Add<platform::SpriteRenderer>(platform::LoadSprite("Sprites/Title/Dusk"))
      .SetSortingLayer("Background");

  SceneObject& canvas = kit::ScreenCanvas("SecondCopy", "Dialog");
  kit::AddFittedImage(canvas, "Logo", "Sprites/Title/Logo", {0, 300}, {600, 280});
  SceneObject& panel = kit::AddPanel(canvas, "Panel", {0, -170}, {1160, 500});
  kit::AddFittedImage(panel, "Picture", "Sprites/Figures/Portraits/Tobin", {-380, 40}, {260, 250});
  Write(kit::AddLabel(panel, "SecondCopyText", "", {150, 50}, {700, 280}, kit::Body(40)), table,
        "AlreadyRunning");
  Write(kit::AddButton(panel, "SecondCopyQuitButton", "", {0, -160}, kit::kButtonSize,
                       kit::Paint::Orange, [] { platform::RequestQuit(); }),
        table, "Close");
}

}  // namespace wex
