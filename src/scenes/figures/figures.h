#pragma once

#include <string_view>

#include "services/vocabulary.h"

/// Everybody who walks, waves or floats: in the village, and large on the other screens.
namespace wex::figures {

enum class Villager { Tobin, Tilda, Milo };
/// At Halloween Tobin is a pumpkin, Tilda a witch and Milo a vampire.
enum class Dress { Plain, Halloween };
inline constexpr int kZombieHues = 5;

/// Makes the zombies' and the player's controllers known to `LoadController`.
void RegisterControllers();

// --- In the village ---

struct Rig {
  Ref<SceneObject> shadow, legLeft, legRight, armLeft, body, head, armRight;
};
/// What a zombie at scale 1 covers, about its position, which is between its feet.
inline constexpr Rect kZombieBounds{-0.55f, -0.1f, 1.1f, 2.3f};
/// Gives `zombie` a sorting group, an animator with the first hue's controller, and exactly seven
/// children. The clips run true at an animator speed of 0.4.
Rig AddZombieRig(SceneObject& zombie);

/// A root object named "Tobin" or "TobinHalloween", with a `Player` and all three villagers.
SceneObject& CreatePlayer(Dress dress, Vec3 position = {});
/// "VirtualJoystickContainer", at the lower left of a canvas.
SceneObject& AddJoystick(SceneObject& canvas);
/// The stick's base for narrow screens.
SpritePtr WhiteJoystickBase();
Template GhostTemplate();

// --- On the other screens ---

/// Villagers know all but `Attack`; zombies know `Idle`, `Walk` and `Attack`. `Walk` and `Attack`
/// head to the right.
enum class Pose { Idle, Wave, Walk, Cheer, Defeat, Scared, Attack };

struct Placing {
  /// The point between its feet, in the parent's units.
  Vec3 feet;
  /// In screen pixels; it stays crisp up to about 600.
  float height = 400;
  /// Screen pixels to one of the parent's units: 1 under a canvas.
  float pixelsPerUnit = 100;
  bool mirrored = false;
  std::string_view sortingLayer = "Default";
  int sortingOrder = 0;
};

// Each adds one animated child, a sorting group whose `tint` fades or darkens the whole figure. Its
// scale gives it its size, so scale or move a parent to animate it further.
SceneObject& AddVillager(SceneObject& parent, Villager who, Dress dress, Pose pose,
                         const Placing& placing);
SceneObject& AddZombie(SceneObject& parent, int hue, Pose pose, const Placing& placing);
/// While a scene is built, has the pictures of a villager placed so made ready with it, for one
/// that a template adds later.
void ExpectVillager(Villager who, Dress dress, const Placing& placing);
SceneObject& AddGhost(SceneObject& parent, const Placing& placing);
/// The pose holds, also when the figure is switched off and on.
void SetPose(SceneObject& figure, Pose pose);

// Head and shoulders on a clear ground, 256 pixels square at 100 to the unit:
// "Sprites/Figures/Portraits/" and Tobin, Tilda, Milo, TobinHalloween, TildaHalloween,
// MiloHalloween, Zombie0 to Zombie4, or Ghost.
//
// For a picture of your own, put data-include="Sprites/Figures/_portraits.svg" on its root and
// <use href="#portrait-tobin"/> (-tilda, -milo, -tobin-halloween, ..., -zombie-0 to -4, -ghost).
// Each fills the square from (-50, -50) to (50, 50), with the chest cut off at its lower edge.
SpritePtr Portrait(Villager who, Dress dress = Dress::Plain);
SpritePtr ZombiePortrait(int hue);
SpritePtr GhostPortrait();

}  // namespace wex::figures
