#pragma once

#include <box2d/box2d.h>

#include <functional>
#include <vector>

namespace platform {

/// Keeps track of which shapes touch without pushing. Box2D would work out the points of every
/// such pair in every step, and in a crowd that costs more than all the rest of a frame.
class Touches {
 public:
  /// Whether two overlapping shapes are of the kind that touch.
  using Filter = std::function<bool(b2Fixture*, b2Fixture*)>;
  using Listener = std::function<void(b2Fixture*, b2Fixture*, bool begins)>;

  void Add(b2Fixture* fixture);
  /// Its touches end unannounced.
  void Remove(b2Fixture* fixture);
  /// The filter may now answer otherwise for pairs that are touching.
  void Refilter() { refilter = true; }
  /// Tells of the touches that have begun and ended since the last call.
  void Update(const Filter& canTouch, const Listener& tell);

  /// The points of a touch, and the normal from `a` to `b`. Gives how many points there are.
  static int Describe(b2Fixture* a, b2Fixture* b, b2WorldManifold& described);

 private:
  struct Partner {
    b2Fixture* fixture;
    bool stillTouches;
  };
  struct Member {
    b2Fixture* fixture;
    /// Those that were added later.
    std::vector<Partner> partners;
  };
  struct Extent {
    b2AABB bounds;
    int member;
    bool dynamic;
    /// An upright box, which overlaps whatever overlaps its bounds.
    bool fillsBounds;
  };

  void MeasureExtents();
  void Meet(const Extent& a, const Extent& b, const Filter& canTouch, const Listener& tell);

  std::vector<Member> members;
  /// From left to right.
  std::vector<Extent> extents;
  bool refilter = false;
};

}  // namespace platform
