/*
 * Turns touches into kills and bonus use, and shows, places and moves the on-screen joystick.
 * HandleTouches passes new touches to HandleTap, which checks the HUD area and the stick before it
 * looks for a zombie and calls UseBonusItem. The joystick methods do nothing without
 * objects.virtualJoystickContainer, and tilt steering keeps the stick hidden.
 */
#include "platform/device/numbers.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/ui/widgets.h"
#include "playfield/global_flock.h"
#include "playfield/player.h"
#include "playfield/virtual_joystick.h"
#include "playfield/zombie.h"
#include "services/user_settings.h"
#include "session/game_logic.h"

namespace wex {
namespace {

using platform::Camera;
using platform::FormatVector;
using platform::Widget;
using ControlType = UserSettings::PlayerControlType;

bool SteersByTilt() { return UserSettings::playerControlType == ControlType::TILT; }

void PlaceJoystick(Widget& stick) {
  constexpr float kWideScreen = 1.6f;
  // A 16:9 screen, about 1.78, counts as wide; a 4:3 one, about 1.33, does not.
  const bool wide = Camera::Main()->Aspect() >= kWideScreen;
  if (UserSettings::playerControlType == ControlType::JOYSTICK_TO_THE_LEFT) {
    stick.SetAnchor({0, 0});
    stick.SetAnchoredPosition(wide ? Vec2{60, 67} : Vec2{101, 41.5f});
  } else if (UserSettings::playerControlType == ControlType::JOYSTICK_TO_THE_RIGHT) {
    stick.SetAnchor({1, 0});
    // The anchor is on the right edge here, so the negative x brings the stick back into the
    // screen.
    stick.SetAnchoredPosition(wide ? Vec2{-340, 67} : Vec2{-246.5f, 41.5f});
  }
}

std::string Line(const char* label, const std::string& value) {
  return std::string("Joystick ") + label + ": " + value + "\r\n";
}

}  // namespace

void GameLogic::HandleTouches() {
  for (const platform::Touch& touch : platform::Touches()) {
    // Acting on the first phase alone makes a held or dragged finger count as one tap.
    if (touch.phase == platform::TouchPhase::Began) HandleTap(touch.position);
  }
}

void GameLogic::HandleTap(Vec2 screenPoint) {
  // The HUD area swallows a tap only while a bonus is selected; otherwise a zombie beneath it can
  // still be hit.
  if (CurrentlySelectedBonus() && layout.guiRect.Contains(screenPoint)) return;
  // A finger on the stick may still kill what walks beneath it, but it spends no bonus.
  const bool steering = IsOnJoystick(screenPoint);
  if (steering && CurrentlySelectedBonusType() == Bonus::TypeOfBonus::SYRINGE) return;

  const auto camera = Camera::Main();
  const auto hit = hitZombie(screenPoint, camera);
  const auto victim = hit ? hit->Get<Zombie>() : nullptr;
  // The order matters: a missing victim stops the test before it is dereferenced.
  const bool kills = victim && victim->GetCanMove() && victim->CanZombieBeKilled(screenPoint);
  if (kills) victim->KillZombie(Zombie::kDeathDelay);
  // Runs on a miss too, so a bonus can be placed on open ground. `kills` becomes useStraightAway,
  // and with nothing selected the call returns at once.
  if (!steering) UseBonusItem(camera->ScreenToWorld(screenPoint), kills);
}

Ref<SceneObject> GameLogic::hitZombie(Vec2 screenPoint, Ref<Camera> camera) const {
  return globalFlock ? globalFlock->hitZombie(screenPoint, *camera) : nullptr;
}

bool GameLogic::IsOnJoystick(Vec2 screenPoint) const {
  // Finding the topmost thing means sorting the whole horde, so most taps are ruled out first.
  const auto stick = objects.virtualJoystickContainer;
  const Vec2 point = Camera::Main()->ScreenToWorld(screenPoint);
  // The rectangle is in world units, hence the converted point; the pointer lookup below takes the
  // screen point.
  if (!stick || !stick->Get<Widget>()->WorldRect().Contains(point)) return false;
  const auto target = platform::PointerTargetAt(screenPoint);
  // Parents are searched so that touching a part inside the stick counts as touching the stick.
  return target && target->GetInParents<VirtualJoystick>();
}

// Callers check the container first, as it is dereferenced here without a test.
void GameLogic::SwitchJoystick(bool on) {
  objects.virtualJoystickContainer->Get<VirtualJoystick>()->SetEnabled(on);
  objects.virtualJoystickContainer->SetActive(on);
}

void GameLogic::ShowJoystick() {
  if (!objects.virtualJoystickContainer) return;
  // Tilt goes through HideJoystick, so the player's joystick input is switched off as well.
  if (SteersByTilt()) return HideJoystick();
  SwitchJoystick(true);
  PlaceJoystick(*objects.virtualJoystickContainer->Get<Widget>());
}

void GameLogic::HideJoystick() {
  if (!objects.virtualJoystickContainer) return;
  SwitchJoystick(false);
  player->EnableJoystick(false);
}

void GameLogic::ShowOrHideJoystick(bool show) {
  // Under tilt even a request to hide is ignored; HideJoystick is the one that works in that mode.
  if (!objects.virtualJoystickContainer || SteersByTilt()) return;
  SwitchJoystick(show);
  player->EnableJoystick(show);
}

void GameLogic::MoveJoystick(Vec2 moveAmount) {
  if (!objects.virtualJoystickContainer || SteersByTilt()) return;
  Widget& stick = *objects.virtualJoystickContainer->Get<Widget>();
  // The move is added to the present offset, so repeated calls build up until PlaceJoystick sets
  // the position afresh.
  stick.SetAnchoredPosition(stick.AnchoredPosition() + moveAmount);
}

std::string GameLogic::GetJoystickInformation() const {
  const auto stick = objects.virtualJoystickContainer;
  if (!stick) return "virtualJoystickContainer is null\r\n";
  const auto widget = stick->Get<Widget>();
  const auto canvas = stick->Get<platform::Canvas>();
  std::string text = Line("Position", FormatVector(stick->Position())) +
                     Line("Local Position", FormatVector(stick->LocalPosition()));
  text += widget ? Line("Anchored Position", FormatVector(widget->AnchoredPosition()))
                 : "Unable to get the Joystick's anchored position\r\n";
  text += Line("Local Scale", FormatVector(stick->LocalScale()));
  // Without a canvas the report ends here, keeping the lines gathered so far.
  if (!canvas) return text + "Unable to get the Joystick's sorting layer information\r\n";
  return text + Line("Sorting Layer ID", std::to_string(canvas->SortingDepth())) +
         Line("Sorting Layer Name", canvas->SortingLayer()) +
         Line("Sorting Layer Order", std::to_string(canvas->sortingOrder));
}

}  // namespace wex
