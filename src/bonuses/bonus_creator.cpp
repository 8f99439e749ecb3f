/*
 * Moves a start time towards a random due time with each physics step, then asks the session for a
 * bonus and draws the next due time.
 */
#include "bonuses/bonus_creator.h"

#include "platform/random.h"
#include "platform/scene/scene.h"
#include "session/game_logic.h"

namespace wex {

void BonusCreator::OnCreated() {
  if (Instance && Instance.Get() != this) return platform::DestroyNow(Object());
  Instance = this;
}

void BonusCreator::MakeBonuses(bool make) {
  if (!createBonuses) CalculateNextBonusTime();
  createBonuses = ContinuousBonuses = make;
}

void BonusCreator::CreateBonus() {
  if (GameController) GameController->CreateBonus(Bonus::TypeOfBonus::UNKNOWN);
}

void BonusCreator::CalculateNextBonusTime() {
  if (!GameController) return;
  // A howLongToBonus of 20 gives an interval between 10 and 20 seconds.
  const float longest = GameController->howLongToBonus;
  const double interval = platform::RandomFloat(longest / 2, longest);
  startBonusTimeLong = platform::Now();
  nextBonusTimeLong =
      startBonusTimeLong + static_cast<platform::Ticks>(interval * platform::kTicksPerSecond);
}

void BonusCreator::PhysicsStep() {
  if (!createBonuses) return;
  // Time advances by steps, not by the clock, so a spell without physics steps brings the bonus no
  // nearer.
  startBonusTimeLong += platform::kTicksPerSecond / platform::kPhysicsStepsPerSecond;
  if (startBonusTimeLong < nextBonusTimeLong) return;
  CreateBonus();
  CalculateNextBonusTime();
  if (!ContinuousBonuses) createBonuses = false;
}

}  // namespace wex
