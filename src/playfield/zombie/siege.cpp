/*
 * Runs a zombie's attack on a building from first contact to collapse. MeetBuilding() starts it
 * with an immediate blow through BeginAttack(), and AttackingProperty() then repeats blows at
 * intervals for as long as the status holds. The siege record carries the state between frames:
 * the building under attack, the time of the last blow, the debris and the watch for a blocked
 * zombie. A blow may fell the building or end the game, so health and Running() are read again
 * after striking. The player comes first: GoAfterPlayer() is asked before a blow is struck on
 * either path.
 */
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "playfield/property.h"
#include "playfield/zombie.h"
#include "session/game_logic.h"

namespace wex {
namespace {

constexpr platform::Ticks kTimeBetweenBlows = 1250 * platform::kTicksPerMillisecond;
constexpr float kReach = 1.2f;
constexpr float kSuperReach = 2.4f;
constexpr float kFirstDebrisZ = 0.2f;
constexpr float kDirtZ = 0.02f;
constexpr float kShortestSearch = 2.5f;
constexpr float kLongestSearch = 3.5f;

// Debris already there is moved, not made anew, and keeps the rotation it was created with.
// Without a template nothing appears.
void MoveOrCreate(Ref<SceneObject>& instance, const Template& from, Vec3 position, float rotation) {
  if (instance) {
    instance->SetPosition(position);
  } else if (from) {
    instance = platform::Instantiate(from, position, rotation);
  }
}

}  // namespace

void Zombie::MeetBuilding(const platform::Contact& contact) {
  const Ref<Property> building = contact.other->Get<Property>();
  if (!building || GoAfterPlayer()) return;
  BeginAttack(*building);
  // The first blow may already have felled the building or ended the game, in which case debris
  // must not be raised.
  if (currentStatus != Status::ATTACKING_PROPERTY || !Running()) return;
  if (contact.points.empty()) {
    ResetPropertyAttack();
    return;
  }
  // Gives the angle that turns the up direction onto the normal: a normal of (0, 1) gives 0, and
  // (1, 0) gives -90.
  const float upOntoNormal =
      atan2f(-contact.normal.x, contact.normal.y) * platform::kRadiansToDegrees;
  RaiseDebris(contact.points.front(), upOntoNormal, kFirstDebrisZ, kFirstDebrisZ);
}

void Zombie::BeginAttack(Property& building) {
  currentTarget = building.Object();
  if (currentStatus != Status::ATTACKING_PROPERTY) {
    currentStatus = Status::ATTACKING_PROPERTY;
    if (headingToLocationIndex != -1) {
      headingToLocationIndex = -1;
      ResetPath(RouteRequest::NORMAL);
    }
    IsZombieKilling(true);
    // Forgetting the last facing makes the call below reach the animator even if the zombie
    // already faced this way.
    zombieLastTOD = Player::TypeOfDirection::UNKNOWN;
  }
  SetZombieAnimation(CalculateDirection(currentTarget->Position()));
  if (building.GetHealth() > 0) {
    // The former building is released first, so that no more than one is marked as attacked by
    // this zombie.
    if (siege.attackedProperty) siege.attackedProperty->IsAttacked(false);
    siege.attackedProperty = building;
    building.IsAttacked(true);
    StrikeBuilding(building);
  }
  // Read afresh, not as an else: this catches both a building that was already down and one felled
  // by the blow just struck.
  if (building.GetHealth() < 1) {
    ResetPropertyAttack();
    IsZombieKilling(false);
    currentStatus = Status::LOOKING_FOR_PLAYER;
  }
}

// Keeps the component it found and looks it up again only when currentTarget has moved on to
// another object.
Ref<Property> Zombie::TargetBuilding() {
  if (!currentTarget) return nullptr;
  if (!siege.target || &siege.target->Object() != currentTarget.Get()) {
    siege.target = currentTarget->Get<Property>();
  }
  return siege.target;
}

// The box is 0.1 larger in each dimension, 0.05 on each side, so that a wall the zombie merely
// rests against still overlaps it.
Ref<Property> Zombie::TouchedBuilding() const {
  constexpr Vec2 kLeeway{0.1f, 0.1f};
  const Rect figure = bc2d->Bounds();
  for (const auto& each :
       platform::OverlapRect(Rect::Around(figure.Centre(), figure.Size() + kLeeway))) {
    if (const auto building = each->Object().Get<Property>()) return building;
  }
  return nullptr;
}

// A zombie that left off its attack without leaving the wall gets no new contact. If its way then
// leads through the building, it would push against it for ever.
bool Zombie::ResumeAttackWhenBlocked() {
  constexpr float kPatience = 1;
  constexpr float kHeadway = 0.25f;
  const Vec2 here = Object().Position().Xy();
  if (platform::Distance(here, siege.blockedAt) > kHeadway) {
    siege.blockedAt = here;
    siege.blockedFor = 0;
  }
  siege.blockedFor += platform::FrameTime();
  if (siege.blockedFor < kPatience) return false;
  siege.blockedFor = 0;
  const Ref<Property> building = TouchedBuilding();
  if (building) BeginAttack(*building);
  return static_cast<bool>(building);
}

bool Zombie::AttackingProperty() {
  if (GoAfterPlayer()) return true;
  Halt();
  const Ref<Property> building = TargetBuilding();
  if (!building) {
    GiveUpAttack();
    return true;
  }
  targetLocation = currentTarget->Position();
  if (targetLocation == Object().Position()) return true;
  CalculateImage(targetLocation);
  // Also for a blow: by its heading, whose sectors differ, it would twitch for that one frame.
  FaceAsRotator();
  // Comes after the turning, so the zombie keeps facing its target between blows.
  if (siege.attackTime + kTimeBetweenBlows >= platform::Now()) return true;
  // The building may have fallen since the last blow, for instance to another zombie.
  if (building->GetHealth() < 1) {
    GiveUpAttack();
    return true;
  }

  PlayAttackSound();
  IsZombieKilling(true);
  StrikeBuilding(*building);
  // The fall of the last building ends the game, which takes every zombie off the map.
  if (!Running()) return true;
  if (building->GetHealth() < 1 &&
      (!gameLogic || gameLogic->GetGameState() == GameLogic::GameState::PLAYING)) {
    propertyAttackAudioSource.Release();
    GiveUpAttack();
    return true;
  }
  const float reach = SuperZombie ? kSuperReach : kReach;
  RaiseDebris(Object().Position().Xy() + rotator->Up() * reach, 0, kDirtZ, 0);
  return true;
}

void Zombie::StrikeBuilding(Property& building) {
  // Each blow restarts the interval, the one in BeginAttack() included, so AttackingProperty()
  // cannot follow it with a second blow in the next frame.
  siege.attackTime = platform::Now();
  building.AdjustHealth(HealthChangeOfBlow(strength.propertyAttackStrength,
                                           strength.superZombiePropertyAttackPowerUpPerZombie));
}

void Zombie::RaiseDebris(Vec2 point, float rotation, float dirtZ, float dustZ) {
  if (!effects.dust) {
    if (const auto model = platform::FindWithTag("Dust")) effects.dust = model->Origin();
  }
  MoveOrCreate(siege.dirty, effects.dirt, {point, dirtZ}, rotation);
  MoveOrCreate(siege.dusty, effects.dust, {point, dustZ}, rotation);
}

void Zombie::GiveUpAttack() {
  currentTarget = nullptr;
  ResetPropertyAttack();
  SetLookingForPlayer(Status::LOOKING_FOR_PLAYER, kShortestSearch, kLongestSearch);
  IsZombieKilling(false);
}

void Zombie::ResetPropertyAttack() {
  propertyAttackAudioSource.Stop();
  if (siege.attackedProperty) siege.attackedProperty->IsAttacked(false);
  siege.attackedProperty = nullptr;
  // The handles are emptied along with the objects, so the next attack creates new debris instead
  // of moving what is being destroyed.
  platform::Destroy(std::exchange(siege.dirty, nullptr));
  platform::Destroy(std::exchange(siege.dusty, nullptr));
}

}  // namespace wex
