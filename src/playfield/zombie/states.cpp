/*
 * Drives a zombie's behaviour as a state machine: once per frame the handler for currentStatus
 * runs and may change the status for the next frame. Looking for the player is the hub, from which
 * a zombie goes on to chase or to attack and to which it returns when either ends. Transitions
 * usually come with a ResetPath(), because a route belongs to the aim it was requested for.
 * Setting zombieLastTOD to UNKNOWN makes the figure take its facing anew.
 */
#include "platform/log.h"
#include "playfield/zombie.h"
#include "services/enum_name.h"
#include "services/wex_helper.h"

namespace wex {

std::string NameOf(Zombie::Status status) {
  // NameIn() gets bare names and a value, so this list has to keep the order of the enumeration.
  return NameIn({"UNKNOWN", "HEADING_TO_EDGE_OF_MAP", "LOOKING_FOR_PLAYER", "CHASING_PLAYER",
                 "CHASING_ZOMBIES", "LOST_PLAYER", "HEADING_TO_TARGET_LOCATION",
                 "ATTACKING_PROPERTY", "DEAD", "GROWING_SUPER_ZOMBIE"},
                status);
}

void Zombie::FrameStep() {
  // Stops the whole machine, not just the walking: no blow is struck and no size is eased while
  // the zombie is held.
  if (!canMove) return;
  EaseSizeAfterHit();
  switch (currentStatus) {
    case Status::HEADING_TO_EDGE_OF_MAP:
      HeadToEdgeOfMap();
      break;
    case Status::LOOKING_FOR_PLAYER:
      LookingForPlayer();
      break;
    case Status::CHASING_PLAYER:
      ChasingPlayer();
      break;
    case Status::CHASING_ZOMBIES:
      ChasingZombies();
      break;
    case Status::HEADING_TO_TARGET_LOCATION:
      HeadingToTargetLocation();
      break;
    case Status::ATTACKING_PROPERTY:
      AttackingProperty();
      break;
    case Status::DEAD:
      Dead();
      break;
    case Status::GROWING_SUPER_ZOMBIE:
      GrowingSuperZombie();
      break;
    // UNKNOWN and LOST_PLAYER end up here and are logged in each frame they last.
    default:
      platform::Log("Zombie::Update, currentStatus: " + NameOf(currentStatus));
  }
}

void Zombie::SetZombieStatus(Status status) {
  // A zombie without lives keeps its status, so a late call cannot set it walking again. The
  // handlers here assign currentStatus directly and bypass this test.
  if (livesLeft > 0) currentStatus = status;
}

// The status is taken over whatever it is, but a route is requested only for LOOKING_FOR_PLAYER;
// others are logged.
void Zombie::SetLookingForPlayer(Status statusToSet, float /*minTimeInSeconds*/,
                                 float /*maxTimeInSeconds*/) {
  currentStatus = statusToSet;
  if (statusToSet == Status::LOOKING_FOR_PLAYER) {
    ResetPath(RouteRequest::NORMAL);
  } else {
    WexHelper::AddDebug("Zombie::SetLookingForPlayer, unknown Status: " + NameOf(statusToSet));
  }
  zombieLastTOD = Player::TypeOfDirection::UNKNOWN;
  FaceAsRotator();
}

bool Zombie::HeadToEdgeOfMap() {
  if (HasReached(EdgeOfMap)) {
    currentStatus = Status::LOOKING_FOR_PLAYER;
    ResetPath(RouteRequest::NORMAL);
  } else {
    SeekStep(EdgeOfMap);
    TurnTo(EdgeOfMap);
  }
  return true;
}

bool Zombie::LookingForPlayer() {
  speed = normalSpeed;
  // A chase that began at a wall leaves the arms swinging.
  if (showsAttack) IsZombieKilling(false);
  if (SightsPlayer(senses.detectionDistance * senses.closeEnoughMultiplier)) {
    currentStatus = Status::CHASING_PLAYER;
    ResetPath(RouteRequest::NORMAL);
    return true;
  }
  // When this succeeds the attack has begun and may have changed the status and the route, so
  // nothing below may steer the zombie in this frame.
  if (ResumeAttackWhenBlocked()) return true;
  // Wandering fills the time until the requested route arrives.
  if (pathToLocationList.empty()) {
    DifferentWanderAround();
  } else {
    FollowPathToLocationList();
  }
  WalkingZombie();
  return true;
}

bool Zombie::ChasingPlayer() {
  if (!SightsPlayer(senses.detectionDistance * senses.closeEnoughMultiplier)) {
    ResetPath(RouteRequest::NORMAL);
    currentStatus = Status::LOOKING_FOR_PLAYER;
  } else if (pathToLocationList.empty()) {
    // Once: one that cannot be served yet would ask again in every frame, and its requests would
    // pile up in front of everybody else's.
    if (!awaitingRoute) ResetPath(RouteRequest::NORMAL);
  } else {
    FollowPathToLocationList();
  }
  return true;
}

void Zombie::Dead() { Halt(); }

// Uses the plain detectionDistance, without the multiplier the chase uses. A zombie already
// chasing gets false, which lets MeetBuilding() attack a building that the chase runs into. No
// route is requested here; ChasingPlayer() does that once it finds none.
bool Zombie::GoAfterPlayer() {
  if (!SightsPlayer(senses.detectionDistance) || currentStatus == Status::CHASING_PLAYER) {
    return false;
  }
  ResetPropertyAttack();
  currentStatus = Status::CHASING_PLAYER;
  zombieLastTOD = Player::TypeOfDirection::UNKNOWN;
  SetZombieAnimation(CalculateDirection(player->Position()));
  return true;
}

bool Zombie::GoAfterProperty() {
  if (currentStatus == Status::CHASING_ZOMBIES) return false;
  const Ref<SceneObject> building = IsPropertyNear();
  if (!building) return false;
  HeadFor(building);
  zombieLastTOD = Player::TypeOfDirection::UNKNOWN;
  SetZombieAnimation(CalculateDirection(building->Position()));
  return true;
}

// Target and status are set before the zombie joins the queue, because the request itself names
// neither.
void Zombie::HeadFor(Ref<SceneObject> building) {
  currentTarget = building;
  currentStatus = Status::HEADING_TO_TARGET_LOCATION;
  ResetPath(RouteRequest::NORMAL);
}

}  // namespace wex
