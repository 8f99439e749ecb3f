/*
 * Plays short stretches of a level to check how a dropped item finds out its kind, counts down on
 * the ground, moves into the bar and is used or thrown away. An item is put down first, then
 * frames or seconds run, and only then are the totals, the label, the log or the root objects
 * read. The waits are part of the checks, because an item left lying lasts about ten seconds.
 */
#include <gmock/gmock.h>

#include "platform/graphics/sprite.h"
#include "platform/graphics/text.h"
#include "support/bonus_play.h"

namespace wex::testing {
namespace {

using enum Bonus::TypeOfBonus;
using platform::SpriteRenderer;

class BonusItem : public BonusPlay {
 protected:
  BonusItem() { StartQuietLevel(); }

  static std::string Label() {
    return platform::FindWithTag("ScoreText")->Get<platform::TextMesh>()->text;
  }
  static int Score() { return Session().GetLevelManager()->GetTotalScore(); }
};

TEST_F(BonusItem, TakesItsKindFromTheNameOfItsSprite) {
  const auto texture = std::make_shared<platform::Texture>(4, 4);
  for (const auto& [name, kind] : {std::pair{" heart ", HEALTH},
                                   {"MoneyBag3", MONEY_BAG},
                                   {"nest empty 2", EAGLE},
                                   {"A10", A10},
                                   {"Fireworks", SYRINGE},
                                   {"Heart", SYRINGE},
                                   {" ", UNKNOWN}}) {
    // Each item starts as a syringe and gets its new sprite before the next frames run. SYRINGE in
    // the table therefore also stands for a name that changes nothing: "Heart" with a capital
    // leaves the kind alone, while " heart " is found despite its blanks.
    const auto bonus = Drop(SYRINGE, kOpenGround);
    bonus->Object().Get<SpriteRenderer>()->sprite =
        platform::CreateSprite(texture, {0, 0, 4, 4}, {}, 36, name);
    RunFrames();
    EXPECT_EQ(bonus->GetTypeOfBonus(), kind) << name;
  }
  EXPECT_EQ(Logged("Unknown sprite name: '"), 2);
}

TEST_F(BonusItem, ALevelNamesItsKindsInAnyCaseButWithoutBlanks) {
  for (const auto& [word, kind] : {std::pair{"Eagle", EAGLE},
                                   {"EAGLE", EAGLE},
                                   {"health", HEALTH},
                                   {"blunderbuss", BLUNDER_BUSS},
                                   {"PropertyRepair", PROPERTY_REPAIR},
                                   {"syringe", SYRINGE},
                                   {"moneybag", MONEY_BAG},
                                   {" eagle", UNKNOWN},
                                   {"milo", UNKNOWN},
                                   {"", UNKNOWN},
                                   {"  ", UNKNOWN}}) {
    // Case is ignored but blanks are not cut off, so "EAGLE" is found and " eagle" is not. Four of
    // the words give UNKNOWN, yet the log must hold just two complaints.
    EXPECT_EQ(Bonus::GetBonusTypeForString(word), kind) << '"' << word << '"';
  }
  EXPECT_EQ(Logged("Bonus::GetBonusTypeForString, unknown bonus type: "), 2);
}

TEST_F(BonusItem, EveryTemplateIsOfItsKindAndAnyOtherKindGivesHealth) {
  for (const Kind kind : {HEALTH, BLUNDER_BUSS, PROPERTY_REPAIR, EAGLE, SYRINGE, MONEY_BAG, MILO,
                          DYNAMITE_STICK, FIRE, SMOKE_SCREEN}) {
    const auto bonus = Drop(kind, kOpenGround);
    // Wiping the kind makes the next frames work it out again, so the check shows what the
    // template itself is and not what Drop was asked for.
    bonus->SetTypeOfBonus(UNKNOWN);
    RunFrames();
    EXPECT_EQ(bonus->GetTypeOfBonus(), kind);
  }
  EXPECT_EQ(Drop(A10, kOpenGround)->Object().Name(), "Health(Clone)");
}

TEST_F(BonusItem, CountsDownFadesAndExpiresWithItsText) {
  const auto before = Roots();
  const auto bonus = Drop(EAGLE, kOpenGround);
  RunFrames(2);
  // Seconds are rounded down, so just under ten left reads 9s. After 7.5 s a quarter of the time
  // is left and the alpha is 0.25, at 9.8 s the label reads 0s, and at 10.1 s the roots are again
  // what they were before the drop.
  EXPECT_EQ(Label(), "9s");
  RunFor(7.5s);
  EXPECT_NEAR(bonus->Object().Get<SpriteRenderer>()->color.a, 0.25f, 0.01f);
  RunFor(2.3s);
  EXPECT_EQ(Label(), "0s");
  RunFor(0.3s);
  EXPECT_EQ(Roots(), before);
}

TEST_F(BonusItem, PickedUpAtTheLastMomentItReachesTheBarAndStaysThroughTheRoundsEnd) {
  const auto bonus = Drop(BLUNDER_BUSS, kOpenGround);
  RunFor(9.8s);
  Hero().Object().SetPosition(kOpenGround);
  RunFor(0.1s);
  EXPECT_EQ(Score(), 50);
  const Vec3 from = bonus->Object().Position();
  RunFor(0.5s);
  EXPECT_NEAR(Distance(bonus->Object().Position(), from), 15, 0.1f);
  RunUntil([&] { return bonus->Collected; });

  PressButtonOf(bonus);
  Stand({5, 10}).KillZombie(0);
  RunUntil([] { return Session().GetGameState() == State::COUNTING; });
  // Eleven seconds are more than the whole time on the ground, so a countdown that went on after
  // the pickup would have removed the item by now.
  RunFor(11s);
  ASSERT_TRUE(bonus);
  EXPECT_EQ(Session().HowManyCollectedBonuses(), 1);
  TapWorld(kOpenGround);
  RunUntil([&] { return !bonus; }, 2s);
  EXPECT_EQ(Session().GetGameInfo()->BlunderBuss, 1);
}

/// Runs `step` in a physics step once, as the clock deals an item.
class InAPhysicsStep : public platform::Component {
 public:
  explicit InAPhysicsStep(std::function<void()> step) : step(std::move(step)) {}
  void PhysicsStep() override {
    // The exchange empties the member before the function is called, so the next physics step
    // finds nothing left to run.
    if (step) std::exchange(step, nullptr)();
  }

