/*
 * Follows ghosts through hunting, catching, carrying and dying, on an emptied level. Tests place
 * still zombies at chosen distances from the player, raise a ghost close by and wait for a catch,
 * since the ghost picks its target from there. The ghost's own state and the player's status are
 * checked side by side, because a catch or a death changes both.
 */
#include "platform/graphics/camera.h"
#include "playfield/global_flock.h"
#include "playfield/zombie.h"
#include "playfield/zombie_ghost.h"
#include "services/sound_manager.h"
#include "session/game_info.h"
#include "session/game_logic.h"
#include "support/play.h"

namespace wex::testing {
namespace {

using namespace platform;
using State = ZombieGhost::GhostState;
using Status = Player::PlayerStatuses;

class GhostTest : public Play {
 protected:
  GhostTest() { StartEmptyLevel(0); }

  static Vec2 HeroAt() { return Hero().Object().Position().Xy(); }
  static int Score() { return Session().GetGameInfo()->Score; }

  static Ref<ZombieGhost> Raise(Vec2 at) {
    GlobalFlock::Instance->CreateZombieGhost();
    // The new ghost is taken to be the last in the list, which matters once two are in play.
    const Ref<ZombieGhost> ghost = FindAllOfType<ZombieGhost>().back();
    ghost->Object().SetPosition(at);
    return ghost;
  }

  static Ref<Zombie> StandZombie(Vec2 at) {
    const Ref<Zombie> zombie = PutZombie(at)->Get<Zombie>();
    // Standing still keeps the distances that the test has chosen.
    zombie->SetCanMove(false);
    return zombie;
  }

