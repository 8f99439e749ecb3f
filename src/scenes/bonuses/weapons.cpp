/*
 * Builds the objects for the blunderbuss, dynamite, fire and smoke screen. Build functions attach
 * a bonus's component, fill in its sounds and pictures, and dress the object with sprays, rings
 * and clips from the trimmings. What a component brings out later is handed to it as an inactive
 * child or as a template of its own. The functions at the end pair a name with one of these
 * builders.
 */
#include "bonuses/blunder_buss_fire.h"
#include "bonuses/dynamite_explosion.h"
#include "bonuses/fire_action.h"
#include "bonuses/range.h"
#include "bonuses/smoke_screen_action.h"
#include "platform/random.h"
#include "scenes/bonuses/effects.h"
#include "scenes/bonuses/trimmings.h"
#include "scenes/world/village.h"

namespace wex::bonus_art {
namespace {

using platform::Clip;
using platform::CosmeticRandom;
using platform::Ease;
using platform::LoadAudioClip;
using platform::ParticleSystem;

void BuildRange(SceneObject& reticle) {
  auto& picture = AddPicture(reticle, "Reticles/Spread");
  picture.SetSortingLayer("Ground");
  auto& range = reticle.Add<Range>();
  range.rangeImage1 = picture.sprite;
  range.rangeImage2 = Picture("Reticles/Sights");
  range.rangeImage3 = Picture("Reticles/Barrage");
  range.SetRangeRadius(kBlunderBussRange);
}

// The 1.2 seconds outlast every piece: the ring ends at 0.45, the shot at 0.6, the gun at 0.7 and
// the puffs, which keep AddSpray's lifetime, at 0.9. A piece made longer than that would be cut
// off.
void BuildDischarge(SceneObject& effect) {
  effect.Add<Flourish>(LoadAudioClip("Sounds/FX/blunderbuss_blast"), 1.2f);
  AddShockWave(effect, kBlunderBussRange, 0.45f, Color::Hex(0xffe27a));
  AddPuffs(effect, 14, 11, Color::Hex(0xfffbe8)).speedFactor = {0.75f, 1};
  ParticleSystem& shot =
      AddSpray(effect, platform::LoadSprites("Sprites/Bonuses/Effects/Shot"), 30, 16, {0, 0.6f});
  shot.lifetime = {0.45f, 0.6f};
  shot.drag = 0.6f;
  shot.rotation = {0, 360};
  shot.spin = {-700, 700};
  shot.fadeOut = 0.2f;

  SceneObject& gun = effect.AddChild("Gun", {0, 0.6f});
  AddPicture(gun, "Effects/Blunderbuss", kEffectOrder + 1);
  // Being a child of the gun, the star sits 3 units out and is carried round by the sweep. It is
  // gone at 0.55, soon after the gun begins to shrink at 0.5.
  AddBang(gun, 0.6f, 0.55f, {3, 0.25f});
  Animate(gun, Clip("Sweep", 0.7f)
                   .Rotation("", {{0, 0}, {0.5f, 380, Ease::Out}})
                   .Scale("", {{0.5f, {1, 1}}, {0.7f, {0, 0}, Ease::In}}));
}

void BuildHit(SceneObject& hit) {
  // One random point serves both the star and the sparks, so that they burst from the same spot.
  const Vec2 chest{CosmeticRandom(-0.4f, 0.4f), CosmeticRandom(1, 1.9f)};
  AddBang(hit, 0.7f, 0.35f, chest);
  AddSparks(hit, 6, 8, chest).lifetime = {0.25f, 0.35f};
}

void BuildBlunderBussFire(SceneObject& effect) {
  auto& fire = effect.Add<BlunderBussFire>();
  fire.explosionClip = LoadAudioClip("Sounds/FX/blunderbuss_shot");
  fire.explosionObject = effect.AddChild(Template{"BlunderBussHit", BuildHit}).SetActive(false);
}

void BuildBlast(SceneObject& blast) {
  constexpr float kSeconds = 2;
  // No sound is given here, since DynamiteExplosion holds the blast's clip. The component serves
  // to remove the object after 2 seconds, when the scorch has just faded and the smoke, which
  // lives 1.6 at most, is gone.
  blast.Add<Flourish>(nullptr, kSeconds);
  SceneObject& scorch = blast.AddChild("Scorch");
  AddPicture(scorch, "Effects/Scorch").SetSortingLayer("Ground");
  Animate(scorch, Clip("Cool", kSeconds).Alpha("", {{1, 1}, {kSeconds, 0}}));
  AddShockWave(blast, 9, 0.45f, Color::Hex(0xfffbe8));
  AddBang(blast, 1.8f, 0.6f);
  ParticleSystem& smoke = AddPuffs(blast, 22, 9, Color::Hex(0x9a8f9c));
  smoke.lifetime = {0.9f, 1.6f};
  smoke.scale = {1.1f, 1.7f};
  ParticleSystem& clods = AddSpray(blast, {platform::LoadSprite("Sprites/Effects/Chip")}, 20, 15);
  clods.tints = {Color::Hex(0xa8703f), Color::Hex(0x7dae58)};
  clods.direction = {20, 160};
  clods.gravity = {0, -26};
  clods.scale = {0.9f, 1.7f};
  clods.spin = {-400, 400};
}

void BuildDynamiteExplosion(SceneObject& effect) {
  auto& dynamite = effect.Add<DynamiteExplosion>();
  dynamite.explosionCountdownClip = LoadAudioClip("Sounds/FX/dynamite_fuse");
  dynamite.explosionClip = LoadAudioClip("Sounds/FX/dynamite_blast");
  // Inactive, so that the burst and its 2 seconds do not begin together with the fuse.
  dynamite.explosionObject =
      effect.AddChild(Template{"DynamiteBlast", BuildBlast}).SetActive(false);
  // No burst, but 40 sparks a second for as long as the countdown sounds: a clip of 3 seconds
  // would give about 120. The clip has to be loaded before this, as its length is read here.
  ParticleSystem& fuse = AddSparks(effect, 0, 4, {0, 0.9f});
  fuse.duration = dynamite.explosionCountdownClip->length;
  fuse.rate = 40;
}

void BuildFlame(SceneObject& flame) {
  // The layer and order that Assemble gives to figures, so that flames are sorted among them and
  // not above them all.
  AddPicture(flame, "Effects/Flame").SetSorting("Default", kStandingOrder);
  const float size = CosmeticRandom(0.6f, 1.25f);
  const float beat = CosmeticRandom(0.3f, 0.5f);
  // The clip sets the scale outright, so the random size has to be worked into its keys too. The
  // first and last keys agree, which lets the loop close without a jump.
  const Vec2 squat = Vec2{1.08f, 0.88f} * size, tall = Vec2{0.9f, 1.2f} * size;
  Animate(flame.SetLocalScale(size), Clip("Flicker", beat)
                                         .Looping()
                                         .Scale("", {{0, squat}, {beat / 2, tall}, {beat, squat}})
                                         .Rotation("", {{0, -5}, {beat * 0.7f, 5}, {beat, -5}}));
}

void BuildFireAction(SceneObject& effect) {
  auto& fire = effect.Add<FireAction>();
  fire.audioClip = LoadAudioClip("Sounds/FX/fire_crackle");
  fire.howLongToKeepBonusActionOnScreen = 1;
  fire.fireObject = {"Flame", BuildFlame};
  ParticleSystem& embers = AddSparks(effect, 0, 4);
  embers.duration = 2.5f;
  embers.rate = 25;
  embers.area = {5, 6};
  embers.direction = {70, 110};
  embers.lifetime = {0.6f, 1};
}

void BuildCloud(SceneObject& cloud) {
  AddPicture(cloud, "Effects/Cloud").flipX = CosmeticRandom(0, 1) < 0.5f;
  const Vec2 full = Vec2{1, 1} * CosmeticRandom(0.7f, 1.3f);
  // A cloud with a full size of 1.3 reaches it after 0.4 seconds and has swollen to 1.82 after 4.
  Animate(cloud.SetLocalScale(0),
          Clip("Billow", 4)
              .Scale("", {{0, {0, 0}}, {0.4f, full, Ease::Out}, {4, full * 1.4f, Ease::Linear}})
              .Rotation("", {{0, 0}, {4, CosmeticRandom(-40, 40), Ease::Linear}}));
}

void BuildSmokeScreenAction(SceneObject& effect) {
  auto& smoke = effect.Add<SmokeScreenAction>();
  smoke.audioClip = LoadAudioClip("Sounds/FX/smoke_screen_hiss");
  smoke.howLongToKeepBonusActionOnScreen = 1.5f;
  smoke.smokeScreenObject = {"SmokeCloud", BuildCloud};
}

}  // namespace

Template RangeTemplate() { return {"Range", BuildRange}; }

Template DischargeTemplate() { return {"Discharge", BuildDischarge}; }

Template BlunderBussFireTemplate() { return {"BlunderBussFire", BuildBlunderBussFire}; }

Template DynamiteExplosionTemplate() { return {"DynamiteExplosion", BuildDynamiteExplosion}; }

Template FireActionTemplate() { return {"FireAction", BuildFireAction}; }

Template SmokeScreenActionTemplate() { return {"SmokeScreenAction", BuildSmokeScreenAction}; }

}  // namespace wex::bonus_art
