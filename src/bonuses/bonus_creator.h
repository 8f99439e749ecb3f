#pragma once

#include "platform/clock.h"
#include "services/vocabulary.h"

namespace wex {

class GameLogic;

/// The bonus clock: while it runs, it asks the session for a bonus at random intervals.
class BonusCreator : public platform::Component {
 public:
  static inline Ref<BonusCreator> Instance;

  Ref<GameLogic> GameController;
  /// Whether the clock runs on after a bonus has fallen due.
  bool ContinuousBonuses = false;

  /// Starts or stops the clock. One that is running keeps its schedule.
  void MakeBonuses(bool make);
  bool IsMakingBonuses() const { return createBonuses; }
  void CreateBonus();
  void CalculateNextBonusTime();
  /// Of physics steps.
  platform::Ticks TimeToNextBonus() const { return nextBonusTimeLong - startBonusTimeLong; }

  void OnCreated() override;
  void PhysicsStep() override;

 private:
  platform::Ticks startBonusTimeLong = 0;
  platform::Ticks nextBonusTimeLong = 0;
  bool createBonuses = false;
};

}  // namespace wex
