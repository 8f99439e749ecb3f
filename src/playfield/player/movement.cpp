/*
 * Moves the player on each physics step and picks the figure that fits the result. PhysicsStep
 * saves playersLastPosition, Move applies Steering() within the limits of screen and GUI, and
 * Facing() compares the place reached with the one saved, so the order of the three matters.
 * OnStarted has to set the body, the screen extent and the figures first. PlayerCaught halts all
 * this until it is called with null.
 */
#include <algorithm>

#include "bonuses/bonus.h"
#include "platform/animation/animator.h"
#include "platform/clock.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "playfield/player.h"
#include "playfield/screen_extent.h"
#include "playfield/virtual_joystick.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"

namespace wex {

using namespace platform;

namespace {

/// The tilt, in units of gravity, that gives full speed.
constexpr float kFullTilt = 0.33f;
/// The share of its speed that a hurt player keeps at least.
constexpr float kSlowestLimp = 0.33f;
/// A step shorter than this is none.
constexpr float kStandstill = 1e-5f;

// Null when the scene has no such container, and steering then falls back on the tilt.
Ref<VirtualJoystick> FindJoystick() {
  const Ref<SceneObject> container = Find("VirtualJoystickContainer");
  return container ? container->Get<VirtualJoystick>() : nullptr;
}

}  // namespace

void Player::OnStarted() {
  ShowWave(false);
  animator = Object().Get<Animator>();
  r2d = Object().Get<Body>();
  if (!WexHelper::GamesLogic) WexHelper::GamesLogic = GameLogic::InScene();
  DisableTobinSceneObjects();
  // Copied once at the start, and needed before ShowFigure below, which looks only in this set.
  figuresToUse = Played().figures;
  // The villagers not played are not shown in this round, so their pictures need not be ready.
  for (const Character* character : {&tobin, &tilda, &milo}) {
    // Comparing addresses works because Played() returns a reference to one of these three
    // members.
    if (character == &Played()) continue;
    for (const auto& figure : character->figures) {
      if (figure) figure->SetPlannedWhileOff(false);
    }
    if (character->waving) character->waving->SetPlannedWhileOff(false);
  }
  ShowFigure(Direction::UNKNOWN);
  screenExtent = DontDestroy::Instance->GetScreenExtent(true);
  playersLastPosition = {};
  joystick = FindJoystick();
}

Routine Player::ClearConsole() {
  for (;;) co_await NextFrame{};
}

void Player::PhysicsStep() {
  if (!canMove || playerStatus == PlayerStatuses::CAUGHT) return;
  playersLastPosition = Object().Position();
  Move();
  // Measured on the position actually reached, so a player pushing against the screen's edge
  // counts as standing still.
  const bool moved = Distance(Object().Position(), playersLastPosition) >= kStandstill;
  // In other states, such as FIRING, the player may still move, but the figure is left as it is.
  if (playerStatus == PlayerStatuses::PLAYING) {
    ShowFigure(moved ? Facing() : Direction::UNKNOWN);
    DragBonusRange();
  }
  if (FindWithTag("GameEngine")) UpdateWalkingSound(moved);
}

Vec2 Player::Steering() const {
  // An enabled stick decides alone: at rest it gives no movement, and the tilt is not read.
  if (joystick && joystick->GetEnabled()) return joystick->InputDirection.Xy();
  const auto share = [&](float tilt) {
    // Turns a tilt into a share of full speed from -1 to 1. With the default dead zone of 0.03, a
    // tilt of 0.02 gives 0, 0.165 gives 0.5, and 0.5 is held to 0.33 and gives 1.
    if (fabsf(tilt) < minimumMovementAmount) return 0.0f;
    return std::clamp(tilt, -kFullTilt, kFullTilt) / kFullTilt;
  };
  const Vec2 tilt{share(Acceleration().x), share(Acceleration().y)};
  switch (ScreenOrientation()) {
    case Orientation::LandscapeLeft:
      return tilt;
    case Orientation::LandscapeRight:
      // With the device turned the other way round, both axes change sign. In the remaining
      // orientations tilting does not steer.
      return -tilt;
    default:
      return {};
  }
}

void Player::Move() {
  float step = speed * kPhysicsStepTime;
  // Health 50 halves the step, health 10 is raised to the share of 0.33, and more than 100 gives
  // no extra speed.
  if (setPlayerSpeedBasedOnHealth) step *= std::clamp(health / 100.0f, kSlowestLimp, 1.0f);
  // The position is set directly, so any velocity left over from a collision would add movement of
  // its own.
  r2d->SetVelocity({});
  const Vec3 move = Steering() * step;
  Vec3 position = Object().Position() + move;
  if (const Vec2 held = HeldInside(position.Xy(), screenExtent); held != position.Xy()) {
    position = held;
  }
  const Ref<GameLogic> session = GameLogic::InScene();
  // The GUI is tested in screen coordinates, and after the position has been held inside the
  // screen.
  if (session && session->UnderGUI(Camera::Main()->WorldToScreen(position.Xy()))) position -= move;
  Object().SetPosition(position);
}

Direction Player::Facing() const {
  using enum Direction;
  constexpr Direction kBySign[3][3] = {
      {DOWN_LEFT, LEFT, UP_LEFT}, {DOWN, UNKNOWN, UP}, {DOWN_RIGHT, RIGHT, UP_RIGHT}};
  const auto place = [](float change) { return change < 0 ? 0 : change > 0 ? 2 : 1; };
  const Vec3 change = Object().Position() - playersLastPosition;
  // The sign of x picks the row and that of y the column: a change of (-0.1, 0) gives places 0 and
  // 1, which is LEFT.
  return kBySign[place(change.x)][place(change.y)];
}

void Player::DragBonusRange() {
  const Ref<GameLogic> session = WexHelper::GamesLogic;
  const Ref<SceneObject> selected = session ? session->CurrentlySelectedBonus() : nullptr;
  if (selected) selected->Get<Bonus>()->ChangeRangePosition(Object().Position());
}

void Player::EnableJoystick(bool on) { joystick = on ? FindJoystick() : nullptr; }

void Player::PlayerCaught(Ref<SceneObject> caughtBy, Vec3 newScale) {
  // While the player is held, only a call with null gets past here; even the holder's own repeated
  // call changes neither scale nor status.
  if (playerCaughtBy && caughtBy) return;
  playerCaughtBy = caughtBy;
  Object().SetLocalScale(newScale);
  playerStatus = caughtBy ? PlayerStatuses::CAUGHT : PlayerStatuses::PLAYING;
  SetCanMove(!caughtBy);
}

void Player::CapturedPlayerMoved() {
  // PhysicsStep does nothing for a caught player, so the selected bonus's range follows the
  // captive only through this call.
  if (playerCaughtBy) DragBonusRange();
}

void Player::SetPlayerPositioning(bool repositioning) {
  SetCanMove(!repositioning);
  playerStatus = repositioning ? PlayerStatuses::REPOSITIONING : PlayerStatuses::PLAYING;
  if (!repositioning) ShowFigure(Direction::UNKNOWN);
}

}  // namespace wex
