/*
 * Builds the menu's outdoor backdrop as one "Village" object in world units, adding sky, ground
 * and house in turn. The ground, lanes, timbers and wall are worked out from the room centres and
 * kRoomSize, so they follow when a room moves, whereas the sun, clouds, trees, fence and roses
 * stand at fixed coordinates. Within the background layer, Order decides what lies in front.
 */
#include "platform/graphics/renderer.h"
#include "platform/scene/scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/scenery.h"

namespace wex::menu {
namespace {

constexpr char kLayer[] = "Background";
/// From back to front, and all behind the rooms' own art.
enum Order { kSky = -100, kSun, kClouds, kEarth, kLane, kTimbers, kWall };

constexpr float kWestEnd = kCharacterChoice.x - kRoomSize.x / 2;
constexpr float kEastEnd = kOptions.x + kRoomSize.x / 2;
constexpr float kGround = -kRoomSize.y / 2;

void Stretch(SceneObject& prop, Vec2 size) { prop.Get<platform::SpriteRenderer>()->size = size; }

void AddSky(SceneObject& village) {
  Stretch(AddProp(village, "Sky", {0, 8.4f}, kLayer, kSky), {110, 18});
  AddProp(village, "Sun", {7.3f, 3.9f}, kLayer, kSun);

  constexpr struct {
    Vec2 at;
    float scale;
  } kCloudsAt[] = {{{-45, 4.2f}, 0.8f},   {{-31.5f, 4.6f}, 0.6f}, {{-26, 3.4f}, 0.7f},
                   {{-13.5f, 4.3f}, 1},   {{-5.6f, 2.2f}, 0.55f}, {{5.2f, 4.5f}, 0.7f},
                   {{-7.5f, 7.2f}, 1.3f}, {{-8, 14.6f}, 0.8f},    {{1, 15.2f}, 0.6f},
                   {{8.2f, 13.6f}, 1.1f}, {{1.5f, 6.6f}, 0.9f},   {{14, 8}, 1.2f}};
  for (const auto& [at, scale] : kCloudsAt) {
    SceneObject& cloud = AddProp(village, "Cloud", at, kLayer, kClouds).SetLocalScale(scale);
    // The time grows with the size, so clouds of different sizes fall out of step: 18.7 seconds at
    // scale 0.55, 44.2 at 1.3.
    Drift(cloud, {1.4f, 0}, 34 * scale);
  }
}

void AddGround(SceneObject& village) {
  constexpr float kTile = 6.4f;
  // Runs up to one tile past the east end, so that the last tile still covers it. The two rows lie
  // 3.2 and 9.6 units below kGround, one tile apart.
  for (float x = kWestEnd; x < kEastEnd + kTile; x += kTile) {
    for (const float depth : {0.5f, 1.5f}) {
      AddProp(village, "Earth", {x, kGround - depth * kTile}, kLayer, kEarth);
    }
  }
  for (float x = kCharacterChoice.x; x < kOptions.x; x += kRoomSize.x) {
    AddProp(village, "Lane", {x, 0}, kLayer, kLane);
  }
}

/// The floors and walls round the indoor rooms, and the garden that leads to the house.
void AddHouse(SceneObject& village) {
  for (const Vec2 room : {kOptions, kAchievements, kHowToPlay, kJunkShop, kProgressMap}) {
    // The extra 1.8 leaves a rim of 0.9 units on each side of the room.
    Stretch(AddProp(village, "Timbers", room, kLayer, kTimbers), kRoomSize + Vec2{1.8f, 1.8f});
  }
  constexpr float kCourse = 3.9f;
  const float wall = kOptions.x - kRoomSize.x / 2 - 1.7f;
  for (float y = kGround + kCourse / 2 - 0.3f; y < kOptions.y + kRoomSize.y; y += kCourse) {
    AddProp(village, "HouseWall", {wall, y}, kLayer, kWall);
  }
  // The garden takes AddProp's default layer rather than kLayer, so Order does not apply to it.
  AddTree(village, "Green", {13, -1.7f}, 1.1f);
  AddTree(village, "Orange", {16.2f, -1.5f}, 0.85f);
  AddProp(village, "Fence", {14.8f, -2.3f});
  AddProp(village, "Roses", {17.2f, -2.4f});
}

}  // namespace

void BuildVillage() {
  SceneObject& village = platform::CreateObject("Village");
  AddSky(village);
  AddGround(village);
  AddHouse(village);
}

}  // namespace wex::menu
