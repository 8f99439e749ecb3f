/*
 * Checks when the bonus clock asks for an item, and the containers that hold items and recent
 * kinds. The clock tests drive BonusCreator through game time, first reading its schedule and then
 * watching it stop. The slot tests need no level: they fill and empty a BonusManager directly, and
 * call the static queue helpers with a queue of their own.
 */
#include "bonuses/bonus_creator.h"
#include "bonuses/bonus_manager.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"
#include "support/play.h"

namespace wex::testing {
namespace {

using BonusClock = Play;
using BonusSlots = EngineTest;
using platform::CreateObject;
using platform::kTicksPerSecond;
using enum Bonus::TypeOfBonus;

TEST_F(BonusClock, CountsPhysicsTimeToARandomMomentAndKeepsItsSchedule) {
  StartEmptyLevel(0);
  const auto clock = BonusCreator::Instance;
  Session().howLongToBonus = 100;
  clock->MakeBonuses(false);
  clock->MakeBonuses(true);
  const platform::Ticks wait = clock->TimeToNextBonus();
  // The moment is random between half of howLongToBonus and all of it, here 50 to 100 seconds.
  EXPECT_GE(wait, 50 * kTicksPerSecond);
  EXPECT_LE(wait, 100 * kTicksPerSecond);

  RunFor(2s);
  clock->MakeBonuses(true);
  // Asking again must not draw a new moment: two seconds have gone from the old wait, give or take
  // a fiftieth of a second.
  EXPECT_NEAR(clock->TimeToNextBonus(), wait - 2 * kTicksPerSecond, kTicksPerSecond / 50.0);
}

TEST_F(BonusClock, StopsWhenDueUnlessContinuousAndToleratesNoRival) {
  BuildScene([] {
    CreateObject("First").Add<BonusCreator>();
    CreateObject("Second").Add<BonusCreator>();
  });
  // The scene's second creator is gone once the scene is built, and Instance is the one that goes
  // on working.
  EXPECT_FALSE(platform::Find("Second"));
  const auto clock = BonusCreator::Instance;
  clock->MakeBonuses(true);
  RunFrames(3);
  EXPECT_TRUE(clock->IsMakingBonuses());
  clock->ContinuousBonuses = false;
  RunFrames(3);
  EXPECT_FALSE(clock->IsMakingBonuses());
}

TEST_F(BonusSlots, TheFirstFreeOneIsTaken) {
  BonusManager bar(4);
  // The fifth item finds all four slots taken and gets -1.
  for (const int slot : {0, 1, 2, 3, -1}) EXPECT_EQ(bar.AddBonus(CreateObject("Item")), slot);
  const auto second = bar.GetBonus(1);
  EXPECT_EQ(bar.RemoveBonus(bar.GetBonusPosition(second)), second);
  EXPECT_FALSE(bar.RemoveBonus(4));
  EXPECT_FALSE(bar.GetBonus(-1));
  EXPECT_EQ(bar.CurrentBonuses, 3);
  // Slot 1 was emptied above, so it is the lowest free one although slot 3 is still taken.
  EXPECT_EQ(bar.AddBonus(second), 1);

  // Destroyed without RemoveBonus: a slot whose item no longer exists has to count as free.
  platform::DestroyNow(bar.GetBonus(2));
  EXPECT_EQ(bar.AddBonus(CreateObject("Item")), 2);
}

TEST_F(BonusSlots, TheQueueRemembersTheLatestKinds) {
  WexHelper::BonusQueue queue{HEALTH, EAGLE, SYRINGE};
  // With a limit of 3 the oldest entry, HEALTH, makes room for the new one.
  WexHelper::AddToBonusQueue(MONEY_BAG, &queue, 3);
  EXPECT_EQ(queue, (WexHelper::BonusQueue{EAGLE, SYRINGE, MONEY_BAG}));
  EXPECT_EQ(WexHelper::DoesBonusTypeExistInQueue(EAGLE, &queue), 1);
  EXPECT_EQ(WexHelper::DoesBonusTypeExistInQueue(HEALTH, &queue), 0);
  // A missing queue answers -1, which keeps it apart from 0 for a kind that is not in the queue.
  EXPECT_EQ(WexHelper::DoesBonusTypeExistInQueue(HEALTH, nullptr), -1);

  EXPECT_FALSE(WexHelper::DoesSpecialBonusAlreadyExist(EAGLE));
  // The check goes by what is in the scene, so an object with this name is enough.
  CreateObject("EagleAction(Clone)");
  EXPECT_TRUE(WexHelper::DoesSpecialBonusAlreadyExist(EAGLE));
  EXPECT_FALSE(WexHelper::DoesSpecialBonusAlreadyExist(HEALTH));
}

}  // namespace
}  // namespace wex::testing
