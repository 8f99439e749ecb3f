#include <algorithm>

#include "platform/random.h"
#include "playfield/property.h"
#include "playfield/zombie.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"
#include "session/level.h"

namespace wex {
namespace {

using Status = Zombie::Status;

/// The first request of a queue; none when its zombie has since left play.
Ref<Zombie> TakeRequest(std::deque<Ref<Zombie>>& queue) {
  const Ref<Zombie> zombie = queue.front();
  queue.pop_front();
  const bool inPlay =
      zombie && zombie->Object().Active() && zombie->CurrentStatus() != Status::DEAD;
  return inPlay ? zombie : nullptr;
}

/// A lower percentage means more pursuit.
bool DrawsPursuit(int pursuitPercent, Status status) {
  constexpr int kPercent = 100;
  if (pursuitPercent == kPercent && status == Status::CHASING_PLAYER) return true;
  return pursuitPercent < platform::RandomInt(0, kPercent);
}

/// A friendly hunt can end in mid-water. A route would keep the zombie there for ever, whereas
/// without one it wanders ashore.
bool IsMarooned(const MapRows& map, const Location& at) {
  return !IsWalkable(CellAt(map, at.X, at.Y), false) &&
         WexHelper::GetWalkableAdjacentSquares(at.X, at.Y, map, false).empty();
}

bool Stands(Ref<SceneObject> building) {
  if (!building) return false;
  const Ref<Property> property = building->Get<Property>();
  return !property || property->GetHealth() > 0;
}

}  // namespace

void DontDestroy::AddZombieToPathQueue(Ref<Zombie> zombie, bool friendly) {
  if (zombie) (friendly ? fszQueue : pathQueue).push_back(zombie);
}

void DontDestroy::FrameStep() {
  if (!CurrentPlayer) return;
  const int friendlyRoutes = CalculatePathsForFSZZombies();
  CalculatePathsForZombies(normalZombiesToCalculatePathsForEachFrame - friendlyRoutes);
}

int DontDestroy::CalculatePathsForFSZZombies() {
  int made = 0;
  for (std::size_t waiting = fszQueue.size(); waiting > 0; --waiting) {
    const Ref<Zombie> zombie = TakeRequest(fszQueue);
    if (!zombie) continue;
    const auto start = LocationOf(zombie->Object());
    if (zombie->CurrentStatus() != Status::CHASING_ZOMBIES || !start) {
      pathQueue.push_back(zombie);
    } else if (const auto target = LocationOf(zombie->TargetZombie())) {
      zombie->SetZombieRoute(CalculateRoute(start, target, true));
      ++made;
    } else {
      fszQueue.push_back(zombie);
    }
  }
  return made;
}

void DontDestroy::CalculatePathsForZombies(int count) {
  if (!CurrentPlayer) return;
  for (count = std::min<int>(count, std::ssize(pathQueue)); count > 0; --count) {
    const Ref<Zombie> zombie = TakeRequest(pathQueue);
    if (!zombie) continue;
    const auto start = LocationOf(zombie->Object());
    const bool canSetOff = start && zombie->CurrentStatus() != Status::ATTACKING_PROPERTY &&
                           !IsMarooned(grid.map, *start);
    if (const auto target = canSetOff ? ChooseDestination(*zombie) : std::nullopt) {
      zombie->SetZombieRoute(CalculateRoute(start, target, false));
    } else {
      pathQueue.push_back(zombie);
    }
  }
}

Route DontDestroy::CalculateRoute(const std::optional<Location>& start,
                                  const std::optional<Location>& target, bool fsz) const {
  return start && target ? SearchRoute(grid.map, *start, *target, fsz) : Route{};
}

std::optional<Location> DontDestroy::LocationOf(Ref<SceneObject> object) const {
  if (!object) return std::nullopt;
  const Vec3 position = object->Position();
  const auto cell = GetMapXAndY(position.x, position.y);
  if (!cell) return std::nullopt;
  return Location{.X = cell->x, .Y = cell->y};
}

std::optional<Location> DontDestroy::ChooseDestination(Zombie& zombie) const {
  const int pursuitPercent = CurrentLevel() ? CurrentLevel()->PursuitPercent : 0;
  if (DrawsPursuit(pursuitPercent, zombie.CurrentStatus())) {
    return LocationOf(CurrentPlayer->Object());
  }
  if (zombie.CurrentStatus() == Status::HEADING_TO_TARGET_LOCATION) {
    if (Stands(zombie.CurrentTarget())) return LocationOf(zombie.CurrentTarget());
    zombie.SetZombieStatus(Status::LOOKING_FOR_PLAYER);
    return std::nullopt;
  }
  const auto cell = GetRandomValidMapLocation(false);
  if (!cell) return std::nullopt;
  return Location{.X = cell->x, .Y = cell->y};
}

}  // namespace wex
