#include "session/level.h"

#include <charconv>
#include <cmath>

#include "platform/device/numbers.h"
#include "platform/log.h"
#include "platform/strings.h"
#include "services/text_blocks.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

using platform::Contains;
using platform::Failure;
using platform::ParseFloat;
using platform::Split;
using Fields = std::vector<std::string_view>;

float FloatOrZero(std::string_view text) { return ParseFloat(text).value_or(0); }

int RequireInt(std::string_view text) {
  if (const auto number = platform::ParseInt(text)) return *number;
  throw Failure("'" + std::string(text) + "' is not an integer");
}

/// Up to `count` numbers from that field on. It stops at the first that is missing or no number.
std::vector<float> NumbersFrom(const Fields& fields, std::size_t first, std::size_t count) {
  std::vector<float> numbers;
  for (std::size_t i = first; i < fields.size() && numbers.size() < count; ++i) {
    const auto number = ParseFloat(fields[i]);
    if (!number) break;
    numbers.push_back(*number);
  }
  return numbers;
}

Vec3 TripleOrZero(const Fields& fields, std::size_t first) {
  const auto numbers = NumbersFrom(fields, first, 3);
  return numbers.size() == 3 ? Vec3{numbers[0], numbers[1], numbers[2]} : Vec3{};
}

Polygon ReadPolygon(std::string_view value) {
  Polygon polygon;
  for (const std::string_view vertex : Split(value, "~")) {
    const auto numbers = NumbersFrom(Split(vertex, ","), 0, 2);
    polygon.push_back(numbers.size() == 2 ? std::optional(FPoint{numbers[0], numbers[1]})
                                          : std::nullopt);
  }
  return polygon;
}

CreationZone ReadSpawnArea(const Fields& fields) {
  auto bounds = NumbersFrom(fields, 0, 4);
  bounds.resize(4);
  return {bounds[0], bounds[1], bounds[2], bounds[3]};
}

/// A row, and then its columns.
void MarkCells(Level& level, const Fields& fields, char mark) {
  const int row = RequireInt(fields[0]);
  for (std::size_t i = 1; i < fields.size(); ++i)
    level.SetObstacle(row, RequireInt(fields[i]), mark);
}

/// Far beyond any map, though well within what a float holds, so that sums of such numbers stay
/// numbers.
constexpr double kWorldReach = 1e4;

/// A number that is not finite or lies far outside the world, as a damaged or edited text may
/// hold. A field that is no number at all is read as 0, and is not one of these.
bool OutsideTheWorld(std::string_view field) {
  std::string_view text = platform::Trim(field);
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (end == text.data()) return false;
  return error == std::errc::result_out_of_range || !std::isfinite(value) ||
         std::abs(value) > kWorldReach;
}

/// Why the line is to be skipped, if it is; `setting` is empty for a placed-object line.
std::optional<std::string> Refusal(std::string_view setting, std::string_view value) {
  const Fields fields = Split(value, ",");
  if (setting.empty() && fields.size() < 2) return "it has no x and y";
  if (!setting.empty() && setting != "spawnarea" && setting != "nogozone") return std::nullopt;
  for (const std::string_view field : fields) {
    for (const std::string_view number : Split(field, "~")) {
      if (OutsideTheWorld(number)) return "'" + std::string(number) + "' is outside the world";
    }
  }
  return std::nullopt;
}

/// The first key word that the key contains, in the order in which they are tried; empty for a
/// placed-object line.
std::string_view SettingOf(const std::string& key) {
  for (const std::string_view word : {"name", "bonuslist", "nogozone", "spawnarea", "obstacle",
                                      "property", "water", "veg", "pursuitpercent"}) {
    if (Contains(key, word)) return word;
  }
  return {};
}

/// False when the key is none of the settings, and so places an object.
bool ReadSetting(Level& level, const std::string& key, std::string_view value) {
  const Fields fields = Split(value, ",");
  try {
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
      return false;
    }
  } catch (const Failure& error) {
    platform::Log(std::string("Level::ParseLevel, there was an Exception whose Message is: ") +
                  error.what());
    platform::Log("Level::ParseLevel, Stack Trace: " + platform::StackTrace(error));
  }
  return true;
}

WeXSceneObject ObjectAt(const Fields& fields) {
  WeXSceneObject object{{FloatOrZero(fields[0]), FloatOrZero(fields[1])}};
  object.Visible = true;
  return object;
}

/// x, y [, scale x, scale y] [, layer]
WeXSceneObject ReadBuildingOrTree(const Fields& fields) {
  WeXSceneObject object = ObjectAt(fields);
  object.Scale = Level::GetScale(fields);
  if (fields.size() == 3 || fields.size() == 5) object.Layer = WexHelper::ParseLayer(fields.back());
  return object;
}

/// x, y [, scale x, y, z [, rotation x, y, z [, visible]]]
WeXSceneObject ReadWall(const Fields& fields) {
  WeXSceneObject wall = ObjectAt(fields);
  wall.Scale = TripleOrZero(fields, 2);
  wall.Rotation = TripleOrZero(fields, 5);
  if (fields.size() > 8) wall.Visible = platform::ParseInt(fields[8]) != 0;
  return wall;
}

void Place(Level& level, const std::string& key, const Fields& fields) {
  if (Contains(key, "house")) {
    level.AddHouse(ReadBuildingOrTree(fields));
  } else if (Contains(key, "church")) {
    level.AddChurch(ReadBuildingOrTree(fields));
  } else if (Contains(key, "well")) {
    level.AddWell(ReadBuildingOrTree(fields));
  } else if (Contains(key, "wall")) {
    level.AddWall(ReadWall(fields));
  } else if (Contains(key, "greentrees")) {
    level.AddGreenTree(ReadBuildingOrTree(fields));
  } else if (Contains(key, "orangetrees")) {
    level.AddOrangeTree(ReadBuildingOrTree(fields));
  } else if (Contains(key, "scale")) {
    level.Scale = ObjectAt(fields);
  } else if (Contains(key, "position")) {
    level.Position = ObjectAt(fields);
  }
}

}  // namespace

Level Level::ParseLevel(std::string_view text) {
  Level level;
  for (const std::string_view line : platform::SplitLines(text)) {
    const auto parts = Split(line, ":");
    if (line.starts_with('#') || parts.size() < 2) continue;
    const std::string key = platform::ToLower(parts[0]);
    // One bad line costs that line, and not the levels.
    if (const auto why = Refusal(SettingOf(key), parts[1])) {
      platform::Log("Level::ParseLevel, the line '" + std::string(line) + "' is skipped, because " +
                    *why);
      continue;
    }
    if (ReadSetting(level, key, parts[1])) continue;
    Place(level, key, Split(parts[1], ","));
  }
  return level;
}

Vec3 Level::GetScale(const std::vector<std::string_view>& fields) {
  if (fields.size() < 4) return {1, 1, 1};
  return {FloatOrZero(fields[2]), FloatOrZero(fields[3]), 1};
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
