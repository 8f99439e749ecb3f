/*
 * Computes steering forces for one host and turns their sum into its body's velocity. The methods
 * that begin with "do" give a force, several of them by way of doSeek, and the inline ones in the
 * class add it to the sum that update applies. Without a reset before each step, old forces would
 * pile up. The wander target, the time of its next change and the wander angle outlast a step.
 */
#include "playfield/steering_management.h"

#include "platform/graphics/camera.h"
#include "platform/physics/physics.h"
#include "platform/random.h"
#include "playfield/entity.h"
#include "playfield/zombie.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

/// Far above any host's speed, so that a seek runs flat out until it is nearly there.
constexpr float kDesiredSpeed = 100;
constexpr float kLookAhead = 4;
constexpr float kSidestepForce = 150;
constexpr float kLookAheadSeconds = 14;
constexpr float kSwerveForce = 12;

platform::Ticks NextWanderChange() {
  constexpr int kShortestMilliseconds = 1500;
  constexpr int kLongestMilliseconds = 3500;
  return platform::Now() + platform::RandomInt(kShortestMilliseconds, kLongestMilliseconds + 1) *
                               platform::kTicksPerMillisecond;
}

}  // namespace

// In the initialisers `host` is the parameter, so R2D can use it before the member of that name is
// set. Only a reference is kept: the entity must outlive this object.
SteeringManagement::SteeringManagement(Entity& host)
    : R2D(host.Object().Get<platform::Body>()),
      host(host),
      targetLocationChangeTime(NextWanderChange()) {}

void SteeringManagement::update() {
  if (!R2D) {
    const std::string& name = host.Object().Name();
    const auto* zombie = dynamic_cast<const Zombie*>(&host);
    WexHelper::AddDebug("sm::u, r2d is null, this.host: " + (zombie ? zombie->ToString() : name) +
                        ", whose name is: " + name);
    return;
  }
  R2D->SetVelocity((R2D->Velocity() + steering.Xy()).Limited(host.Speed()));
}

Vec3 SteeringManagement::doSeek(Vec3 target, float slowingRadius) const {
  const Vec3 offset = target - HostPosition();
  const float distance = offset.Length();
  // Two zeros would pass the test for slowing below and divide 0 by 0.
  if (!R2D || (distance == 0 && slowingRadius == 0)) return {};
  Vec2 desired = offset.Normalized().Xy() * kDesiredSpeed;
  // With a radius of 10 and half of it to go, the desired speed is 50. If a seek is the only force
  // and the host's speed is 2, the cap in update hides the slowing until the distance is below
  // 0.2.
  if (distance <= slowingRadius) desired = desired * (distance / slowingRadius);
  return desired - R2D->Velocity();
}

Vec3 SteeringManagement::doFlee(Vec3 target) const { return -doSeek(target, 0); }

Vec3 SteeringManagement::doWander(bool seekIt) {
  if (platform::Now() > targetLocationChangeTime) {
    if (const auto camera = platform::Camera::Main()) {
      const Rect view = camera->View();
      TargetLocation = {platform::RandomFloat(view.x, view.Max().x),
                        platform::RandomFloat(view.y, view.Max().y)};
    }
    // The time moves on even without a camera, and the old target then stays for another interval.
    targetLocationChangeTime = NextWanderChange();
  }
  return seekIt ? doSeek(TargetLocation, 0) : TargetLocation;
}

Vec3 SteeringManagement::doWander2() {
  const Vec3 direction = (doWander(false) - HostPosition()).Normalized().Xy();
  Vec3 displacement = direction * CIRCLE_RADIUS;
  // This drops the direction and keeps the length, so the swing is measured from the x axis and
  // not from the heading. When it opposes the heading, its 8 outweighs the 6 below, and the force
  // points back by 2.
  setAngle(displacement, wanderAngle);
  // Drifts by at most half a radian, and takes effect at the next call.
  wanderAngle += (platform::RandomFloat(0, 1) - 0.5f) * ANGLE_CHANGE;
  return direction * CIRCLE_DISTANCE + displacement;
}

Vec3 SteeringManagement::doPursuit(const Entity& target) const {
  const auto body = target.Object().Get<platform::Body>();
  const Vec2 velocity = body ? body->Velocity() : Vec2{};
  return doSeek(target.Object().Position().Xy() + velocity * SecondsAhead(target), 0);
}

Vec3 SteeringManagement::doEvade(const Entity& target) const {
  return doFlee(target.Object().Position() + target.Velocity() * SecondsAhead(target));
}

Vec3 SteeringManagement::doCollisionAvoidance(Vec3 obstacle) const {
  if (!R2D) return {};
  // Looks a fixed 4 units ahead at whatever speed, while doCollisionAvoidanceOrg looks further the
  // faster the body moves.
  const Vec2 ahead = HostPosition().Xy() + R2D->Velocity().Normalized() * kLookAhead;
  return Vec2{ahead.y - obstacle.y, 0}.Normalized() * kSidestepForce;
}

Vec3 SteeringManagement::doCollisionAvoidanceOrg(Vec3 obstacle) const {
  if (!R2D) return {};
  const Vec2 ahead = HostPosition().Xy() + R2D->Velocity() * kLookAheadSeconds;
  return (ahead - obstacle.Xy()).Normalized() * kSwerveForce;
}

void SteeringManagement::setAngle(Vec3& vector, float angle) {
  vector = Vec3{cosf(angle), sinf(angle)} * vector.Length();
}

Vec3 SteeringManagement::HostPosition() const { return host.Object().Position(); }

float SteeringManagement::SecondsAhead(const Entity& target) const {
  if (target.Speed() == 0) return 0;
  // Whole seconds only: 10 away at speed 4 gives 2, and 3 away gives 0, so a near target is sought
  // where it stands.
  return truncf(platform::Distance(target.Object().Position(), HostPosition()) / target.Speed());
}

}  // namespace wex
