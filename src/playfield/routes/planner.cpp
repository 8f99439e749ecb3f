/*
 * Hands out routes to waiting zombies from two first-come queues. A request is taken from the
 * front, dropped if its zombie has left play, and otherwise ends in a route or goes to the back of
 * a queue. ServeFriendly can pass a zombie on to the normal queue, where ServeNormal finds it. The
 * zombie's status chooses between the cases, and ChooseDestination may change it.
 */
#include "playfield/routes/planner.h"

#include <algorithm>
#include <iterator>

#include "platform/random.h"
#include "playfield/property.h"
#include "playfield/routes/search.h"
#include "playfield/zombie.h"

namespace wex {
namespace {

using Status = Zombie::Status;

/// The first request of a queue; none when its zombie has since left play.
Ref<Zombie> TakeRequest(std::deque<Ref<Zombie>>& queue) {
  // The queue must not be empty here; both callers bound their loops by its length.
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
  // The draw is 0 to 99, so a percentage of 70 gives pursuit for 71 to 99, 29 times in 100. At 100
  // no draw is high enough, and only a zombie that already chases goes on.
  return pursuitPercent < platform::RandomInt(0, kPercent);
}

/// A friendly hunt can end in mid-water. A route would keep the zombie there for ever, whereas
/// without one it wanders ashore.
bool IsMarooned(const MapRows& map, const Location& at) {
  // One walkable cell beside it is enough to set off, even from water, since the search starts
  // from the neighbours.
  return !IsWalkable(CellAt(map, at.X, at.Y), false) &&
         WalkableNeighbours(at.X, at.Y, map, false).empty();
}

bool Stands(Ref<SceneObject> building) {
  if (!building) return false;
  const Ref<Property> property = building->Get<Property>();
  return !property || property->GetHealth() > 0;
}

/// Where a normal route leads; none when the zombie must wait.
std::optional<Location> ChooseDestination(Zombie& zombie, const Grid& grid, Ref<SceneObject> player,
                                          int pursuitPercent) {
  // Pursuit is drawn first, and so outranks a building that the zombie is heading for.
  if (DrawsPursuit(pursuitPercent, zombie.CurrentStatus())) return grid.LocationOf(player);
  if (zombie.CurrentStatus() == Status::HEADING_TO_TARGET_LOCATION) {
    if (Stands(zombie.CurrentTarget())) return grid.LocationOf(zombie.CurrentTarget());
    // With the new status, its next turn can draw a random cell and no longer depends on the
    // fallen building.
    zombie.SetZombieStatus(Status::LOOKING_FOR_PLAYER);
    return std::nullopt;
  }
  const auto cell = grid.RandomValidCell(false);
  if (!cell) return std::nullopt;
  return Location{.X = cell->x, .Y = cell->y};
}

}  // namespace

void RoutePlanner::Add(Ref<Zombie> zombie, bool friendly) {
  if (zombie) (friendly ? fszQueue : pathQueue).push_back(zombie);
}

int RoutePlanner::ServeFriendly(const Grid& grid) {
  int made = 0;
  // The length is taken once: a zombie without a target goes to the back of this same queue, and a
  // loop until it is empty might never end.
  for (std::size_t waiting = fszQueue.size(); waiting > 0; --waiting) {
    const Ref<Zombie> zombie = TakeRequest(fszQueue);
    if (!zombie) continue;
    const auto start = grid.LocationOf(zombie->Object());
    if (zombie->CurrentStatus() != Status::CHASING_ZOMBIES || !start) {
      pathQueue.push_back(zombie);
    } else if (const auto target = grid.LocationOf(zombie->TargetZombie())) {
      zombie->SetZombieRoute(Search(grid, start, target, true));
      ++made;
    } else {
      fszQueue.push_back(zombie);
    }
  }
  return made;
}

void RoutePlanner::ServeNormal(int count, const Grid& grid, Ref<SceneObject> player,
                               int pursuitPercent) {
  // Dropped requests use up the count too: if one of 5 belongs to a dead zombie, at most 4 get
  // routes.
  for (count = std::min<int>(count, std::ssize(pathQueue)); count > 0; --count) {
    const Ref<Zombie> zombie = TakeRequest(pathQueue);
    if (!zombie) continue;
    const auto start = grid.LocationOf(zombie->Object());
    const bool canSetOff = start && zombie->CurrentStatus() != Status::ATTACKING_PROPERTY &&
                           !IsMarooned(grid.map, *start);
    if (const auto target =
            canSetOff ? ChooseDestination(*zombie, grid, player, pursuitPercent) : std::nullopt) {
      zombie->SetZombieRoute(Search(grid, start, target, false));
    } else {
      pathQueue.push_back(zombie);
    }
  }
}

Route RoutePlanner::Search(const Grid& grid, const std::optional<Location>& start,
                           const std::optional<Location>& target, bool friendly) {
  return start && target ? SearchRoute(grid.map, *start, *target, friendly) : Route{};
}

}  // namespace wex
