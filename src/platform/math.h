#pragma once

#include <math.h>

namespace platform {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 v) { return *this = *this + v; }
  Vec2& operator-=(Vec2 v) { return *this = *this - v; }

  float Length() const { return sqrtf(x * x + y * y); }
  /// The unit vector, or zero for a vector too short to have a direction.
  Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }
  Vec2 Limited(float length) const { return Length() > length ? Normalized() * length : *this; }
  /// Turned anticlockwise.
  Vec2 Rotated(float degrees) const;
};

/// A point of the world. Its z only says how far it is from the camera.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  constexpr Vec3(Vec2 v, float z = 0) : x(v.x), y(v.y), z(z) {}  // NOLINT: widens without loss

  bool operator==(const Vec3&) const = default;
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 v) { return *this = *this + v; }
  Vec3& operator-=(Vec3 v) { return *this = *this - v; }

  constexpr Vec2 Xy() const { return {x, y}; }
  float Length() const { return sqrtf(x * x + y * y + z * z); }
  Vec3 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec3{}; }
};

/// An upright rectangle from its smallest x and y.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect Around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  }
  bool operator==(const Rect&) const = default;
  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Centre() const { return Min() + Size() / 2; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  /// Either rectangle may have a negative width or height.
  bool Overlaps(const Rect& other) const;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
            static_cast<float>(rgb & 255) / 255, alpha};
  }
  bool operator==(const Color&) const = default;
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

/// Takes points from one system of coordinates to another.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return origin + Direction(p); }
  /// First `inner`, then this.
  constexpr Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
  }
  /// The smallest upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const;
  /// The point whose image is `p`; zero when this squashes the plane flat.
  Vec2 InversePoint(Vec2 p) const;
};

constexpr float Clamp01(float t) { return t < 0 ? 0 : t > 1 ? 1 : t; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

/// All of these hold `t` between 0 and 1, and give exactly `b` at 1.
constexpr float Lerp(float a, float b, float t) { return t >= 1 ? b : a + (b - a) * Clamp01(t); }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return {Lerp(a.Xy(), b.Xy(), t), Lerp(a.z, b.z, t)};
}
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
/// Degrees, the short way round.
float LerpAngle(float a, float b, float t);

/// The same angle, from 0 up to 360 degrees.
float WrapDegrees(float degrees);
/// From 0 to 180 degrees; 0 when either vector is zero.
float AngleBetween(Vec2 a, Vec2 b);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);

}  // namespace platform
