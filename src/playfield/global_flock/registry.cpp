/*
 * Keeps the list of zombies and ghosts in play, looked up by object name, and answers questions
 * about it. Names must be unique and stay unchanged while registered, since a lookup takes the
 * first match. A dead zombie goes back to the pool's queue before its entry is erased, because the
 * queueing looks it up by name. Ending a game silences the zombies, empties the list and drops the
 * timer.
 */
#include <algorithm>

#include "platform/graphics/camera.h"
#include "platform/physics/physics.h"
#include "playfield/global_flock.h"
#include "playfield/zombie.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"
#include "session/timer.h"

namespace wex {
namespace {

constexpr Vec3 kHidingPlace{-100, -100, -500};
constexpr float kOutOfPlayZ = -700;

}  // namespace

void GlobalFlock::SetGameLogic(Ref<GameLogic> session) {
  gameLogic = session;
  // What was still to come in the last game does not come in the next. A round replaces it, but
  // a match adds what arrives during its countdown.
  numberOfZombies = numberOfSuperZombies = 0;
}

void GlobalFlock::Register(Entity& entity) {
  // For a ghost the cast gives null, which is how the other methods tell it from a zombie.
  zombieDictionary.push_back({entity.Object().Name(), entity, dynamic_cast<Zombie*>(&entity)});
}

bool GlobalFlock::IsRegistered(const std::string& name) const {
  return std::ranges::find(zombieDictionary, name, &Registered::name) != zombieDictionary.end();
}

void GlobalFlock::ZombieDead(const std::string& name, bool remove) {
  if (name.empty()) return;
  // The entry stays, so the zombie still counts as in play and is not queued.
  if (!remove) {
    WexHelper::AddDebug("GameLogic::zombieDead, Dead Zombie NOT REMOVED: " + name);
    return;
  }
  const auto entry = std::ranges::find(zombieDictionary, name, &Registered::name);
  if (entry == zombieDictionary.end()) return;
  // This leaves the registry itself unchanged, so `entry` is still valid for the erase.
  AddZombieDeadBackToEntityPool(name, false);
  zombieDictionary.erase(entry);
  ReportZombiesLeft();
}

void GlobalFlock::AddZombieDeadBackToEntityPool(const std::string& name, bool hide) {
  const auto entry = std::ranges::find(zombieDictionary, name, &Registered::name);
  if (entry == zombieDictionary.end() || !entry->entity) return;
  SceneObject& object = entry->entity->Object();
  // Only x and y are carried over, so the body stays where it fell while its depth is reset.
  object.SetPosition(hide ? kHidingPlace : Vec3(object.Position().Xy()));
  // A ghost has no zombie here, and the pool ignores none, so ghosts are never queued.
  entityPool.AddAvailable(entry->zombie);
}

void GlobalFlock::ReportZombiesLeft() {
  if (gameLogic) gameLogic->SetAmountOfZombies(GetZombiesLeft(kLivesAndGhosts));
}

int GlobalFlock::GetZombiesLeft(int all) const {
  // For zombies with 3 and 1 lives and two ghosts, the results are 4 for lives, 2 for ghosts and 6
  // for both. Other values of `all` give 0.
  const bool lives = all == kZombieLives || all == kLivesAndGhosts;
  const bool ghosts = all == kLivesAndGhosts || all == kGhosts;
  int left = 0;
  for (const Registered& entry : zombieDictionary) {
    if (entry.zombie) {
      if (lives) left += entry.zombie->LivesLeft();
    } else if (entry.entity && ghosts) {
      ++left;
    }
  }
  return left;
}

Ref<SceneObject> GlobalFlock::hitZombie(Vec2 screenPoint, const platform::Camera& camera) const {
  const auto colliders = platform::OverlapPoint(camera.ScreenToWorld(screenPoint));
  for (const Registered& entry : zombieDictionary) {
    for (const auto& collider : colliders) {
      // Where several overlap, the one registered first wins, whatever order the colliders come
      // in.
      if (entry.entity && &collider->Object() == &entry.entity->Object()) return collider->Object();
    }
  }
  return nullptr;
}

void GlobalFlock::MoveOrStayPutZombies(bool move) {
  for (const Registered& entry : zombieDictionary) {
    // `SetCanMove` also plays or pauses sounds, so it is called only on a real change.
    if (entry.entity && entry.entity->CanMove() != move) entry.entity->SetCanMove(move);
  }
}

bool GlobalFlock::AnyZombiesOnScreen() const {
  return std::ranges::any_of(zombieDictionary, [](const Registered& entry) {
    return entry.zombie && entry.zombie->Object().Active() &&
           DontDestroy::Instance->IsInScreenExtent(entry.zombie->Object().Position().Xy());
  });
}

void GlobalFlock::Reset(bool recreateTimer) {
  if (GlobalFlockTimer) {
    GlobalFlockTimer->Restart();
  } else if (recreateTimer) {
    CreateTimer();
  }
  if (DontDestroy::Instance) DontDestroy::Instance->GetScreenExtent(true);
  // Queueing finds each entry by name, so it must finish before the registry is emptied.
  for (const Registered& entry : zombieDictionary) AddZombieDeadBackToEntityPool(entry.name, false);
  // The registry is emptied before the objects are switched off, so anything that runs on
  // deactivation finds it empty and cannot disturb this loop.
  for (const Registered& entry : std::exchange(zombieDictionary, {})) {
    if (entry.entity) entry.entity->Object().SetActive(false).SetZ(kOutOfPlayZ);
  }
}

void GlobalFlock::GameOver() {
  if (zombieDictionary.empty()) return;
  for (const Registered& entry : zombieDictionary) {
    if (!entry.zombie) continue;
    // This needs the registry, so it precedes the `Reset` that clears it.
    entry.zombie->StopSounds();
    entry.zombie->ResetPropertyAttack();
  }
  // No new timer is asked for, since the timer is dropped right after.
  Reset(false);
  GlobalFlockTimer.reset();
}

/// The pool outlives the village, and those who have just died must not lie about in the menu.
void GlobalFlock::HideTheFallen() {
  for (const Ref<Entity>& entity : entityPool.Entities()) {
    // `ZombieDead` erases the entry but leaves the object active, so active and unregistered means
    // fallen. Zombies in play are registered before they are switched on and are therefore spared.
    if (entity && entity->Object().Active() && !IsRegistered(entity->Object().Name())) {
      entity->Object().SetActive(false);
    }
  }
}

}  // namespace wex
