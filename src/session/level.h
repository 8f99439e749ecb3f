#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bonuses/bonus.h"
#include "playfield/creation_zone.h"
#include "playfield/no_bonus_zone.h"
#include "playfield/routes/grid.h"
#include "session/f_point.h"

namespace wex {

/// One object that a level places.
struct WeXSceneObject : FPoint {
  static constexpr int kNoLayer = -1;

  /// On a wall, zero keeps the template's scale.
  Vec3 Scale;
  Vec3 Rotation;  ///< degrees; walls only
  bool Visible = false;
  std::string Name;
  bool OneWay = false;
  std::string PathId;
  int Layer = kNoLayer;  ///< the sorting order
};

/// One level, as its block of the level-settings text describes it.
class Level {
 public:
  static constexpr int kRows = kGridRows;
  static constexpr int kColumns = kGridColumns;

  std::string Name;
  int PursuitPercent = 0;
  /// Of the background.
  std::optional<FPoint> Position;
  std::optional<FPoint> Scale;
  std::vector<WeXSceneObject> Houses;
  std::vector<WeXSceneObject> Churches;
  std::vector<WeXSceneObject> Wells;
  std::vector<WeXSceneObject> GreenTrees;
  std::vector<WeXSceneObject> OrangeTrees;
  std::vector<WeXSceneObject> Walls;
  std::vector<CreationZone> SpawnAreas;
  std::vector<NoBonusZone> NoBonusZones;
  std::vector<Bonus::TypeOfBonus> ApprovedBonusList;
  std::vector<Polygon> NoGoZones;
  /// Rows from the top: '-' free, 'X' obstacle, 'P' building, 'W' water, 'V' vegetation.
  std::vector<std::string> Map;
  std::vector<std::vector<WeXSceneObject>> ListOfPaths;

  Level() { CreateMapLevel(); }

  /// The fields of a line, each read as a number, or none.
  using Numbers = std::vector<std::optional<float>>;

  /// A line that reaches outside the world, or places an object without an x and a y, is skipped
  /// whole; one that names a cell off the map or no integer keeps what it has set before it. Both
  /// are logged, and the rest is read.
  static Level ParseLevel(std::string_view text);
  /// The scale on the line of a building or a tree.
  static Vec3 GetScale(const Numbers& fields);

  /// Makes every cell free.
  void CreateMapLevel();
  /// Throws a `Failure` for a cell outside the map.
  void SetObstacle(int row, int column, char character);

  void AddHouse(const WeXSceneObject& house) { Houses.push_back(house); }
  void AddChurch(const WeXSceneObject& church) { Churches.push_back(church); }
  void AddWell(const WeXSceneObject& well) { Wells.push_back(well); }
  void AddWall(const WeXSceneObject& wall) { Walls.push_back(wall); }
  void AddGreenTree(const WeXSceneObject& tree) { GreenTrees.push_back(tree); }
  void AddOrangeTree(const WeXSceneObject& tree) { OrangeTrees.push_back(tree); }
  void AddSpawnArea(const CreationZone& area) { SpawnAreas.push_back(area); }
  void AddNoBonusZone(const NoBonusZone& zone) { NoBonusZones.push_back(zone); }
  void AddApprovedBonus(Bonus::TypeOfBonus type) { ApprovedBonusList.push_back(type); }
  void AddNoGoZOne(const Polygon& zone) { NoGoZones.push_back(zone); }
  /// A path number beyond the last starts one new path. The point is named "<path>_<index>".
  void AddPathPoint(WeXSceneObject point, std::size_t pathNumber);
};

/// The levels of a whole level-settings text. None, and a log line, when it cannot be read.
std::optional<std::vector<Level>> ParseLevels(std::string_view text);

}  // namespace wex
