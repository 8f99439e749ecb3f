/*
 * Destroys an effect object once its clip has finished, and pays a bag of coins into the saved
 * total and the running session when that effect starts.
 */
#include "bonuses/simple_effects.h"

#include "platform/random.h"
#include "platform/scene/scene.h"
#include "services/saturating.h"
#include "services/user_settings.h"
#include "session/game_logic.h"

namespace wex {

void SimpleEffect::AudioFinished() {
  BonusActionBase::AudioFinished();
  DestroySceneObject();
}

void SimpleEffect::DestroySceneObject() {
  // Does nothing before audioFinished is set, or while not running.
  if (audioFinished && Running()) platform::Destroy(Object());
}

void Money::OnStarted() {
  SimpleEffect::OnStarted();
  WorthOfCoinBag = platform::RandomInt(minWorthOfCoinBag, maxWorthOfCoinBag + 1);
  UserSettings::SaveGamerCoins(SaturatingAdd(UserSettings::gamerCoins, WorthOfCoinBag));
  if (const auto session = GameLogic::InScene()) session->AddCoins(WorthOfCoinBag);
}

}  // namespace wex
