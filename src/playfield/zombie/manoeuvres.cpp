/*
 * Holds the ways a zombie can move other than along a queued route, and the screen tests that go
 * with them. The steering moves reset the steering, add their forces and then update it, in that
 * order, and most of them end by turning the figure towards the goal. The screen tests work on the
 * extents kept by DontDestroy.
 */
#include "platform/animation/animator.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "playfield/screen_extent.h"
#include "playfield/zombie.h"
#include "services/dont_destroy.h"

namespace wex {

// Latches: once the zombie has come into the inflated extent the answer stays true until
// ForgetLastLife() clears it. The first sighting also asks for a route if there is none.
bool Zombie::IsOnScreen() {
  if (!isOnScreen && DontDestroy::Instance->IsInInflatedScreenExtent(Object().Position().Xy())) {
    if (pathToLocationList.empty()) ResetPath(RouteRequest::NORMAL);
    isOnScreen = true;
  }
  return isOnScreen;
}

bool Zombie::ForwardDirectionOnScreen() {
  const Vec2 step = rotator->Up() * (platform::FrameTime() * speed);
  return !OutsideScreen(Object().Position().Xy() + step, false);
}

// With move set, only the axis that broke the bounds is corrected; the other keeps the zombie's
// present value, not that of the point checked. With a right edge at 10, checking (12, 3) puts x
// at 10 and leaves y alone.
bool Zombie::OutsideScreen(Vec2 vectorToCheck, bool move) {
  const Vec2 inside = HeldInside(vectorToCheck, DontDestroy::Instance->GetScreenExtent(false));
  if (inside == vectorToCheck) return false;
  if (move) {
    const Vec3 position = Object().Position();
    Object().SetPosition({inside.x != vectorToCheck.x ? inside.x : position.x,
                          inside.y != vectorToCheck.y ? inside.y : position.y});
  }
  return true;
}

void Zombie::ZombieAnimationCircling() const {
  if (animator) animator->GetInteger("State");
}

bool Zombie::StraightLineToCentre() {
  SeekStep(targetLocation);
  if (Object().Position() == targetLocation) currentStatus = Status::LOOKING_FOR_PLAYER;
  TurnTo(targetLocation);
  return true;
}

bool Zombie::FollowMouse() {
  const Vec2 pointer = platform::Camera::Main()->ScreenToWorld(platform::PointerPosition());
  SeekStep(pointer);
  TurnTo(pointer);
  return true;
}

void Zombie::WanderAround() {
  steeringManagement->reset();
  steeringManagement->wander();
  steeringManagement->update();
  TurnTo(steeringManagement->TargetLocation);
}

void Zombie::Pursue() {
  if (!player) return;
  steeringManagement->reset();
  steeringManagement->pursuit(*player->Get<Player>());
  steeringManagement->update();
  TurnTo(player->Position());
}

// The seek comes first because its steering gives the point the ray is cast towards. The avoidance
// is then added to that seek before the single update.
void Zombie::Avoid() {
  if (!player) return;
  steeringManagement->reset();
  steeringManagement->seek(player->Position(), kSlowingRadius);
  const auto obstacle = FirstOnSightRay(Object().Position() + steeringManagement->Steering());
  if (obstacle && (obstacle->Tag() == "Veg" || obstacle->Tag() == "Property")) {
    steeringManagement->CollisionAvoidance(obstacle->Position());
  }
  steeringManagement->update();
}

// Leaving the list at either end finishes the path. Going clockwise through 4 waypoints, number 3
// becomes 4, which is off the path, so it is set to -1 and the zombie looks for the player. Until
// a new number is set, further calls return at once.
void Zombie::Pathing() {
  constexpr float kNearEnough = 1.25f;
  int& number = waypoints.pathNumber;
  const auto onPath = [&] { return number >= 0 && number < std::ssize(waypoints.pathList); };
  if (!onPath() || !waypoints.pathList[number]) return;
  const Vec3 waypoint = waypoints.pathList[number]->Position();
  SeekStep(waypoint);
  if (platform::Distance(Object().Position().Xy(), waypoint.Xy()) < kNearEnough) {
    number += waypoints.pathClockwiseDirection ? 1 : -1;
  }
  if (onPath()) {
    TurnTo(waypoint);
    return;
  }
  number = -1;
  currentStatus = Status::LOOKING_FOR_PLAYER;
  if (player) TurnTo(player->Position());
}

}  // namespace wex
