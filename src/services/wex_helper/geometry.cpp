/*
 * Answers questions about directions and about points in shapes by arithmetic on the arguments
 * alone. The triangle tests compare on which side of each edge the point lies.
 */
#include "services/wex_helper.h"
#include "session/game_logic.h"

namespace wex {
namespace {

// The limits of the sectors, in degrees from the x axis.
constexpr float maxUp = 112.5f;
constexpr float minUp = 67.5f;
constexpr float maxRight = 22.5f;
constexpr float minRight = -22.5f;
constexpr float maxDown = -112.5f;
constexpr float minDown = -67.5f;
constexpr float maxLeft = 157.5f;
constexpr float minLeft = -157.5f;

bool IsLeftOf(FPoint point, FPoint from, FPoint to) {
  return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x) > 0;
}

}  // namespace

Direction WexHelper::CalculateDirection(Vec3 target, Vec3 current) {
  const float angle = GameLogic::AngleBetweenVector2(current.Xy(), target.Xy());
  // Left lies across the jump from 180 to -180 degrees, so it is tested at both ends: 170 returns
  // here, -170 falls through to the last line.
  if (angle > maxLeft) return Direction::LEFT;
  if (angle >= maxUp) return Direction::UP_LEFT;
  if (angle >= minUp) return Direction::UP;
  if (angle > maxRight) return Direction::UP_RIGHT;
  if (angle >= minRight) return Direction::RIGHT;
  if (angle > minDown) return Direction::DOWN_RIGHT;
  if (angle >= maxDown) return Direction::DOWN;
  return angle > minLeft ? Direction::DOWN_LEFT : Direction::LEFT;
}

bool WexHelper::IsPointInPolygon4(const Polygon& polygon, FPoint point) {
  FPoint previous;
  // Finds the last filled vertex, so that the first edge tested below is the one that closes the
  // polygon.
  for (const auto& vertex : polygon) previous = vertex.value_or(previous);

  bool inside = false;
  for (const auto& vertex : polygon) {
    if (!vertex) continue;
    // Only one end may be below the point's height. This counts a shared vertex once and keeps the
    // division below from being by zero.
    if ((vertex->y < point.y) != (previous.y < point.y)) {
      const float share = (point.y - vertex->y) / (previous.y - vertex->y);
      if (vertex->x + share * (previous.x - vertex->x) < point.x) inside = !inside;
    }
    previous = *vertex;
  }
  return inside;
}

float WexHelper::sign(FPoint p1, FPoint p2, FPoint p3) {
  return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

bool WexHelper::PointInTriangle(FPoint point, FPoint a, FPoint b, FPoint c) {
  const bool side = sign(point, a, b) < 0;
  return (sign(point, b, c) < 0) == side && (sign(point, c, a) < 0) == side;
}

bool WexHelper::intpoint_inside_trigon(FPoint s, FPoint a, FPoint b, FPoint c) {
  const bool side = IsLeftOf(s, a, b);
  // The edge from a to c runs against the order a, b, c, so its side must be the opposite one.
  return IsLeftOf(s, a, c) != side && IsLeftOf(s, b, c) == side;
}

}  // namespace wex
