/*
 * Parses short level texts and compares the resulting fields, maps and log lines. ParseLevels cuts
 * a text into blocks at lines that start with ##, while Level::ParseLevel takes the lines of a
 * single level. Errors have two grades: an unreadable field falls back to a default or ends its
 * list, whereas a malformed line, or one with too large a number, is dropped whole and logged.
 */
#include <clocale>
#include <locale>

#include "platform/strings.h"
#include "session/level.h"
#include "support/engine_test.h"
#include "support/mutation.h"

namespace wex::testing {
namespace {

using LevelText = EngineTest;

TEST_F(LevelText, CellsAreMarkedUpToTheFirstBadField) {
  // The first number is the row and the rest are columns. Row 20 and column 45 lie outside the 20
  // by 45 map and x is no number; each ends its line with a log entry, so the 7 and the 2 behind
  // them mark nothing. The later water line overwrites the X at row 3, column 1.
  const Level level = Level::ParseLevel(
      "Obstacle row 3: 3, 0, 1, 44\r\nveg: 19,44\nwater: 20,1\nproperty: 2,5,x,7\nwater: 3,1,45,2");
  std::vector<std::string> expected(20, std::string(45, '-'));
  expected[3][0] = expected[3][44] = 'X';
  expected[3][1] = 'W';
  expected[19][44] = 'V';
  expected[2][5] = 'P';
  EXPECT_EQ(level.Map, expected);
  EXPECT_EQ(Logged("Level::ParseLevel, there was an Exception"), 3);
  EXPECT_EQ(Logged("Level::ParseLevel, Stack Trace: "), 3);
}

TEST_F(LevelText, BuildingsTakeScaleAndLayerByTheNumberOfFields) {
  // After x and y, one field is the layer, two are the scale, three are both. With four, the scale
  // is read and the layer stays at -1; an unreadable scale field counts as 0.
  const std::tuple<const char*, Vec3, int> cases[] = {{"", {1, 1, 1}, -1},
                                                      {",4", {1, 1, 1}, 4},
                                                      {",x", {1, 1, 1}, -1},
                                                      {",0.8,0.9", {0.8f, 0.9f, 1}, -1},
                                                      {",0.8,0.9,7", {0.8f, 0.9f, 1}, 7},
                                                      {",a,2,7,7", {0, 2, 1}, -1}};
  for (const auto& [fields, scale, layer] : cases) {
    const WeXSceneObject house =
        Level::ParseLevel(std::string("house: 1.5,-2") + fields).Houses.at(0);
    EXPECT_EQ(std::tie(house.x, house.y, house.Scale, house.Layer),
              std::tuple(1.5f, -2, scale, layer))
        << fields;
  }
  const Level level = Level::ParseLevel(
      "church:1,0\nwell:2,0\ngreentrees:3,0\norangetrees:x,4\nscale:5,6\nposition:7,8\nbarn:9,9");
  EXPECT_EQ(level.Churches.at(0).x + level.Wells.at(0).x + level.GreenTrees.at(0).x +
                level.OrangeTrees.at(0).x,
            6);
  EXPECT_EQ(level.Scale, (FPoint{5, 6}));
  EXPECT_EQ(level.Position, (FPoint{7, 8}));
}

TEST_F(LevelText, WallsTakeEachGroupOfThreeWholeOrNotAtAll) {
  // Behind the position come three fields of scale, three of rotation and one for visibility. A
  // group that is short or has a bad field keeps its default as a whole, and the next group is
  // still read.
  const std::tuple<const char*, Vec3, Vec3, bool> cases[] = {
      {"1,2", {}, {}, true},
      {"1,2,1,0,0", {1, 2, 1}, {}, true},
      {"1,x,1,0,0,90,x", {}, {0, 0, 90}, true},
      {"1,2,1,0,0,90,0", {1, 2, 1}, {0, 0, 90}, false}};
  for (const auto& [fields, scale, rotation, visible] : cases) {
    const WeXSceneObject wall = Level::ParseLevel(std::string("wall: 0,0,") + fields).Walls.at(0);
    EXPECT_EQ(std::tie(wall.Scale, wall.Rotation, wall.Visible),
              std::tuple(scale, rotation, visible))
        << fields;
  }
}

TEST_F(LevelText, ZonesBonusesAndThePursuitShare) {
  const Level level = Level::ParseLevel(
      "spawnarea: -10,2,x,5\nnogozone: 0,0~4~4,3\nbonuslist:Health, "
      "eagle,moneybag\npursuitpercent: 40");
  // The x ends the reading, so the 5 behind it is not used and both maxima stay 0.
  EXPECT_EQ(level.SpawnAreas.at(0).ToString(), "minX: -10, minY: 2, maxX: 0, maxY: 0");
  EXPECT_EQ(level.NoGoZones.at(0), (Polygon{FPoint{0, 0}, std::nullopt, FPoint{4, 3}}));
  using enum Bonus::TypeOfBonus;
  EXPECT_EQ(level.ApprovedBonusList, std::vector({HEALTH, UNKNOWN, MONEY_BAG}));
  EXPECT_EQ(level.PursuitPercent, 40);
  EXPECT_FALSE(level.Position);
  EXPECT_EQ(Level::ParseLevel("pursuitpercent: 40\npursuitpercent:").PursuitPercent, 0);
}

TEST_F(LevelText, WhatStandsBeforeTheFirstBlockBelongsToTheLast) {
  // The leading lines are read before those of block 2: the percentage of 9 survives there, but
  // name A gives way to Two.
  const auto levels =
      ParseLevels(
          "name: A\npursuitpercent: 9\n## 1\nLevelName:  One : x\n# house: 1\n## 2\nname: Two")
          .value();
  ASSERT_EQ(levels.size(), 2);
  EXPECT_EQ(std::tie(levels[0].Name, levels[0].PursuitPercent), std::tuple("One", 0));
  EXPECT_EQ(std::tie(levels[1].Name, levels[1].PursuitPercent), std::tuple("Two", 9));
  EXPECT_TRUE(ParseLevels("name: no block").value().empty());
}

TEST_F(LevelText, ABadLineIsSkippedAndNamedAndTheRestIsRead) {
  // Each line stands between good ones that must survive. The limits are tighter than what a float
  // holds: -1e5 is refused here, while 1e3 is accepted below.
  for (const std::string line :
       {"time: 12:30", "house:", "  # comment: x", "spawnarea: -3e38, -3e38, 3e38, 3e38",
        "house: inf, 1", "wall: 0,0,1e39,1,1", "nogozone: 0,0~-1e5,0~4,3", "position: 0,1e30"}) {
    logLines.clear();
    const auto levels = ParseLevels("##\nname: One\n##\nhouse: 1,2\n" + line + "\nname: Two");
    ASSERT_TRUE(levels) << line;
    ASSERT_EQ(levels->size(), 2) << line;
    const Level& level = levels->back();
    EXPECT_EQ(level.Name, "Two");
    EXPECT_EQ(level.Houses.size(), 1) << line;
    EXPECT_TRUE(level.SpawnAreas.empty() && level.NoGoZones.empty() && level.Walls.empty() &&
                !level.Position)
        << line;
    EXPECT_EQ(Logged("'" + line + "'"), 1) << line;
  }
  const Level level = Level::ParseLevel("house: x, 1e3\nspawnarea: -40, -20, 40, 20");
  EXPECT_EQ(std::tie(level.Houses.at(0).x, level.Houses.at(0).y), std::tuple(0, 1000));
  EXPECT_EQ(level.SpawnAreas.size(), 1);
  EXPECT_FALSE(ParseLevels(" \n"));
}

TEST_F(LevelText, AFieldThatOnlyBeginsWithAHugeNumberIsNoNumber) {
  // "1e9 km" is unreadable as a whole rather than out of range, so the field becomes 0 and the
  // line is kept.
  const Level level =
      Level::ParseLevel("house: 1e9 km, 2\nspawnarea: -1, 2, 1e9x, 4\nnogozone: 0,0~4,1e39!");
  ASSERT_EQ(level.Houses.size(), 1);
  EXPECT_EQ(std::tie(level.Houses[0].x, level.Houses[0].y), std::tuple(0, 2));
  ASSERT_EQ(level.SpawnAreas.size(), 1);
  EXPECT_EQ(level.SpawnAreas[0].ToString(), "minX: -1, minY: 2, maxX: 0, maxY: 0");
  EXPECT_EQ(level.NoGoZones.at(0), (Polygon{FPoint{0, 0}, std::nullopt}));
  EXPECT_EQ(Logged("is skipped"), 0);
}

TEST_F(LevelText, NumbersDoNotFollowTheLocale) {
  struct German : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  // The locale owns the facet and deletes it. By German rules 1.500 would be 1500; the parser must
  // see 1.5 and take the comma as the field separator.
  const std::locale earlier = std::locale::global(std::locale(std::locale::classic(), new German));
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // where it is installed
  EXPECT_EQ(Level::ParseLevel("house: 1.500,0").Houses.at(0).x, 1.5f);
  std::locale::global(earlier);
}

TEST_F(LevelText, AMutatedTextGivesWholeMapsOrSaysWhyNot) {
  const std::string text = platform::LoadText("Text/WeX Level Settings").value();
  // A fixed seed makes a failing round repeatable.
  std::mt19937 random(1);
  for (int round = 0; round < 300; ++round) {
    logLines.clear();
    const auto levels = ParseLevels(Mutated(text, random));
    EXPECT_EQ(Logged("there are no levels"), levels ? 0 : 1);
    for (const Level& level : levels.value_or(std::vector<Level>{})) {
      EXPECT_EQ(platform::Join(level.Map, "").size(), 20 * 45);
    }
  }
}

TEST_F(LevelText, ZonesGiveAndHoldPointsWithinTheirBounds) {
  // The zone spans -2 to 2 and 5 to 7; its lower edges belong to it, its upper ones do not. The
  // creation zone below gets its x bounds reversed, 2 before -2, and must still yield points
  // inside.
  const NoBonusZone zone(-2, 5, 4, 2);
  for (int i = 0; i < 50; ++i)
    EXPECT_TRUE(zone.IsPositionInside(CreationZone(2, 5, -2, 7).GetPositionInside().Xy()));
  EXPECT_EQ(CreationZone(3, 4, 3, 4).GetPositionInside(), Vec3(3, 4));
  EXPECT_TRUE(zone.IsPositionInside({-2, 5}));
  EXPECT_FALSE(zone.IsPositionInside({2, 5}) || zone.IsPositionInside({0, 7}));
}

}  // namespace
}  // namespace wex::testing
