/*
 * Supplies the pieces that scenes are furnished with: sprites, trees, costumed villagers,
 * sparkles, looping motions and an invisible press-catcher. The builders hang new children on a
 * parent, and most hand the new object back so that calls can be chained. Each motion makes a clip
 * and passes it to Repeat, which gives the object an animator. Sway, Drift and Pulse take the
 * object's present rotation, position or scale as its resting value, so place, turn and scale an
 * object before calling them.
 */
#include "scenes/menu/scenery.h"

#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/graphics/particles.h"
#include "platform/graphics/sprite.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_scene.h"
#include "services/user_settings.h"

namespace wex::menu {
namespace {

using platform::Clip;
using platform::SpriteRenderer;

/// Shows the first of two figures, or the second when the costumes are in use.
class Wardrobe : public platform::Component {
 public:
  // Chooses at once on being shown, rather than leaving it to the next frame step.
  void OnShown() override { FrameStep(); }
  void FrameStep() override {
    // Relies on the order in which AddCastMember adds the figures: plain first, costumed second.
    // The setting is read afresh at each step, so a change of costume shows without rebuilding.
    Object().Child(0).SetActive(!UserSettings::WearsHalloweenCostume());
    Object().Child(1).SetActive(UserSettings::WearsHalloweenCostume());
  }
};

SpritePtr MenuSprite(std::string_view name) {
  return platform::LoadSprite("Sprites/Menu/" + std::string(name));
}

template <class Value>
platform::Keys<Value> ThereAndBack(Value from, Value to, float seconds) {
  // Equal first and last keys let the clip loop without a jump. With 4 seconds, the value is
  // `from` at 0, `to` at 2 and `from` again at 4.
  return {{0, from}, {seconds / 2, to}, {seconds, from}};
}

}  // namespace

SceneObject& RoomCanvas(std::string name, Vec2 centre) {
  return kit::WorldCanvas(std::move(name), centre, kPixelsPerUnit, "Hud");
}

SceneObject& AddProp(SceneObject& parent, std::string_view sprite, Vec2 at,
                     std::string_view sortingLayer, int sortingOrder) {
  SceneObject& prop = parent.AddChild(std::string(sprite), at);
  prop.Add<SpriteRenderer>(MenuSprite(sprite)).SetSorting(sortingLayer, sortingOrder);
  return prop;
}

void AddSpareSprite(SceneObject& parent, std::string name, std::string_view path) {
  parent.AddChild(std::move(name)).SetActive(false).Add<SpriteRenderer>(platform::LoadSprite(path));
}

SceneObject& AddTree(SceneObject& parent, std::string_view colour, Vec2 at, float scale) {
  SceneObject& tree = parent.AddChild("Tree", at).SetLocalScale(scale);
  tree.Add<platform::SortingGroup>();
  AddProp(tree, "Trunk", {});
  // Bigger crowns sway more slowly: a scale of 1.1 gives 4.6 seconds, 0.85 gives 4.35.
  Sway(AddProp(tree, "Crown" + std::string(colour), {}), 1.2f, 3.5f + scale);
  return tree;
}

SceneObject& AddCastMember(SceneObject& parent, std::string name, figures::Villager who,
                           figures::Pose pose, const figures::Placing& placing) {
  SceneObject& member = parent.AddChild(std::move(name));
  // Only the player's choice switches the other on, so it is not made ready meanwhile.
  figures::AddVillager(member, who, figures::Dress::Plain, pose, placing).SetPlannedWhileOff(false);
  figures::AddVillager(member, who, figures::Dress::Halloween, pose, placing)
      .SetActive(false)
      .SetPlannedWhileOff(false);
  member.Add<Wardrobe>();
  return member;
}

SceneObject& AddSparkles(SceneObject& parent, std::string name, Vec2 at, Vec2 area) {
  SceneObject& object = parent.AddChild(std::move(name), at);
  auto& sparkles = object.Add<platform::ParticleSystem>();
  sparkles.SetSorting("Hud", 1);
  sparkles.sprites = {MenuSprite("Sparkle")};
  sparkles.area = area;
  sparkles.rate = 7;
  sparkles.startSpeed = 0.25f;
  sparkles.lifetime = {0.7f, 1.2f};
  sparkles.scale = {0.5f, 1};
  sparkles.endScale = 0.3f;
  sparkles.spin = {-90, 90};
  return object;
}

void Repeat(SceneObject& object, Clip clip) {
  object.Add<platform::Animator>(platform::Share(std::move(clip.Looping())));
}

void Sway(SceneObject& object, float degrees, float seconds) {
  const float rest = object.LocalRotation();
  Repeat(object,
         Clip("Sway", seconds).Rotation("", ThereAndBack(rest - degrees, rest + degrees, seconds)));
}

void Drift(SceneObject& object, Vec2 reach, float seconds) {
  const Vec2 rest = object.LocalPosition().Xy();
  Repeat(object, Clip("Drift", seconds).Position("", ThereAndBack(rest, rest + reach, seconds)));
}

void Pulse(SceneObject& object, float growth, float seconds) {
  // A negative growth shrinks instead: -0.3 takes a scale of 1 to 0.7 and back.
  const Vec2 rest = object.LocalScale().Xy();
  Repeat(object,
         Clip("Pulse", seconds).Scale("", ThereAndBack(rest, rest * (1 + growth), seconds)));
}

void Spin(SceneObject& object, float seconds) {
  // 360 and 0 are the same angle, so the loop has no seam, and linear easing keeps the pace even.
  // The angles are absolute: unlike with Sway, a rotation set beforehand is overwritten.
  Repeat(object,
         Clip("Spin", seconds).Rotation("", {{0, 360}, {seconds, 0, platform::Ease::Linear}}));
}

SceneObject& AddShield(SceneObject& parent) {
  SceneObject& shield = AddProp(parent, "Blank", {}, "Overlay").SetName("Shield").SetActive(false);
  SpriteRenderer& glass = *shield.Get<SpriteRenderer>();
  glass.size = {60, 40};
  // Zero alpha makes it invisible, yet it still takes the pointer.
  glass.color.a = 0;
  glass.takesPointer = true;
  return shield;
}

}  // namespace wex::menu
