/*
 * Requests routes, walks them cell by cell and wanders when there is none. ResetPath() drops the
 * old route and puts the zombie in the queue, SetZombieRoute() takes delivery, and
 * FollowPathToLocationList() steers from cell to cell until EndRoute() requests the next. The flag
 * awaitingRoute spans the time between request and delivery. Wandering has no route to keep it on
 * valid ground, so its velocity is checked against the map.
 */
#include <algorithm>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/physics/physics.h"
#include "playfield/path_manager.h"
#include "playfield/zombie.h"
#include "services/dont_destroy.h"
#include "session/game_logic.h"

namespace wex {

// With NONE the flag awaitingRoute stays as it was; ForgetLastLife() clears it separately.
void Zombie::ResetPath(RouteRequest addToQueue) {
  pathToLocationList.clear();
  if (addToQueue != RouteRequest::NONE && DontDestroy::Instance) {
    DontDestroy::Instance->AddZombieToPathQueue(this, addToQueue == RouteRequest::FRIENDLY);
    awaitingRoute = true;
  }
}

void Zombie::SetZombieRoute(Route route) {
  if (route.empty()) {
    platform::Log(
        "Zombie::SetZombieRoute, unable to get a path so setting pathToLocationList to NULL");
  }
  pathToLocationList = std::move(route);
  awaitingRoute = false;
  // Routes are walked from back to front: one of 5 cells starts at index 4 and ends at 0. An empty
  // one gives -1, which BeginAttack() also reads as having no route under way.
  headingToLocationIndex = static_cast<int>(pathToLocationList.size()) - 1;
}

void Zombie::FollowPathToLocationList() {
  if (pathToLocationList.empty() || headingToLocationIndex < 0) return;
  const auto nextCell = [this] {
    const Location& cell = pathToLocationList[headingToLocationIndex];
    return DontDestroy::Instance->GetLocationPoint(cell.X, cell.Y);
  };
  // The index drops only when the cell is reached. The point is then looked up again below, so the
  // zombie makes for the next cell in the same frame.
  if (HasReached(nextCell()) && --headingToLocationIndex < 0) {
    EndRoute();
    return;
  }
  const Vec2 point = nextCell();
  SeekStep(point);
  TurnTo(point);
}

void Zombie::EndRoute() {
  switch (currentStatus) {
    case Status::LOOKING_FOR_PLAYER:
    case Status::HEADING_TO_TARGET_LOCATION:
      ResetPath(RouteRequest::NORMAL);
      break;
    case Status::CHASING_PLAYER:
      ResetPath(RouteRequest::FRIENDLY);
      break;
    default:
      platform::Log("Zombie::FollowPathToLocationList, UNSURE WHY WE'RE HERE, status: " +
                    NameOf(currentStatus));
  }
}

void Zombie::DifferentWanderAround() {
  steeringManagement->reset();
  steeringManagement->wander2();
  // Has to run before the ground check, which corrects the velocity the body has by then.
  steeringManagement->update();
  KeepOffBlockedGround();
  TurnTo(steeringManagement->TargetLocation);
}

// Walls do not stop zombies, so one without a route would stray onto water and cliffs.
void Zombie::KeepOffBlockedGround() {
  // It looks at its next step too, or it would cut the corners of blocked cells.
  constexpr float kSecondsAhead[] = {platform::kPhysicsStepTime, 0.1f};
  const Ref<DontDestroy> store = DontDestroy::Instance;
  if (!store || !r2d) return;
  const Vec2 here = Object().Position().Xy();
  const auto leadsToGround = [&](Vec2 velocity) {
    return std::ranges::all_of(kSecondsAhead, [&](float seconds) {
      const Vec2 point = here + velocity * seconds;
      return store->IsValidMapPositionForFriendlies(store->GetMapXAndY(point.x, point.y), false);
    });
  };
  // A zombie already on blocked ground is left its velocity, or it could never walk off.
  if (!leadsToGround({})) return;
  const Vec2 wanted = r2d->Velocity();
  // Tries the full velocity, then each axis alone, so the zombie slides along an obstacle. With
  // (2, 1) and blocked ground to the right, (2, 0) fails too and (0, 1) is kept. Standing still
  // comes last and passes, as the present position has just been tested.
  for (const Vec2 velocity : {wanted, Vec2{wanted.x, 0}, Vec2{0, wanted.y}, Vec2{}}) {
    r2d->SetVelocity(velocity);
    if (leadsToGround(velocity)) return;
  }
}

void Zombie::SeekStep(Vec3 point) {
  steeringManagement->reset();
  steeringManagement->seek(point, kSlowingRadius);
  steeringManagement->update();
}

bool Zombie::HasReached(Vec3 point) const {
  return platform::Distance(Object().Position().Xy(), point.Xy()) < ZOMBIE_DISTANCE_GAP;
}

void Zombie::WalkingZombie() {
  if (isMoving) return;
  isMoving = true;
  if (!gameLogic) return;
  gameLogic->SetZombieWalking(true);
  PlayZombieWalking(true);
}

void Zombie::GetAnyPaths() const {
  if (PathManager::Instance) PathManager::Instance->GetPath(0);
}

}  // namespace wex
