#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bonuses/bonus.h"
#include "platform/clock.h"
#include "playfield/entity.h"
#include "playfield/held_sound.h"
#include "playfield/location.h"
#include "playfield/player.h"
#include "playfield/steering_management.h"
#include "playfield/zombie_history.h"

namespace platform {
class Animator;
class AudioSource;
class BoxCollider;
}  // namespace platform

namespace wex {

class GameLogic;
class Property;

/// The enemy. A pooled zombie is placed many times: it rushes to the map's edge, walks routes,
/// chases the player or breaks buildings down, and dies. Its operations are in zombie/, by topic.
class Zombie : public Entity {
 public:
  enum class Status {
    UNKNOWN = 0,
    HEADING_TO_EDGE_OF_MAP = 1,
    LOOKING_FOR_PLAYER = 2,
    CHASING_PLAYER = 3,
    CHASING_ZOMBIES = 4,
    LOST_PLAYER = 5,
    HEADING_TO_TARGET_LOCATION = 6,
    ATTACKING_PROPERTY = 7,
    DEAD = 8,
    GROWING_SUPER_ZOMBIE = 9,
  };
  /// Which queue `ResetPath` asks for the next route.
  enum class RouteRequest { NONE = 0, NORMAL = 1, FRIENDLY = 2 };

  /// How near to a point counts as there.
  static constexpr float ZOMBIE_DISTANCE_GAP = 0.04f;
  /// Half the view cone, in degrees.
  static constexpr float ZOMBIE_VIEW_ANGLE = 75;
  /// Seconds for which a dead zombie lies on the map.
  static constexpr float kDeathDelay = 3.25f;
  /// The child of its object whose rotation is its heading.
  static constexpr int kRotatorIndex = 7;

  struct Senses {
    float detectionDistance = 0;
    float closeEnoughMultiplier = 3;
  } senses;

  struct Strength {
    int attackStrength = 0;
    int propertyAttackStrength = 0;
    float superZombieAttackPowerUpPerZombie = 0.05f;
    float superZombiePropertyAttackPowerUpPerZombie = 0.1f;
  } strength;

  struct Growth {
    float growthSpeed = 1;
    float superZombieStartSize = 1.2f;
    float superZombieSize = 2;
    int superZombieLives = 5;
    float howLongToKeepOnScreen = 10;  ///< what is left of the friendly hunt
  } growth;

  struct Look {
    int rotationSpeed = 0;
    int RotatorAngle = 0;
    float rotationAnimationSpeed = 0.4f;
    Ref<SceneObject> head, body, armLeft, armRight, legLeft, legRight, shadow;
    Ref<SceneObject> WalkingDust;
  } look;

  struct Sounds {
    int maximumSoundOfWalkingZombies = 5;
    int maximumSoundOfAttackingZombies = 3;
    AudioClipPtr propertyAttackAudio, zombieWalkingAudio;
    std::vector<AudioClipPtr> zombieSplats;
    AudioClipPtr zombiePop, puff, dud, shrinking, growing;
    Ref<platform::AudioSource> zombieDeathAudioSource;  ///< with one, a hit plays no splat
  } sounds;

  struct Effects {
    Template dust, dirt;
    Template superZombiePoofOfSmoke, purpleSmokeGrowth;
  } effects;

  /// The waypoints of `Pathing`.
  struct Waypoints {
    std::vector<Ref<SceneObject>> pathList;
    int pathNumber = -1;
    bool pathClockwiseDirection = true;
  } waypoints;

  /// It is, or is becoming, a super zombie.
  bool SuperZombie = false;
  /// It needs a reset before it is placed again.
  bool Dirty = false;
  Vec3 EdgeOfMap;

  // Life cycle.
  void OnCreated() override;
  void OnStarted() override;
  void OnShown() override;
  /// Begins a new life, with nothing of the last one.
  void ResetZombie(int lives, bool isASuperZombie);
  void SetCanMove(bool move) override;
  bool GetCanMove() const { return canMove; }
  void StayAlive();
  void StopChildrenBeingDestroyed();

  // History.
  void AddZombieHistory(const std::optional<ZombieHistory>& history);
  void AddZombieHistory(int game, int round);
  int NumberOfHistories() const { return static_cast<int>(zombieHistoryList.size()); }
  /// Its life history.
  std::string ToString() const;

