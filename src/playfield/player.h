#pragma once

#include <array>
#include <vector>

#include "frontend/characterchoice_arrows.h"
#include "playfield/entity.h"
#include "playfield/held_sound.h"
#include "services/direction.h"
#include "services/vocabulary.h"

namespace platform {
class Animator;
class Body;
}  // namespace platform

namespace wex {

class Bonus;
class VirtualJoystick;

/// The villager whom the user steers, by the on-screen stick or by tilting the device.
class Player : public Entity {
 public:
  enum class PlayerStatuses {
    PLAYING = 0,
    FIRING = 1,
    CAUGHT = 2,
    STUCK = 3,
    WAVING = 4,
    REPOSITIONING = 5,
  };
  using TypeOfDirection = Direction;
  enum class FLASHING { NO = 0, YES = 1 };

  /// One figure for each `TypeOfDirection`, by its number. That of `UNKNOWN` is the idle one.
  using FigureSet = std::array<Ref<SceneObject>, 9>;

  /// How one of the three villagers looks and sounds.
  struct Character {
    FigureSet figures;
    Ref<SceneObject> waving;
    AudioClipPtr dead;
    std::vector<AudioClipPtr> painAudioClips;
  };

  static constexpr Color orangeColour = Color::Hex(0xdc7826);
  static constexpr const char* kTobinController = "Animations/Tobin/Idle/Player2";
  static constexpr const char* kTildaController = "Animations/Tilda/TildaController";

  Character tobin;
  Character tilda;
  Character milo;
  Ref<SceneObject> WalkingParticleEffect;
  AudioClipPtr playerWalkingAudio;
  AudioClipPtr standardPain;
  float playerFlashingTime = 3;
  /// The tilt's dead zone.
  float minimumMovementAmount = 0.03f;
  bool setPlayerSpeedBasedOnHealth = false;

  void OnStarted() override;
  void FrameStep() override;
  void PhysicsStep() override;
  void OnContactBegin(const platform::Contact& contact) override;

  /// A negative amount hurts. Left without health, the player ends the game.
  void AdjustHealth(int adjustBy) override;

  /// Zombies do no harm to a flashing player. `YES` wears off after `playerFlashingTime`.
  FLASHING Flashing() const { return flashing; }
  void SetFlashing(FLASHING value);
  PlayerStatuses PlayerStatus() const { return playerStatus; }
  void SetPlayerStatus(PlayerStatuses status) { playerStatus = status; }
  Vec3 PlayersLastPosition() const { return playersLastPosition; }
  void SetPlayersLastPosition(Vec3 position) { playersLastPosition = position; }

  /// A ghost takes hold of the player, unless another has it; none sets the player free.
  void PlayerCaught(Ref<SceneObject> caughtBy, Vec3 newScale);
  void CapturedPlayerMoved();
  void PlayerWave();
  void SetPlayerPositioning(bool repositioning);
  /// Without the stick the player moves by tilt.
  void EnableJoystick(bool on);

  void ShowWave(bool show);
  /// Switches off the facing figures of all three villagers.
  void DisableTobinSceneObjects();
  /// Switches off the played villager's facing figures, all but `keep`.
  void ResetSceneObjects(Ref<SceneObject> keep);
  void SetPlayerColour(Color colour);
  void Flip(bool faceRight);
  void SetPlayerFiringPosition();
  void ResetPlayer();
  /// False without an animator.
  bool LoadAnimationController(CharacterchoiceArrows::CHARACTER_CHOICE character);
  void ResetAnimation();

  void StopSounds() override;
  void RemoveDelegates() override;
  void SoundManager_PlayOrPause(bool play);
  void SoundManager_SoundFXLevel(float volume);

  /// Waits for the developer console to show, and clears it. This platform has none.
  platform::Routine ClearConsole();

 private:
  /// Tobin, unless another has been chosen.
  const Character& Played() const;
  Vec2 Steering() const;
  void Move();
  TypeOfDirection Facing() const;
  void ShowFigure(TypeOfDirection direction);
  void DragBonusRange();
  void UpdateWalkingSound(bool moved);
  void PickUp(Bonus& bonus);
  platform::Routine StopFlashing(float seconds);
  platform::Routine ChangeFlashingColour(float wait);

  PlayerStatuses playerStatus = PlayerStatuses::PLAYING;
  Ref<SceneObject> playerCaughtBy;
  FLASHING flashing = FLASHING::NO;
  Color flashingColour = orangeColour;
  FigureSet figuresToUse;
  Rect screenExtent;
  Vec3 playersLastPosition;
  bool facingRight = true;
  Ref<VirtualJoystick> joystick;
  HeldSound playerWalkingAudioSource;
  Ref<platform::Body> r2d;
  Ref<platform::Animator> animator;
};

}  // namespace wex
