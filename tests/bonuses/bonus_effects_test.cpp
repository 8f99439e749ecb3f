/*
 * Plays each bonus from selection through its tap to its end, and checks whom it hits, when, and
 * what it leaves in the scene. Every test starts in a quiet level with one bystander far off;
 * zombies are stood at measured distances and mostly given 1.5 seconds before the tap. The
 * parameterised tests at the end break off every kind by a pause, the end of a round or the end of
 * the game, and compare the scene with how it was.
 */
#include "bonuses/fire_action.h"
#include "bonuses/range.h"
#include "bonuses/smoke_screen_action.h"
#include "platform/clock.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "playfield/global_flock.h"
#include "playfield/zombie_ghost.h"
#include "support/bonus_play.h"

namespace wex::testing {
namespace {

using enum Bonus::TypeOfBonus;
using platform::Find;
using platform::FindOfType;

// Sets up the level in its constructor, so a test body begins with play under way and the
// bystander standing.
class BonusEffects : public BonusPlay {
 protected:
  BonusEffects() { Begin(); }

  void Begin() {
    StartQuietLevel();
    bystander = Stand({-24, 11});
  }

  /// A blunderbuss item that has been made one of the other kinds.
  Ref<Bonus> SelectAs(Kind kind) {
    const auto bonus = Collect(BLUNDER_BUSS);
    // Kind, range and picture are changed before the button is pressed, so that the selection
    // already finds the new ones.
    bonus->SetTypeOfBonus(kind);
    bonus->SetBonusRange(6);
    bonus->rangeImageName = "RangeSquare";
    PressButtonOf(bonus);
    return bonus;
  }

