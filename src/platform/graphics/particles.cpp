/*
 * Makes, moves and draws short-lived sprites. Each frame FrameStep first ages and moves the
 * particles and removes the expired ones, and then lets the emitter add new ones, which therefore
 * start at age 0. Particles are placed in world space at birth, so moving the object later does
 * not drag them along. Stopping ends only the emission, while hiding also clears what is left.
 */
#include "platform/graphics/particles.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/graphics/draw_list.h"
#include "platform/random.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

constexpr std::size_t kMostParticles = 1000;
constexpr float kSwayRadiansPerSecond = 2.5f;

float Pick(ParticleSystem::Between range) { return CosmeticRandom(range.min, range.max); }

template <class T>
T PickOne(const std::vector<T>& choices) {
  // Gives a null sprite, which Draw skips, or the default colour.
  if (choices.empty()) return {};
  const auto index =
      static_cast<std::size_t>(CosmeticRandom(0, static_cast<float>(choices.size())));
  // The random number may equal its upper bound, which would be one past the last choice.
  return choices[std::min(index, choices.size() - 1)];
}

/// Rises from 0 to 1 over `length`.
float Ramp(float distance, float length) { return length > 0 ? Clamp01(distance / length) : 1; }

}  // namespace

void ParticleSystem::Play() {
  playing = true;
  burstDue = true;
  time = -startDelay;
  owed = 0;
}

void ParticleSystem::Stop() { playing = false; }

void ParticleSystem::Clear() { particles.clear(); }

bool ParticleSystem::IsPlaying() const { return playing; }

bool ParticleSystem::IsAlive() const { return playing || !particles.empty(); }

Rect ParticleSystem::LocalBounds() const { return Rect::Around({}, area); }

void ParticleSystem::OnShown() {
  if (playOnShown) Play();
}

void ParticleSystem::OnHidden() {
  Stop();
  Clear();
}

void ParticleSystem::FrameStep() {
  const float seconds = FrameTime() * speed;
  if (seconds <= 0) return;
  // The power makes drag independent of the frame rate: with drag 0.5, two steps of half a second
  // keep 0.71 each, or 0.5 in all. From drag 1 on the base is not positive, so a straight line cut
  // off at 0 is used: drag 4 over 0.1 seconds keeps 0.6.
  const float speedKept = drag < 1 ? powf(1 - drag, seconds) : std::max(0.0f, 1 - drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + gravity * seconds) * speedKept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& each) { return each.age >= each.lifetime; });
  if (playing) AdvanceEmitter(seconds);
}

void ParticleSystem::AdvanceEmitter(float seconds) {
  time += seconds;
  if (time < 0) return;
  owed += rate * seconds;
  // Only whole particles are made and the rest is carried over: 1.25 owed makes one and keeps
  // 0.25.
  const float due = floorf(owed);
  owed -= due;
  Emit(static_cast<int>(due) + (burstDue ? burst : 0));
  burstDue = time >= duration;
  if (burstDue) {
    // Subtracting keeps the overshoot, so a time of 1.02 with a duration of 1 goes on from 0.02.
    // The next round's burst comes with the next step.
    time -= duration;
    playing = loop;
  }
}

void ParticleSystem::Emit(int count) {
  // Particles beyond the limit are dropped, not made up for later.
  for (; count > 0 && particles.size() < kMostParticles; --count) {
    const Vec2 place{CosmeticRandom(-0.5f, 0.5f) * area.x, CosmeticRandom(-0.5f, 0.5f) * area.y};
    const Vec2 heading = Vec2{1, 0}.Rotated(Object().Rotation() + Pick(direction));
    particles.push_back({.sprite = PickOne(sprites),
                         .tint = PickOne(tints),
                         .position = Object().ToWorld().Point(place),
                         .velocity = heading * (startSpeed * Pick(speedFactor)),
                         .lifetime = Pick(lifetime),
                         .scale = Pick(scale),
                         .rotation = Pick(rotation),
                         .spin = Pick(spin),
                         .swayPhase = CosmeticRandom(0, 2 * kPi)});
  }
}

void ParticleSystem::Draw(DrawList& list, const Placement& placement) const {
  for (const Particle& particle : particles) {
    if (!particle.sprite) continue;
    const float life = Ramp(particle.age, particle.lifetime);
    // Taking off the sine of the phase makes the swing 0 at birth, so a particle appears exactly
    // at its position.
    const float swing =
        sinf(particle.swayPhase + particle.age * kSwayRadiansPerSecond) - sinf(particle.swayPhase);
    const Vec2 across =
        Vec2{particle.scale * Lerp(1, endScale, life), 0}.Rotated(particle.rotation);
    // The second axis is the first turned by a quarter, so the sprite is turned and scaled without
    // skew.
    const Affine toWorld{across, {-across.y, across.x}, particle.position + Vec2{swing * sway, 0}};
    Color shade = color * particle.tint * placement.tint;
    // With the fades at 0.1 and 0.4, alpha is halved at 0.05 and at 0.8 of the life.
    shade.a *= Ramp(life, fadeIn) * Ramp(1 - life, fadeOut);
    list.Add(*particle.sprite, placement.worldToPixels * toWorld, shade);
  }
}

}  // namespace platform
