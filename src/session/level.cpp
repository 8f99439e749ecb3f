#include "session/level.h"

#include <cmath>
#include <stdexcept>

#include "platform/device/numbers.h"
#include "platform/log.h"
#include "platform/strings.h"
#include "services/text_blocks.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

using platform::Contains;
using platform::Failure;
using platform::Split;
using Fields = std::vector<std::string_view>;
using Numbers = Level::Numbers;

/// A line that is skipped whole.
struct Skipped : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Far beyond any map, though well within what a float holds, so that sums of such numbers stay
/// numbers.
constexpr double kWorldReach = 1e4;

/// Each field as a number of the world: a coordinate, a scale or an angle, and none where the field
/// is no number. A number that is not finite or lies far outside the world, as a damaged or edited
/// text may hold, skips the line.
Numbers ReadNumbers(const Fields& fields) {
  Numbers numbers;
  numbers.reserve(fields.size());
  for (const std::string_view field : fields) {
    const auto number = platform::ParseDouble(field);
    if (number && !(std::abs(*number) <= kWorldReach)) {
      throw Skipped("'" + std::string(field) + "' is outside the world");
    }
    numbers.push_back(number ? std::optional(static_cast<float>(*number)) : std::nullopt);
  }
  return numbers;
}

float OrZero(const Numbers& numbers, std::size_t index) {
  return index < numbers.size() ? numbers[index].value_or(0) : 0;
}

int RequireInt(std::string_view text) {
  if (const auto number = platform::ParseInt(text)) return *number;
  throw Failure("'" + std::string(text) + "' is not an integer");
}

/// Up to `count` numbers from that one on. It stops at the first that is missing or no number.
std::vector<float> LeadingNumbers(const Numbers& numbers, std::size_t first, std::size_t count) {
  std::vector<float> leading;
  for (std::size_t i = first; i < numbers.size() && leading.size() < count && numbers[i]; ++i)
    leading.push_back(*numbers[i]);
  return leading;
}

Vec3 TripleOrZero(const Numbers& numbers, std::size_t first) {
  const auto triple = LeadingNumbers(numbers, first, 3);
  return triple.size() == 3 ? Vec3{triple[0], triple[1], triple[2]} : Vec3{};
}

/// The whole polygon is read before it is added, so that a vertex outside the world costs it all.
Polygon ReadPolygon(std::string_view value) {
  Polygon polygon;
  for (const std::string_view vertex : Split(value, "~")) {
    const auto point = LeadingNumbers(ReadNumbers(Split(vertex, ",")), 0, 2);
    polygon.push_back(point.size() == 2 ? std::optional(FPoint{point[0], point[1]}) : std::nullopt);
  }
  return polygon;
}

CreationZone ReadSpawnArea(const Fields& fields) {
  auto bounds = LeadingNumbers(ReadNumbers(fields), 0, 4);
  bounds.resize(4);
  return {bounds[0], bounds[1], bounds[2], bounds[3]};
}

/// A row, and then its columns. The cells before a bad one stay marked.
void MarkCells(Level& level, const Fields& fields, char mark) {
  const int row = RequireInt(fields[0]);
  for (std::size_t i = 1; i < fields.size(); ++i)
    level.SetObstacle(row, RequireInt(fields[i]), mark);
}

WeXSceneObject ObjectAt(const Numbers& numbers) {
  WeXSceneObject object{{OrZero(numbers, 0), OrZero(numbers, 1)}};
  object.Visible = true;
  return object;
}

/// x, y [, scale x, scale y] [, layer]
WeXSceneObject ReadBuildingOrTree(const Fields& fields, const Numbers& numbers) {
  WeXSceneObject object = ObjectAt(numbers);
  object.Scale = Level::GetScale(numbers);
  if (fields.size() == 3 || fields.size() == 5) object.Layer = WexHelper::ParseLayer(fields.back());
  return object;
}

/// x, y [, scale x, y, z [, rotation x, y, z [, visible]]]
WeXSceneObject ReadWall(const Fields& fields, const Numbers& numbers) {
  WeXSceneObject wall = ObjectAt(numbers);
  wall.Scale = TripleOrZero(numbers, 2);
  wall.Rotation = TripleOrZero(numbers, 5);
  if (fields.size() > 8) wall.Visible = platform::ParseInt(fields[8]) != 0;
  return wall;
}