  /// Keeps the round from ending.
  Ref<Zombie> bystander;
};

TEST_F(BonusEffects, PuttingAnItemBackStartsNothingAndCountsNoUse) {
  std::vector<Ref<Bonus>> items;
  for (const Kind kind : {EAGLE, MILO, DYNAMITE_STICK, SYRINGE}) items.push_back(Collect(kind));
  RunFor(1.5s);
  const auto before = Roots();
  // Pressing the next button puts the item before it back, and the last one is put back by its own
  // button. All four have then been selected and none used.
  for (const auto& item : items) PressButtonOf(item);
  PressButtonOf(items.back());
  RunFrames(5);
  EXPECT_EQ(Roots(), before);
  EXPECT_FALSE(Session().CurrentlySelectedBonus());
  EXPECT_TRUE(Session().bonusesUsedDictionary.empty());
}

TEST_F(BonusEffects, TheReticleFollowsThePlayerWhileItsItemIsSelected) {
  const auto other = Collect(EAGLE);
  const auto gun = Select(BLUNDER_BUSS);
  const auto reticle = FindOfType<Range>();
  WalkTo(kOpenGround);
  EXPECT_LT(Distance(reticle->GetPosition().Xy(), HeroAt()), 0.2f);
  // The range is round: 8.7 to the side is inside, but 7.5 both ways is about 10.6 off and
  // outside, though a square of the same width of 18 would hold it.
  EXPECT_TRUE(reticle->InsideRange(HeroAt() + Vec2{8.7f, 0}));
  EXPECT_FALSE(reticle->InsideRange(HeroAt() + Vec2{7.5f, 7.5f}));

  const auto& picture = *reticle->Object().Get<platform::SpriteRenderer>();
  EXPECT_NEAR(picture.Bounds().width, 18, 0.7f);
  // The picture follows the size of the range: 7 gives the third image, and taking 5 off it the
  // first.
  gun->SetRangeImage(7);
  EXPECT_EQ(picture.sprite, reticle->rangeImage3);
  gun->ChangeRangeImage(-5);
  EXPECT_EQ(picture.sprite, reticle->rangeImage1);

  // Only one item is selected at a time, so choosing the eagle puts the gun back. A pause, by
  // contrast, leaves the selection as it is.
  PressButtonOf(other);
  EXPECT_FALSE(gun->IsSet());
  PressButtonOf(gun);
  Press("PauseButton");
  RunFor(0.5s);
  EXPECT_TRUE(gun->IsSet());
  Press("PauseContinueButton");
  Hero().AdjustHealth(-1000);
  RunFrames(2);
  // The reticle goes with the player's death, and the reference to it turns empty.
  EXPECT_FALSE(reticle);
}

TEST_F(BonusEffects, TheBlunderbussTakesGhostsFirstAndThenOneLifeAtATime) {
  Select(BLUNDER_BUSS);
  Zombie& big = Stand(HeroAt() + Vec2{-5, 0}, true);
  Zombie& small = Stand(HeroAt() + Vec2{5, 0});
  Zombie& far = Stand(HeroAt() + Vec2{-11, 0});
  RunFor(1.5s);
  GlobalFlock::Instance->CreateZombieGhost();
  const auto ghost = FindOfType<ZombieGhost>();
  ghost->Object().SetPosition(HeroAt() + Vec2{0, -6});
  const int well = Building("well").GetHealth();
  // The tap only fires the gun. The shots go to what stands around the player, not around this
  // point.
  TapWorld({10, 10});

  RunUntil([&] { return ghost->currentGhostState == ZombieGhost::GhostState::DEAD; }, 1s);
  // The ghost is dead while the zombies still have all six lives: five of the big one and one of
  // the small.
  EXPECT_EQ(big.LivesLeft() + small.LivesLeft(), 6);
  for (int lives = 5; lives >= 0; --lives) {
    const double before = platform::GameTime();
    RunUntil([&] { return big.LivesLeft() + small.LivesLeft() == lives; }, 1s);
    // One life goes every 0.1 seconds, so the six are gone after about 0.6; the margin allows for
    // whole frames.
    EXPECT_NEAR(platform::GameTime() - before, 0.1, 0.07) << lives;
  }
  RunFor(0.2s);
  EXPECT_FALSE(platform::FindWithTag("Bonus"));
  // It stands 11 away, beyond the reach of about 9.
  EXPECT_EQ(far.LivesLeft(), 1);
  EXPECT_EQ(Building("well").GetHealth(), well);
}

TEST_F(BonusEffects, ABlunderbussSelectedAcrossARoundsEndStillFiresAroundThePlayer) {
  Hero().Object().SetPosition({15, -12});
  const auto gun = Select(BLUNDER_BUSS);
  // With the last zombie dead the round ends, and the gun stays selected into the next one.
  bystander->KillZombie(0);
  RunUntil([] { return Session().GetGameState() == State::LEVEL_ENDED; });
  RunUntil([] { return Session().GetGameState() == State::PLAYING; });
  EXPECT_TRUE(gun->IsSet());

  // One zombie stands 3 from the player and one 2 from the tap, so which of them dies shows where
  // the volley was centred.
  Zombie& nearThePlayer = Stand(HeroAt() + Vec2{3, 0});
  Zombie& nearTheTap = Stand(kOpenGround + Vec2{2, 0});
  RunFor(1.5s);
  TapWorld(kOpenGround);
  RunUntil([&] { return !gun; }, 2s);
  EXPECT_EQ(nearThePlayer.LivesLeft(), 0);
  EXPECT_EQ(nearTheTap.LivesLeft(), 1);
}

TEST_F(BonusEffects, TheEndOfAVolleyLeavesACaughtOrRelocatedPlayerHeld) {
  using enum Player::PlayerStatuses;
  const Vec3 scale = Hero().Object().LocalScale();
  for (const auto held : {CAUGHT, REPOSITIONING}) {
    const auto gun = Select(BLUNDER_BUSS);
    Stand(HeroAt() + Vec2{3, 0});
    RunFor(1.5s);
    TapWorld(kOpenGround);
    // The player is seized while the volley is still going. When it ends, it must not put back an
    // ordinary status over this one.
    if (held == CAUGHT) {
      Hero().PlayerCaught(bystander->Object(), scale);
    } else {
      Hero().SetPlayerPositioning(true);
    }
    RunUntil([&] { return !gun; }, 2s);
    EXPECT_EQ(Hero().PlayerStatus(), held);
    // Frees the player, so that the second pass starts from the ordinary state.
    Hero().PlayerCaught(nullptr, scale);
  }
}

TEST_F(BonusEffects, ARepairNeedsABuildingOrAZombie) {
  Select(PROPERTY_REPAIR);
  // A tap that hits no target sounds the dud and leaves the item selected for another try.
  TapWorld(kOpenGround);
  EXPECT_TRUE(Sounds("dud"));
  EXPECT_EQ(Session().CurrentlySelectedBonusType(), PROPERTY_REPAIR);

  Zombie& big = Stand(kOpenGround, true);
  RunFor(1.5s);
  Tap(big.Object());
  // Used on a zombie, it takes all five lives of a big one at once.
  EXPECT_EQ(big.LivesLeft(), 0);
}

TEST_F(BonusEffects, ARepairThatAPauseInterruptsIsStillMade) {
  Property& house = Building("home");
  // Damage of 200 leaves room for the whole repair of 150, so a repair that is cut short or made
  // twice would show.
  house.AdjustHealth(-200);
  const int before = house.GetHealth();
  Select(PROPERTY_REPAIR);
  Tap(house.Object());
  Press("PauseButton");
  RunFor(1s);
  Press("PauseContinueButton");
  RunFrames(2);
  EXPECT_EQ(house.GetHealth(), before + 150);
}

TEST_F(BonusEffects, AZombieThatAHitDoesNotHurtHoldsNothingUp) {
  for (const Kind kind : {MILO, BLUNDER_BUSS}) {
    const auto item = Select(kind);
    const Vec2 at = HeroAt() + Vec2{-4, 0};
    Zombie& stuck = Stand(at);
    Zombie& other = Stand(at + Vec2{-1, 0});
    // Switched off and without speed, this zombie loses no life when hit. An effect that waited
    // for it to die would never get to the other one or finish.
    stuck.SetEnabled(false);
    stuck.speed = 0;
    TapWorld(at - Vec2{0, 1});
    RunUntil([&] { return !item; }, 1s);
    EXPECT_EQ(stuck.LivesLeft(), 1);
    EXPECT_EQ(other.LivesLeft(), 0);
  }
}

TEST_F(BonusEffects, TheSyringeIsKeptUntilItIsStuckIntoAnOrdinaryZombie) {
  const auto syringe = Select(SYRINGE);
  TapWorld(kOpenGround);
  Zombie& big = Stand(kOpenGround, true);
  RunFor(1.5s);
  Tap(big.Object());
  // The jab costs the big zombie one of its five lives but does not use the syringe up. Only
  // turning an ordinary zombie into a big one does that.
  EXPECT_EQ(big.LivesLeft(), 4);
  EXPECT_EQ(Session().CurrentlySelectedBonusType(), SYRINGE);

  Tap(bystander->Object());
  EXPECT_TRUE(bystander->IsSuperZombie());
  EXPECT_FALSE(syringe);
}

TEST_F(BonusEffects, ArtilleryIsAimedByOneTapAndHitsASquareWithTheNext) {
  const auto artillery = SelectAs(ARTILLERY);
  Hero().SetCanMove(false);
  Zombie& inTheCorner = Stand(kOpenGround + Vec2{3.2f, 2.8f});
  // The first tap just places the reticle, and a second later the zombie still lives. The next tap
  // fires at the place already chosen, although it lands somewhere else.
  TapWorld(kOpenGround);
  RunFor(1s);
  EXPECT_EQ(inTheCorner.LivesLeft(), 1);
  EXPECT_TRUE(FindOfType<Range>()->InsideRange(kOpenGround + Vec2{2.8f, 2.8f}));
  TapWorld({10, 10});
  RunFor(0.5s);
  EXPECT_EQ(inTheCorner.LivesLeft(), 0);
  EXPECT_FALSE(artillery);
}

TEST_F(BonusEffects, AGunHitsAllInItsReticleAndTheA10Nothing) {
  for (const auto& [kind, hits] :
       {std::pair{A10, false}, {SUB_MACHINE_GUN, true}, {SILENCED_PISTOL, true}}) {
    Hero().SetHealth(50);
    const auto item = SelectAs(kind);
    item->effectOnPlayersHealth = -7;
    Session().SetPlayerWalking(true, HeroAt());
    // For the guns that hit, the tap lands 10 to the left and the player is hurt all the same,
    // since the reticle is around him: 50 - 7 = 43. The A10 is tapped right at the player and does
    // nothing.
    TapWorld(HeroAt() + Vec2{hits ? -10.0f : 0, 0});
    RunUntil([&] { return !item; }, 1s);
    EXPECT_EQ(Hero().GetHealth(), hits ? 43 : 50);
  }
}

TEST_F(BonusEffects, DynamiteStrikesWhenItsFuseEnds) {
  Select(DYNAMITE_STICK);
  Zombie& zombie = Stand(kOpenGround + Vec2{2, 0});
  TapWorld(kOpenGround);
  RunFor(1.5s);
  EXPECT_TRUE(Sounds("dynamite_fuse"));
  // After 1.5 seconds the fuse is still heard, and the strike has to come within the next 0.4. The
  // stick is gone at that moment, and its blast is there two frames later.
  RunUntil([&] { return zombie.LivesLeft() == 0; }, 0.4s);
  EXPECT_FALSE(Find("Dynamite(Clone)"));
  RunFrames(2);
  EXPECT_TRUE(Sounds("dynamite_blast"));
  EXPECT_TRUE(Find("DynamiteBlast(Clone)"));
}

TEST_F(BonusEffects, FireSpreadsSoFarAndNoFurtherAndKillsAsItBeginsToFade) {
  const auto item = Select(FIRE);
  // The original builder is copied into the new one before it is replaced, and runs first, because
  // the FireAction whose time is set to 3 seconds exists only after it.
  item->BonusAction.build = [build = item->BonusAction.build](SceneObject& effect) {
    build(effect);
    effect.Get<FireAction>()->howLongToKeepBonusActionOnScreen = 3;
  };
  Zombie& zombie = Stand(kOpenGround + Vec2{2, 0});
  TapWorld(kOpenGround);
  RunFor(3s);
  const auto fire = FindOfType<FireAction>();
  // Standing in the flames for the whole burn does no harm yet; the kill comes with the change to
  // FADING, checked 0.4 seconds later.
  EXPECT_EQ(zombie.LivesLeft(), 1);
  int flames = 0;
  for (const SceneObject* child : fire->Object().Children()) {
    // The comparison adds 1 for a flame and 0 for any other child.
    flames += child->Name() == "Flame(Clone)";
    EXPECT_TRUE(Rect::Around(kOpenGround, {6.1f, 12.1f}).Contains(child->Position().Xy()));
  }
  EXPECT_EQ(flames, 180);
  RunFor(0.4s);
  EXPECT_EQ(zombie.LivesLeft(), 0);
  EXPECT_EQ(fire->CurrentPhase(), FireAction::TypeOfFireState::FADING);
  RunFor(2.7s);
  EXPECT_FALSE(fire);
}

TEST_F(BonusEffects, TheSmokeScreenListsWhoIsInItAndHarmsNobody) {
  Select(SMOKE_SCREEN);
  Zombie& zombie = Stand(kOpenGround + Vec2{2, 0});
  TapWorld(kOpenGround);
  RunFor(2s);
  const auto smoke = FindOfType<SmokeScreenAction>();
  // The list holds the zombie in the smoke and leaves out the distant bystander.
  EXPECT_EQ(smoke->GetObjectsInRange(), std::vector<Ref<Entity>>{zombie});
  EXPECT_EQ(zombie.LivesLeft(), 1);
  EXPECT_FALSE(Session().InSmokeScreen(bystander));
  EXPECT_TRUE(Session().InSmokeScreen(zombie));
  smoke->RemoveObjectInRange(zombie);
  EXPECT_EQ(smoke->GetObjectsInRange().size(), 1);
}

/// Each kind, interrupted just after it is used, and again while its effect is in full swing.
class InterruptedEffect
    : public BonusEffects,
      public ::testing::WithParamInterface<std::tuple<Bonus::TypeOfBonus, bool>> {
 protected:
  /// Sets the effect going, and gives what was in the scene before.
  std::multiset<std::string> Use() {
    // Taken before the item is even collected, so that a leftover item shows up as well as a
    // leftover effect.
    auto before = Roots();
    const auto [kind, inFullSwing] = GetParam();
    // These two act on being picked up, so there is nothing to select or to tap.
    if (kind == HEALTH || kind == MONEY_BAG) {
      Collect(kind);
    } else {
      Select(kind);
      Tap(kind == PROPERTY_REPAIR ? Building("well").Object()
                                  : Stand(HeroAt() + Vec2{-4, 0}).Object());
    }
    // The eagle sits on its nest until a second tap launches it. Two frames are run first so that
    // it is there to be tapped.
    if (kind == EAGLE) {
      RunFrames(2);
      Tap(Find("EagleAction(Clone)"));
    }
    // By then the fuse burns, the flames and the smoke spread, and the eagle is on its way.
    RunFor(inFullSwing ? 0.8s : 0.1s);
    return before;
  }

  // Compares whole sets of root objects, so something missing fails the test as much as something
  // left over.
  void ExpectNothingLeft(const std::multiset<std::string>& before) {
    EXPECT_EQ(Roots(), before);
    ExpectNoSoundLeft();
  }

  /// A launched eagle finishes its flight, and takes its sound with it.
  static void ExpectNoSoundLeft(bool eagleToo = true) {
    for (const char* clip : {"dynamite_fuse", "dynamite_blast", "fire_crackle", "smoke_screen_hiss",
                             "eagle_nest_loop"}) {
      // Without the eagle its loop is skipped, for the checks made while it may still be in
      // flight.
      if (eagleToo || clip != std::string_view("eagle_nest_loop")) {
        EXPECT_FALSE(Sounds(clip)) << clip;
      }
    }
  }
};

TEST_P(InterruptedEffect, ByAPause) {
  const auto before = Use();
  Press("PauseButton");
  RunFor(1s);
  Press("PauseContinueButton");
  Stand({-24, 5}).SetEnabled(false);
  Stand({-24, -5}).SetEnabled(false);
  Stand({20, -13}).SetEnabled(false);
  // Long enough for whatever the pause interrupted to run its full course after play resumes.
  RunFor(35s);
  ExpectNothingLeft(before);
}

TEST_P(InterruptedEffect, ByTheEndOfTheRound) {
  const auto before = Use();
  // A zombie that the syringe has made big has several lives, so each is hit until none is left.
  for (const auto& zombie : platform::FindAllOfType<Zombie>()) {
    while (zombie->LivesLeft() > 0) zombie->KillZombie(0);
  }
  RunUntil([] { return Session().GetGameState() != State::PLAYING; });
  RunFrames(2);
  // The effects fall silent within two frames of the round's end. The eagle alone may still be
  // heard, and is included in the last check, once the next round is under way.
  ExpectNoSoundLeft(false);
  RunUntil([] { return Session().GetGameState() == State::COUNTING; });
  RunUntil([] { return Session().GetGameState() == State::PLAYING; });
  GlobalFlock::Instance->numberOfZombies = 0;
  RunFor(8s);
  ExpectNothingLeft(before);
}

TEST_P(InterruptedEffect, ByTheEndOfTheGame) {
  Use();
  Hero().AdjustHealth(-1000);
  RunFrames(2);
  ExpectNoSoundLeft(false);
  RunFor(3.5s);
  // By now every effect and item has to be gone, while the eagle's loop is given until the final
  // scene.
  EXPECT_FALSE(FindOfType<BonusActionBase>());
  EXPECT_FALSE(platform::FindWithTag("Bonus"));
  RunUntilScene("Final Scene");
  ExpectNoSoundLeft();
}

// Ten kinds, each broken off early and in full swing, make 20 runs of every test above.
INSTANTIATE_TEST_SUITE_P(, InterruptedEffect,
                         ::testing::Combine(::testing::Values(HEALTH, MONEY_BAG, BLUNDER_BUSS,
                                                              PROPERTY_REPAIR, EAGLE, SYRINGE, MILO,
                                                              DYNAMITE_STICK, FIRE, SMOKE_SCREEN),
                                            ::testing::Bool()),
                         [](const auto& test) {
                           return NameOf(std::get<0>(test.param)) +
                                  (std::get<1>(test.param) ? "_InFullSwing" : "_AtOnce");
                         });

}  // namespace
}  // namespace wex::testing