  // States.
  void FrameStep() override;
  Status CurrentStatus() const { return currentStatus; }
  /// Has no other effect, and none on the dead.
  void SetZombieStatus(Status status);
  void SetLookingForPlayer(Status statusToSet, float minTimeInSeconds, float maxTimeInSeconds);
  bool HeadToEdgeOfMap();
  bool LookingForPlayer();
  bool HeadingToTargetLocation() { return LookingForPlayer(); }
  bool ChasingPlayer();
  void Dead();
  bool GoAfterPlayer();
  bool GoAfterProperty();

  // Senses.
  bool IsPlayerCloseEnoughToBePursued(float maxDistanceBetween) const;
  bool IsPlayerNear() const { return IsPlayerCloseEnoughToBePursued(senses.detectionDistance); }
  bool IsPlayerInFov() const { return IsInView(player); }
  /// A building in the way becomes its target.
  bool IsPlayerSeen();
  Ref<SceneObject> IsPropertyNear() const;
  bool IsPropertyInFov(Ref<SceneObject> building) const { return IsInView(building); }

  // Walking.
  void ResetPath(RouteRequest addToQueue);
  void SetZombieRoute(Route route);
  const Route& CurrentRoute() const { return pathToLocationList; }
  void FollowPathToLocationList();
  void DifferentWanderAround();
  void WalkingZombie();
  void GetAnyPaths() const;

  // Buildings.
  bool AttackingProperty();
  void ResetPropertyAttack();
  Ref<SceneObject> CurrentTarget() const { return currentTarget; }

  // Contacts and death.
  void OnContactBegin(const platform::Contact& contact) override;
  void OnContactEnd(const platform::Contact& contact) override;
  /// Takes one life.
  void KillZombie(float delayDeath);
  /// Whether a tap at this point of the screen hits it. With the syringe selected it injects it.
  bool CanZombieBeKilled(Vec2 hitPosition);
  platform::Routine ExecuteAfterTime(float seconds);
  int LivesLeft() const { return livesLeft; }
  Bonus::TypeOfBonus GetBonusType() const { return bonusCarried; }
  void SetBonusType(Bonus::TypeOfBonus type) { bonusCarried = type; }
  int GetAttackStrength() const { return strength.attackStrength; }
  void SetAttackStrength(int value) { strength.attackStrength = value < 0 ? 0 : value; }

  // Super zombies.
  bool IsSuperZombie() const { return SuperZombie; }
  /// It hunts the others, or in a two-player game it is growing.
  bool IsFriendlyZombie() const;
  void SetAsSuperZombie(bool super);
  /// True when the syringe has taken effect.
  bool CheckBonusEffectOnZombie();
  bool GrowingSuperZombie();
  bool GrowingSuperZombieNew();
  void SetPreviousLivesAndSpeed();
  platform::Routine RemoveSuperZombie(float seconds);

  // The friendly hunt.
  bool ChasingZombies();
  void GetTargetZombie(bool dropCurrent);
  Ref<SceneObject> TargetZombie() const;
  void CreateCountdownText();
  void PopMyself();
  /// Switches its collider after a wait.
  platform::Routine SetTrigger(float wait, bool set);

  // Look.
  /// Turns the rotator a little towards a point.
  void CalculateImage(Vec3 locationToTarget);
  Player::TypeOfDirection CalculateDirection(Vec3 point) const;
  /// For an angle of the rotator.
  static Player::TypeOfDirection CalculateDirection(float angle);
  void SetZombieAnimation(Player::TypeOfDirection tod);
  void SetZombieDirection(float x, float y);
  static std::string ControllerPathOf(int hue);
  bool LoadAnimationController(int hue = -1);
  void IsZombieKilling(bool killing);
  void IsZombieDead(bool dead);
  void SortZombieSceneObjectLayers(bool dead);
  float GetAnimationRotationSpeed() const { return look.rotationAnimationSpeed; }
  void SetAnimationRotationSpeed(float playbackSpeed);
  void setRotationDirection(Vec3 direction) { rotationDirection = direction; }

  // Sound.
  void PlayZombieHit(bool play);
  void PlayZombieWalking(bool play);
  void PlayOrPauseSounds(bool play) override;
  void StopSounds() override;
  void RemoveDelegates() override;
  void SoundManager_PlayOrPause(bool play);
  void SoundManager_SoundFXLevel(float newVolume);

  // Manoeuvres that no state uses at present.
  bool IsOnScreen();
  bool ForwardDirectionOnScreen();
  bool OutsideScreen(Vec2 vectorToCheck, bool move);
  bool IsThisAChaseRound() const { return false; }
  void ZombieAnimationCircling() const;
  bool StraightLineToCentre();
  bool FollowMouse();
  void WanderAround();
  void Pursue();
  void Avoid();
  void Pathing();

