#include "playfield/player.h"
#include "services/dont_destroy.h"
#include "session/level.h"

// The queues and the search are in playfield/routes/planner.h; the store holds them for the run and
// serves them in its frame step.

namespace wex {

void DontDestroy::AddZombieToPathQueue(Ref<Zombie> zombie, bool friendly) {
  routes.Add(zombie, friendly);
}

void DontDestroy::FrameStep() {
  if (!CurrentPlayer) return;
  const int friendlyRoutes = CalculatePathsForFSZZombies();
  CalculatePathsForZombies(normalZombiesToCalculatePathsForEachFrame - friendlyRoutes);
}

int DontDestroy::CalculatePathsForFSZZombies() { return routes.ServeFriendly(grid); }

void DontDestroy::CalculatePathsForZombies(int count) {
  if (!CurrentPlayer) return;
  const int pursuitPercent = CurrentLevel() ? CurrentLevel()->PursuitPercent : 0;
  routes.ServeNormal(count, grid, CurrentPlayer->Object(), pursuitPercent);
}

Route DontDestroy::CalculateRoute(const std::optional<Location>& start,
                                  const std::optional<Location>& target, bool fsz) const {
  return RoutePlanner::Search(grid, start, target, fsz);
}

}  // namespace wex
