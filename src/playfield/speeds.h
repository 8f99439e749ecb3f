#pragma once

namespace wex {

/// How fast something walks: its pace of the moment, what that returns to after a boost, and the
/// most it reaches.
struct Speeds {
  float maxSpeed = 0;
  float speed = 0;
  float normalSpeed = 0;

  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  float NormalSpeed() const { return normalSpeed; }
  void SetNormalSpeed(float value) { normalSpeed = value; }
  float MaxSpeed() const { return maxSpeed; }
  void SetMaxSpeed(float value) { maxSpeed = value; }
};

}  // namespace wex
