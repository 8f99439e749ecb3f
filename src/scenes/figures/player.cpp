/*
 * Builds the player's object with its body, figures, sounds and marker, and also the on-screen
 * stick. CreatePlayer adds the Player component early, because the helpers write into it:
 * AddFigures leaves refs to the figures it hangs under the object, and AddSounds leaves the clips.
 * The figures of Tobin, Tilda and Milo are all made at once and start hidden, so a change of
 * character or direction only needs children switched on and off. Marker reads those same children
 * each frame to decide whether its parts show.
 */
#include "playfield/player.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/audio/audio.h"
#include "platform/graphics/sprite.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "platform/ui/widgets.h"
#include "playfield/virtual_joystick.h"
#include "scenes/figures/movements.h"
#include "scenes/world/effects.h"

namespace wex::figures {

using namespace platform;

namespace {

constexpr float kPlayerSpeed = 8;
/// Small enough for a gap of one cell.
constexpr Vec2 kPlayerBox{0.9f, 1.1f};
// Figures, dust and marker all hang at this offset, so that they share one ground line.
constexpr Vec2 kFeet{0, -0.45f};

constexpr Vec2 kStickSize{160, 160};
constexpr Vec2 kKnobSize{84, 84};
constexpr Vec2 kStickCorner{60, 67};

SceneObject& AddFigure(SceneObject& parent, std::string name, Clip clip) {
  SceneObject& figure = parent.AddChild(std::move(name), kFeet);
  Assemble(figure);
  Animate(figure, Share(std::move(clip)));
  return figure;
}

// Slot 0 of the figures is the idle one, and slot n from 1 up walks in the Direction whose number
// is n, so the enum and the array must stay in step. Child names ignore the dress: Tobin in
// costume still has a child "Tobin Idle".
void AddFigures(SceneObject& player, Player::Character& character, Villager who, Dress dress) {
  const Cutouts cutouts = VillagerCutouts(who, dress, Size::Small);
  const std::string name = NameOf(who, Dress::Plain);
  character.figures[0] = AddFigure(player, name + " Idle", VillagerPose(cutouts, Pose::Idle));
  for (std::size_t way = 1; way < character.figures.size(); ++way) {
    const auto direction = static_cast<Direction>(way);
    character.figures[way] = AddFigure(player, name + " " + std::string(NameOf(direction)),
                                       VillagerWalk(cutouts, direction));
  }
  for (const auto& figure : character.figures) figure->SetActive(false);
  // The waving figure lies one level deeper than the others, and the character keeps its wrapper.
  // Switching the wrapper off is enough to hide what is in it.
  character.waving = player.AddChild(name + " Waving").SetActive(false);
  AddFigure(*character.waving, "Figure", VillagerPose(cutouts, Pose::Wave));
}

/// A ring underfoot and a pointer overhead, by which the player is found in a crowd. They show for
/// as long as one of its figures does.
class Marker : public Component {
 public:
  void FrameStep() override {
    // Searching below each sibling finds the waving figure inside its wrapper. The marker is among
    // these children too, but holds no SortingGroup and so does not count itself.
    const bool seen = std::ranges::any_of(Object().Parent()->Children(), [](SceneObject* child) {
      return child->Active() && child->GetInChildren<SortingGroup>();
    });
    // Only the parts are switched. The marker's own object is left active, so that this step can
    // run again and bring them back.
    for (SceneObject* part : Object().Children()) part->SetActive(seen);
  }
};

void AddMarker(SceneObject& player) {
  SceneObject& marker = player.AddChild("Marker", kFeet);
  marker.Add<Marker>();
  // The name is both the child's name and the sprite's file name, and the clip below finds the
  // pointer by it.
  const auto add = [&](const std::string& name) -> SpriteRenderer& {
    return marker.AddChild(name).Add<SpriteRenderer>(LoadSprite("Sprites/Figures/Effects/" + name));
  };
  add("Ring").SetSorting("Ground", 1);
  add("Pointer").SetSorting("Air", 10);
  // The first and last keys are equal, so the loop joins without a jump. Heights count from the
  // feet: 3.1 to 3.35 here is 2.65 to 2.9 above the player's origin.
  marker.Add<Animator>(
      Share(Clip("Bob", 1.2f)
                .Looping()
                .Position("Pointer", {{0, {0, 3.1f}}, {0.6f, {0, 3.35f}}, {1.2f, {0, 3.1f}}})));
}

void AddSounds(Player& player) {
  player.playerWalkingAudio = LoadAudioClip("Sounds/FX/player_footsteps");
  player.standardPain = LoadAudioClip("Sounds/FX/player_thumped");
  player.tobin.dead = LoadAudioClip("Sounds/FX/tobin_death_cry");
  player.tilda.dead = LoadAudioClip("Sounds/FX/tilda_death_cry");
  player.milo.dead = LoadAudioClip("Sounds/FX/milo_death_cry");
  player.tobin.painAudioClips = {LoadAudioClip("Sounds/FX/tobin_pain_1"),
                                 LoadAudioClip("Sounds/FX/tobin_pain_2"),
                                 LoadAudioClip("Sounds/FX/tobin_pain_3")};
  player.tilda.painAudioClips = {LoadAudioClip("Sounds/FX/tilda_pain_1"),
                                 LoadAudioClip("Sounds/FX/tilda_pain_2"),
                                 LoadAudioClip("Sounds/FX/tilda_pain_3")};
  player.milo.painAudioClips = {LoadAudioClip("Sounds/FX/milo_pain_1"),
                                LoadAudioClip("Sounds/FX/milo_pain_2"),
                                LoadAudioClip("Sounds/FX/milo_pain_3")};
}

}  // namespace

void RegisterControllers() {
  RegisterZombieControllers();
  // Each of the player's figures has an animator of its own, so these have nothing to move.
  for (const char* path : {Player::kTobinController, Player::kTildaController}) {
    RegisterController(path, [] { return AnimationController().AddState(Clip("Idle", 1)); });
  }
}

// The object is named after Tobin, with the suffix of the dress, although it carries all three
// characters.
SceneObject& CreatePlayer(Dress dress, Vec3 position) {
  SceneObject& object = CreateObject(NameOf(Villager::Tobin, dress), position);
  object.SetTag("Player").SetLayer("Player");
  object.Add<Body>();
  object.Add<BoxCollider>(kPlayerBox);
  object.Add<Animator>();
  auto& player = object.Add<Player>();
  player.speed = player.maxSpeed = kPlayerSpeed;
  player.rst = RisingTextTemplate();
  AddFigures(object, player.tobin, Villager::Tobin, dress);
  AddFigures(object, player.tilda, Villager::Tilda, dress);
  AddFigures(object, player.milo, Villager::Milo, dress);
  player.WalkingParticleEffect = object.AddChild(WalkingDustTemplate(), kFeet).SetActive(false);
  AddMarker(object);
  AddSounds(player);
  return object;
}

// Only the base is set to take the pointer; the knob is a picture on top of it. VirtualJoystick is
// added last, when the image and the child "Knob" already exist.
SceneObject& AddJoystick(SceneObject& canvas) {
  SceneObject& stick = canvas.AddChild("VirtualJoystickContainer");
  auto& widget = stick.Add<Widget>(kStickSize, Vec2{0, 0});
  widget.SetAnchor({0, 0});
  widget.SetAnchoredPosition(kStickCorner);
  stick.Add<Image>(LoadSprite("Sprites/Figures/Joystick/Base")).takesPointer = true;

  SceneObject& knob = stick.AddChild("Knob");
  knob.Add<Widget>(kKnobSize).SetAnchoredPosition({});
  knob.Add<Image>(LoadSprite("Sprites/Figures/Joystick/Knob"));
  stick.Add<VirtualJoystick>();
  return stick;
}

SpritePtr WhiteJoystickBase() { return LoadSprite("Sprites/Figures/Joystick/WhiteBase"); }

}  // namespace wex::figures
