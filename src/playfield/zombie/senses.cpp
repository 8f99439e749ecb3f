/*
 * Answers what a zombie can perceive: whether the player is near, in view or in a clear line, and
 * which building is closest. Sight is a ray from the rotator, and the first thing it strikes is
 * what is seen. One of the questions also acts on its answer, since a building in the way can
 * become the new target.
 */
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "playfield/zombie.h"

namespace wex {

bool Zombie::IsPlayerCloseEnoughToBePursued(float maxDistanceBetween) const {
  return player && rotator &&
         platform::Distance(rotator->Position(), player->Position()) < maxDistanceBetween;
}

bool Zombie::IsInView(Ref<SceneObject> object) const {
  if (!object) return false;
  const Vec2 towards = (object->Position() - rotator->Position()).Xy();
  return platform::AngleBetween(towards, rotator->Up()) < ZOMBIE_VIEW_ANGLE;
}

// Not a pure test: a building that hides the player is made the target through HeadFor(), which
// changes the status and drops the route.
bool Zombie::IsPlayerSeen() {
  if (!player || currentStatus == Status::CHASING_ZOMBIES) return false;
  const Ref<SceneObject> seen = FirstOnSightRay(player->Position());
  if (!seen) return false;
  // Seen again in the next frame, the same building must not cost it the route it is walking,
  // or put a second request in the queue.
  const bool alreadyOnItsWay = currentStatus == Status::HEADING_TO_TARGET_LOCATION &&
                               currentTarget == seen &&
                               (awaitingRoute || !pathToLocationList.empty());
  if (seen->Tag() == "Property" && currentStatus != Status::ATTACKING_PROPERTY &&
      !alreadyOnItsWay) {
    HeadFor(seen);
  }
  return seen->Tag() == "Player";
}

// The argument is a point in the world, not a direction. The ray runs the full detectionDistance
// towards it, so it may strike something beyond the point, and it passes through the Enemies
// layer.
Ref<SceneObject> Zombie::FirstOnSightRay(Vec3 towards) const {
  const Vec2 eye = rotator->Position().Xy();
  const auto hit = platform::Raycast(eye, (towards.Xy() - eye).Normalized(),
                                     senses.detectionDistance, ~platform::MaskOf("Enemies"));
  return hit ? &hit->collider->Object() : nullptr;
}

Ref<SceneObject> Zombie::IsPropertyNear() const {
  Ref<SceneObject> nearest;
  // Starting at detectionDistance makes it the outer limit as well: a building exactly that far
  // away does not count.
  float least = senses.detectionDistance;
  for (const Ref<SceneObject>& building : platform::FindAllWithTag("Property")) {
    const float distance = platform::Distance(rotator->Position(), building->Position());
    if (distance < least && IsPropertyInFov(building)) {
      nearest = building;
      least = distance;
    }
  }
  return nearest;
}

}  // namespace wex
