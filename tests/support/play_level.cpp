/*
 * Sets up levels for tests and plays them with two simulated fingers. `PrepareRun` makes the
 * run-long objects and the zombie pool, and the level starters build on it and on one another,
 * from `StartLevel` through `StartRound` to `StartEmptyLevel`. `PlayUntil` and `WalkTo` read the
 * world directly to decide where to touch, but act on it only through the touch feed. They use
 * different fingers, so a tap does not lift the stick.
 */
#include <algorithm>

#include "platform/clock.h"
#include "platform/graphics/camera.h"
#include "platform/physics/physics.h"
#include "platform/random.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/widgets.h"
#include "playfield/global_flock.h"
#include "playfield/player.h"
#include "playfield/property.h"
#include "playfield/zombie.h"
#include "playfield/zombie_ghost.h"
#include "scenes/game.h"
#include "scenes/playfield/playfield.h"
#include "scenes/run_long.h"
#include "services/dont_destroy.h"
#include "session/game_logic.h"
#include "support/play.h"

namespace wex::testing {
namespace {

using platform::Camera;
namespace feed = platform::feed;

constexpr int kTappingFinger = 1;
constexpr int kSteeringFinger = 2;

Vec2 MiddleOf(const SceneObject& enemy) {
  return enemy.Get<platform::Collider>()->Bounds().Centre();
}

bool CanBeTapped(const SceneObject& enemy) {
  const auto collider = enemy.Get<platform::Collider>();
  if (!collider || !collider->Enabled() || !Camera::Main()->View().Contains(MiddleOf(enemy))) {
    return false;
  }
  const auto session = DontDestroy::Instance->CurrentGameLogic;
  return session && !session->UnderGUI(Camera::Main()->WorldToScreen(MiddleOf(enemy)));
}

/// To the player, or to the nearest building that stands.
float DistanceToHarm(const SceneObject& enemy, const Player& player) {
  // The player's distance is the ceiling, and a standing building can only lower it. An enemy 6
  // units from the player and 1 from a building gives 1; once that building's health is 0 it gives
  // 6 again, if no other is nearer.
  float nearest = Distance(enemy.Position(), player.Object().Position());
  for (const auto& building : platform::FindAllOfType<Property>()) {
    if (building->GetHealth() <= 0) continue;
    nearest = std::min(nearest, Distance(enemy.Position(), building->Object().Position()));
  }
  return nearest;
}

}  // namespace

void Play::Reboot() {
  Restart();
  PrepareRun();
}

void Play::PrepareRun() {
  // The flock's instance marks a run that is already prepared, so a repeated call makes no second
  // pool.
  if (GlobalFlock::Instance) return;
  RegisterGame();
  BuildScene([] {
    CreateRunLongObjects();
    CreateZombieManager();
  });
  GlobalFlock::Instance->CreateEntities();
  GlobalFlock::Instance->AwakenAllFlock();
}

void Play::StartLevel(int index, Character who) {
  PrepareRun();
  GlobalFlock::Instance->Reset(false);  // a test may walk out on a game
  DontDestroy::Instance->CurrentGameLevel = index;
  DontDestroy::Instance->SetPlayAs(who);
  platform::LoadScene("Levels/Game Scene");
  RunFrames(2);
}

void Play::StartRound(int index, int round, Character who) {
  StartLevel(index, who);
  // The round is chosen after the scene has loaded, and the wait for `PLAYING` then covers that
  // round's countdown.
  Session().GetLevelManager()->SetCurrentRound(round);
  RunUntil([] { return Session().GetGameState() == GameLogic::GameState::PLAYING; });
}

void Play::StartEmptyLevel(int index, Character who) {
  StartRound(index, 1, who);
  GlobalFlock::Instance->numberOfZombies = 0;
}

GameLogic& Play::Session() { return *DontDestroy::Instance->CurrentGameLogic; }

Player& Play::Hero() { return *Session().GetPlayer(); }

std::vector<Ref<SceneObject>> Play::ZombiesOnScreen() {
  std::vector<Ref<SceneObject>> found;
  for (const auto& zombie : platform::FindAllOfType<Zombie>()) {
    if (zombie->LivesLeft() > 0 && CanBeTapped(zombie->Object())) found.push_back(zombie->Object());
  }
  return found;
}

std::vector<Ref<SceneObject>> Play::GhostsOnScreen() {
  std::vector<Ref<SceneObject>> found;
  for (const auto& ghost : platform::FindAllOfType<ZombieGhost>()) {
    const bool alive = ghost->currentGhostState != ZombieGhost::GhostState::DEAD;
    if (alive && CanBeTapped(ghost->Object())) found.push_back(ghost->Object());
  }
  return found;
}

Ref<SceneObject> Play::PutZombie(Vec2 at, bool super) {
  // The spawner's call hands back no zombie here, so the new one is recognised by its absence from
  // this earlier list.
  const auto before = platform::FindAllOfType<Zombie>();
  GlobalFlock::Instance->CreateNormalZombies(1, super);
  for (const auto& zombie : platform::FindAllOfType<Zombie>()) {
    if (std::ranges::count(before, zombie) > 0) continue;
    zombie->EdgeOfMap = at;
    return zombie->Object().SetPosition(at);
  }
  ADD_FAILURE() << "The spawner placed no zombie";
  return nullptr;
}

bool Play::PlayUntil(const std::function<bool()>& done, Duration limit, Skill skill) {
  // Kept outside the lambda so that it lasts from one check to the next. At 0 it lets the first
  // tap go out at once.
  double nextTap = 0;
  const auto tapWhenReady = [&] {
    if (platform::GameTime() < nextTap || !DontDestroy::Instance->CurrentGameLogic) return;
    auto enemies = GhostsOnScreen();
    // Ghosts come first: zombies are considered only when no ghost can be tapped.
    if (enemies.empty()) enemies = ZombiesOnScreen();
    if (skill.guardsOnlyWithin > 0) {
      std::erase_if(enemies, [&](Ref<SceneObject> enemy) {
        return Distance(enemy->Position(), Hero().Object().Position()) > skill.guardsOnlyWithin;
      });
    }
    // `nextTap` stays as it was, so the next check looks for enemies again without a pause.
    if (enemies.empty()) return;
    const auto worst = std::ranges::min(
        enemies, {}, [](Ref<SceneObject> enemy) { return DistanceToHarm(*enemy, Hero()); });
    // A random length up to `aimError`, turned to a random angle. With an error of 0 the tap lands
    // on the enemy's middle.
    const Vec2 miss = Vec2{platform::CosmeticRandom(0, skill.aimError), 0}.Rotated(
        platform::CosmeticRandom(0, 360));
    const Vec2 point = Camera::Main()->WorldToScreen(MiddleOf(*worst) + miss);
    feed::FingerDown(kTappingFinger, point);
    feed::FingerUp(kTappingFinger, point);
    // At 4 taps per second the next one waits 0.25 seconds of game time.
    nextTap = platform::GameTime() + 1 / skill.tapsPerSecond;
  };
  return RunUntil(
      [&] {
        // Asked before tapping, so no tap follows once the condition holds.
        if (done()) return true;
        tapWhenReady();
        return false;
      },
      limit);
}

bool Play::WalkTo(Vec2 target, Duration limit, const std::function<bool()>& done) {
  constexpr float kNearEnough = 0.4f;
  const Rect stick =
      platform::Find("VirtualJoystickContainer")->Get<platform::Widget>()->WorldRect();
  Vec2 finger = Camera::Main()->WorldToScreen(stick.Centre());
  feed::FingerDown(kSteeringFinger, finger);
  const bool arrived = RunUntil(
      [&] {
        const Vec2 way = target - Hero().Object().Position().Xy();
        if (way.Length() < kNearEnough || (done && done())) return true;
        // The finger goes half the stick's width from its centre, towards the target: with a stick
        // 2 units wide and a target due right, 1 unit to the right. It is worked out anew at each
        // check, because the direction changes as the player moves.
        finger = Camera::Main()->WorldToScreen(stick.Centre() + way.Normalized() * stick.width / 2);
        feed::FingerMoved(kSteeringFinger, finger);
        return false;
      },
      limit);
  // Lifted on arrival and on timeout alike, so that the stick is not still held when the test goes
  // on.
  feed::FingerUp(kSteeringFinger, finger);
  RunFrames();
  return arrived;
}

}  // namespace wex::testing
