#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/graphics/particles.h"
#include "platform/graphics/sprite.h"
#include "services/vocabulary.h"

/// The pieces that the bonuses' templates are put together from.
namespace wex::bonus_art {

// On the layer "Air", where floating texts have the order 20.
inline constexpr int kItemOrder = 8;
inline constexpr int kEffectOrder = 12;
inline constexpr int kEagleOrder = 16;

/// Plays a sound when it starts. With `seconds`, it removes its object after so long.
class Flourish : public platform::Component {
 public:
  explicit Flourish(AudioClipPtr sound, float seconds = 0)
      : sound(std::move(sound)), seconds(seconds) {}
  void OnStarted() override;

 private:
  AudioClipPtr sound;
  float seconds;
};

/// Shows the picture of its first child, as faint as its parent's, while `wanted` says so.
class Halo : public platform::Component {
 public:
  explicit Halo(std::function<bool()> wanted) : wanted(std::move(wanted)) {}
  void OnShown() override { FrameStep(); }
  void FrameStep() override;

 private:
  std::function<bool()> wanted;
};

/// By its path below Sprites/Bonuses.
SpritePtr Picture(const std::string& path);
platform::SpriteRenderer& AddPicture(SceneObject& object, const std::string& path,
                                     int order = kEffectOrder);

/// A child that throws out `count` particles in all directions, once.
platform::ParticleSystem& AddSpray(SceneObject& parent, std::vector<SpritePtr> pictures, int count,
                                   float speed, Vec2 at = {});
platform::ParticleSystem& AddSparks(SceneObject& parent, int count, float speed, Vec2 at = {});
platform::ParticleSystem& AddPuffs(SceneObject& parent, int count, float speed, Color tint);
/// A child with a ring that grows to `width` and fades in `seconds`.
void AddShockWave(SceneObject& parent, float width, float seconds, Color tint);
/// A child with a star that flares up to `scale` and is gone in `seconds`.
void AddBang(SceneObject& parent, float scale, float seconds, Vec2 at = {});

void Animate(SceneObject& object, platform::Clip clip);

}  // namespace wex::bonus_art
