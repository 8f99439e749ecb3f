/*
 * Adds the villagers, zombies and ghosts that are shown at a chosen pixel height, and loads
 * portraits. SizeFor picks the set of pictures, AddPose fills a controller with one state per
 * pose, and AddFigure assembles, scales and sorts the figure. A pose is an integer parameter of
 * the animator, so SetPose can change it at any later time.
 */
#include <array>

#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "scenes/figures/movements.h"

namespace wex::figures {

using namespace platform;

namespace {

/// From the ground to the top of a middling hat, in the drawings' units.
constexpr float kDrawnHeight = 108;
// AddPose's conditions and SetPose must use the same name.
constexpr const char* kPoseParameter = "Pose";

/// The smallest pictures that stay crisp; much larger ones would shimmer.
Size SizeFor(const Placing& placing) {
  // Both limits are inclusive: 165 still gets Small and 330 Medium, while the default height of
  // 400 gets Large.
  constexpr float kTallestSmall = 165;
  constexpr float kTallestMedium = 330;
  if (placing.height <= kTallestSmall) return Size::Small;
  return placing.height <= kTallestMedium ? Size::Medium : Size::Large;
}

void AddPose(AnimationController& controller, Pose pose, Clip clip) {
  // The clip's name is also the name of its state. It has to be read here, before the clip is
  // moved away below.
  controller.AddTransition(AnimationController::kAnyState, clip.name,
                           {Equals(kPoseParameter, static_cast<int>(pose))});
  controller.AddState(std::move(clip));
}

SceneObject& AddFigure(SceneObject& parent, std::string name, const Cutouts& cutouts,
                       AnimationController controller, Pose pose, const Placing& placing) {
  SceneObject& figure = parent.AddChild(std::move(name), placing.feet);
  // At 36 units to one of the world, the drawn 108 are 3 units high. For 400 pixels at 100 to the
  // unit the scale is 4 * 36 / 108, about 1.33, which makes them 4.
  const float scale = placing.height / placing.pixelsPerUnit * cutouts.unit / kDrawnHeight;
  figure.SetLocalScale({placing.mirrored ? -scale : scale, scale, 1});
  Assemble(figure);
  Animate(figure, Share(std::move(controller)));
  // Assemble has already sorted the group as a standing figure of the village, so the placing's
  // layer and order must be set after it.
  figure.Get<SortingGroup>()->SetSorting(placing.sortingLayer, placing.sortingOrder);
  SetPose(figure, pose);
  return figure;
}

SpritePtr PortraitOf(const std::string& name) {
  return LoadSprite("Sprites/Figures/Portraits/" + name);
}

}  // namespace

std::string FolderOf(Size size, std::string_view figure) {
  constexpr std::array kNames{"Small/", "Medium/", "Large/"};
  return std::string("Sprites/Figures/") + kNames[static_cast<int>(size)] + std::string(figure) +
         "/";
}

void ExpectVillager(Villager who, Dress dress, const Placing& placing) {
  // Of the placing only the height counts. It must lead to the same size as the one later given to
  // AddVillager, or other pictures are made ready.
  platform::ExpectSprites(VillagerCutouts(who, dress, SizeFor(placing)).folder);
}

SceneObject& AddVillager(SceneObject& parent, Villager who, Dress dress, Pose pose,
                         const Placing& placing) {
  using enum Pose;
  const Cutouts cutouts = VillagerCutouts(who, dress, SizeFor(placing));
  AnimationController controller;
  // All six clips are recorded, whichever pose is asked for, so that SetPose can switch between
  // them later.
  for (Pose each : {Idle, Wave, Walk, Cheer, Defeat, Scared}) {
    AddPose(controller, each, VillagerPose(cutouts, each));
  }
  return AddFigure(parent, NameOf(who, dress) + " Figure", cutouts, std::move(controller), pose,
                   placing);
}

SceneObject& AddZombie(SceneObject& parent, int hue, Pose pose, const Placing& placing) {
  using enum Pose;
  const Cutouts cutouts = ZombieCutouts(hue, SizeFor(placing));
  AnimationController controller;
  for (Pose each : {Idle, Walk, Attack}) AddPose(controller, each, ZombiePose(cutouts, each));
  return AddFigure(parent, "Zombie Figure", cutouts, std::move(controller), pose, placing);
}

SceneObject& AddGhost(SceneObject& parent, const Placing& placing) {
  AnimationController controller;
  controller.AddState(GhostFlight(SizeFor(placing), Direction::UNKNOWN));
  // The empty cut-outs supply only the default unit of 36. The single state has no transitions, so
  // the pose that AddFigure sets changes nothing.
  return AddFigure(parent, "Ghost Figure", {}, std::move(controller), Pose::Idle, placing);
}

void SetPose(SceneObject& figure, Pose pose) {
  // Needs the animator that AddFigure attached. A pose for which the controller has no transition,
  // such as `Attack` for a villager, matches none of its conditions.
  figure.Get<Animator>()->SetInteger(kPoseParameter, static_cast<int>(pose));
}

SpritePtr Portrait(Villager who, Dress dress) { return PortraitOf(NameOf(who, dress)); }

SpritePtr ZombiePortrait(int hue) { return PortraitOf("Zombie" + std::to_string(hue)); }

SpritePtr GhostPortrait() { return PortraitOf("Ghost"); }

}  // namespace wex::figures
