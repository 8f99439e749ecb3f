/*
 * Chooses where zombies and ghosts appear and puts them into play. Normal and super zombies share
 * one path: one is taken from the pool, reset, given an entrance, then registered and switched on.
 * Entrances come from the level's spawn areas if it has any, otherwise from zones around the
 * screen. Ghosts are instantiated instead of pooled. Once a batch is placed, the session is told
 * how many are left.
 */
#include <array>

#include "platform/device/numbers.h"
#include "platform/random.h"
#include "platform/scene/scene.h"
#include "playfield/creation_zone.h"
#include "playfield/global_flock.h"
#include "playfield/zombie.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"
#include "session/level.h"

namespace wex {
namespace {

using Edge = DontDestroy::DONT_DESTROY_GRID_EDGE;

/// How much faster than it walks a zombie rushes to the map's edge.
constexpr float kRushFactor = 10;
constexpr float kSlowestGait = 0.75f;
constexpr float kBriskestGait = 1.1f;

// The marks of a `ZombieHistory`.
constexpr int kWasReset = 1;
// At least one queued entity was passed over because it was already in play.
constexpr int kTookTheNext = 2;

/// A side of the map, and how far beyond its edge cell a zombie appears.
struct Approach {
  Edge edge;
  const char* name;
  Vec2 offset;
};
/// By the number of the spawn area; the last serves all further ones.
constexpr std::array<Approach, 5> kApproaches{{{Edge::LEFT, "LEFT", {-2.8f, 0}},
                                               {Edge::TOP, "TOP", {0, 4.8f}},
                                               {Edge::BOTTOM, "BOTTOM", {0, -4.8f}},
                                               {Edge::RIGHT, "RIGHT", {2.8f, 0}},
                                               {Edge::ANY_BUT_RIGHT, "ANY_BUT_RIGHT", {}}}};
// Tied to the table's order: index 1 must remain the entry for the top.
constexpr const Approach& kFromTheTop = kApproaches[1];

/// Of the current level; null when it has none.
const std::vector<CreationZone>* SpawnAreas() {
  const Level* level = DontDestroy::Instance ? DontDestroy::Instance->CurrentLevel() : nullptr;
  // An empty list is reported as null too, so callers may draw an index from whatever they get.
  return level && !level->SpawnAreas.empty() ? &level->SpawnAreas : nullptr;
}

int DrawIndexOf(const std::vector<CreationZone>& zones) {
  // The upper bound is excluded: three zones give 0 to 2. The list must not be empty.
  return platform::RandomInt(0, static_cast<int>(zones.size()));
}

}  // namespace

// Above, below and left of the screen. Nothing comes from the right, where the HUD is.
void GlobalFlock::BuildCreationZones() {
  const Ref<DontDestroy> store = DontDestroy::Instance;
  const Rect extent = store ? store->GetScreenExtent(true) : Rect{};
  const float left = extent.x;
  const float top = extent.y;
  const float bottom = extent.height;
  const float depth = creationZoneDepth;
  // The extent's height serves as the coordinate of the bottom, not as a size. The first two zones
  // are centred on x = 0 and the third on y = 0; with a depth of 2 they reach from -2 to 2 along
  // that axis.
  creationZoneArray = {{-depth, top, depth, top + depth},
                       {-depth, bottom - depth, depth, bottom},
                       {left - depth, -depth, left, depth}};
}

Vec3 GlobalFlock::DrawPointBeyondScreen() const {
  if (creationZoneArray.empty()) return {};
  return creationZoneArray[DrawIndexOf(creationZoneArray)].GetPositionInside();
}

Vec3 GlobalFlock::GetNewRandomCreationZonePosition() const {
  const auto* areas = SpawnAreas();
  return areas ? (*areas)[DrawIndexOf(*areas)].GetPositionInside() : DrawPointBeyondScreen();
}

GlobalFlock::Entrance GlobalFlock::DrawEntrance(bool logEdge) const {
  // This point stands unless a spawn area or an edge cell replaces it below. Without spawn areas
  // there is no edge to rush to either.
  Entrance entrance{DrawPointBeyondScreen(), std::nullopt};
  const auto* areas = SpawnAreas();
  if (!areas) return entrance;

  // `SpawnAreas` returns a list only when the store exists, so the pointer needs no further check.
  const DontDestroy& store = *DontDestroy::Instance;
  Approach approach = kFromTheTop;
  // On this level the approach stays the top one and no spawn area is drawn.
  if (store.CurrentGameLevel != kTwoBridges) {
    const int area = DrawIndexOf(*areas);
    // Area 7, for example, is capped to index 4, the last approach.
    approach = kApproaches[std::min<std::size_t>(area, kApproaches.size() - 1)];
    entrance.position = (*areas)[area].GetPositionInside();
    if (logEdge) WexHelper::AddDebug(std::string("gf::CreateZombies, ddge: ") + approach.name);
  }
  if (const auto cell = store.GetRandomLocationOnOutsideEdge(approach.edge)) {
    entrance.edgeOfMap = store.GetLocationPoint(cell->x, cell->y);
    // The edge cell overrides the spawn area's point. A left cell at (-10, 3) makes the zombie
    // appear at (-12.8, 3) and rush to (-10, 3). The last approach has no offset, so there it
    // appears on the edge itself.
    entrance.position = *entrance.edgeOfMap + approach.offset;
  }
  return entrance;
}

int GlobalFlock::CreateNormalZombies(int count, bool super) {
  if (!gameLogic) {
    (super ? cachedNumberOfSuperZombiesToCreate : cachedNumberOfZombiesToCreate) += count;
    return 0;
  }
  if (SessionIsOver()) return 0;
  int placed = 0;
  for (; placed < count; ++placed) {
    ZombieHistory history;
    const Ref<Zombie> zombie = TakeFromPool(history.Reset);
    // The pool has run dry, so the result may be less than `count`.
    if (!zombie) break;
    if (const Ref<DontDestroy> store = DontDestroy::Instance) {
      history.GameNumber = store->GameNumber;
      history.GameRound = store->GameRound;
    }
    // The reset comes before `SendIntoPlay`, so that the speeds, position and movement set there
    // have the last word.
    zombie->ResetZombie(1, false);
    zombie->SetAsSuperZombie(super);
    SendIntoPlay(*zombie, DrawEntrance(false));
    zombie->AddZombieHistory(history);
  }
  ReportZombiesLeft();
  return placed;
}

int GlobalFlock::CreateSuperZombies(int count) {
  // Both cases are settled there: without a session the count is added to the cached super
  // zombies, and after the end nothing is placed.
  if (!gameLogic || SessionIsOver()) return CreateNormalZombies(count, true);
  int placed = 0;
  for (; placed < count; ++placed) {
    int mark = 0;
    const Ref<Zombie> zombie = TakeFromPool(mark);
    if (!zombie) break;
    zombie->ResetZombie(zombie->growth.superZombieLives, true);
    const Entrance entrance = DrawEntrance(true);
    if (entrance.edgeOfMap) {
      WexHelper::AddDebug(
          "gf::CreateSuperZombies, 11111, Zombie Name: '" + zombie->Object().Name() +
          "', newPosition: " + platform::FormatVector(entrance.position) +
          ", initialTargetPosition: " + platform::FormatVector(*entrance.edgeOfMap));
    }
    SendIntoPlay(*zombie, entrance);
    const DontDestroy& store = *DontDestroy::Instance;
    zombie->AddZombieHistory(store.GameNumber, store.CurrentGameLevel);
  }
  ReportZombiesLeft();
  return placed;
}

/// The next zombie that is not in play, woken and switched off. `mark` says how it was come by.
Ref<Zombie> GlobalFlock::TakeFromPool(int& mark) {
  // Refilling the pool can queue zombies that are still in play. Dropping such an entry loses
  // nothing, since `ZombieDead` and `Reset` queue a registered zombie again.
  while (const Ref<Entity> next = entityPool.GetNextAvailableEntity()) {
    if (IsRegistered(next->Object().Name())) {
      mark = kTookTheNext;
      continue;
    }
    const Ref<Zombie> zombie = next->Object().Get<Zombie>();
    // Having skipped an entry outranks having been used before, so that mark is not overwritten.
    if (zombie->Dirty && mark != kTookTheNext) mark = kWasReset;
    // Waking it later would switch it off in mid-play.
    EntityPool::Wake(*zombie);
    // It may still be lying where it fell.
    zombie->Object().SetActive(false);
    return zombie;
  }
  return nullptr;
}

void GlobalFlock::SendIntoPlay(Zombie& zombie, const Entrance& entrance) {
  zombie.Object().SetPosition(entrance.position);
  WexHelper::ScaleSceneObject(zombie.Object(), false);
  if (entrance.edgeOfMap) zombie.EdgeOfMap = *entrance.edgeOfMap;

  zombie.maxSpeed = maxSpeed;
  zombie.normalSpeed = platform::RandomFloat(speed, maxSpeed);
  // With a `speed` of 1 and a `maxSpeed` of 2, a draw of 1.5 becomes the normal speed and the
  // zombie starts at 15.
  zombie.speed = kRushFactor * zombie.normalSpeed;
  zombie.senses.detectionDistance = static_cast<float>(DetectionDistance);
  zombie.setRotationDirection({0, 0, platform::RandomInt(0, 2) == 1 ? -1.0f : 1.0f});
  zombie.SetAnimationRotationSpeed(zombie.GetAnimationRotationSpeed() *
                                   platform::RandomFloat(kSlowestGait, kBriskestGait));
  zombie.SetCanMove(SessionIsPlaying());

  // Registered before it is switched on, so that whatever runs on activation already finds it in
  // the registry.
  Register(zombie);
  zombie.Object().SetActive(true);
}

void GlobalFlock::CreateZombieGhost() {
  SceneObject& ghost =
      platform::Instantiate(zombieGhostTemplate, GetNewRandomCreationZonePosition());
  // The registry finds its entries by name, so the ghost needs a name of its own before it is
  // registered.
  ghost.SetName("ZombieGhost" + WexHelper::GetRandomName(false));
  Entity& entity = *ghost.Get<Entity>();
  // Unlike a zombie, a ghost may move at once, whether or not the session is playing.
  entity.SetCanMove(true);
  Register(entity);
  ReportZombiesLeft();
}

}  // namespace wex