 private:
  std::function<void()> step;
};

TEST_F(BonusItem, OneThatAppearsUnderThePlayersFeetStaysInTheBarAndLeavesNoLabel) {
  Ref<SceneObject> item;
  platform::Instantiate({"Dealer", [&](SceneObject& dealer) {
                           dealer.Add<InAPhysicsStep>([&] {
                             item = Session().InstantiateBonusItem(HeroAt().x, HeroAt().y,
                                                                   BLUNDER_BUSS);
                           });
                         }});
  // The reference is tested first because it stays empty until the dealer's physics step has run;
  // an item that has reached the bar is no longer active.
  RunUntil([&] { return item && !item->Active(); }, 3s);
  ASSERT_TRUE(item && item->Get<Bonus>()->Collected);
  RunFor(12s);
  ASSERT_TRUE(item);
  EXPECT_EQ(Session().HowManyCollectedBonuses(), 1);
  EXPECT_FALSE(platform::FindWithTag("ScoreText"));
}

TEST_F(BonusItem, IsDiscardedWhenTheBarIsFullOrTheLevelDoesNotApproveIt) {
  Approve(0, {EAGLE});
  StartQuietLevel(0, Character::TILDA);
  // The bar has three places, so the fourth syringe is not kept and Collect gives back an empty
  // reference.
  for (const bool kept : {true, true, true, false})
    EXPECT_EQ(static_cast<bool>(Collect(SYRINGE)), kept);
  EXPECT_EQ(Session().HowManyCollectedBonuses(), 3);

  Hero().SetHealth(40);
  Collect(HEALTH);
  EXPECT_EQ(Hero().GetHealth(), 40);
  EXPECT_EQ(Session().GetGameInfo()->Heart, 1);
}

TEST_F(BonusItem, AnInstantItemWhoseEffectTakesTimeArrivesOnlyOnce) {
  const auto bonus = Drop(DYNAMITE_STICK, HeroAt());
  bonus->bonusReactionType = Bonus::TypeOfBonusReaction::INSTANT_ACTION;
  bonus->Object().Get<SpriteRenderer>()->sprite =
      platform::LoadSprite("Sprites/Bonuses/Items/heart");
  Hero().SetHealth(10);
  bonus->effectOnPlayersHealth = 5;
  RunFor(5s);
  EXPECT_EQ(Session().bonusesUsedDictionary["Dynamite(Clone)"], 1);
  // 10 + 5, added once; a second arrival would make it 20.
  EXPECT_EQ(Hero().GetHealth(), 15);
}

TEST_F(BonusItem, AMoneyBagPaysWhatItsLabelSays) {
  Drop(MONEY_BAG, kOpenGround);
  RunFrames(2);
  Hero().Object().SetPosition(kOpenGround);
  RunFor(0.1s);
  const std::string label = Label();
  EXPECT_THAT(label, ::testing::MatchesRegex("£([5-9]|10)"));
  RunFor(2s);
  EXPECT_EQ("£" + std::to_string(Session().GetGameInfo()->TotalCoins), label);
}

TEST_F(BonusItem, OnePlacedOnThePlayerIsNotPickedUpAgain) {
  Session().RemoveBonusType(EAGLE);
  Select(EAGLE);
  const int score = Score();
  TapWorld(HeroAt());
  RunFor(2s);
  // A pickup would have raised the score, as the 50 points for the blunderbuss above show.
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(Session().HowManyCollectedBonuses(), 0);
  EXPECT_EQ(Roots().count("EagleAction(Clone)"), 1);
}

}  // namespace
}  // namespace wex::testing
