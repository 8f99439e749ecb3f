/*
 * Hangs sprites, one-burst particle sprays and short one-shot clips on a parent object, so that an
 * effect can be assembled from a few calls. AddSparks and AddPuffs start from AddSpray and change
 * its settings, and all three return a reference on which the caller can override them again. By
 * default the pieces stack on "Air" as ring 9, puffs 10, other sprays 11 and plain pictures 12,
 * all above the items at 8.
 */
#include "scenes/bonuses/trimmings.h"

#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/random.h"
#include "platform/scene/scene.h"
#include "scenes/world/particles.h"
#include "services/sound_manager.h"

namespace wex::bonus_art {

using platform::Clip;
using platform::Ease;
using platform::ParticleSystem;
using platform::SpriteRenderer;

// The delay counts from the start of the component, not from its construction. With the default of
// 0 the object is left alone.
void Flourish::OnStarted() {
  SoundManager::Instance->PlaySingleInPool(sound, false);
  if (seconds > 0) platform::Destroy(Object(), seconds);
}

// Needs a sprite renderer on the parent and on the first child. Only the child's renderer is
// switched, so this component keeps running and can show the picture again.
void Halo::FrameStep() {
  const auto leader = Object().Parent()->Get<SpriteRenderer>();
  const auto picture = Object().Child(0).Get<SpriteRenderer>();
  picture->SetEnabled(leader->Enabled() && wanted());
  picture->color.a = leader->color.a;
}

SpritePtr Picture(const std::string& path) {
  return platform::LoadSprite("Sprites/Bonuses/" + path);
}

SpriteRenderer& AddPicture(SceneObject& object, const std::string& path, int order) {
  auto& picture = object.Add<SpriteRenderer>(Picture(path));
  picture.SetSorting("Air", order);
  return picture;
}

ParticleSystem& AddSpray(SceneObject& parent, std::vector<SpritePtr> pictures, int count,
                         float speed, Vec2 at) {
  auto& spray = parent.AddChild("Spray", at).Add<ParticleSystem>();
  MakeOneBurst(spray, count);
  spray.SetSorting("Air", kEffectOrder - 1);
  spray.sprites = std::move(pictures);
  spray.startSpeed = speed;
  spray.speedFactor = {0.45f, 1};
  spray.lifetime = {0.6f, 0.9f};
  return spray;
}

ParticleSystem& AddSparks(SceneObject& parent, int count, float speed, Vec2 at) {
  auto& sparks =
      AddSpray(parent, {platform::LoadSprite("Sprites/Effects/Spark")}, count, speed, at);
  sparks.tints = {Color::Hex(0xfffbe8), Color::Hex(0xffd24a)};
  sparks.lifetime = {0.3f, 0.55f};
  sparks.endScale = 0.3f;
  sparks.spin = {-240, 240};
  return sparks;
}

ParticleSystem& AddPuffs(SceneObject& parent, int count, float speed, Color tint) {
  auto& puffs = AddSpray(parent, {platform::LoadSprite("Sprites/Effects/Puff")}, count, speed);
  puffs.sortingOrder = kEffectOrder - 2;
  puffs.tints = {tint};
  puffs.drag = 0.95f;
  puffs.gravity = {0, 2};
  puffs.scale = {0.7f, 1.2f};
  puffs.endScale = 1.6f;
  puffs.rotation = {0, 360};
  puffs.spin = {-70, 70};
  puffs.fadeOut = 0.6f;
  return puffs;
}

void AddShockWave(SceneObject& parent, float width, float seconds, Color tint) {
  // The starting scale of 0 keeps the ring from showing at full size before the clip acts. With
  // 0.45 seconds it stays opaque up to 0.225, then fades while it is still spreading.
  SceneObject& ring = parent.AddChild("ShockWave").SetLocalScale(0);
  AddPicture(ring, "Effects/Ring", kEffectOrder - 3).color = tint;
  Animate(ring, Clip("Spread", seconds)
                    .Scale("", {{0, {0, 0}}, {seconds, {width, width}, Ease::Out}})
                    .Alpha("", {{seconds / 2, 1}, {seconds, 0}}));
}

void AddBang(SceneObject& parent, float scale, float seconds, Vec2 at) {
  SceneObject& bang = parent.AddChild("Bang", at).SetLocalScale(0);
  AddPicture(bang.SetLocalRotation(platform::CosmeticRandom(0, 360)), "Effects/Bang");
  const Vec2 full{scale, scale};
  // With a scale of 1.8 and 0.6 seconds, the star starts at 0.54, springs to 1.8 by 0.2 and creeps
  // on to 1.98, fading from 0.3.
  Animate(bang, Clip("Flare", seconds)
                    .Scale("", {{0, full * 0.3f},
                                {seconds / 3, full, Ease::Overshoot},
                                {seconds, full * 1.1f}})
                    .Alpha("", {{seconds / 2, 1}, {seconds, 0}}));
}

void Animate(SceneObject& object, Clip clip) {
  object.Add<platform::Animator>(Share(std::move(clip)));
}

}  // namespace wex::bonus_art
