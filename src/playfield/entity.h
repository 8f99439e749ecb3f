#pragma once

#include <array>
#include <optional>

#include "playfield/speeds.h"
#include "services/vocabulary.h"

namespace wex {

class RisingText;

/// Whatever lives on the map: the player, buildings, trees, zombies and ghosts.
class Entity : public platform::Component, public Speeds {
 public:
  bool canMove = false;
  bool isMoving = false;
  int health = 100;
  int maxHealth = 100;
  int score = 0;
  Template rst;  ///< the text on which `score` rises
  float textScale = 1;

  /// Measures the object's own sprite, if it has one.
  void OnCreated() override;

  virtual void SetCanMove(bool move);
  virtual void PlayOrPauseSounds(bool /*play*/) {}
  virtual void RemoveDelegates() {}
  /// Holds the health between 0 and its maximum.
  virtual void AdjustHealth(int adjustBy);
  virtual void StopSounds() {}

  bool CanMove() const { return canMove; }
  int GetHealth() const { return health; }
  void SetHealth(int value) { health = value < 0 ? 0 : value; }
  int MaxHealth() const { return maxHealth; }
  void SetMaxHealth(int value) { maxHealth = value; }
  /// What those who evade it expect of it; not its body's velocity.
  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 value) { velocity = value; }
  /// Whether the pool has run its creation step.
  bool Awakened() const { return awakened; }
  void SetAwakened(bool value) { awakened = value; }

  float GetEntityWidth() const { return entitySize.x; }
  float GetEntityHeight() const { return entitySize.y; }
  float GetEntityHalfWidth() const { return entitySize.x / 2; }
  float GetEntityHalfHeight() const { return entitySize.y / 2; }
  /// In the world, about its position.
  Rect GetEntityRect() const;
  /// The top-left and bottom-right corners of its sprite, were it at (x, y).
  std::optional<std::array<Vec3, 2>> EntitySpriteLocalToWorld(float x, float y, float z,
                                                              const SpritePtr& sprite) const;
  /// On the screen, from the upper left. Without a sprite it is an empty one at its position.
  Rect GetWorldRect() const;

  /// Lets its score rise from where it stands; none without `rst`.
  Ref<RisingText> CreateRisingScore();

 protected:
  Vec2 entitySize;

 private:
  Vec3 velocity;
  bool awakened = false;
};

}  // namespace wex
