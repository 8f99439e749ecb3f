#pragma once

#include <deque>
#include <string>
#include <vector>

#include "services/vocabulary.h"

namespace platform {
class Collider;
}

namespace wex {

class Entity;

/// The zombies that every game reuses. Each is either waiting here or in play.
class EntityPool {
 public:
  static constexpr int DEFAULT_AMOUNT_OF_ENTITIES = 250;

  EntityPool();
  explicit EntityPool(const std::vector<Ref<Entity>>& entities);

  // Both ignore none.
  void AddNewEntity(Ref<Entity> entity);
  void AddAvailable(Ref<Entity> entity);
  /// The one that has waited longest, or none.
  Ref<Entity> GetNextAvailableEntity();
  /// Makes every one available again, in the order of their creation.
  bool ReorderPool();

  int Count() const { return static_cast<int>(listOfTotalEntities.size()); }
  int AvailableCount() const { return static_cast<int>(queueAvailableEntities.size()); }
  const std::vector<Ref<Entity>>& Entities() const { return listOfTotalEntities; }

  /// Wakes the next `count`, or with -1 all that sleep. True once all are awake.
  bool EnableEntity(int count);
  /// Switches it on and off again, which runs its creation step, unless that has been done.
  static void Wake(Entity& entity);
  bool EntitiesEnabled() const { return entitiesEnabled; }
  int EntitiesEnabledCount() const { return entitiesEnabledCount; }

  void AvoidCollisions(Ref<platform::Collider> collider, bool avoid);
  /// The life histories of all zombies, or only of those that have been placed.
  std::string GetEntitiesHistory(bool all) const;
  void NamesOfAllActiveAndInactiveEntities() const {}

 private:
  std::deque<Ref<Entity>> queueAvailableEntities;
  std::vector<Ref<Entity>> listOfTotalEntities;
  int entitiesEnabledCount = 0;
  bool entitiesEnabled = false;
};

}  // namespace wex
