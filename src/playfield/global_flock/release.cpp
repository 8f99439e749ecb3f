/*
 * Releases zombies into play in batches. What is owed collects in numberOfZombies and
 * numberOfSuperZombies. On each physics step the flock first wakes pool members, and then, while
 * the session is PLAYING, ReleaseWhenDue advances the timer and turns those counts into zombies.
 * It subtracts what CreateNormalZombies returns, so zombies that could not be made stay owed.
 * OnCreated has to make the timer and OnStarted the creation zones before the first release.
 */
#include <algorithm>

#include "platform/clock.h"
#include "platform/device/numbers.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/strings.h"
#include "playfield/creation_zone.h"
#include "playfield/global_flock.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"
#include "session/timer.h"

namespace wex {
namespace {

// The most normal zombies asked for in one release; a larger number is spread over several gaps.
constexpr int kLargestBatch = 5;

}  // namespace

GlobalFlock::GlobalFlock() = default;
GlobalFlock::~GlobalFlock() = default;

void GlobalFlock::OnCreated() {
  // A duplicate leaves before it takes over Instance, subscribes or makes a timer, so the first
  // flock keeps its counts and its pool.
  if (Instance) {
    SetEnabled(false);
    platform::Destroy(Object());
    return;
  }
  Instance = this;
  platform::KeepAcrossScenes(Object());
  // The flock outlives the scene it came with, so it has to hide the fallen itself whenever
  // another scene has loaded.
  platform::SceneLoaded().Subscribe(this, [this](const std::string&) { HideTheFallen(); });
  CreateTimer();
}

void GlobalFlock::OnStarted() {
  if (!gameLogic) gameLogic = WexHelper::GamesLogic;
  BuildCreationZones();
  // The exchange reads each cached number and zeroes it, so a second start would not create the
  // same zombies again. The zones are built first because the zombies created below need places to
  // appear.
  const int normal = std::exchange(cachedNumberOfZombiesToCreate, 0);
  const int super = std::exchange(cachedNumberOfSuperZombiesToCreate, 0);
  if (normal > 0) CreateNormalZombies(normal, false);
  if (super > 0) CreateNormalZombies(super, true);
}

void GlobalFlock::PhysicsStep() {
  WakeWhenDue();
  // Outside PLAYING the timer is not advanced here, so a pause leaves the rest of the gap still to
  // run.
  if (GlobalFlockTimer && SessionIsPlaying()) ReleaseWhenDue();
}

void GlobalFlock::CreateTimer() {
  GlobalFlockTimer = std::make_unique<Timer>();
  GlobalFlockTimer->Name = "GlobalFlockTimer";
  GlobalFlockTimer->SetWaitTime(gapBetweenZombieCreation, false);
}

void GlobalFlock::ReleaseWhenDue() {
  GlobalFlockTimer->UpdateTimer(platform::kPhysicsStepTime);
  const bool batchDue = GlobalFlockTimer->Expired() == Timer::kExpired && numberOfZombies > 0;
  // Normal zombies wait for the timer, but one super zombie owed is enough to release at once, and
  // it brings a normal batch along. With 12 normal and 1 super owed, this step asks for 5 and 1,
  // leaving 7 and 0 if the pool can supply them all.
  if (!batchDue && numberOfSuperZombies <= 0) return;
  GlobalFlockTimer->Restart();
  // While the pool is dry, those that found no zombie wait for the next release.
  if (numberOfZombies > 0) {
    // The minimum keeps the last batch from overdrawing the count: 7 owed become a batch of 5 and
    // then one of 2.
    numberOfZombies -= CreateNormalZombies(std::min(kLargestBatch, numberOfZombies), false);
  }
  if (numberOfSuperZombies > 0) numberOfSuperZombies -= CreateNormalZombies(1, true);
}

// A null gameLogic counts as not playing here and as not over in SessionIsOver.
bool GlobalFlock::SessionIsPlaying() const {
  return gameLogic && gameLogic->GetGameState() == GameLogic::GameState::PLAYING;
}

bool GlobalFlock::SessionIsOver() const {
  return gameLogic && GameLogic::IsOver(gameLogic->GetGameState());
}

void GlobalFlock::SetNumberOfZombies(int normal, int super) {
  // Replaces whatever was still owed, whereas AddANumberOfZombies adds to it.
  numberOfZombies = normal;
  numberOfSuperZombies = super;
  Reset(true);
}

void GlobalFlock::AddANumberOfZombies(int count, bool super) {
  (super ? numberOfSuperZombies : numberOfZombies) += count;
}

void GlobalFlock::TakeFromOpponent(bool super) {
  // A normal kill adds two normal zombies to those owed, a super one only a single super zombie.
  constexpr int kZombiesForAKill = 2;
  // A visitor who never greets must not leave zombies behind, to eat the village during the wait.
  if (gameLogic && gameLogic->GetGameState() == GameLogic::GameState::WAITING_FOR_OTHER_PLAYER) {
    return;
  }
  // Both wait for the next release, so that a round that starts meanwhile, or a dry pool, keeps
  // them.
  AddANumberOfZombies(super ? 1 : kZombiesForAKill, super);
}

platform::Routine GlobalFlock::CreateTimedZombies(float wait) {
  constexpr float kLaterWait = 1.5f;
  for (; numberOfZombies > 0; wait = kLaterWait) {
    co_await platform::Seconds{wait};
    if (SessionIsOver()) break;
    platform::Log("GlobalFlock::CreateTimedZombies, THIS CODE SHOULD NOT BE REACHED");
  }
}

std::string GlobalFlock::GetGlobalFlockInfo() const {
  using std::to_string;
  std::vector<std::string> lines{
      "-- Zombies To Be Created Info --",
      "Number of Zombies: " + to_string(numberOfZombies),
      "Number of Super Zombies: " + to_string(numberOfSuperZombies),
      "",
      "-- Zombies In Play Info -- ",
      "Zombies Left: " + to_string(GetZombiesLeft(kLivesAndGhosts)),
      "",
      "-- Game State Info --",
      gameLogic ? "Current Game State: " + NameOf(gameLogic->GetGameState()) : "GameLogic is NULL",
      "",
      "-- Entity Pool Info --",
      "EntitiesEnabled: " + platform::BoolText(entityPool.EntitiesEnabled()),
      "DEFAULT_AMOUNT_OF_ENTITIES: " + to_string(EntityPool::DEFAULT_AMOUNT_OF_ENTITIES),
      "Count: " + to_string(entityPool.Count()),
      "",
      "-- Timer Info --"};
  // The timer is null until OnCreated has run, and the report then says so instead of reading it.
  if (const Timer* timer = GlobalFlockTimer.get()) {
    lines.insert(lines.end(), {"Name: " + timer->Name, "Expired: " + to_string(timer->Expired()),
                               "Repeating: " + platform::BoolText(timer->Repeating),
                               "WaitTime: " + platform::FormatFloat(timer->WaitTime())});
  } else {
    lines.emplace_back("GlobalFlockTimer is NULL");
  }
  return platform::Join(lines, "\r\n") + "\r\n";
}

}  // namespace wex