  bool RunUntilCaught() {
    return RunUntil([] { return Hero().PlayerStatus() == Status::CAUGHT; }, 5s);
  }
};

TEST_F(GhostTest, CarriesThePlayerFromZombieToZombieNearestFirstAndThenDies) {
  // The far zombie is 14 units to the left and the near one 9 to the right. It is created first,
  // so that the order of creation cannot pass for the order of distance.
  const Ref<Zombie> far = StandZombie(HeroAt() + Vec2{-14, 0});
  const Ref<Zombie> near = StandZombie(HeroAt() + Vec2{9, 0});
  const Ref<ZombieGhost> ghost = Raise(HeroAt() + Vec2{5, 0});
  RunFrames(3);
  EXPECT_FLOAT_EQ(ghost->Speed(), 1.1f * Hero().Speed());
  EXPECT_TRUE(ghost->figures[static_cast<int>(Direction::LEFT)]->ActiveInScene());

  ASSERT_TRUE(RunUntilCaught());
  // Carrying slows the ghost to three quarters: 0.75 times 1.1 is 0.825 of the player's speed.
  EXPECT_FLOAT_EQ(ghost->Speed(), 0.75f * 1.1f * Hero().Speed());
  EXPECT_EQ(Hero().Object().LocalScale().x, 1.25f);
  ASSERT_TRUE(RunUntil([&] { return near->LivesLeft() == 0; }, 5s));
  EXPECT_EQ(far->LivesLeft(), 1);
  EXPECT_LT(Hero().GetHealth(), 100);

  ASSERT_TRUE(RunUntil([&] { return ghost->currentGhostState == State::DEAD; }, 12s));
  EXPECT_EQ(far->LivesLeft(), 0);
  EXPECT_NE(Hero().PlayerStatus(), Status::CAUGHT);
  EXPECT_EQ(Hero().Object().LocalScale().x, 1);
}

TEST_F(GhostTest, TurnsAtOnceFromAZombieThatDiesOnTheWay) {
  StandZombie(HeroAt() + Vec2{-14, 0});
  const Ref<Zombie> near = StandZombie(HeroAt() + Vec2{9, 0});
  Raise(HeroAt() + Vec2{5, 0});
  ASSERT_TRUE(RunUntilCaught());
  RunFor(0.2s);
  // The ghost is on its way to the right when its target dies. The remaining zombie is on the
  // left, so the carried player's x has to fall within 0.3 seconds.
  near->KillZombie(Zombie::kDeathDelay);
  const float from = HeroAt().x;
  RunFor(0.3s);
  EXPECT_LT(HeroAt().x, from);
}

TEST_F(GhostTest, DiesOnTheCatchWhenNoZombieIsInOpenView) {
  StandZombie({-40, 0});
  StandZombie({25, 0});
  // This one is ruled out by its status, the other two by where they stand.
  StandZombie({-15, -8})->SetZombieStatus(Zombie::Status::CHASING_ZOMBIES);
  const int score = Score();
  const Ref<ZombieGhost> ghost = Raise(HeroAt() + Vec2{5, 0});
  const Vec2 before = HeroAt();
  ASSERT_TRUE(RunUntil([&] { return ghost->currentGhostState == State::DEAD; }, 3s));
  EXPECT_EQ(Hero().PlayerStatus(), Status::PLAYING);
  EXPECT_EQ(HeroAt(), before);
  EXPECT_EQ(Score(), score + ghost->score);
}

TEST_F(GhostTest, ATapKillsItOnceEvenWhenFrozenAndLeavesNothingBehind) {
  StandZombie({-15, -8});
  const Ref<ZombieGhost> ghost = Raise({10, 8});
  RunFrames(3);
  ghost->SetCanMove(false);
  // The figures are copied while the ghost exists, to check at the end that they went with it.
  const Player::FigureSet art = ghost->figures;
  const int score = Score() + ghost->score;

  // Seven units beside the ghost is a miss, which shows that a kill needs a hit on the ghost
  // itself.
  TapWorld({3, 8});
  EXPECT_EQ(ghost->currentGhostState, State::HUNTING_PLAYER);
  Tap(ghost->Object());
  EXPECT_EQ(ghost->currentGhostState, State::DEAD);
  Tap(ghost->Object());
  // Neither a second tap nor a direct call may score again for a ghost that is already dead.
  ghost->KillZombieGhost(1);
  EXPECT_EQ(Score(), score);

  RunFor(1.1s);
  EXPECT_FALSE(ghost);
  for (const auto& each : art) EXPECT_FALSE(each);
}

TEST_F(GhostTest, ATouchThroughThePauseDialogSparesIt) {
  StandZombie({-15, -8});
  const Ref<ZombieGhost> ghost = Raise({10, 8});
  RunFrames(3);
  Press("PauseButton");
  Tap(ghost->Object());
  Press("PauseContinueButton");
  RunFrames(2);
  EXPECT_EQ(ghost->currentGhostState, State::HUNTING_PLAYER);
}

TEST_F(GhostTest, ASecondGhostWandersWhileTheFirstHoldsThePlayer) {
  StandZombie({-22, 0});
  const Ref<ZombieGhost> first = Raise(HeroAt() + Vec2{4, 0});
  const Ref<ZombieGhost> second = Raise(HeroAt() + Vec2{4, 0});
  ASSERT_TRUE(RunUntilCaught());
  RunFor(0.3s);
  // Both ghosts start from the same spot and either may win, so the state tells which one holds
  // the player.
  const bool firstHolds = first->currentGhostState == State::CARRYING_PLAYER_TO_ZOMBIE;
  const Ref<ZombieGhost> wanderer = firstHolds ? second : first;
  EXPECT_EQ(wanderer->currentGhostState, State::HUNTING_PLAYER);
  const float speed = wanderer->Speed();
  RunFrames(3);
  EXPECT_NE(wanderer->Speed(), speed);
  // The wandering speed keeps changing, between 0.65 and 1.25 times the player's.
  EXPECT_NEAR(wanderer->Speed(), 0.95f * Hero().Speed(), 0.3f * Hero().Speed());
}

TEST_F(GhostTest, APlayerDroppedOnBlockedGroundIsMovedAwayInSmoke) {
  StandZombie({-22, 0});
  const Ref<ZombieGhost> ghost = Raise(HeroAt() + Vec2{4, 0});
  ASSERT_TRUE(RunUntilCaught());
  // The player is moved by hand while being carried, so that the ghost's death drops them on
  // blocked ground.
  Hero().Object().SetPosition({25, 0});
  ghost->KillZombieGhost(1);
  EXPECT_EQ(Hero().Flashing(), Player::FLASHING::YES);
  EXPECT_TRUE(RunUntil([] { return Hero().PlayerStatus() == Status::PLAYING; }, 10s));
  EXPECT_LT(HeroAt().x, 22);
}

TEST_F(GhostTest, WailsAgainAndAgainUntilItsSoundsAreStopped) {
  const Ref<ZombieGhost> ghost = Raise({10, 8});
  ghost->SetCanMove(false);
  const auto wailing = [&] {
    return SoundManager::Instance->CheckHowManySimilarClipsAreAlreadyPlaying(
               ghost->zombieGhostMovementAudioClip) > 0;
  };
  ASSERT_TRUE(RunUntil(wailing, 4s));
  // The wail has to be heard, fall silent and be heard again, which a single long sound would not
  // satisfy.
  ASSERT_TRUE(RunUntil([&] { return !wailing(); }));
  ASSERT_TRUE(RunUntil(wailing, 4s));
  ghost->StopSounds();
  // Forty looks 0.2 seconds apart cover 8 seconds, twice the time in which a wail had to begin
  // above.
  for (int look = 0; look < 40; ++look) {
    ASSERT_FALSE(wailing());
    RunFor(0.2s);
  }
}

}  // namespace
}  // namespace wex::testing