/// A line whose key is none of the settings.
void Place(Level& level, const std::string& key, const Fields& fields) {
  if (fields.size() < 2) throw Skipped("it has no x and y");
  const Numbers numbers = ReadNumbers(fields);
  if (Contains(key, "house")) {
    level.AddHouse(ReadBuildingOrTree(fields, numbers));
  } else if (Contains(key, "church")) {
    level.AddChurch(ReadBuildingOrTree(fields, numbers));
  } else if (Contains(key, "well")) {
    level.AddWell(ReadBuildingOrTree(fields, numbers));
  } else if (Contains(key, "wall")) {
    level.AddWall(ReadWall(fields, numbers));
  } else if (Contains(key, "greentrees")) {
    level.AddGreenTree(ReadBuildingOrTree(fields, numbers));
  } else if (Contains(key, "orangetrees")) {
    level.AddOrangeTree(ReadBuildingOrTree(fields, numbers));
  } else if (Contains(key, "scale")) {
    level.Scale = ObjectAt(numbers);
  } else if (Contains(key, "position")) {
    level.Position = ObjectAt(numbers);
  }
}

/// The key words are tried in this order, and the first that the key contains decides.
void ReadLine(Level& level, const std::string& key, std::string_view value) {
  const Fields fields = Split(value, ",");
  if (Contains(key, "name")) {
    level.Name = platform::Trim(value);
  } else if (Contains(key, "bonuslist")) {
    for (const std::string_view word : fields)
      level.AddApprovedBonus(Bonus::GetBonusTypeForString(word));
  } else if (Contains(key, "nogozone")) {
    level.AddNoGoZOne(ReadPolygon(value));
  } else if (Contains(key, "spawnarea")) {
    level.AddSpawnArea(ReadSpawnArea(fields));
  } else if (Contains(key, "obstacle")) {
    MarkCells(level, fields, 'X');
  } else if (Contains(key, "property")) {
    MarkCells(level, fields, 'P');
  } else if (Contains(key, "water")) {
    MarkCells(level, fields, 'W');
  } else if (Contains(key, "veg")) {
    MarkCells(level, fields, 'V');
  } else if (Contains(key, "pursuitpercent")) {
    level.PursuitPercent = 0;  // which it stays when the value is no number
    level.PursuitPercent = RequireInt(value);
  } else {
    Place(level, key, fields);
  }
}

}  // namespace

Level Level::ParseLevel(std::string_view text) {
  Level level;
  for (const std::string_view line : platform::SplitLines(text)) {
    const auto parts = Split(line, ":");
    if (line.starts_with('#') || parts.size() < 2) continue;
    // A bad line costs at most itself, and never the levels.
    try {
      ReadLine(level, platform::ToLower(parts[0]), parts[1]);
    } catch (const Skipped& why) {
      platform::Log("Level::ParseLevel, the line '" + std::string(line) + "' is skipped, because " +
                    why.what());
    } catch (const Failure& error) {
      platform::Log(std::string("Level::ParseLevel, there was an Exception whose Message is: ") +
                    error.what());
      platform::Log("Level::ParseLevel, Stack Trace: " + platform::StackTrace(error));
    }
  }
  return level;
}

Vec3 Level::GetScale(const Numbers& numbers) {
  if (numbers.size() < 4) return {1, 1, 1};
  return {OrZero(numbers, 2), OrZero(numbers, 3), 1};
}

void Level::CreateMapLevel() { Map.assign(kRows, std::string(kColumns, '-')); }

void Level::SetObstacle(int row, int column, char character) {
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) {
    throw Failure("row " + std::to_string(row) + ", column " + std::to_string(column) +
                  " is not on the map");
  }
  Map[row][column] = character;
}

void Level::AddPathPoint(WeXSceneObject point, std::size_t pathNumber) {
  auto& path =
      pathNumber < ListOfPaths.size() ? ListOfPaths[pathNumber] : ListOfPaths.emplace_back();
  point.Name = std::to_string(pathNumber) + "_" + std::to_string(path.size());
  path.push_back(std::move(point));
}

std::optional<std::vector<Level>> ParseLevels(std::string_view text) {
  try {
    if (platform::IsBlank(text)) throw Failure("the text is empty");
    std::vector<Level> levels;
    const TextBlocks blocks(text);
    for (std::size_t i = 0; i < blocks.Count(); ++i)
      levels.push_back(Level::ParseLevel(blocks.Block(i)));
    return levels;
  } catch (const Failure& error) {
    platform::Log(std::string("WexHelper::ReadInLevels, there are no levels because ") +
                  error.what());
    return std::nullopt;
  }
}

}  // namespace wex
