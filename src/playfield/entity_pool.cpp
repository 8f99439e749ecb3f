/*
 * Keeps every entity in a list, in order of creation, and those free for use in a queue. Taking
 * one shortens only the queue, and giving it back appends it, so that zombies are reused in turn.
 * Waking works through the list and does not touch the queue.
 */
#include "playfield/entity_pool.h"

#include "platform/physics/physics.h"
#include "platform/strings.h"
#include "playfield/zombie.h"
#include "services/wex_helper.h"

namespace wex {

EntityPool::EntityPool() {
  constexpr int kRoom = 350;
  listOfTotalEntities.reserve(kRoom);
}

EntityPool::EntityPool(const std::vector<Ref<Entity>>& entities) : EntityPool() {
  for (const Ref<Entity>& entity : entities) AddNewEntity(entity);
}

void EntityPool::AddNewEntity(Ref<Entity> entity) {
  if (!entity) return;
  listOfTotalEntities.push_back(entity);
  queueAvailableEntities.push_back(entity);
  // The newcomer may still be asleep, so the pool no longer counts as fully awake.
  entitiesEnabled = false;
}

void EntityPool::AddAvailable(Ref<Entity> entity) {
  if (entity) queueAvailableEntities.push_back(entity);
}

Ref<Entity> EntityPool::GetNextAvailableEntity() {
  if (queueAvailableEntities.empty()) return nullptr;
  const Ref<Entity> next = queueAvailableEntities.front();
  queueAvailableEntities.pop_front();
  return next;
}

bool EntityPool::ReorderPool() {
  // This queues even those in play, so whoever takes from the queue must skip them, as
  // `GlobalFlock::TakeFromPool` does.
  queueAvailableEntities.assign(listOfTotalEntities.begin(), listOfTotalEntities.end());
  return true;
}

bool EntityPool::EnableEntity(int count) {
  int woken = 0;
  for (int i = 0; i < Count(); ++i) {
    Entity& entity = *listOfTotalEntities[i];
    if (entity.Awakened()) continue;
    Wake(entity);
    // A count of -1 never matches, so the loop runs to the end. With five entities, the first two
    // awake, a count of 2 wakes the third and fourth, sets the enabled count to 4 and returns
    // false; the next such call wakes the fifth and returns true.
    if (++woken == count) {
      entitiesEnabledCount = i + 1;
      entitiesEnabled = entitiesEnabledCount == Count();
      return entitiesEnabled;
    }
  }
  entitiesEnabledCount = Count();
  entitiesEnabled = true;
  WexHelper::AddDebug("ep::ee, ^^^^^, entitiesEnabledCount: " + std::to_string(Count()));
  return true;
}

void EntityPool::Wake(Entity& entity) {
  if (entity.Awakened()) return;
  entity.Object().SetActive(true).SetActive(false);
  entity.SetAwakened(true);
}

void EntityPool::AvoidCollisions(Ref<platform::Collider> collider, bool avoid) {
  if (!collider) return;
  WexHelper::AddDebug("ep::ac, ListOfTotalEntities.Count: " + std::to_string(Count()) +
                      ", avoid: " + platform::BoolText(avoid));
  for (const Ref<Entity>& entity : listOfTotalEntities) {
    if (const auto own = entity->Object().Get<platform::Collider>()) {
      platform::IgnoreCollision(*own, *collider, avoid);
    } else {
      WexHelper::AddDebug("ep::ac, entity: '" + entity->Object().Name() + "' has no Collider2D");
    }
  }
}

std::string EntityPool::GetEntitiesHistory(bool all) const {
  std::string histories;
  for (const Ref<Entity>& entity : listOfTotalEntities) {
    // Entities of other kinds fail the cast and are passed over.
    const auto* zombie = dynamic_cast<const Zombie*>(entity.Get());
    if (zombie && (all || zombie->NumberOfHistories() > 0)) histories += zombie->ToString();
  }
  return histories;
}

}  // namespace wex
