#pragma once

#include <string>
#include <string_view>

#include "frontend/menu/dialog_order.h"
#include "scenes/kit/kit.h"

namespace wex {
class presstoplay;
}

/// What the workshop, the junk shop and the parlour have in common, and their dialogs.
namespace wex::menu {

/// A point of a room's picture, measured from its upper left, as a place on the room's canvas.
constexpr Vec2 Spot(float x, float y) { return {x - 960, 540 - y}; }

/// A canvas that "Sprites/<name>/room" fills.
SceneObject& BuildRoom(const std::string& name, Vec2 centre);
/// Switched off.
SceneObject& DialogCanvas(std::string name, Vec2 centre, int sortingOrder = kDialogOrder);
/// An image in the size of its sprite, with the sprite's pivot at `at`.
SceneObject& AddFixture(SceneObject& canvas, std::string_view sprite, Vec2 at);
/// Adds the two children that hold "<sprite>English" and "<sprite>German" for the text refresh.
SceneObject& AddLanguagePictures(SceneObject& object, const std::string& sprite);

/// A panel with a picture, a few words and an OK button, which is named after it.
struct Notice {
  SceneObject& dialog;
  SceneObject& text;
  SceneObject& button;
};
Notice BuildNotice(const std::string& name, Vec2 centre, std::string_view sprite,
                   std::string_view key, kit::Action onOk);

/// Something just bought springs up in a frame. The frame is the second child, and the picture is
/// the frame's first.
SceneObject& BuildPurchaseAnimation(std::string name);

void BuildAvatarBoxes(presstoplay& controller);
void BuildItemBox(presstoplay& controller);
void BuildSkinsDialog(presstoplay& controller);
void BuildLanguageDialog(presstoplay& controller);

}  // namespace wex::menu
