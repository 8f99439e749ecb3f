/*
 * Fills the entity pool with zombies and wakes them a few at a time. CreateEntities builds the
 * default amount in one go and enables a first share that depends on the device, while the routine
 * CreateEntityPoolZombies adds them singly. WakeWhenDue, called on each physics step, enables more
 * at a pace set by the game state until FlockEnabled() holds.
 */
#include "platform/device/device.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "playfield/global_flock.h"
#include "playfield/zombie.h"
#include "services/dont_destroy.h"
#include "session/game_logic.h"

namespace wex {
namespace {

using GameState = GameLogic::GameState;

constexpr Vec3 kNewZombiePosition{0, 0, -300};

/// So many zombies are woken after so many idle physics steps.
struct Pace {
  int idleSteps;
  int zombies;
};

// Waking is slowest during play: one zombie after 60 idle steps, against four after 45 in a pause.
// On the splash screen the idle steps drop to 4, except in the two states with a pace of their
// own.
Pace PaceOfWaking(Ref<GameLogic> session) {
  const int idleSteps = platform::ActiveSceneName() == "SplashScreen" ? 4 : 60;
  if (!session) return {idleSteps, 3};
  switch (session->GetGameState()) {
    case GameState::PAUSED:
    case GameState::WAITING_FOR_OTHER_PLAYER:
      return {45, 4};
    case GameState::COUNTING:
      return {idleSteps, 2};
    case GameState::PLAYING:
      return {idleSteps, 1};
    // In other states the counter still runs, but nobody is woken.
    default:
      return {idleSteps, 0};
  }
}

}  // namespace

// The first test that fits decides. With 1800 MHz and 3000 MB, 8 processors give 250 and 4 give
// 175.
int GlobalFlock::AmountToWakeAtOnce(int megahertz, int megabytes, int processors) {
  const bool littleMemory = megabytes < 2000;
  if (megahertz <= 1400) return 100;
  if (megahertz <= 1500 && littleMemory) return 150;
  if (littleMemory ? megahertz < 2000 : processors > 4) return 250;
  return 175;
}

void GlobalFlock::CreateEntities() {
  CreatePoolZombies(EntityPool::DEFAULT_AMOUNT_OF_ENTITIES);
  if (!DontDestroy::Instance) return;
  const platform::Device& device = platform::CurrentDevice();
  entityPool.EnableEntity(
      AmountToWakeAtOnce(device.processorMegahertz, device.memoryMegabytes, device.processorCount));
}

void GlobalFlock::CreatePoolZombies(int count) {
  for (int i = 0; i < count; ++i) {
    SceneObject& object = platform::Instantiate(zombieTemplate, kNewZombiePosition);
    // The count is read before the zombie is added, so names start at Zombie0 and run on over
    // later calls.
    object.SetName("Zombie" + std::to_string(entityPool.Count()));
    Zombie& zombie = *object.Get<Zombie>();
    entityPool.AddNewEntity(zombie);
    zombie.StayAlive();
  }
}

platform::Routine GlobalFlock::CreateEntityPoolZombies() {
  constexpr float kSecondsBetween = 0.33f;
  // Goes on past the default amount for as long as no zombie is available.
  while (entityPool.Count() < EntityPool::DEFAULT_AMOUNT_OF_ENTITIES ||
         entityPool.AvailableCount() == 0) {
    CreatePoolZombies(1);
    co_await platform::Seconds{kSecondsBetween};
  }
}

void GlobalFlock::AwakenSomeFlock(int count) {
  if (entityPool.Count() > 0 && !FlockEnabled()) entityPool.EnableEntity(count);
}

void GlobalFlock::WakeWhenDue() {
  if (entityPool.Count() == 0 || FlockEnabled()) return;
  const Pace pace = PaceOfWaking(gameLogic);
  // Compares before it increments: with 4 idle steps, four calls return here and the fifth wakes.
  if (fixedUpdateCounter++ < pace.idleSteps) return;
  fixedUpdateCounter = 0;
  if (pace.zombies > 0) entityPool.EnableEntity(pace.zombies);
}

}  // namespace wex
