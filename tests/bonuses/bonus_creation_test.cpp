/*
 * Checks which bonus a request deals, how many a round allows and where the item may lie. Most
 * tests approve a list of kinds for level 0, start a level and go through Request, which creates
 * an item, reads its kind and destroys it so that the next request finds a clear map. RestartRound
 * renews the allowance of three requests without moving the round number on. The placement tests
 * at the end drop items at chosen points and compare the zone and rectangle helpers with worked
 * values.
 */
#include <algorithm>
#include <optional>

#include "bonuses/bonus_creator.h"
#include "bonuses/eagle_action.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "playfield/global_flock.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "session/level.h"
#include "support/bonus_play.h"

namespace wex::testing {
namespace {

using enum Bonus::TypeOfBonus;

/// What the object and those of its children that are switched on draw, in the world.
std::optional<Rect> DrawnBounds(const SceneObject& object) {
  // A switched-off object hides its children too, so the walk stops here. An empty result means
  // that nothing is drawn, which differs from a rectangle of size 0.
  if (!object.ActiveInScene()) return std::nullopt;
  std::optional<Rect> all;
  const auto add = [&](const Rect& rect) {
    if (!all) return void(all = rect);
    const float left = std::min(all->x, rect.x);
    const float bottom = std::min(all->y, rect.y);
    // A rectangle is kept as corner and size, so the far corner is found first and the new near
    // corner subtracted: x 1 to 3 joined with x 2 to 6 gives x 1, width 5.
    all = Rect{left, bottom, std::max(all->Max().x, rect.Max().x) - left,
               std::max(all->Max().y, rect.Max().y) - bottom};
  };
  if (const auto renderer = object.Get<platform::Renderer>(); renderer && renderer->Running()) {
    add(renderer->Bounds());
  }
  for (const SceneObject* child : object.Children()) {
    if (const auto bounds = DrawnBounds(*child)) add(*bounds);
  }
  return all;
}

class BonusCreation : public BonusPlay {
 protected:
  static Ref<SceneObject> Item() { return platform::FindWithTag("Bonus"); }

  /// The kind that a request deals, with the item taken away again; UNKNOWN for none.
  static Kind Request(Kind wanted = UNKNOWN) {
    Session().CreateBonus(wanted);
    if (!Item()) return UNKNOWN;
    const Kind kind = Item()->Get<Bonus>()->GetTypeOfBonus();
    // Destroyed at once, because an item that is still on the map makes the next request yield
    // nothing.
    platform::DestroyNow(Item());
    return kind;
  }

  /// Of the three requests in each of many rounds.
  std::multiset<Kind> DealRounds(int rounds) {
    std::multiset<Kind> dealt;
    for (int round = 0; round < rounds; ++round) {
      // Three is all that a round deals. A request that yields no item goes in as UNKNOWN, so the
      // set holds three entries a round.
      for (int request = 0; request < 3; ++request) dealt.insert(Request());
      RestartRound();
    }
    return dealt;
  }

