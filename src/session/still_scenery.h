#pragma once

#include <utility>
#include <vector>

#include "services/vocabulary.h"

namespace platform {
class Animator;
class ParticleSystem;
}  // namespace platform

namespace wex {

/// Holds the motion of the map's scenery, so that a paused game shows one still picture, and lets
/// it go on from where it stood.
class StillScenery {
 public:
  /// Every animation and particle system of those objects and their children stands still. What
  /// stands still already is left as it is, and keeps its own speed.
  void Hold(const std::vector<Ref<SceneObject>>& objects);
  /// Each goes on at the speed that it had, unless it has been given another since.
  void Release();

 private:
  void HoldAll(const SceneObject& object);

  std::vector<std::pair<Ref<platform::Animator>, float>> animators;
  std::vector<std::pair<Ref<platform::ParticleSystem>, float>> particles;
};

}  // namespace wex
