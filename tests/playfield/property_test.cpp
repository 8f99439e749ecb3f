/*
 * Tests how buildings take damage and how a tree reports its rectangle. A building's health drives
 * its stage, picture, dust, score and collider through AdjustHealth, so the tests change health
 * and then check what followed. The tree test compares one rectangle in world units with the same
 * one in screen pixels.
 */
#include "platform/graphics/particles.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/physics.h"
#include "playfield/arena.h"
#include "playfield/veg.h"

namespace wex::testing {
namespace {

using Building = Arena;
using enum Property::PROPERTY_STAGE;
using platform::ParticleSystem;
using platform::SpriteRenderer;

TEST_F(Building, GoesThroughItsStagesOneBlowAtATime) {
  Property& house = PutHouse({});
  // Listed in the order of the stage values, because the stage serves as the index below.
  const SpritePtr pictures[] = {house.firstStateImage, house.secondStateImage,
                                house.thirdStateImage, house.finalStateImage};
  // The result depends on the stage before as well as on health. From INITIAL a drop to 10 gives
  // only DAMAGE_LEVEL_1, and the next blow, to 9, gives DAMAGE_LEVEL_2. Likewise 95 is INITIAL on
  // the way down, but DAMAGE_LEVEL_1 when repaired from 49.
  const std::pair<int, Property::PROPERTY_STAGE> steps[] = {
      {95, INITIAL},        {94, DAMAGE_LEVEL_1},   {50, DAMAGE_LEVEL_1}, {49, DAMAGE_LEVEL_2},
      {95, DAMAGE_LEVEL_1}, {96, INITIAL},          {10, DAMAGE_LEVEL_1}, {9, DAMAGE_LEVEL_2},
      {30, DAMAGE_LEVEL_2}, {0, DAMAGE_LEVEL_FINAL}};
  for (const auto& [health, stage] : steps) {
    // AdjustHealth takes a difference, so this brings health to exactly the listed value.
    house.AdjustHealth(health - house.health);
    EXPECT_EQ(house.PropertyStage(), stage) << health;
    EXPECT_EQ(house.Object().Get<SpriteRenderer>()->sprite, pictures[static_cast<int>(stage)]);
  }
  RunFor(3.9s);
  EXPECT_TRUE(house.buildingDamageDust->Active());
  RunFor(0.2s);
  EXPECT_FALSE(house.buildingDamageDust->Active());
}

TEST_F(Building, RaisesWhatDustItHas) {
  // One case loses a whole child of the dust, the other only a particle system. What is left must
  // still play.
  const std::function<void(SceneObject&)> losses[] = {
      [](SceneObject& dust) { platform::DestroyNow(dust.Child(1)); },
      [](SceneObject& dust) { platform::DestroyComponent(dust.Child(0).Get<ParticleSystem>()); },
  };
  for (const auto& lose : losses) {
    Property& house = PutHouse({});
    lose(*house.buildingDamageDust);
    RunFrames();
    EXPECT_NO_THROW(house.AdjustHealth(-10));
    EXPECT_EQ(house.PropertyStage(), DAMAGE_LEVEL_1);
    EXPECT_TRUE(house.buildingDamageDust->Active());
    const auto left = house.buildingDamageDust->GetInChildren<ParticleSystem>();
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->IsPlaying());
    // Clears the spot for the next case's house.
    platform::DestroyNow(house.Object());
  }
}

// Health stops at 0 and the score is paid once, even when another blow follows. A single large
// blow goes straight to the final picture.
TEST_F(Building, FallsOnceIntoRubbleThatStopsNobody) {
  Property& house = PutHouse({});
  house.score = 70;
  house.AdjustHealth(-250);
  house.AdjustHealth(-1);
  EXPECT_EQ(house.health, 0);
  EXPECT_EQ(Score(), 70);
  EXPECT_EQ(house.Object().Get<SpriteRenderer>()->sprite, house.finalStateImage);
  EXPECT_EQ(house.Object().Get<platform::SortingGroup>()->sortingOrder, 1);
  EXPECT_TRUE(platform::OverlapCircle({}, 3).empty());
}

TEST_F(Building, FadesWhenItHasNoPicturesOfDamage) {
  Property& house = PutHouse({});
  house.secondStateImage = nullptr;
  house.AdjustHealth(-60);
  // Health 40 of 100 gives an opacity of 0.4. Without the second picture the stage does not
  // advance.
  EXPECT_FLOAT_EQ(house.Object().Get<SpriteRenderer>()->color.a, 0.4f);
  EXPECT_EQ(house.PropertyStage(), INITIAL);
  house.AdjustHealth(500);
  EXPECT_EQ(house.health, 100);
}

using Tree = Arena;

TEST_F(Tree, IsMeasuredByItsSpriteInTheWorldAndFromTheTopOfTheScreen) {
  SceneObject& object = platform::CreateObject("Tree", {0, 10});
  object.Add<SpriteRenderer>(PutHouse({}).firstStateImage).size = {2, 4};
  const Veg& tree = object.Add<Veg>();
  EXPECT_EQ(tree.GetEntityRect(), (Rect{-1, 8, 2, 4}));
  const Rect onScreen = tree.GetWorldRect();
  // One unit is 36 pixels and screen y runs downwards. The tree's top is at 12 and the view's at
  // 15, hence 3 * 36.
  EXPECT_LT(Distance(onScreen.Min(), {960 - 36, 3 * 36}), 0.01);
  EXPECT_LT(Distance(onScreen.Size(), {2 * 36, 4 * 36}), 0.01);
}

}  // namespace
}  // namespace wex::testing
