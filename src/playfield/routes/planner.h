#pragma once

#include <deque>
#include <optional>

#include "playfield/routes/grid.h"

namespace wex {

class Zombie;

/// The zombies that wait for a route, in two queues: the friendly super zombies', and everybody
/// else's. A zombie may wait more than once, and each request is served on its own; one of a zombie
/// that has since left play or died is dropped when it comes up.
class RoutePlanner {
 public:
  void Add(Ref<Zombie> zombie, bool friendly);
  /// Serves every friendly request that waits now; those that it puts back wait for the next
  /// frame. Says how many routes it made.
  int ServeFriendly(const Grid& grid);
  /// Serves up to `count` normal requests, those that it puts back included. A zombie chases
  /// `player` as the level's `pursuitPercent` draws it, and otherwise heads for its building or for
  /// a cell drawn at random.
  void ServeNormal(int count, const Grid& grid, Ref<SceneObject> player, int pursuitPercent);
  /// None without a start or a target.
  static Route Search(const Grid& grid, const std::optional<Location>& start,
                      const std::optional<Location>& target, bool friendly);

 private:
  std::deque<Ref<Zombie>> pathQueue;
  std::deque<Ref<Zombie>> fszQueue;
};

}  // namespace wex
