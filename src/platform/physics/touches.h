#pragma once

#include <box2d/box2d.h>

#include <cstdint>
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
  /// After a change to a body's type, or to what the filter answers.
  void Refilter() { refilter = true; }
  /// Tells of the touches that have begun and ended since the last call.
  void Update(const Filter& canTouch, const Listener& tell);

  /// The points of a touch, and the normal from `a` to `b`. Gives how many points there are.
  static int Describe(b2Fixture* a, b2Fixture* b, b2WorldManifold& described);

 private:
  using Word = std::uint64_t;
  static constexpr int kWordBits = 64;

  /// One bit for each of the members that share a word.
  struct Neighbours {
    Word near = 0;  ///< their bounds overlap
    Word wereNear = 0;
    Word touching = 0;
  };
  struct Member {
    b2Fixture* fixture = nullptr;  ///< null while the place is vacant
    /// Only later members are marked, so that each pair is there once.
    std::vector<Neighbours> neighbours;
  };
  struct Extent {
    b2AABB bounds;
    unsigned member;
  };

  static Word BitOf(unsigned member) { return Word{1} << member % kWordBits; }
  void Sweep();
  void Settle(unsigned index, const Filter& canTouch, const Listener& tell);

  std::vector<Member> members;
  /// From left to right.
  std::vector<Extent> extents;
  /// The members that are not upright boxes, and so can miss what overlaps their bounds.
  std::vector<Word> irregular;
  bool refilter = false;
};

}  // namespace platform
