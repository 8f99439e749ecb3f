#pragma once

#include <string>
#include <string_view>

#include "scenes/figures/figures.h"
#include "services/vocabulary.h"

namespace platform {
class Clip;
}

/// What the menu's rooms are dressed with.
namespace wex::menu {

/// For the controls of the room with that centre.
SceneObject& RoomCanvas(std::string name, Vec2 centre);

/// A child that shows "Sprites/Menu/<sprite>" and bears the sprite's name.
SceneObject& AddProp(SceneObject& parent, std::string_view sprite, Vec2 at,
                     std::string_view sortingLayer = "Default", int sortingOrder = 0);
/// A switched-off child that only holds a sprite, for the controller to take.
void AddSpareSprite(SceneObject& parent, std::string name, std::string_view path);
/// Its crown sways. `colour` is "Green" or "Orange".
SceneObject& AddTree(SceneObject& parent, std::string_view colour, Vec2 at, float scale = 1);
/// A villager who wears the costume whenever the player has chosen it.
SceneObject& AddCastMember(SceneObject& parent, std::string name, figures::Villager who,
                           figures::Pose pose, const figures::Placing& placing);
/// Twinkles over an area of that many world units.
SceneObject& AddSparkles(SceneObject& parent, std::string name, Vec2 at, Vec2 area);

/// Gives the object an animator that plays the clip over and over.
void Repeat(SceneObject& object, platform::Clip clip);
// Each of these repeats one motion every `seconds`.
void Sway(SceneObject& object, float degrees, float seconds);
/// To `reach` from where it stands, and back.
void Drift(SceneObject& object, Vec2 reach, float seconds);
void Pulse(SceneObject& object, float growth, float seconds);
/// Clockwise.
void Spin(SceneObject& object, float seconds);

/// Takes every press in the view while it is switched on, which at first it is not.
SceneObject& AddShield(SceneObject& parent);

}  // namespace wex::menu
