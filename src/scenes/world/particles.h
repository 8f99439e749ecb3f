#pragma once

#include <string>
#include <vector>

#include "platform/graphics/particles.h"
#include "platform/graphics/sprite.h"
#include "services/vocabulary.h"

namespace wex {

/// Gives `object` a particle system over the village, of one of the pictures in Sprites/Effects.
inline platform::ParticleSystem& AddVillageParticles(SceneObject& object,
                                                     const std::string& picture,
                                                     std::vector<Color> tints) {
  auto& particles = object.Add<platform::ParticleSystem>();
  particles.SetSortingLayer("Air");
  particles.sprites = {platform::LoadSprite("Sprites/Effects/" + picture)};
  particles.tints = std::move(tints);
  particles.rotation = {0, 360};
  return particles;
}

/// Makes a system throw out `count` particles at once, and no more.
inline void MakeOneBurst(platform::ParticleSystem& particles, int count) {
  particles.loop = false;
  particles.duration = 0.1f;
  particles.rate = 0;
  particles.burst = count;
}

}  // namespace wex
