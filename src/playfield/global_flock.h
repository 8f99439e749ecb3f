#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "playfield/entity_pool.h"
#include "playfield/speeds.h"

namespace platform {
class Camera;
}

namespace wex {

class CreationZone;
class GameLogic;
class Timer;
class Zombie;

/// The run's one spawner. It owns the pool, releases each round's zombies at the map's edge, raises
/// ghosts, and keeps the registry of all that are in play. A placed zombie walks at between its
/// `speed` and `maxSpeed`.
class GlobalFlock : public platform::Component, public Speeds {
 public:
  static inline Ref<GlobalFlock> Instance;

  // What `GetZombiesLeft` counts.
  static constexpr int kZombieLives = 0;
  static constexpr int kLivesAndGhosts = 1;
  static constexpr int kGhosts = 2;

  GlobalFlock();
  ~GlobalFlock() override;

  Template zombieTemplate;
  Template zombieGhostTemplate;
  int DetectionDistance = 1;
  float gapBetweenZombieCreation = 0.5f;
  float creationZoneDepth = 2;

  // Still to be released in this round.
  int numberOfZombies = 0;
  int numberOfSuperZombies = 0;
  EntityPool entityPool;

  void OnCreated() override;
  void OnStarted() override;
  void PhysicsStep() override;

  // Rounds.
  void SetGameLogic(Ref<GameLogic> session);
  void SetNumberOfZombies(int normal, int super);
  void AddANumberOfZombies(int count, bool super);
  /// What the other player sends over: two more to be released, or one super zombie at once.
  void TakeFromOpponent(bool super);
  /// Takes all that is in play off the map. The pending counts stay.
  void Reset(bool recreateTimer);
  void GameOver();
  platform::Routine CreateTimedZombies(float wait);
  std::string GetGlobalFlockInfo() const;

  // Placement.
  /// Places up to `count` at once, and says how many. Without a session it only remembers them.
  int CreateNormalZombies(int count, bool super);
  /// Like `CreateNormalZombies`, but they come fully grown.
  int CreateSuperZombies(int count);
  void CreateZombieGhost();
  Vec3 GetNewRandomCreationZonePosition() const;

  // The registry.
  void ZombieDead(const std::string& name, bool remove);
  int GetZombiesLeft(int all) const;
  /// The first zombie or ghost whose collider lies under a point of the screen.
  Ref<SceneObject> hitZombie(Vec2 screenPoint, const platform::Camera& camera) const;
  void MoveOrStayPutZombies(bool move);
  bool AnyZombiesOnScreen() const;
  /// True while no zombie stands inside the screen extent.
  bool AllZombiesOnScreen() const { return !AnyZombiesOnScreen(); }

  // The pool.
  void CreateEntities();
  void CreatePoolZombies(int count);
  platform::Routine CreateEntityPoolZombies();
  void AwakenSomeFlock(int count);
  void AwakenAllFlock() { AwakenSomeFlock(-1); }
  bool FlockEnabled() const { return entityPool.EntitiesEnabled(); }
  int AmountOfEnabledFlock() const { return entityPool.EntitiesEnabledCount(); }
  void AvoidCollisionsWithFlock(Ref<platform::Collider> collider, bool avoid) {
    entityPool.AvoidCollisions(collider, avoid);
  }
  void ReorderTheEntityPool() { entityPool.ReorderPool(); }
  std::string GetZombieHistories(bool all) const { return entityPool.GetEntitiesHistory(all); }
  void NamesOfEnabledZombies() const { entityPool.NamesOfAllActiveAndInactiveEntities(); }
  void ActivatePoolZombies() {}
  /// How many zombies a device wakes when the pool is built.
  static int AmountToWakeAtOnce(int megahertz, int megabytes, int processors);

  Vec3 GetTargetLocation() const { return targetLocation; }
  void SetTargetLocation(Vec3 location) { targetLocation = location; }

 private:
  /// A zombie or ghost in play.
  struct Registered {
    std::string name;
    Ref<Entity> entity;
    Ref<Zombie> zombie;  ///< none for a ghost
  };
  /// Where a zombie appears, and the point of the map's edge to which it rushes from there.
  struct Entrance {
    Vec3 position;
    std::optional<Vec3> edgeOfMap;
  };

  void CreateTimer();
  void WakeWhenDue();
  void ReleaseWhenDue();
  bool SessionIsPlaying() const;
  bool SessionIsOver() const;

  void BuildCreationZones();
  Vec3 DrawPointBeyondScreen() const;
  Entrance DrawEntrance(bool logEdge) const;
  Ref<Zombie> TakeFromPool(int& mark);
  void SendIntoPlay(Zombie& zombie, const Entrance& entrance);

  void Register(Entity& entity);
  bool IsRegistered(const std::string& name) const;
  /// Queues a registered zombie again; its caller takes it out of the registry.
  void AddZombieDeadBackToEntityPool(const std::string& name, bool hide);
  void ReportZombiesLeft();
  void HideTheFallen();

  std::vector<Registered> zombieDictionary;
  std::vector<CreationZone> creationZoneArray;
  std::unique_ptr<Timer> GlobalFlockTimer;
  Ref<GameLogic> gameLogic;
  int cachedNumberOfZombiesToCreate = 0;
  int cachedNumberOfSuperZombiesToCreate = 0;
  int fixedUpdateCounter = 0;
  Vec3 targetLocation;
};

}  // namespace wex
