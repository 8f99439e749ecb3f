/*
 * Decides which picture of the villager is visible and how it is coloured. ShowFigure swaps the
 * facing figures in figuresToUse, the set that OnStarted takes from Played(), while the wave is a
 * separate object. SetFlashing starts StopFlashing, which in turn starts ChangeFlashingColour; the
 * two share the flashing flag, which the first clears when time is up and the second watches to
 * know when to end.
 */
#include <algorithm>
#include <utility>

#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/graphics/renderer.h"
#include "playfield/player.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"

namespace wex {

using namespace platform;
using Choice = CharacterchoiceArrows::CHARACTER_CHOICE;

namespace {

constexpr Color kWhite;

void Switch(Ref<SceneObject> object, bool on) {
  if (object) object->SetActive(on);
}

bool IdleShows(const Player::Character& character) {
  const Ref<SceneObject> idle = character.figures[static_cast<int>(Direction::UNKNOWN)];
  return idle && idle->Active();
}

}  // namespace

const Player::Character& Player::Played() const {
  const Choice choice = DontDestroy::Instance->GetPlayAs();
  return choice == Choice::TILDA ? tilda : choice == Choice::MILO ? milo : tobin;
}

void Player::FrameStep() {
  // Frozen in mid-stride by a pause or the end of a round, it would run on the spot.
  const bool frozen = !canMove && playerStatus == PlayerStatuses::PLAYING;
  const auto shows = [](const Ref<SceneObject>& figure) { return figure && figure->Active(); };
  // Only if some figure is on: after ResetPlayer has switched them all off, the idle one must not
  // come back.
  if (frozen && std::ranges::any_of(figuresToUse, shows)) ShowFigure(Direction::UNKNOWN);
  const bool standing = IdleShows(tobin) || IdleShows(tilda) || IdleShows(milo) ||
                        playerStatus == PlayerStatuses::WAVING;
  Switch(WalkingParticleEffect, !standing);
}

void Player::ShowFigure(Direction direction) {
  const Ref<SceneObject> figure = figuresToUse[static_cast<int>(direction)];
  // PhysicsStep asks for a figure on every step, so the usual case ends here. A direction without
  // a figure leaves the present one showing.
  if (!figure || figure->Active()) return;
  ResetSceneObjects(figure);
  figure->SetActive(true);
}

void Player::DisableTobinSceneObjects() {
  // Goes through the villagers' own sets, not figuresToUse, because OnStarted calls this before it
  // fills that one.
  for (const Character* character : {&tobin, &tilda, &milo}) {
    for (const auto& figure : character->figures) Switch(figure, false);
  }
}

void Player::ResetSceneObjects(Ref<SceneObject> keep) {
  for (const auto& figure : figuresToUse) {
    if (figure != keep) Switch(figure, false);
  }
}

void Player::PlayerWave() {
  playerStatus = PlayerStatuses::WAVING;
  SetCanMove(false);
  ShowWave(true);
}

void Player::ShowWave(bool show) {
  for (const Character* character : {&tobin, &tilda, &milo}) Switch(character->waving, false);
  if (!show) return;
  DisableTobinSceneObjects();
  if (const Ref<SceneObject> waving = Played().waving) {
    // The waving figure takes the player's position and scale as they are now. The scale also
    // carries the sign that Flip gave it, and so the side faced.
    waving->SetPosition(Object().Position()).SetLocalScale(Object().LocalScale()).SetActive(true);
  }
}

void Player::SetPlayerColour(Color colour) {
  for (const auto& figure : figuresToUse) WexHelper::ChangeSpriteRendererColour(figure, colour);
}

void Player::SetFlashing(FLASHING value) {
  flashing = value;
  // NO only clears the flag; a running ChangeFlashingColour notices after its current wait and
  // restores white.
  if (flashing == FLASHING::NO) return;
  SetPlayerColour(orangeColour);
  StartRoutine(StopFlashing(playerFlashingTime));
}

Routine Player::StopFlashing(float seconds) {
  // The first change comes at half time, and each later wait is a third of the one before. For 3
  // seconds the waits are 1.5, 0.5, 0.17 and so on, which add up to no more than 2.25, so the
  // flicker quickens towards the end.
  StartRoutine(ChangeFlashingColour(seconds / 2));
  co_await Seconds{seconds};
  flashing = FLASHING::NO;
  SetPlayerColour(kWhite);
}

Routine Player::ChangeFlashingColour(float wait) {
  if (flashing == FLASHING::NO) co_await NextFrame{};
  do {
    co_await Seconds{wait};
    flashingColour = flashingColour == orangeColour ? kWhite : orangeColour;
    SetPlayerColour(flashingColour);
    wait /= 3;
  } while (flashing == FLASHING::YES);
  // The loop can end on either colour, so white is set once more.
  SetPlayerColour(kWhite);
}

void Player::Flip(bool faceRight) {
  // The exchange stores the new side and returns the old one. Without the early return, asking
  // twice for the same side would mirror the figure back.
  if (std::exchange(facingRight, faceRight) == faceRight) return;
  const Vec3 scale = Object().LocalScale();
  Object().SetLocalScale({-scale.x, scale.y, scale.z});
}

void Player::SetPlayerFiringPosition() {
  using enum Direction;
  /// The animator's "State" for each direction, by its number.
  constexpr std::array kStates{0, 1, 3, 3, 5, 8, 8, 4, 4};
  playerStatus = PlayerStatuses::FIRING;
  const Direction facing = Facing();
  // Facing() is UNKNOWN if the player has not moved since the last saved position; the status is
  // then FIRING, but the pose stays as it was.
  if (facing == UNKNOWN) return;
  if (animator) animator->SetInteger("State", kStates[static_cast<int>(facing)]);
  if (facing != UP && facing != DOWN) {
    Flip(facing == RIGHT || facing == UP_LEFT || facing == DOWN_RIGHT);
  }
}

void Player::ResetPlayer() {
  SetCanMove(false);
  // No figure equals null except an empty slot, so this switches all of them off.
  ResetSceneObjects(nullptr);
}

bool Player::LoadAnimationController(Choice character) {
  if (!animator) return false;
  if (character == Choice::TOBIN) animator->SetController(LoadController(kTobinController));
  // Tilda and Milo share one controller.
  if (character == Choice::TILDA || character == Choice::MILO) {
    animator->SetController(LoadController(kTildaController));
  }
  return true;
}

void Player::ResetAnimation() {
  LoadAnimationController(DontDestroy::Instance->GetPlayAs());
  ResetSceneObjects(nullptr);
}

}  // namespace wex
