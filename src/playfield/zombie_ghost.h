#pragma once

#include <memory>
#include <vector>

#include "playfield/entity.h"
#include "playfield/player.h"

namespace wex {

class GameLogic;
class SteeringManagement;

/// Flies at the player, and carries whom it catches to the nearest zombie. It tests taps itself.
class ZombieGhost : public Entity {
 public:
  enum class GhostState {
    UNKNOWN = 0,
    HUNTING_PLAYER = 1,
    PLAYER_CAUGHT = 2,
    CARRYING_PLAYER_TO_ZOMBIE = 3,
    DEAD = 4,
  };

  ZombieGhost();
  ~ZombieGhost() override;

  GhostState currentGhostState = GhostState::UNKNOWN;
  /// The direction art. Only the object that shows is attached to the ghost.
  Player::FigureSet figures;
  /// Switched on when it dies.
  Ref<SceneObject> deathPuff;
  std::vector<AudioClipPtr> ghostSplatAudioClips;
  AudioClipPtr zombieGhostMovementAudioClip;
  /// Without one the ghost does not wail.
  Ref<platform::AudioSource> zombieGhostMovementAudioSource;
  /// Of a carrying ghost, and of the player whom it carries.
  Vec3 upHighScale{1.25f, 1.25f, 1.25f};
  Vec3 normalScale{1, 1, 1};

  /// Long enough for its puff of smoke.
  static constexpr float kDeathDelay = 1;

  /// Lets go of the player, reports the kill, and removes the object after `delayDeath` seconds.
  /// A ghost dies only once.
  void KillZombieGhost(float delayDeath);
  /// Switches off and detaches the direction art, all but `keep`.
  void ResetSceneObjects(Ref<SceneObject> keep = nullptr);
  void StopSounds() override;

  void OnStarted() override;
  void PhysicsStep() override;
  void OnOverlapBegin(platform::Collider& other) override;
  void OnRemoved() override;

 private:
  bool Configure();
  bool FindPlayer();
  bool Tapped() const;
  void Hunt();
  void Wander();
  void DrawWanderTarget();
  void Carry();
  bool ChooseTargetZombie();
  void FlyTowards(Vec3 target);
  void ReleasePlayer();
  void SetZombieAnimation(Player::TypeOfDirection direction);
  void HideArt();
  void WailAgain();

  Ref<Player> player;
  Ref<GameLogic> gameLogic;
  Ref<SceneObject> targetZombie;
  Vec3 targetLocation;
  Player::TypeOfDirection zombieGhostLastTOD = Player::TypeOfDirection::UNKNOWN;
  Ref<platform::Body> r2d;
  std::unique_ptr<SteeringManagement> steeringManagement;
};

}  // namespace wex
