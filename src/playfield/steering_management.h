#pragma once

#include "platform/clock.h"
#include "services/vocabulary.h"

namespace platform {
class Body;
}

namespace wex {

class Entity;

/// Turns a zombie's or ghost's goals into forces. A step is `reset`, any forces, then `update`.
class SteeringManagement {
 public:
  static constexpr int CIRCLE_DISTANCE = 6;
  static constexpr int CIRCLE_RADIUS = 8;
  static constexpr int ANGLE_CHANGE = 1;

  explicit SteeringManagement(Entity& host);

  /// Where the wander is heading.
  Vec3 TargetLocation;
  /// The body that it drives: at first the host's.
  Ref<platform::Body> R2D;

  void reset() { steering = {}; }
  Vec3 Steering() const { return steering; }
  /// Adds the forces to the body's velocity, up to the host's speed.
  void update();

  void seek(Vec3 target, float slowingRadius) { steering += doSeek(target, slowingRadius); }
  void flee(Vec3 target) { steering += doFlee(target); }
  void wander() { steering += doWander(true); }
  void wander2() { steering += doWander2(); }
  void pursuit(const Entity& target) { steering += doPursuit(target); }
  void evade(const Entity& target) { steering += doEvade(target); }
  void CollisionAvoidance(Vec3 obstacle) { steering += doCollisionAvoidance(obstacle); }

  // The forces alone.
  Vec3 doSeek(Vec3 target, float slowingRadius) const;
  Vec3 doFlee(Vec3 target) const;
  /// Renews the wander target when it is due. Gives the force towards it, or else the point.
  Vec3 doWander(bool seekIt);
  /// Towards the wander target, swinging about it.
  Vec3 doWander2();
  Vec3 doPursuit(const Entity& target) const;
  Vec3 doEvade(const Entity& target) const;
  Vec3 doCollisionAvoidance(Vec3 obstacle) const;
  Vec3 doCollisionAvoidanceOrg(Vec3 obstacle) const;

  /// Turns `vector` to an angle in radians, keeping its length.
  static void setAngle(Vec3& vector, float angle);

 private:
  Vec3 HostPosition() const;
  float SecondsAhead(const Entity& target) const;

  Entity& host;
  Vec3 steering;
  platform::Ticks targetLocationChangeTime;
  float wanderAngle = 0;
};

}  // namespace wex
