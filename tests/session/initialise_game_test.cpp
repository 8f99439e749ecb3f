/*
 * Builds levels through the scene builder and inspects what then stands in the scene, together
 * with the progress kept in UserSettings and the level data held by DontDestroy. Tests use
 * StartLevel, or call LoadBackground on the live builder to rebuild in place. The skin, screen
 * width or level data must be changed before the build that is to use them.
 */
#include "session/initialise_game.h"

#include <set>

#include "platform/audio/audio.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/widgets.h"
#include "playfield/path_manager.h"
#include "playfield/property.h"
#include "playfield/veg.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "session/level.h"
#include "support/play.h"

namespace wex::testing {
namespace {

using platform::Find;
using platform::FindAllOfType;
using platform::SpriteRenderer;

// Builder() searches the scene on each call and dereferences the result at once, so a scene
// holding an InitialiseGame must be running.
class SceneBuilder : public Play {
 protected:
  static InitialiseGame& Builder() { return *platform::FindOfType<InitialiseGame>(); }
  static DontDestroy& Store() { return *DontDestroy::Instance; }
  static std::string PictureOf(std::string_view name) {
    return Find(name)->Get<SpriteRenderer>()->sprite->Name();
  }
  static std::size_t CountWalls() {
    return platform::OverlapRect({-99, -99, 198, 198}, platform::MaskOf("Wall")).size();
  }
};

TEST_F(SceneBuilder, UnlocksOneLevelForAGameOnALevelNotYetPlayed) {
  PrepareRun();
  Store().ShowAdvert = true;
  // A start raises the count by one when the index is not below it: index 3 takes it from 1 to 2,
  // not to 4, index 1 then leaves it at 2, and index 2 makes it 3.
  for (const auto& [level, played] : {std::pair{0, 1}, {0, 1}, {3, 2}, {1, 2}, {2, 3}}) {
    StartLevel(level);
    EXPECT_EQ(UserSettings::gamerMaxPlayedLevel, played);
    EXPECT_EQ(UserSettings::gamerMaxAvailableLevel, played + 1);
  }
  EXPECT_EQ(Store().GameNumber, 5);
  EXPECT_FALSE(Store().ShowAdvert);

  // No level is started after the restart, so the 3 and the 4 must have been stored.
  Restart();
  PrepareRun();
  EXPECT_EQ(UserSettings::gamerMaxPlayedLevel, 3);
  EXPECT_EQ(UserSettings::gamerMaxAvailableLevel, 4);
}

TEST_F(SceneBuilder, DressesThePlayerAndTheMapApart) {
  using enum UserSettings::SKINS;
  PrepareRun();
  // The four skins cover each pairing of costume and map. Find gives null for a missing object, so
  // !Find("Tobin") equals costume when the plain figure is absent exactly while the costume is
  // worn.
  for (const auto& [skin, costume, map] : {std::tuple{DEFAULT, false, false},
                                           {HALLOWEEN_SKINS, true, false},
                                           {HALLOWEEN_MAPS, false, true},
                                           {HALLOWEEN_ALL, true, true}}) {
    UserSettings::gamerSkin = skin;
    StartLevel(2, Character::MILO);
    EXPECT_EQ(!Find("Tobin"), costume);
    EXPECT_EQ(!Find("TobinHalloween"), !costume);
    EXPECT_EQ(!Find("MiloHud"), costume);
    EXPECT_EQ(!Find("MiloHudHalloween"), !costume);
    EXPECT_FALSE(Find("TobinHud") || Find("TildaHudHalloween"));
    EXPECT_EQ(!Find("LevelLeaves"), map);
    EXPECT_EQ(!Find("LevelLeavesRed"), !map);
    EXPECT_EQ(!Find("GreenTree(Clone)"), map);
    EXPECT_EQ(PictureOf("Background"), map ? "HalloweenBackground" : "TwoRamps");
    EXPECT_EQ(PictureOf("church 2(Clone)"), map ? "ChurchHalloween" : "Church");
    EXPECT_EQ(Find("well(Clone)")->Get<Property>()->finalStateImage->Name(),
              map ? "WellHalloweenDestroyed" : "WellRubble");
  }
}

TEST_F(SceneBuilder, PicksARealLevelForAnIndexThatNamesNone) {
  StartLevel(4);
  EXPECT_EQ(Store().CurrentGameLevel, 4);
  // These indexes lie just outside 0 to 4. If the pick is even, 40 draws miss a given level with a
  // chance of 0.8^40, about 1 in 7500.
  for (const int index : {-1, 5}) {
    std::set<int> picked;
    for (int i = 0; i < 40; ++i) {
      Builder().LoadBackground(index);
      picked.insert(Store().CurrentGameLevel);
    }
    EXPECT_EQ(picked, (std::set{0, 1, 2, 3, 4}));
  }
}

TEST_F(SceneBuilder, ARebuildLeavesNothingOfTheLevelBefore) {
  StartLevel(1);
  const auto before = FindAllOfType<Property>();
  Builder().singlePlayerGame = false;
  Builder().LoadBackground(3);

  const Level& level = Store().GameLevels[3];
  EXPECT_EQ(CountWalls(), level.Walls.size());
  EXPECT_EQ(FindAllOfType<Veg>().size(), level.GreenTrees.size() + level.OrangeTrees.size());
  EXPECT_EQ(Store().GridMap(), level.Map);
  // Walls, trees and the grid must match straight after the call; the old buildings get a moment
  // to be destroyed, after which their references test false.
  RunFor(0.2s);
  for (const auto& building : before) EXPECT_FALSE(building);
  EXPECT_EQ(FindAllOfType<Property>().size(), level.Houses.size() + 2);
  EXPECT_TRUE(Builder().treeAudio->Get<platform::AudioSource>()->IsPlaying());
  // Without a ripple the loop below would pass while checking nothing.
  ASSERT_GT(Find("Waves")->ChildCount(), 0);
  for (const SceneObject* ripple : Find("Waves")->Children()) {
    const auto cell = Store().GetMapXAndY(ripple->Position().x, ripple->Position().y);
    EXPECT_EQ(level.Map[cell->y][cell->x], 'W');
  }
}

TEST_F(SceneBuilder, ReturnsToTheMenuWhenThereIsNoLevelToBuild) {
  PrepareRun();
  Store().GameLevels.resize(1);
  Store().GameLevels[0].Scale.reset();
  // Index 0 exists but has lost its scale, and index 2 lies past the single level left; both log
  // their own reason once and count as no game played.
  for (const auto& [level, why] :
       {std::pair{0, "lacks a position or a scale"}, {2, "hold 1 level"}}) {
    StartLevel(level);
    RunUntilScene("MainMenu", 1s);
    EXPECT_EQ(Logged(why), 1);
  }
  EXPECT_EQ(UserSettings::gamerMaxPlayedLevel, 0);
}

TEST_F(SceneBuilder, PlacesEachKindOfObjectByItsOwnRules) {
  StartLevel(0);
  Level& level = Store().GameLevels[0] = Level::ParseLevel(
      "position: 1, 2\nscale: 2, 3\nhouse: 9, 9, 2, 2, 7\ngreentrees: -9, 9, 2, 3\n"
      "wall: -9, -9\nwall: 9, -9, 4, 1, 1, 0, 0, 90, 0");
  WeXSceneObject point;
  point.x = 4;
  point.PathId = "lane";
  level.AddPathPoint(point, 0);
  Builder().LoadBackground(0);

  EXPECT_EQ(Find("Grid")->Position().Xy(), (Vec2{1, 2}));
  EXPECT_EQ(Find("Background")->LocalScale().Xy(), (Vec2{2, 3}));
  // The house asks for scale 2, 2 and layer 7 but takes the layer alone, while the tree takes its
  // scale of 2, 3.
  EXPECT_EQ(Find("home(Clone)")->LocalScale().Xy(), (Vec2{1, 1}));
  EXPECT_EQ(Find("home(Clone)")->Get<SpriteRenderer>()->sortingOrder, 7);
  EXPECT_EQ(Find("GreenTree(Clone)")->LocalScale().Xy(), (Vec2{2, 3}));
  EXPECT_EQ(PathManager::Instance->GetPath("lane")->GetPathList().at(0)->Position().x, 4);

  const auto plain = platform::OverlapPoint({-9, -9}, platform::MaskOf("Wall")).at(0);
  EXPECT_LT(Distance(plain->Bounds().Size(), Vec2{1, 1}), 0.05f);
  EXPECT_TRUE(plain->Object().Get<SpriteRenderer>()->Enabled());
  // Turned by 90 degrees, a wall 4 long centred at y -9 reaches up to -7 and covers this point;
  // unturned it would end at -8.5. Its last field, 0, switches the renderer off.
  const auto turned = platform::OverlapPoint({9, -7.5f}, platform::MaskOf("Wall")).at(0);
  EXPECT_FALSE(turned->Object().Get<SpriteRenderer>()->Enabled());
}

TEST_F(SceneBuilder, GivesANarrowScreenASmallerWhiteJoystick) {
  for (const auto& [width, narrow] : {std::pair{1920, false}, {1440, true}}) {
    config.screenWidth = width;
    Restart();
    StartLevel(0);
    const auto joystick = Find("VirtualJoystickContainer");
    EXPECT_EQ(joystick->LocalScale().x, narrow ? 0.8f : 1);
    EXPECT_EQ(joystick->Get<platform::Image>()->sprite == Builder().whiteJoystickBase, narrow);
  }
}

}  // namespace
}  // namespace wex::testing
