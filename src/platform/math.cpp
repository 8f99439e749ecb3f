/*
 * Holds the geometry that is too long for the header: turning, overlap, affine bounds and
 * inverses, angles and steps. All of it is pure calculation without shared state.
 */
#include "platform/math.h"

#include <algorithm>

namespace platform {

Vec2 Vec2::Rotated(float degrees) const {
  const float sine = sinf(degrees * kDegreesToRadians);
  const float cosine = cosf(degrees * kDegreesToRadians);
  return {x * cosine - y * sine, x * sine + y * cosine};
}

bool Rect::Overlaps(const Rect& other) const {
  const auto spansMeet = [](float a, float aLength, float b, float bLength) {
    // Sorts each span's ends first: a start of 5 with length -3 covers 2 to 5. Spans that only
    // touch do not meet.
    return std::max(a, a + aLength) > std::min(b, b + bLength) &&
           std::max(b, b + bLength) > std::min(a, a + aLength);
  };
  return spansMeet(x, width, other.x, other.width) && spansMeet(y, height, other.y, other.height);
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 across = xAxis * rect.width;
  const Vec2 up = yAxis * rect.height;
  // The image is a parallelogram around the mapped centre, so its extent along x or y is the sum
  // of both edges' absolute parts.
  return Rect::Around(Point(rect.Centre()),
                      {fabsf(across.x) + fabsf(up.x), fabsf(across.y) + fabsf(up.y)});
}

Vec2 Affine::InversePoint(Vec2 p) const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (determinant == 0) return {};
  const Vec2 v = p - origin;
  return Vec2{v.x * yAxis.y - v.y * yAxis.x, v.y * xAxis.x - v.x * xAxis.y} / determinant;
}

float WrapDegrees(float degrees) {
  if (degrees >= 0 && degrees < 360) return degrees;
  const float wrapped = degrees - 360 * floorf(degrees / 360);
  // A tiny negative angle such as -1e-6 rounds to 360 itself, which is outside the range, so it
  // becomes 0.
  return wrapped < 360 ? wrapped : 0;
}

float LerpAngle(float a, float b, float t) {
  // From 350 to 10, the difference of -340 becomes -160 with 180 added, wraps to 200 and leaves a
  // turn of +20. The result is not wrapped: at `t` = 1 it is 370.
  return a + (WrapDegrees(b - a + 180) - 180) * Clamp01(t);
}

float AngleBetween(Vec2 a, Vec2 b) {
  if (a == Vec2{} || b == Vec2{}) return 0;
  return atan2f(fabsf(a.x * b.y - a.y * b.x), Dot(a, b)) * kRadiansToDegrees;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  const float distance = Distance(from, to);
  // The test for zero distance avoids dividing by it when `step` is negative.
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

}  // namespace platform
