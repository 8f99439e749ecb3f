#include "bonuses/eagle_action.h"
#include "platform/physics/physics.h"
#include "playfield/property.h"
#include "playfield/zombie.h"

namespace wex {
namespace {

constexpr float kSpeedAfterThePlayer = 3;

}  // namespace

void Zombie::OnContactBegin(const platform::Contact& contact) {
  // One step can queue several contacts, and an earlier one may have been its death.
  if (currentStatus == Status::DEAD) return;
  const bool hunting = currentStatus == Status::CHASING_ZOMBIES;
  SceneObject& other = *contact.other;
  const std::string& tag = other.Tag();
  if (tag == "Enemy") {
    if (const auto zombie = other.Get<Zombie>()) hunting ? MeetPrey(*zombie) : MeetZombie(*zombie);
  } else if (tag == "Player" && !hunting) {
    if (const auto victim = other.Get<Player>()) MeetPlayer(*victim);
  } else if (tag == "Veg" && currentStatus == Status::HEADING_TO_TARGET_LOCATION) {
    // Put off its building, it looks for a way anew rather than stand about without one.
    currentStatus = Status::LOOKING_FOR_PLAYER;
    ResetPath(RouteRequest::NORMAL);
  } else if (tag == "Eagle" && !hunting) {
    const auto eagle = other.Get<EagleAction>();
    if (!eagle || !eagle->CanCollide()) return;
    if (livesLeft == 1) RemoveBody();
    eagle->AttackPrey(this);
    LoseAllLives();
  } else if (tag == "Property" && !hunting && currentStatus != Status::GROWING_SUPER_ZOMBIE) {
    MeetBuilding(contact);
  } else if (tag == "Bonus") {
    platform::IgnoreCollision(*contact.ownCollider, *contact.otherCollider);
  }
}

void Zombie::OnContactEnd(const platform::Contact& contact) {
  // The dead must keep a speed of 0.
  if (contact.other && contact.other->Tag() == "Player" && currentStatus != Status::DEAD) {
    speed = kSpeedAfterThePlayer;
  }
}

void Zombie::MeetPlayer(Player& victim) {
  if (victim.Flashing() == Player::FLASHING::YES) return;
  const int change =
      HealthChangeOfBlow(strength.attackStrength, strength.superZombieAttackPowerUpPerZombie);
  if (livesLeft == 1) RemoveBody();
  KillZombie(kDeathDelay);
  victim.AdjustHealth(change);
}

/// A zombie on the chase tramples whom it meets, and two of them each other.
void Zombie::MeetZombie(Zombie& other) {
  if (other.currentStatus != Status::CHASING_PLAYER) return;
  if (currentStatus == Status::CHASING_PLAYER) other.LoseAllLives();
  LoseAllLives();
}

int Zombie::HealthChangeOfBlow(int base, float powerUpPerLife) const {
  const int damage = base + static_cast<int>(powerUpPerLife * static_cast<float>(livesLeft * base));
  return damage < 1 ? damage : -damage;
}

}  // namespace wex
