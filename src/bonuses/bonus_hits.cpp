/*
 * Carries out what a bonus does, chosen by its kind. Health and A10 are finished in the one call,
 * a smoke screen lasts as long as its effect object, and the other kinds search an area and hit
 * what they find there. The blunderbuss spreads its hits over time in routines, while the rest of
 * the area kinds strike all their targets at once. Each path ends by destroying the item, so
 * nothing may rely on it afterwards.
 */
#include <algorithm>

#include "bonuses/bonus.h"
#include "bonuses/range.h"
#include "bonuses/smoke_screen_action.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "playfield/player.h"
#include "playfield/property.h"
#include "playfield/zombie.h"
#include "playfield/zombie_ghost.h"
#include "session/game_logic.h"

namespace wex {
namespace {

using enum Bonus::TypeOfBonus;
using platform::Collider;
using platform::Seconds;

constexpr float kReach = 2.5f;
constexpr float kReachOfRepair = 0.25f;
constexpr float kSecondsBetweenShots = 0.1f;

bool IsEnemy(const Ref<Collider>& collider) { return collider->Object().Tag() == "Enemy"; }

bool IsGhost(const Ref<Collider>& collider) {
  return collider && collider->Object().Get<ZombieGhost>();
}

Ref<Player> PlayerInScene() {
  const auto session = GameLogic::InScene();
  return session ? session->GetPlayer() : nullptr;
}

}  // namespace

void Bonus::CarryOutGameAction() {
  switch (bonusType) {
    case HEALTH:
      if (const auto player = PlayerInScene()) player->AdjustHealth(effectOnPlayersHealth);
      return platform::Destroy(Object());
    case A10:
      return platform::Destroy(Object());
    case SMOKE_SCREEN:
      StartRoutine(RaiseSmokeScreen());
      return;
    default:
      return HitArea();
  }
}

float Bonus::OwnReach() const { return bonusType == PROPERTY_REPAIR ? kReachOfRepair : kReach; }

Bonus::Colliders Bonus::InReach(Vec2 centre, float size) const {
  // The items' own layer is left out, so that a strike doesn't pick up bonuses.
  const platform::LayerMask mask = ~platform::MaskOf("Bonus");
  // The same size is a radius for the circle but half a side for the square: 2.5 makes a square of
  // 5 by 5 for artillery.
  return bonusType == ARTILLERY
             ? platform::OverlapRect(Rect::Around(centre, Vec2{size, size} * 2), mask)
             : platform::OverlapCircle(centre, size, mask);
}

// Searches around the item with its own reach, whatever the reticle shows. The player doesn't
// count as a target here, although Hit can affect him.
bool Bonus::TargetsInRange() const {
  return std::ranges::any_of(InReach(Object().Position().Xy(), OwnReach()), [](const auto& each) {
    const SceneObject& object = each->Object();
    return IsEnemy(each) || (object.Tag() == "Property" && object.Get<Property>());
  });
}

void Bonus::HitArea() {
  Vec2 centre = Object().Position().Xy();
  float size = OwnReach();
  // With a reticle the strike moves to its position and takes half its GetRangeRadius, so 4 gives
  // a size of 2. Otherwise it falls around the item itself.
  if (const auto reticle = Reticle(); reticle && HasReticle()) {
    centre = reticle->GetPosition().Xy();
    size = reticle->GetRangeRadius() / 2;
    platform::Destroy(newBonusAction->SetActive(false));
  }
  Colliders targets = InReach(centre, size);
  if (actionEffect && !separateActions) platform::Instantiate(actionEffect, centre);

  if (bonusType == BLUNDER_BUSS) {
    // Filtered before the test for empty, so a blunderbuss with only buildings in reach ends at
    // once.
    std::erase_if(targets, [](const auto& each) { return !IsEnemy(each); });
    if (targets.empty()) return platform::Destroy(Object());
    StartRoutine(DestroyZombies(std::move(targets)));
    return;
  }
  for (const auto& target : targets) {
    // An earlier hit in this loop may have destroyed a later target, so each Ref is tested when
    // its turn comes.
    if (target) Hit(target->Object());
  }
  platform::Destroy(Object());
}

void Bonus::Hit(SceneObject& target) {
  if (target.Tag() == "Enemy") {
    const auto zombie = target.Get<Zombie>();
    // Takes the lives one after another within this call. If each hit costs one life, a zombie
    // with three gives true, true and false, which makes three hits.
    for (bool more = static_cast<bool>(zombie); more;) more = TakeLife(*zombie);
  } else if (target.Tag() == "Property") {
    MarkHit(target);
    if (const auto building = target.Get<Property>()) {
      building->AdjustHealth(effectOnPropertiesHealth);
    }
  } else if (target.Tag() == "Player") {
    MarkHit(target);
    if (const auto player = target.Get<Player>()) player->AdjustHealth(effectOnPlayersHealth);
  }
}

void Bonus::MarkHit(const SceneObject& target) const {
  if (actionEffect && separateActions) platform::Instantiate(actionEffect, target.Position().Xy());
}

bool Bonus::TakeLife(Zombie& zombie) const {
  const int lives = zombie.LivesLeft();
  if (lives <= 0) return false;
  MarkHit(zombie.Object());
  zombie.AdjustHealth(effectOnEnemiesHealth);
  zombie.KillZombie(Zombie::kDeathDelay);
  // The comparison with the count from before the hit ends the callers' loops when a hit has cost
  // no life; without it they could go on for ever.
  return zombie.LivesLeft() > 0 && zombie.LivesLeft() < lives;
}

platform::Routine Bonus::RaiseSmokeScreen() {
  Hide();
  const auto smoke = newBonusAction ? newBonusAction->Get<SmokeScreenAction>() : nullptr;
  for (const auto& each : InReach(Object().Position().Xy(), kReach)) {
    if (smoke && IsEnemy(each)) smoke->AddObjectInRange(each->Object().Get<Entity>());
  }
  // No bonus is dealt while an item is about, so this one must not outlast its smoke.
  while (smoke) co_await platform::NextFrame{};
  // Reached when the smoke object has gone, or straight away if there was none.
  platform::Destroy(Object());
}

// The list is passed by value because the routine goes on after HitArea has returned. Its entries
// can vanish during the waits and are tested again in the loop.
platform::Routine Bonus::DestroyZombies(Colliders targets) {
  std::stable_partition(targets.begin(), targets.end(), IsGhost);
  for (const auto& target : targets) {
    if (!target) continue;
    int shots = 1;
    if (const auto zombie = target->Object().Get<Zombie>()) {
      // Read before DestroyTarget starts, since its first shot may lower the count. Three lives
      // hold up the next target for 0.3 s, while the shots fall at about 0, 0.1 and 0.2 s. The
      // wait also follows the last target, so the item outlasts those shots.
      shots = zombie->LivesLeft();
      StartRoutine(DestroyTarget(zombie));
    } else if (const auto ghost = target->Object().Get<ZombieGhost>()) {
      ghost->AdjustHealth(effectOnEnemiesHealth);
      ghost->KillZombieGhost(ZombieGhost::kDeathDelay);
    }
    co_await Seconds{kSecondsBetweenShots * static_cast<float>(shots)};
  }
  if (const auto player = PlayerInScene()) {
    // A ghost or a relocation that holds the player lets go of it by itself.
    using enum Player::PlayerStatuses;
    const auto status = player->PlayerStatus();
    if (status != CAUGHT && status != REPOSITIONING) player->SetPlayerStatus(PLAYING);
  }
  platform::Destroy(Object());
}

platform::Routine Bonus::DestroyTarget(Ref<Zombie> zombie) {
  // The zombie may be destroyed between two shots, so the Ref is tested again after each wait.
  while (zombie) {
    if (const auto player = PlayerInScene()) {
      player->SetPlayersLastPosition(player->Object().Position());
    }
    if (!TakeLife(*zombie)) break;
    co_await Seconds{kSecondsBetweenShots};
  }
}

}  // namespace wex