 private:
  static constexpr float kSlowingRadius = 2;
  static constexpr float kHuntSpeedFactor = 2;

  void ForgetLastLife();
  void EnsureBody();
  void RemoveBody();
  void Halt();
  void SetSize(float size);
  void FindSession();

  bool SightsPlayer(float range) {
    return IsPlayerCloseEnoughToBePursued(range) && IsPlayerInFov() && IsPlayerSeen();
  }
  bool IsInView(Ref<SceneObject> object) const;
  Ref<SceneObject> FirstOnSightRay(Vec3 towards) const;
  void HeadFor(Ref<SceneObject> building);

  void SeekStep(Vec3 point);
  bool HasReached(Vec3 point) const;
  void EndRoute();
  void KeepOffBlockedGround();

  void MeetBuilding(const platform::Contact& contact);
  void BeginAttack(Property& building);
  /// The building that `currentTarget` is, if it is one.
  Ref<Property> TargetBuilding();
  Ref<Property> TouchedBuilding() const;
  bool ResumeAttackWhenBlocked();
  void StrikeBuilding(Property& building);
  void RaiseDebris(Vec2 point, float rotation, float dirtZ, float dustZ);
  void GiveUpAttack();

  void MeetPlayer(Player& victim);
  void MeetZombie(Zombie& other);
  void MeetPrey(Zombie& other);
  int HealthChangeOfBlow(int base, float powerUpPerLife) const;
  void LoseAllLives();
  void Flinch();
  void Die(float delayDeath);
  void ReportHit(bool lastLife);
  void Inject(Vec2 hitPosition);

  void EaseSizeAfterHit();
  void FinishGrowing();
  void PuffSmoke(const Template& smoke);
  void BeginHunt();
  void Hunt();
  void ShowCountdown();
  void EndHunt();
  void ShrinkBack();
  void RenewContacts();

  void TurnTo(Vec3 point);
  void FaceAsRotator();
  void PlayAttackSound();
  static void PlaySound(const AudioClipPtr& clip);
  std::array<Ref<platform::AudioSource>, 3> OwnSources() const;

  /// What the template gave it.
  struct Birthright {
    int score = 0;
    int health = 0;
    float howLongToKeepOnScreen = 0;
    float rotationAnimationSpeed = 0;
    int attackStrength = 0;
  } birthright;

  struct Siege {
    Ref<Property> attackedProperty;
    /// The `Property` of `currentTarget`, kept because an attack asks for it in every frame.
    Ref<Property> target;
    platform::Ticks attackTime = 0;
    Ref<SceneObject> dusty, dirty;
    Vec2 blockedAt;
    float blockedFor = 0;
  } siege;

  struct SuperForm {
    float growthTParam = 0;
    bool syringeMark = false;
    Ref<SceneObject> newRisingScoreText;
    Ref<Zombie> targetZombie;
  } form;

  Status currentStatus = Status::HEADING_TO_EDGE_OF_MAP;
  int livesLeft = 1;
  int previousLivesLeft = 1;
  bool singlePlayerGame = true;
  Bonus::TypeOfBonus bonusCarried = Bonus::TypeOfBonus::UNKNOWN;
  std::vector<ZombieHistory> zombieHistoryList;

  Ref<GameLogic> gameLogic;
  Ref<SceneObject> player;
  Ref<SceneObject> currentTarget;
  Vec3 targetLocation;

  std::optional<SteeringManagement> steeringManagement;
  Ref<platform::Body> r2d;
  Ref<platform::BoxCollider> bc2d;
  Vec2 pausedVelocity;
  Route pathToLocationList;
  int headingToLocationIndex = -1;
  /// It stands in a route queue and has had no route since.
  bool awaitingRoute = false;
  bool isOnScreen = false;

  Ref<SceneObject> rotator;
  Ref<platform::Animator> animator;
  Vec3 rotationDirection{0, 0, 1};
  Player::TypeOfDirection zombieLastTOD = Player::TypeOfDirection::UNKNOWN;
  int hueToUse = -1;
  int shownHue = -1;
  bool showsAttack = false;

  HeldSound propertyAttackAudioSource;
  HeldSound zombieWalkingAudioSource;
};

/// The enumerator's name, for log lines.
std::string NameOf(Zombie::Status status);

}  // namespace wex
