/*
 * Stateless helpers for rectangles, sprite boxes and angles in degrees.
 */
#include "platform/graphics/sprite.h"
#include "session/game_logic.h"

namespace wex {

// The comparisons are strict, so rectangles that merely share an edge do not intersect. Sizes must
// not be negative; RectIntersect2 takes care of those.
bool GameLogic::RectIntersect(Rect a, Rect b) {
  return a.x < b.Max().x && a.Max().x > b.x && a.y < b.Max().y && a.Max().y > b.y;
}

bool GameLogic::RectIntersect2(Rect a, Rect b) {
  return RectIntersect(FlipNegative(a), FlipNegative(b));
}

// A rectangle at x 10 with width -4 becomes one at x 6 with width 4.
Rect GameLogic::FlipNegative(Rect r) {
  return {fminf(r.x, r.Max().x), fminf(r.y, r.Max().y), fabsf(r.width), fabsf(r.height)};
}

std::optional<std::pair<Vec3, Vec3>> GameLogic::SpriteLocalToWorld(Vec3 pos,
                                                                   const SpritePtr& sprite) {
  if (!sprite) return std::nullopt;
  return std::pair{pos + sprite->Bounds().Min(), pos + sprite->Bounds().Max()};
}

// With x and y swapped for atan2f, 0 is straight up and angles grow clockwise: {1, 0} gives 90,
// and {-1, 0} gives -90, returned as 270.
float GameLogic::Angle(Vec2 direction) {
  const float degrees = atan2f(direction.x, direction.y) * platform::kRadiansToDegrees;
  return degrees < 0 ? degrees + 360 : degrees;
}

float GameLogic::AngleBetweenVector2(Vec2 a, Vec2 b) {
  const float degrees = platform::AngleBetween({1, 0}, b - a);
  return b.y < a.y ? -degrees : degrees;
}

}  // namespace wex
