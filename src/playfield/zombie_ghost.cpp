/*
 * Flies a ghost that hunts the player, carries them off to a hungry zombie and dies when tapped or
 * left without a zombie to go to. PhysicsStep() drives it through currentGhostState: hunting until
 * an overlap with the player makes the catch, carrying after that, and nothing more once dead.
 * Hunting and carrying set the position directly, while wandering, used when the player is already
 * caught, goes through steering and the body's velocity. The ghost is drawn by one figure per
 * direction, attached when shown and detached when hidden. KillZombieGhost() is the common exit,
 * which also frees a carried player.
 */
#include "playfield/zombie_ghost.h"

#include <algorithm>
#include <utility>

#include "platform/audio/audio.h"
#include "platform/clock.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/physics/physics.h"
#include "platform/random.h"
#include "platform/scene/scene.h"
#include "playfield/steering_management.h"
#include "playfield/zombie.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"

namespace wex {

using namespace platform;

namespace {

constexpr float kFlyingZ = 2;

// Shares of the player's speed, and of its own when it makes a catch.
constexpr float kHuntingPace = 1.1f;
// For a player of speed 4 the hunt runs at 4.4 and wandering between 2.6 and 5; a catch made at
// 4.4 goes on at 3.3.
constexpr float kSlowestWander = 0.65f;
constexpr float kFastestWander = 1.25f;
constexpr float kCarryingPace = 0.75f;

constexpr float kSlowingRadius = 2;
/// Keeps the wander clear of the HUD.
constexpr float kRightMargin = 3;
constexpr float kShortestSilence = 0.5f;
constexpr float kLongestSilence = 3;

// Compares x and y only, since the ghost flies at another depth than what it visits.
bool SamePlace(Vec3 a, Vec3 b) { return Distance(a.Xy(), b.Xy()) < 1e-5f; }

/// The zombies that would hurt the player, wherever they are.
std::vector<Ref<Zombie>> HungryZombies() {
  std::vector<Ref<Zombie>> hungry;
  for (const auto& enemy : FindAllWithTag("Enemy")) {
    const Ref<Zombie> zombie = enemy->Get<Zombie>();
    if (zombie && zombie->LivesLeft() > 0 && !zombie->IsFriendlyZombie()) hungry.push_back(zombie);
  }
  return hungry;
}

// The point must lie on the map, on the screen and clear of the GUI.
bool InOpenView(Vec2 point, GameLogic& session) {
  const DontDestroy& store = *DontDestroy::Instance;
  return store.GetMapXAndY(point.x, point.y) && store.IsInScreenExtent(point) &&
         !session.UnderGUI(Camera::Main()->WorldToScreen(point));
}

}  // namespace

ZombieGhost::ZombieGhost() = default;
// Defined here, where SteeringManagement is a complete type, as unique_ptr requires in order to
// delete it.
ZombieGhost::~ZombieGhost() = default;

void ZombieGhost::OnStarted() {
  steeringManagement = std::make_unique<SteeringManagement>(*this);
  r2d = Object().Get<Body>();
  Configure();
}

void ZombieGhost::OnRemoved() {
  // The art that is detached would outlive it.
  for (const auto& art : figures) Destroy(art);
}

// Fails while there is no GameEngine object, and PhysicsStep() tries again as long as gameLogic is
// unset. A dead ghost is refused, or the call would set it hunting again.
bool ZombieGhost::Configure() {
  const Ref<SceneObject> engine = FindWithTag("GameEngine");
  if (!engine || currentGhostState == GhostState::DEAD) return false;
  gameLogic = engine->Get<GameLogic>();
  currentGhostState = GhostState::HUNTING_PLAYER;
  DrawWanderTarget();
  FindPlayer();
  WailAgain();
  return true;
}

bool ZombieGhost::FindPlayer() {
  if (player) return true;
  player = FindOfType<Player>();
  if (player) speed = kHuntingPace * player->Speed();
  return static_cast<bool>(player);
}

void ZombieGhost::PhysicsStep() {
  if (!gameLogic && !Configure()) return;
  // Tested before canMove, so a ghost that is held still can be tapped.
  if (Tapped()) return KillZombieGhost(kDeathDelay);
  if (!canMove) return r2d->SetVelocity({});
  if (currentGhostState == GhostState::HUNTING_PLAYER) {
    Hunt();
  } else if (currentGhostState == GhostState::CARRYING_PLAYER_TO_ZOMBIE) {
    Carry();
  }
}

bool ZombieGhost::Tapped() const {
  // A touch on the pause dialog stays on the dialog.
  using enum GameLogic::GameState;
  const auto state = gameLogic->GetGameState();
  if (state == PAUSED || state == MENU) return false;
  const Ref<Camera> camera = Camera::Main();
  const Ref<Collider> own = Object().Get<Collider>();
  return camera && std::ranges::any_of(Touches(), [&](const Touch& touch) {
           // Only the start of a touch counts, so a finger already resting on the screen does not
           // kill a ghost that flies under it. All colliders at the point are searched, so one
           // lying on top does not shield the ghost.
           return touch.phase == TouchPhase::Began &&
                  std::ranges::count(OverlapPoint(camera->ScreenToWorld(touch.position)), own) > 0;
         });
}

void ZombieGhost::Hunt() {
  if (!FindPlayer()) return;
  if (player->PlayerStatus() == Player::PlayerStatuses::CAUGHT) return Wander();
  steeringManagement->reset();
  FlyTowards(player->Object().Position());
}

void ZombieGhost::Wander() {
  // Drawn anew in each physics step, so the pace flutters around 0.95 of the player's. Hunt() has
  // made sure that player is set.
  speed = RandomFloat(kSlowestWander * player->Speed(), kFastestWander * player->Speed());
  if (SamePlace(Object().Position(), targetLocation)) {
    DrawWanderTarget();
    HideArt();
  }
  steeringManagement->reset();
  steeringManagement->seek(targetLocation, kSlowingRadius);
  steeringManagement->update();
  SetZombieAnimation(WexHelper::CalculateDirection(
      targetLocation, Object().Position() + steeringManagement->Steering()));
}

void ZombieGhost::DrawWanderTarget() {
  const auto [left, top, right, bottom] = DontDestroy::Instance->GetScreenExtent(true);
  // With the extent running from -10 to 10, x is drawn between -10 and 7.
  targetLocation = {RandomFloat(left, right - kRightMargin), RandomFloat(bottom, top)};
}

void ZombieGhost::FlyTowards(Vec3 target) {
  // Wandering leaves a velocity on the body, which would add to the move made by hand below.
  r2d->SetVelocity({});
  // It flies above its target, so it slows as it closes in.
  const Vec3 next = MoveTowards(Object().Position(), target, speed * kPhysicsStepTime);
  // The depth is put back after a step that also aimed at the target's depth. With a target at
  // depth 0 and 1.5 away across the map, the straight distance is 2.5, so 1.5 / 2.5 = 0.6 of the
  // step shows as movement.
  Object().SetPosition({next.Xy(), kFlyingZ});
  SetZombieAnimation(WexHelper::CalculateDirection(target, Object().Position()));
}

void ZombieGhost::OnOverlapBegin(Collider& other) {
  if (currentGhostState != GhostState::HUNTING_PLAYER || other.Object().Tag() != "Player") return;
  if (!FindPlayer() || player->PlayerStatus() == Player::PlayerStatuses::CAUGHT) return;
  // State and catch must both be in place before ChooseTargetZombie(): finding no zombie, it kills
  // the ghost, and the player is released only if the state says they are being carried.
  currentGhostState = GhostState::CARRYING_PLAYER_TO_ZOMBIE;
  DontDestroy::Instance->GetScreenExtent(true);
  speed *= kCarryingPace;
  Object().SetLocalScale(upHighScale);
  player->PlayerCaught(Object(), upHighScale);
  // Hiding the figures makes the next one shown take over the new scale of the ghost.
  HideArt();
  if (ChooseTargetZombie()) {
    SetZombieAnimation(
        WexHelper::CalculateDirection(targetZombie->Position(), Object().Position()));
  }
}

// Keeps a target it already has. Otherwise it takes the nearest hungry zombie in open view, and if
// there is none the ghost dies, so callers must stop when this returns false.
bool ZombieGhost::ChooseTargetZombie() {
  if (targetZombie) return true;
  float nearest = INFINITY;
  for (const auto& zombie : HungryZombies()) {
    const Vec2 position = zombie->Object().Position().Xy();
    const float distance = Distance(position, Object().Position().Xy());
    if (distance < nearest && InOpenView(position, *gameLogic)) {
      nearest = distance;
      targetZombie = zombie->Object();
    }
  }
  if (!targetZombie) KillZombieGhost(kDeathDelay);
  return static_cast<bool>(targetZombie);
}

void ZombieGhost::Carry() {
  // One that has just died lies there a while, but can no longer take the player.
  const auto gone = [](const SceneObject& zombie) {
    const Ref<Zombie> body = zombie.Get<Zombie>();
    return !zombie.Active() || (body && body->LivesLeft() < 1);
  };
  // Dropping the target makes the choice below start afresh. If no hungry zombie is left at all,
  // that choice ends the ghost and frees the player.
  if (HungryZombies().empty() || (targetZombie && gone(*targetZombie))) {
    targetZombie = nullptr;
  } else if (targetZombie && SamePlace(targetZombie->Position(), player->Object().Position())) {
    HideArt();
  }
  if (!ChooseTargetZombie()) return;
  FlyTowards(targetZombie->Position());
  // Follows the ghost's own move, so the player is placed where the ghost is now and not where it
  // was a step ago.
  player->Object().SetPosition(Object().Position().Xy());
  player->CapturedPlayerMoved();
}

void ZombieGhost::KillZombieGhost(float delayDeath) {
  // Swapping the state first makes repeated calls return without effect, so the score is counted
  // once, and a wail still waiting to start finds the ghost dead.
  const GhostState before = std::exchange(currentGhostState, GhostState::DEAD);
  if (before == GhostState::DEAD) return;
  if (before == GhostState::CARRYING_PLAYER_TO_ZOMBIE && player) ReleasePlayer();
  StopSounds();
  if (r2d) r2d->SetVelocity({});
  // A bonus can strike it before its first step.
  const Ref<GameLogic> session = gameLogic ? gameLogic : WexHelper::GamesLogic;
  if (session) session->ZombieDead(Object().Name(), GameLogic::kGhost, score, true);
  if (!ghostSplatAudioClips.empty()) {
    SoundManager::Instance->PlaySingleInPool(ghostSplatAudioClips.front(), false);
  }
  HideArt();
  if (deathPuff) deathPuff->SetActive(true);
  // With no delay the ghost vanishes at once, without waiting for its destruction.
  if (delayDeath <= 0) Object().SetActive(false);
  CreateRisingScore();
  Destroy(Object(), std::max(delayDeath, 0.0f));
}

void ZombieGhost::ReleasePlayer() {
  player->PlayerCaught(nullptr, normalScale);
  const DontDestroy& store = *DontDestroy::Instance;
  const Vec3 dropped = player->Object().Position();
  // A player let go over ground that is not valid for them is marked by orange smoke.
  if (gameLogic && !store.IsValidMapPosition(store.GetMapXAndY(dropped.x, dropped.y), true)) {
    gameLogic->CreateOrangeSmoke();
  }
}

void ZombieGhost::SetZombieAnimation(Direction direction) {
  if (direction == zombieGhostLastTOD) return;
  zombieGhostLastTOD = direction;
  if (direction == Direction::UNKNOWN) {
    Log("Zombie::SetZombieAnimation, Unknown direction, tod: " + std::string(NameOf(direction)));
  }
  const Ref<SceneObject> art = figures[static_cast<int>(direction)];
  if (!art || art->Active()) return;
  // The other figures are switched off first, so two directions do not show together.
  ResetSceneObjects(art);
  art->SetParent(Object()).SetPosition({Object().Position().Xy(), kFlyingZ});
  art->SetLocalScale(Object().LocalScale()).SetActive(true);
}

// The remembered direction has to go as well: otherwise the same direction would count as a repeat
// and the ghost would stay invisible.
void ZombieGhost::HideArt() {
  ResetSceneObjects();
  zombieGhostLastTOD = Direction::UNKNOWN;
}

void ZombieGhost::ResetSceneObjects(Ref<SceneObject> keep) {
  for (const auto& art : figures) {
    if (art && art != keep) art->SetActive(false).SetParent(nullptr);
  }
}

// Goes on only while a source is held. StopSounds() empties it, so a callback that arrives later
// ends the chain here.
void ZombieGhost::WailAgain() {
  if (!zombieGhostMovementAudioSource) return;
  zombieGhostMovementAudioSource = nullptr;
  CallLater(RandomFloat(kShortestSilence, kLongestSilence), [this] {
    if (!Running() || currentGhostState == GhostState::DEAD) return;
    zombieGhostMovementAudioSource = SoundManager::Instance->PlaySoundWithCallback(
        zombieGhostMovementAudioClip, [ghost = Ref(this)] {
          if (ghost) ghost->WailAgain();
        });
  });
}

void ZombieGhost::StopSounds() {
  if (zombieGhostMovementAudioSource) zombieGhostMovementAudioSource->Stop();
  zombieGhostMovementAudioSource = nullptr;
}

}  // namespace wex