  void RestartRound() {
    // NextLevel moves the round on, so the number is put back before play resumes. Tests that
    // depend on the round, or repeat many, thus stay in the same one.
    const int round = Session().GetLevelManager()->GetCurrentRound();
    Session().NextLevel();
    Session().GetLevelManager()->SetCurrentRound(round);
    RunUntil([] { return Session().GetGameState() == State::PLAYING; });
    GlobalFlock::Instance->numberOfZombies = 0;
  }
};

TEST_F(BonusCreation, TheClockDealsThreeARoundAndAnItemOnTheMapCostsOne) {
  Approve(0, {SYRINGE});
  StartEmptyLevel(0);
  Hero().Object().SetActive(false);
  RunFor(3.9s);
  EXPECT_FALSE(Item());
  // Together with the 3.9 seconds above, the first item is due within 8.1 seconds.
  RunUntil([] { return Item() != nullptr; }, 4.2s);
  // With an item lying on the map this request adds none, yet uses up the second of the three. The
  // syringe below is the third, after which the clock stops and a fourth request gets nothing.
  Session().CreateBonus(UNKNOWN);
  EXPECT_EQ(platform::FindAllWithTag("Bonus").size(), 1);
  platform::DestroyNow(Item());
  EXPECT_EQ(Request(), SYRINGE);
  EXPECT_FALSE(BonusCreator::Instance->IsMakingBonuses());
  EXPECT_EQ(Request(), UNKNOWN);
}

TEST_F(BonusCreation, ItemsLieClearOfBuildingsAndTheHudOnEveryLevel) {
  for (int level = 0; level < 5; ++level) {
    StartQuietLevel(level);
    // Placement is random, so each of the five levels is tried with 8 rounds of 3 items, 120 in
    // all.
    for (int round = 0; round < 8; ++round, RestartRound()) {
      for (int request = 0; request < 3; ++request) {
        Session().CreateBonus(SYRINGE);
        const Vec3 at = Item()->Position();
        EXPECT_EQ(at.z, 0);
        EXPECT_FALSE(Session().IsLocationNearProperty(Item()));
        EXPECT_FALSE(
            Session().UnderGUI(platform::Camera::Main()->WorldToScreen(at.Xy()), true, true));
        for (const char* display : {"PlayerScoreSceneObject", "ZombiesLeftSinglePlayer"}) {
          const auto shown = DrawnBounds(*platform::Find(display));
          // A display that draws nothing at the moment has no bounds and cannot cover the item.
          EXPECT_FALSE(shown && DrawnBounds(*Item())->Overlaps(*shown))
              << "under " << display << " on level " << level << " at " << at.x << ", " << at.y;
        }
        platform::DestroyNow(Item());
      }
    }
  }
}

TEST_F(BonusCreation, DealsNoHealthToTheHealthyAndNoMoneyTwiceInFive) {
  Approve(0, {HEALTH, MONEY_BAG, MONEY_BAG, MONEY_BAG, SYRINGE});
  StartQuietLevel();
  // Twelve requests in a row: three of the five approved entries are money bags, but the recent
  // ones hold further bags back, so just two come out. Nobody is hurt yet, so no health is dealt.
  const auto dealt = DealRounds(4);
  EXPECT_EQ(dealt.count(HEALTH), 0);
  EXPECT_EQ(dealt.count(MONEY_BAG), 2);
  Hero().SetHealth(99);
  EXPECT_EQ(Request(HEALTH), HEALTH);
}

TEST_F(BonusCreation, ALevelWithoutAListDealsTheFirstFiveKinds) {
  Approve(0, {});
  StartQuietLevel();
  std::set<Kind> drawn;
  // The comparison below needs each of the five kinds to turn up at least once, hence so many
  // draws.
  for (int draw = 0; draw < 200; ++draw) drawn.insert(Session().GetRandomBonusType(false));
  EXPECT_EQ(drawn, (std::set{HEALTH, BLUNDER_BUSS, PROPERTY_REPAIR, EAGLE, SYRINGE}));
}

TEST_F(BonusCreation, AFullBarGetsOnlyWhatActsAtOnce) {
  StartQuietLevel();
  // Four syringes take up all the slots of the bar, and only kinds that are used on being picked
  // up are left to deal.
  for (int slot = 0; slot < 4; ++slot) Collect(SYRINGE);
  Hero().SetHealth(50);
  const auto dealt = DealRounds(5);
  EXPECT_GT(dealt.count(HEALTH), 0);
  EXPECT_GT(dealt.count(MONEY_BAG), 0);
  // The size counts UNKNOWN as well, so this also requires that each of the 15 requests produced
  // an item.
  EXPECT_EQ(dealt.count(HEALTH) + dealt.count(MONEY_BAG), dealt.size());
}

TEST_F(BonusCreation, WhenNothingFitsThereIsNoItemAndTheClockGoesOn) {
  Approve(0, {HEALTH});
  StartEmptyLevel(0);
  // The only approved kind is health and the player is unhurt. Five requests are more than a
  // round's three, so the last check of this test would fail if requests that yield nothing
  // counted.
  for (int request = 0; request < 5; ++request) EXPECT_EQ(Request(), UNKNOWN);

  // A building as large as the map leaves no spot.
  auto& church = *Building("church 2").Object().Get<platform::SpriteRenderer>();
  church.size = {200, 200};
  // The scene is compared before and after, since an item that finds no spot must not stay behind
  // half placed, nor ring its bell.
  const auto before = Roots();
  EXPECT_EQ(Request(SYRINGE), UNKNOWN);
  EXPECT_EQ(Roots(), before);
  EXPECT_FALSE(Sounds("one_ring_from_sleigh_bell"));

  church.size = {};
  // Now the approved kind fits, and the clock must still be running to deliver it.
  Hero().SetHealth(50);
  RunUntil([] { return Item() != nullptr; }, 8.1s);
}

TEST_F(BonusCreation, ThereIsOneEagleAtATimeAndItIsWithdrawnForThisGameOnly) {
  StartQuietLevel();
  const auto item = Drop(EAGLE, kOpenGround);
  // Four refusals would exhaust a round's three if they counted; the eagle dealt afterwards shows
  // that they do not.
  for (int request = 0; request < 4; ++request) Session().CreateBonus(EAGLE);
  platform::DestroyNow(item->Object());
  EXPECT_EQ(Request(EAGLE), EAGLE) << "the refused requests did not count";

  for (const auto& building : platform::FindAllOfType<Property>()) {
    // Every building but the well is brought down to no health in steps of 10, after which eagles
    // are no longer offered. Starting a level afresh brings them back.
    while (building->Object().Name() != "well(Clone)" && building->GetHealth() > 0)
      building->AdjustHealth(-10);
  }
  EXPECT_FALSE(Session().BonusAvailable(EAGLE));
  EXPECT_NE(Request(EAGLE), EAGLE);
  StartQuietLevel();
  EXPECT_TRUE(Session().BonusAvailable(EAGLE));
}

TEST_F(BonusCreation, AnEagleInTheBarOrOnItsNestKeepsAnotherAway) {
  StartQuietLevel();
  const auto item = Collect(EAGLE);
  ASSERT_TRUE(item && item->Collected);
  // A collected eagle has left the map but still counts. The test follows it through its other
  // stages: placed on its nest, launched by a tap, and gone, when the next may come.
  EXPECT_EQ(Request(EAGLE), UNKNOWN) << "in the bar";
  PressButtonOf(item);
  TapWorld(kOpenGround);
  RunFor(0.6s);
  const auto eagles = platform::FindAllOfType<EagleAction>();
  ASSERT_EQ(eagles.size(), 1);
  EXPECT_EQ(Request(EAGLE), UNKNOWN) << "on its nest";
  Tap(eagles.front()->Object());
  RunUntil([&] { return !eagles.front(); }, 8s);
  EXPECT_EQ(Request(EAGLE), EAGLE) << "once it has gone";
}

TEST_F(BonusCreation, TobinRepairsAQuarterBetter) {
  // A quarter more than 150 is 187.5, which is cut to 187.
  for (const auto& [who, repair] : {std::pair{Character::TOBIN, 187}, {Character::TILDA, 150}}) {
    StartQuietLevel(0, who);
    Session().CreateBonus(PROPERTY_REPAIR);
    EXPECT_EQ(Item()->Get<Bonus>()->effectOnPropertiesHealth, repair);
  }
}

TEST_F(BonusCreation, MiloIsOfferedOnceInARoundThatIsDue) {
  struct Case {
    int levelsPlayed, round;
    bool saved;
    Kind second, dealt;
  };
  // The first case is due. Each of the others changes one thing: the round, the levels played
  // together with the round, the neighbour already saved, or the kind asked for. Milo takes the
  // place of an eagle, not of a syringe.
  for (const Case each : {Case{10, 5, false, EAGLE, MILO},
                          {10, 6, false, EAGLE, EAGLE},
                          {11, 4, false, EAGLE, EAGLE},
                          {10, 5, true, EAGLE, EAGLE},
                          {10, 5, false, SYRINGE, SYRINGE}}) {
    StartQuietLevel();
    UserSettings::gamerLevelsPlayed = each.levelsPlayed;
    UserSettings::gamerSecretNeighbourSaved = each.saved;
    Session().GetLevelManager()->SetCurrentRound(each.round);
    // The first request is dealt as asked even in the case that is due; the swap comes with the
    // second.
    EXPECT_EQ(Request(SYRINGE), SYRINGE);
    EXPECT_EQ(Request(each.second), each.dealt);
    if (each.dealt == MILO) {
      // The third request for an eagle gets one, so Milo does not come twice in a round.
      EXPECT_EQ(Request(EAGLE), EAGLE);
    }
  }
}

using Placement = BonusPlay;

TEST_F(Placement, AnItemsBoxHangsBelowItAndZonesAreTheLevels) {
  StartQuietLevel();
  const Rect well = Building("well").Object().Get<platform::SpriteRenderer>()->Bounds();
  const Vec2 centre = Building("well").Object().Position().Xy();
  // Two units above the well's top edge still counts as near, while a tenth below its bottom edge
  // does not, because the item's box reaches down from its position.
  EXPECT_TRUE(Session().IsLocationNearProperty(
      Drop(HEALTH, centre + Vec2{0, well.height / 2 + 2})->Object()));
  EXPECT_FALSE(Session().IsLocationNearProperty(
      Drop(HEALTH, centre - Vec2{0, well.height / 2 + 0.1f})->Object()));
  EXPECT_TRUE(Session().IsLocationNearVeg(
      Drop(HEALTH, platform::FindWithTag("Veg")->Position().Xy())->Object()));

  Level& level = DontDestroy::Instance->GameLevels[0];
  // The square covers x -14 to -13 and y -7 to -6, and holds the second point. The triangle below
  // holds the third. The last point, 25 to the right, lies in neither and is barred all the same.
  level.NoBonusZones = {{-14, -7, 1, 1}};
  level.NoGoZones = {{FPoint{-11, -7}, FPoint{-9, -7}, FPoint{-10, -5}}};
  for (const auto& [at, barred] : {std::pair{kOpenGround, false},
                                   {{-13.5f, -6.5f}, true},
                                   {{-10, -6}, true},
                                   {{25, 0}, true}}) {
    Hero().Object().SetPosition(at);
    EXPECT_EQ(Session().IsPlayerInNoGoZone(), barred) << at.x;
  }
}

TEST(PlacementHelpers, AnglesAndRectangles) {
  // Degrees run clockwise from straight up: right is 90, down to the right 135, left 270.
  for (const auto& [direction, degrees] :
       {std::pair{Vec2{-1, 0}, 270.0f}, {{0, 1}, 0}, {{1, 0}, 90}, {{1, -1}, 135}}) {
    EXPECT_NEAR(GameLogic::Angle(direction), degrees, 1e-4f) << direction.x << ", " << direction.y;
  }
  // This one runs anticlockwise from the right, along the way from the first point to the second:
  // from 1, 1 to 0, 2 is -1, 1, which is 135.
  EXPECT_NEAR(GameLogic::AngleBetweenVector2({0, 0}, {1, -1}), -45, 1e-4f);
  EXPECT_NEAR(GameLogic::AngleBetweenVector2({1, 1}, {0, 2}), 135, 1e-4f);

  const Rect square{1, 1, 2, 2};
  EXPECT_TRUE(GameLogic::RectIntersect({0, 0, 2, 2}, square));
  EXPECT_FALSE(GameLogic::RectIntersect({0, 0, 1, 1}, square)) << "touching is not overlapping";
  // Starting at 2, 2 with size -2, this covers 0 to 2 and so overlaps the square from 1 to 3. Only
  // RectIntersect2 allows for negative sizes.
  const Rect backwards{2, 2, -2, -2};
  EXPECT_FALSE(GameLogic::RectIntersect(backwards, square));
  EXPECT_TRUE(GameLogic::RectIntersect2(backwards, square));
  // A negative size moves the corner and turns positive: x becomes 2 - 2 = 0 with width 2, y
  // becomes 3 - 1 = 2 with height 1.
  const Rect flipped = GameLogic::FlipNegative({2, 3, -2, -1});
  EXPECT_EQ(std::tuple(flipped.x, flipped.y, flipped.width, flipped.height),
            std::tuple(0.0f, 2.0f, 2.0f, 1.0f));
  EXPECT_FALSE(GameLogic::SpriteLocalToWorld({1, 2, 0}, nullptr));
}

}  // namespace
}  // namespace wex::testing
