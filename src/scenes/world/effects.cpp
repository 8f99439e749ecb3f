/*
 * Supplies the templates for the village's passing effects: dust, dirt, smoke and the texts that
 * rise from an event. Shared builders set up the smoke and the rising text, and the templates then
 * pass their colours or change the values that differ. Since a template is a name with a function
 * that dresses an object, nothing is built until one is used.
 */
#include "scenes/world/effects.h"

#include <memory>

#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/audio/audio.h"
#include "platform/graphics/text.h"
#include "scenes/kit/kit.h"
#include "scenes/world/particles.h"
#include "session/fade_script.h"
#include "session/rising_text.h"

namespace wex {
namespace {

using platform::ParticleSystem;
using platform::TextMesh;

// Bounds the life of the puffs and sets the length of the core's fade, so that the object does not
// vanish while smoke is still in the air.
constexpr float kSmokeLifetime = 0.9f;

/// A cloud as tall as a figure, with a few sparks in it.
void BuildSmoke(SceneObject& object, std::vector<Color> tints) {
  ParticleSystem& smoke = AddVillageParticles(object, "Puff", std::move(tints));
  MakeOneBurst(smoke, 28);
  smoke.area = {1.3f, 1.4f};
  smoke.direction = {-20, 200};
  smoke.lifetime = {0.6f, kSmokeLifetime};
  smoke.startSpeed = 5.5f;
  smoke.speedFactor = {0.3f, 1};
  smoke.drag = 0.95f;
  // The pull is upwards, so the cloud rises as its first speed is spent.
  smoke.gravity = {0, 3};
  smoke.scale = {0.8f, 1.3f};
  smoke.endScale = 1.5f;
  smoke.spin = {-80, 80};

  // The sparks sit on a child, 0.8 above the object's origin, and are drawn over the puffs. They
  // live 0.6 s at most and are gone before the longest-lived smoke.
  ParticleSystem& sparks =
      AddVillageParticles(object.AddChild("Sparks", {0, 0.8f}), "Spark", {Color::Hex(0xfff2b0)});
  MakeOneBurst(sparks, 9);
  sparks.sortingOrder = 1;
  sparks.lifetime = {0.4f, 0.6f};
  sparks.startSpeed = 5;
  sparks.speedFactor = {0.6f, 1};
  sparks.endScale = 0.3f;
  sparks.spin = {-200, 200};
}

/// Its core fades for as long as the smoke lasts, and takes the object with it.
void BuildVanishingSmoke(SceneObject& object, std::vector<Color> tints) {
  BuildSmoke(object, std::move(tints));
  SceneObject& core = object.AddChild("Core", {0, 0.4f}).SetLocalScale(1.6f);
  auto& fade = object.Add<FadeScript>();
  fade.duration = kSmokeLifetime;
  // The fade works on the core's renderer, though the script sits on the parent; that is why the
  // whole effect can end with it.
  fade.sr = core.Add<platform::SpriteRenderer>(platform::LoadSprite("Sprites/Effects/Puff"));
  fade.sr->SetSorting("Air", -1);
}

// Gives the object the look and timing shared by the rising texts. It returns the component, so
// that a template can override single values afterwards.
RisingText& AddRisingText(SceneObject& object) {
  object.SetTag("ScoreText");
  auto& mesh = object.Add<TextMesh>();
  mesh.color = Color::Hex(0xffd76a);
  // Countdowns set a size of 15, which has to be legible.
  mesh.pixelsPerUnit = 15;
  // At 15 pixels per unit, a size of 17 makes letters about 1.13 units high, and a countdown's 15
  // exactly 1.
  mesh.style = {.font = platform::LoadFont(kit::kTitleFont),
                .size = 17,
                .align = platform::Align::UpperLeft,
                .outline = 1.6f,
                .outlineColor = kit::kInk};

  auto& text = object.Add<RisingText>();
  text.fadeDelay = 0.7f;
  text.fadeRate = 2.5f;
  text.sortingLayerName = "Air";
  text.sortingOrder = 20;
  text.audioClip = platform::LoadAudioClip("Sounds/FX/score_chime");
  return text;
}

}  // namespace

Template DustTemplate() {
  return {"Dust", [](SceneObject& object) {
            object.SetTag("Dust");
            ParticleSystem& dust =
                AddVillageParticles(object, "Puff", {Color::Hex(0xf0e0c0, 0.75f)});
            // Three puffs a second that live 0.5 to 0.8 s leave about two in view at a time.
            dust.rate = 3;
            dust.area = {0.6f, 0.6f};
            dust.lifetime = {0.5f, 0.8f};
            dust.gravity = {0, 1.5f};
            dust.scale = {0.25f, 0.45f};
            dust.endScale = 1.8f;
            dust.spin = {-60, 60};
          }};
}

Template DirtTemplate() {
  return {"Dirt", [](SceneObject& object) {
            object.SetTag("Dirt");
            ParticleSystem& dirt = AddVillageParticles(
                object, "Chip", {Color::Hex(0xa8703f), Color::Hex(0xd5cdc0), Color::Hex(0xcf5a43)});
            dirt.duration = 1.25f;  // a zombie's time between blows
            // With no steady rate, the burst is the sole source of chips. They last 0.6 s at most,
            // well within the 1.25 s of a cycle, so two bursts do not overlap.
            dirt.rate = 0;
            dirt.burst = 5;
            dirt.lifetime = {0.4f, 0.6f};
            dirt.startSpeed = 4;
            dirt.speedFactor = {0.5f, 1};
            dirt.gravity = {0, -12};
            dirt.scale = {0.5f, 0.9f};
            dirt.spin = {-400, 400};
          }};
}

Template WalkingDustTemplate() {
  return {"WalkingDust", [](SceneObject& object) {
            ParticleSystem& dust =
                AddVillageParticles(object, "Puff", {Color::Hex(0xf4e6c4, 0.5f)});
            // Lies in the ground's layer, unlike the other dust, which keeps the layer it is given
            // by AddVillageParticles.
            dust.SetSortingLayer("Ground");
            dust.rate = 5;
            // Wide and flat, so the puffs start along the feet.
            dust.area = {0.5f, 0.1f};
            dust.lifetime = {0.35f, 0.55f};
            dust.speedFactor = {0.2f, 0.5f};
            dust.direction = {30, 150};
            dust.scale = {0.16f, 0.26f};
            dust.endScale = 1.8f;
            dust.fadeOut = 0.6f;
          }};
}

Template PoofOfSmokeTemplate() {
  return {"PoofOfSmoke", [](SceneObject& object) {
            BuildVanishingSmoke(object, {Color::Hex(0xfffbe8), Color::Hex(0xdcd8e4)});
          }};
}

Template PurpleSmokeTemplate() {
  return {"PurpleSmokeGrowth", [](SceneObject& object) {
            BuildVanishingSmoke(object, {Color::Hex(0xa57be0), Color::Hex(0xd0aef5)});
          }};
}

Template OrangeSmokeTemplate() {
  // Uses the plain smoke, without the core and its FadeScript, so the object's end is not tied to
  // the fade as it is for the other two.
  return {"OrangeSmoke", [](SceneObject& object) {
            BuildSmoke(object, {Color::Hex(0xf59038), Color::Hex(0xffc070)});
          }};
}

Template RisingTextTemplate() { return {"RisingText", AddRisingText}; }

Template SpreeTextTemplate() {
  // The latest text is remembered in a shared cell, so copies of this function see the same one.
  // Each call of SpreeTextTemplate makes a new cell, and texts replace one another only if they
  // come from the same template.
  return {"RisingText", [newest = std::make_shared<Ref<TextMesh>>()](SceneObject& object) {
            // It starts at four times this size, and must not hide the next zombie.
            RisingText& text = AddRisingText(object.SetLocalScale(0.5f));
            // It swings evenly about the middle, and is gone before it reaches the zombie counter.
            text.phase = 0.25f;
            // Waits 0.5 s instead of 0.7 and fades at twice the usual rate.
            text.fadeDelay = 0.5f;
            text.fadeRate = 5;
            // The cell is empty for the first text, hence the test. An older text is only hidden,
            // and its RisingText component is left to run its course.
            if (*newest) (*newest)->SetEnabled(false);
            *newest = object.Get<TextMesh>();
          }};
}

// Shows a heart in place of the words, but under the same object name as the other rising texts.
Template BrokenHeartTemplate() {
  return {"RisingText", [](SceneObject& object) {
            RisingText& text = AddRisingText(object);
            text.floatVelocity = 1;
            text.fadeDelay = 1.4f;
            // Only the drawing of the text is switched off. The RisingText component stays on, and
            // the heart goes along as a child of its object.
            object.Get<TextMesh>()->SetEnabled(false);

            SceneObject& heart = object.AddChild("Heart", {0.35f, 0}).SetLocalScale(0);
            // The sorting is read back from the text, so a change in AddRisingText reaches the
            // heart too.
            heart.Add<platform::SpriteRenderer>(platform::LoadSprite("Sprites/Effects/BrokenHeart"))
                .SetSorting(text.sortingLayerName, text.sortingOrder);
            // The heart is open at 0.35 s, holds until 1.3 s and is gone at 1.8 s, which is 0.4 s
            // after the text's own delay runs out.
            heart.Add<platform::Animator>(
                Share(platform::Clip("Break", 1.8f)
                          .Scale("", {{0, {0, 0}}, {0.35f, {1, 1}, platform::Ease::Overshoot}})
                          .Alpha("", {{1.3f, 1}, {1.8f, 0}})));
          }};
}

}  // namespace wex
