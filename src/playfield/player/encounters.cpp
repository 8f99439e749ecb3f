/*
 * Handles damage to the player and contact with enemies and bonuses. Touching an enemy only stops
 * the body; health changes come through AdjustHealth. A bonus that has not been placed goes to
 * PickUp, which scores it and sends it off to the HUD.
 */
#include "bonuses/bonus.h"
#include "platform/physics/physics.h"
#include "playfield/player.h"
#include "services/sound_manager.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"

namespace wex {

using namespace platform;

namespace {

/// How a picked-up bonus turns on its way to a HUD on the left.
constexpr Vec3 kBonusSpin{0, 0, 6};

}  // namespace

// The base class changes the health first, so the tests below see the new value. A deadly blow
// plays the death sound in place of the pain sounds, and healing a living player is silent.
void Player::AdjustHealth(int adjustBy) {
  Entity::AdjustHealth(adjustBy);
  if (health <= 0) {
    SoundManager::Instance->PlaySingleInPool(Played().dead, false);
    WexHelper::GamesLogic->GameOver(Object(), GameLogic::GameState::LOST_PLAYER_DEAD);
  } else if (adjustBy < 0) {
    SoundManager::Instance->PlaySingleInPool(standardPain, false);
    SoundManager::Instance->RandomiseSfx(Played().painAudioClips);
  }
}

void Player::OnContactBegin(const Contact& contact) {
  if (contact.other->Tag() == "Enemy" && r2d) r2d->SetVelocity({});
  if (contact.other->Tag() != "Bonus") return;
  Bonus& bonus = *contact.other->Get<Bonus>();
  if (!bonus.GetPlaced()) PickUp(bonus);
}

void Player::PickUp(Bonus& bonus) {
  using enum GameLogic::HUDPosition;
  GameLogic& session = *WexHelper::GamesLogic;
  SceneObject& item = bonus.Object();
  item.SetActive(false);
  session.AddScore(bonus.PickUpBonus());
  session.SetMovingBonus(bonus);
  item.SetActive(true);
  const bool heals = bonus.GetTypeOfBonus() == Bonus::TypeOfBonus::HEALTH;
  bonus.SetEndPosition(session.GetPositionInHUD(heals ? HEALTH : BONUS));
  // The spin is mirrored with the HUD's side: 6 about z for a HUD on the left, -6 for one on the
  // right.
  bonus.SetRotation(session.IsHUDOnLeft() ? kBonusSpin : -kBonusSpin);
  bonus.SetBonusState(Bonus::TypeOfBonusState::VALUE);
  // With its collider off, the bonus cannot set off another pick-up through it on its way to the
  // HUD.
  item.Get<BoxCollider>()->SetEnabled(false);
}

}  // namespace wex
