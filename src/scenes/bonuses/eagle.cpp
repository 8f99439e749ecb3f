/*
 * Builds the eagle bonus: the call, the nest with its sitting bird, and the four flying birds that
 * EagleAction receives as templates. The builders hang pictures under named children and play
 * clips that find those children by path, so a child's name and its clip's path must change
 * together. Sorting orders counted from kItemOrder and kEagleOrder decide which part covers which.
 * The two public templates only pair a name with a builder, which runs when the template is
 * instantiated.
 */
#include "bonuses/eagle_action.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "scenes/bonuses/effects.h"
#include "scenes/bonuses/trimmings.h"

namespace wex::bonus_art {
namespace {

using platform::Clip;
using platform::Ease;
using platform::LoadAudioClip;

// The call sheds 14, the take-off 6 and the strike 12. Drag and sway make them drift rather than
// drop.
void AddFeathers(SceneObject& parent, int count) {
  platform::ParticleSystem& feathers = AddSpray(parent, {Picture("Eagle/Feather")}, count, 8);
  feathers.drag = 0.95f;
  feathers.gravity = {0, -3};
  feathers.sway = 0.4f;
  feathers.lifetime = {0.7f, 1};
  feathers.rotation = {0, 360};
  feathers.spin = {-160, 160};
}

void BuildCall(SceneObject& effect) {
  effect.Add<Flourish>(LoadAudioClip("Sounds/FX/eagle_whistle"), 1.2f);
  AddShockWave(effect, 5, 0.5f, Color::Hex(0xfffbe8));
  AddFeathers(effect, 14);
}

/// It drops into the nest, and then blinks, looks round and calls.
platform::ControllerPtr NestController() {
  const SpritePtr calm = Picture("Eagle/Sitting");
  const SpritePtr blinking = Picture("Eagle/SittingBlinking");
  const SpritePtr crying = Picture("Eagle/SittingCrying");
  // A negative x scale mirrors the bird, so one set of pictures serves both directions.
  constexpr Vec2 kLeft{1, 1}, kRight{-1, 1};
  platform::AnimationController controller;
  // Landing falls from 4 units up, dips to -0.15 at 0.4 s and settles at 0.6 s, where Nesting
  // takes over in the same place. The turns at 1.3 s and 3.6 s use Step, since an eased change
  // from 1 to -1 would squeeze the bird through zero width. Nesting ends calm and facing left, as
  // it began, so its loop does not jump.
  controller
      .AddState(
          Clip("Landing", 0.6f)
              .Picture("Bird", {{0, crying}})
              .Position("Bird", {{0, {0, 4}}, {0.4f, {0, -0.15f}, Ease::Out}, {0.6f, {0, 0}}}))
      .AddState(Clip("Nesting", 4)
                    .Looping()
                    .Picture("Bird", {{0, calm},
                                      {0.9f, blinking},
                                      {1.05f, calm},
                                      {1.8f, blinking},
                                      {1.95f, calm},
                                      {2.3f, crying},
                                      {3, calm}})
                    .Scale("Bird", {{0, kLeft},
                                    {0.6f, {1.03f, 0.96f}},
                                    {1.2f, kLeft},
                                    {1.3f, kRight, Ease::Step},
                                    {2.2f, {-1.06f, 0.9f}},
                                    {2.4f, {-1, 1.12f}},
                                    {3, kRight},
                                    {3.6f, kLeft, Ease::Step}}))
      .AddTransitionAtEnd("Landing", "Nesting");
  return Share(std::move(controller));
}

/// Seen from the side, heading left.
void BuildFlight(SceneObject& bird) {
  constexpr float kBeat = 0.4f;
  bird.Add<Flourish>(LoadAudioClip("Sounds/FX/eagle_takes_off"));
  SceneObject& body = bird.AddChild("Body");
  AddPicture(body, "Eagle/Side", kEagleOrder);
  // The far wing goes behind the body and is tinted to look shaded; the near wing goes in front.
  AddPicture(body.AddChild("FarWing", {-0.2f, 0.2f}).SetLocalRotation(100), "Eagle/Wing",
             kEagleOrder - 1)
      .color = Color::Hex(0xc0b0b8);
  AddPicture(body.AddChild("NearWing", {0.1f, 0.1f}).SetLocalRotation(78), "Eagle/Wing",
             kEagleOrder + 1);
  // The x scale runs from 0.85 through zero to -0.6 and back, so each wing folds flat and opens on
  // the other side. The first and last keys match to close the loop.
  const platform::Keys<Vec2> flap{{0, {0.85f, 1}}, {kBeat / 2, {-0.6f, 1}}, {kBeat, {0.85f, 1}}};
  Animate(bird, Clip("Flap", kBeat)
                    .Looping()
                    .Scale("Body/FarWing", flap)
                    .Scale("Body/NearWing", flap)
                    .Position("Body", {{0, {0, 0.7f}}, {kBeat / 2, {0, 1}}, {kBeat, {0, 0.7f}}}));
  AddFeathers(bird, 6);
}

/// Seen from above. Gives a clip in which the wings beat between two angles.
Clip AddWingedBack(SceneObject& bird, float beat, float forward, float back) {
  AddPicture(bird.AddChild("Back"), "Eagle/Back", kEagleOrder + 1);
  Clip clip("Beat", beat);
  // `side` mirrors position, angle and scale. With 8 and -14 the right wing goes 8, -14, 8 and the
  // left one -8, 14, -8. The scale keys carry the sign too, as a plain 0.72 would flip the left
  // wing over.
  for (const auto& [name, side] : {std::pair{"Left", -1.0f}, std::pair{"Right", 1.0f}}) {
    AddPicture(bird.AddChild(name, {side / 4, 0.1f}).SetLocalScale({side, 1, 1}), "Eagle/Wing",
               kEagleOrder);
    clip.Rotation(name, {{0, side * forward}, {beat / 2, side * back}, {beat, side * forward}})
        .Scale(name, {{0, {side, 1}}, {beat / 2, {side * 0.72f, 1}}, {beat, {side, 1}}});
  }
  return clip.Looping();
}

void BuildAttack(SceneObject& bird) {
  bird.Add<Flourish>(LoadAudioClip("Sounds/FX/eagle_swoops"));
  Animate(bird, AddWingedBack(bird, 0.5f, 8, -14));
}

void BuildGlide(SceneObject& bird) {
  SceneObject& body = bird.AddChild("Body");
  AddPicture(body, "Eagle/Gliding", kEagleOrder - 1);
  Animate(bird, Clip("Bank", 1.6f)
                    .Looping()
                    .Rotation("Body", {{0, -4}, {0.8f, 4}, {1.6f, -4}})
                    .Scale("Body", {{0, {1, 1}}, {0.8f, {0.92f, 1}}, {1.6f, {1, 1}}}));
}

void BuildStrike(SceneObject& bird) {
  bird.Add<Flourish>(LoadAudioClip("Sounds/FX/eagle_strikes"));
  SceneObject& body = bird.AddChild("Body");
  // The clip's paths start at the object passed in, so it must be played on that same object. Here
  // that is `body`, whose wings beat by themselves while Strike, played on `bird`, moves `body`
  // and the talons.
  Animate(body, AddWingedBack(body, 0.2f, 34, -6));
  AddPicture(body.AddChild("Talons"), "Eagle/Talons", kEagleOrder - 1);
  AddBang(bird, 0.9f, 0.4f, {0, 1.6f});
  AddFeathers(bird, 12);
  // The body shrinks to 0.8 at 0.12 s as the talons reach out to 0.6, then swells to 1.15 at 0.6
  // s. By 1 s it is back to full size and the talons are drawn in to -0.8.
  Animate(
      bird,
      Clip("Strike", 1.2f)
          .Scale("Body", {{0, {1, 1}}, {0.12f, {0.8f, 0.8f}}, {0.6f, {1.15f, 1.15f}}, {1, {1, 1}}})
          .Position("Body/Talons",
                    {{0, {0, 0.3f}}, {0.12f, {0, 0.6f}}, {0.7f, {0, 0.3f}}, {1, {0, -0.8f}}}));
}

/// Rays that ask for a tap, for as long as the nest shows.
void AddInvitation(SceneObject& nest) {
  SceneObject& halo = nest.AddChild("Halo", {0, 0.2f});
  halo.Add<Halo>([] { return true; });
  AddPicture(halo.AddChild("Rays"), "Items/Rays", kItemOrder - 2);
  // Each loop jumps from -90 degrees back to 0, which goes unseen only if the rays look alike at
  // every quarter turn.
  Animate(halo, Clip("Turning", 2)
                    .Looping()
                    .Rotation("Rays", {{0, 0}, {2, -90, Ease::Linear}})
                    .Scale("Rays", {{0, {1, 1}}, {1, {1.25f, 1.25f}}, {2, {1, 1}}}));
}

void BuildEagleAction(SceneObject& nest) {
  nest.SetTag("Eagle").SetLayer("Eagle");
  AddPicture(nest, "Eagle/Nest", kItemOrder);
  // One order below the nest, so the nest covers the bird where they overlap. NestController's
  // clips look for the name `Bird`.
  AddPicture(nest.AddChild("Bird"), "Eagle/Sitting", kItemOrder - 1);
  AddInvitation(nest);
  // It is added without a controller. NestController's goes into the first of the animator
  // settings below, and the other two hold none.
  nest.Add<platform::Animator>();
  nest.Add<platform::BoxCollider>(Vec2{3, 3}, Vec2{0, 0.2f});

  auto& eagle = nest.Add<EagleAction>();
  eagle.animatorSettings = {
      {{NestController(), 0.9f, 0.9f}, {nullptr, 1.1f, 1.1f}, {nullptr, 1, 1}}};
  eagle.eaglePrefabs = {{{"EagleFlight", BuildFlight},
                         {"EagleAttack", BuildAttack},
                         {"EagleGlide", BuildGlide},
                         {"EagleStrike", BuildStrike}}};
  eagle.eaglesNestAudioClip = LoadAudioClip("Sounds/FX/eagle_nest_loop");
}

}  // namespace

Template EagleCallTemplate() { return {"EagleCall", BuildCall}; }

Template EagleActionTemplate() { return {"EagleAction", BuildEagleAction}; }

}  // namespace wex::bonus_art
