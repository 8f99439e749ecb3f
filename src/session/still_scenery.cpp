/*
 * Zeroes the speed of the animators and particle systems in whole object trees, and keeps each old
 * speed beside a reference until Release puts it back. The walk goes down through the children.
 */
#include "session/still_scenery.h"

#include "platform/animation/animator.h"
#include "platform/graphics/particles.h"
#include "platform/scene/scene_object.h"

namespace wex {
namespace {

/// Remembers its speed and sets it to 0, unless it is 0 already.
template <class Moving>
void HoldOne(Moving& moving, std::vector<std::pair<Ref<Moving>, float>>& held) {
  // Without this, holding twice would remember 0 as the speed to go back to.
  if (moving.speed == 0) return;
  held.emplace_back(moving, moving.speed);
  moving.speed = 0;
}

template <class Moving>
void LetGo(std::vector<std::pair<Ref<Moving>, float>>& held) {
  for (const auto& [moving, speed] : held) {
    // The reference is empty if the object went away meanwhile, and a speed other than 0 was set
    // during the hold, so it stays.
    if (moving && moving->speed == 0) moving->speed = speed;
  }
  held.clear();
}

}  // namespace

void StillScenery::Hold(const std::vector<Ref<SceneObject>>& objects) {
  for (const auto& object : objects) {
    if (object) HoldAll(*object);
  }
}

void StillScenery::HoldAll(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (auto* animator = dynamic_cast<platform::Animator*>(component.get())) {
      HoldOne(*animator, animators);
    } else if (auto* system = dynamic_cast<platform::ParticleSystem*>(component.get())) {
      HoldOne(*system, particles);
    }
  }
  for (const SceneObject* child : object.Children()) HoldAll(*child);
}

void StillScenery::Release() {
  LetGo(animators);
  LetGo(particles);
}

}  // namespace wex
