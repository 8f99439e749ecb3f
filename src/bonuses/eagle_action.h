#pragma once

#include <array>

#include "services/vocabulary.h"

namespace platform {
class AudioSource;
class BoxCollider;
class Camera;
}  // namespace platform

namespace wex {

class GameLogic;
class Zombie;

/// The eagle. It nests on a building until it is touched, flies off to the left, and comes back
/// across the village after two zombies. Whichever zombie meets it then takes its own lives.
class EagleAction : public platform::Component {
 public:
  enum class EAGLE_STATE {
    UNKNOWN = 0,
    NEST = 1,
    FLY_AWAY = 2,
    ATTACKING_FIRST_TARGET = 3,
    ATTACKING_LAST_TARGET = 4,
    OFF_SCREEN = 5,
    PREPARE_TO_ATTACK = 6,
    ATTACK_FINISHED = 7,
  };
  enum class NEST_SITE { UNKNOWN = 0, CHURCH = 1, HOUSE = 2 };

  struct AnimatorSetting {
    platform::ControllerPtr controller;
    float xScale = 1;
    float yScale = 1;
  };

  /// Nesting, flying off and attacking. Only the first one's controller is used.
  std::array<AnimatorSetting, 3> animatorSettings;
  /// Flying off, attacking, gliding and striking. All but the first point upwards, and the glide,
  /// darkened, is also the shadow.
  std::array<Template, 4> eaglePrefabs;
  Vec3 flyAwayPosition{-34, -5, 0};
  Vec3 attackEndPosition{30, 20, 0};
  float flyawaySpeed = 5;
  float attackSpeed = 7;
  AudioClipPtr eaglesNestAudioClip;

  void OnStarted() override;
  void FrameStep() override;
  void OnRemoved() override { StopSounds(); }

  EAGLE_STATE CurrentEagleState() const { return currentEagleState; }
  /// True while it is on the attack.
  bool CanCollide() const;
  /// Strikes a zombie that has met it. With none, it glides on.
  void AttackPrey(Ref<Zombie> zombieToAttack);
  void AttackFinished(const std::string& finished);
  void NestSiteDestroyed();
  void TurnBoxCollier2DOn(bool on);

 private:
  // eagle_nest.cpp
  void GetNestSite();
  void SetEagleOnNestSite();
  static bool IsPropertyInFinalStage(Ref<SceneObject> building);
  void WaitForTouch();
  bool EagleTouched(Vec2 hitPosition, Ref<platform::Camera> camera) const;
  void LeaveNest(EAGLE_STATE state);
  void StopSounds();

  // eagle_flight.cpp
  /// False when it is there already.
  bool FlyTo(Vec3 point, float speed);
  void TurnBack();
  void ChaseFirstTarget();
  void ChaseLastTarget();
  void GetTargets();
  void GetLastTarget();
  /// Moves the attack on when its target is missing.
  Vec3 Aim();
  void Leave();
  platform::Routine OffScreenDelay(float wait);

  // eagle_pictures.cpp
  void SetAnimationController();
  void ShowNest(bool show);
  void ShowInTheAir(const Template& picture, const AnimatorSetting& setting, bool withShadow);
  void ShowStrike();
  void ShowGlide();
  void RemoveCopies();
  void UpdateEaglesPosition();
  void RotateEagle();

  EAGLE_STATE currentEagleState = EAGLE_STATE::UNKNOWN;
  NEST_SITE currentNestSite = NEST_SITE::UNKNOWN;
  Ref<SceneObject> nestSite;
  Ref<SceneObject> currentEaglePrefab, shadowEagle;
  Ref<SceneObject> firstTarget, lastTarget;
  Ref<platform::BoxCollider> boxCollider2D;
  Ref<platform::AudioSource> playingClip;
  Ref<GameLogic> gameLogic;
};

}  // namespace wex
