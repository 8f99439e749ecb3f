// InitialiseGame: building a level from its record.

#include <array>

#include "platform/animation/animator.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "playfield/path_manager.h"
#include "playfield/property.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/initialise_game.h"
#include "session/level.h"

namespace wex {
namespace {

using platform::SpriteRenderer;

constexpr float kOldPropertyLifetime = 0.1f;

// Indexed by level, so the order counts and not the numbers in the names. Levels beyond the end of
// the list keep their plain background.
constexpr std::array kHalloweenBackgrounds{"HalloweenBackground1", "HalloweenBackground 2",
                                           "HalloweenBackground", "HalloweenBackground 3",
                                           "HalloweenBackground 4"};

/// By `PropertyType`, and then by stage.
constexpr const char* kHalloweenStages[3][4] = {
    {"HouseHalloween", "HouseHalloweenDamaged1", "HouseHalloweenDamaged2", "HouseHalloweenRubble"},
    {"ChurchHalloween", "ChurchHalloweenDamage1", "ChurchHalloweenDamage2",
     "ChurchHalloweenRubble"},
    {"WellHalloween", "WellHalloweenDamaged1", "WellHalloweenDamaged2", "WellHalloweenDestroyed"},
};

/// Leaves `sprite` as it is when there is nothing at `path`.
void ReplaceSprite(SpritePtr& sprite, const std::string& path, const std::string& caller) {
  if (platform::SpriteExists(path)) {
    sprite = platform::LoadSprite(path);
    return;
  }
  platform::LoadSprite(path);  // which logs what is missing
  // Made only for its message and stack trace and never thrown, so a missing picture does not stop
  // the level from being built.
  const platform::Failure error("no sprite at " + path);
  WexHelper::AddDebug(caller +
                      ", there was an Exception when trying to load the Spirte.  The Exception "
                      "Message is: " +
                      error.what());
  WexHelper::AddDebug(caller + ", the Stack trace is:\r\n" + platform::StackTrace(error));
}

// `type` indexes the first dimension of `kHalloweenStages`, so it must be a house, church or well;
// `AddProperty` has sent walls elsewhere by then.
void DressForHalloween(Property& building, int type) {
  // In the same order as the columns of `kHalloweenStages`, from the whole building to its ruin.
  const std::array stages{&building.firstStateImage, &building.secondStateImage,
                          &building.thirdStateImage, &building.finalStateImage};
  for (std::size_t stage = 0; stage < stages.size(); ++stage) {
    ReplaceSprite(*stages[stage],
                  std::string("Sprites/Buildings/Halloween/") + kHalloweenStages[type][stage],
                  "InitialiseGame::AddProperty");
  }
  // Called once, after all four pictures have been dealt with, so that the building sees the full
  // set.
  building.SkinsChanged();
}

SceneObject& Place(const Template& what, const WeXSceneObject& where) {
  SceneObject& placed = platform::Instantiate(what, {where.x, where.y});
  // An object may have a renderer, a sorting group or both, and each present gets the layer. With
  // `kNoLayer` the template's own order stays.
  if (where.Layer != WeXSceneObject::kNoLayer) {
    if (auto renderer = placed.Get<SpriteRenderer>()) renderer->sortingOrder = where.Layer;
    if (auto group = placed.Get<platform::SortingGroup>()) group->sortingOrder = where.Layer;
  }
  return placed;
}

void PlaceBackground(SceneObject& background, const Level& level) {
  // Only x and y come from the level; z stays as the scene has it. `Position` and `Scale` are read
  // unchecked, so `WhyNotToBuild` must have passed the level before.
  background.SetPosition({level.Position->x, level.Position->y, background.Position().z});
  background.SetLocalScale({level.Scale->x, level.Scale->y, background.LocalScale().z});
  if (auto grid = platform::Find("Grid")) {
    // The grid copies the background's position and scale so that the two stay aligned.
    grid->SetPosition(background.Position()).SetLocalScale(background.LocalScale());
  }
}

/// Empty when the level can be built.
std::string WhyNotToBuild(const std::vector<Level>& levels, int index) {
  // The size is tested first, which keeps the lookup below in range. A negative index is not
  // caught here; `LoadBackground` has replaced it by then.
  if (index >= std::ssize(levels)) {
    return "the level settings hold " + std::to_string(levels.size()) + " levels";
  }
  return levels[index].Position && levels[index].Scale ? "" : "it lacks a position or a scale";
}

}  // namespace

// Settles the level, sets its picture, checks its record and only then clears the old village and
// builds the new one. Without a "Background" object nothing at all is changed, not even
// `CurrentGameLevel`.
bool InitialiseGame::LoadBackground(int level) {
  const Ref<SceneObject> background = platform::Find("Background");
  if (!background) return true;

  DontDestroy& store = *DontDestroy::Instance;
  // The last sprite is left out of the choice. With six sprites `choices` is 5, so levels 0 to 4
  // are taken as given, while 5 or -1 leads to a random pick.
  const int choices = static_cast<int>(backgroundSprites.size()) - 1;
  if (level < 0 || level >= choices) level = platform::RandomInt(0, choices);
  // Stored after the random pick, so that `RecordLevelAsPlayed` and other readers see the level
  // really in play.
  store.CurrentGameLevel = level;

  if (!singlePlayerGame) {
    for (const auto& building : platform::FindAllOfType<Property>()) {
      platform::DestroyComponent(building, kOldPropertyLifetime);
    }
  }
  // Must come before the lookup below, which has no valid index when there are no sprites.
  if (backgroundSprites.empty()) return true;

  SpriteRenderer& picture = *background->Get<SpriteRenderer>();
  picture.sprite = backgroundSprites[level];
  if (UserSettings::UsesHalloweenMaps() && level < std::ssize(kHalloweenBackgrounds)) {
    ReplaceSprite(picture.sprite,
                  std::string("Sprites/Backgrounds/") + kHalloweenBackgrounds[level],
                  "InitialiseGame::LoadBackground");
  }

  if (const std::string reason = WhyNotToBuild(store.GameLevels, level); !reason.empty()) {
    WexHelper::AddDebug("InitialiseGame::LoadBackground, cannot build level " +
                        std::to_string(level) + ": " + reason);
    // Loading the menu does not end `OnCreated`, which goes on after this return; the flag makes
    // it skip the progress record and keep the engine off.
    leavingForMenu = true;
    platform::LoadScene("Levels/MainMenu");
    return true;
  }

  const Level& record = store.GameLevels[level];
  // The bounds depend on the sprite, so the final picture must be in place. They are taken before
  // the calls below set the background's scale.
  store.CalculateGrid(picture.Bounds());
  store.SetGridMap(record.Map);
  WexHelper::ScaleSceneObject(background, false);
  // Must come before `AddVillage`: it finds objects by tag and in `walls`, and would otherwise
  // clear away the new village as well.
  ClearVillage();
  PlaceBackground(*background, record);
  AddVillage(record);
  AddPaths(record);
  return true;
}

void InitialiseGame::ClearVillage() {
  for (const char* tag : {"Property", "Veg"}) {
    for (const auto& object : platform::FindAllWithTag(tag)) object->SetActive(false);
  }
  // Walls are destroyed at once, whereas buildings and plants are only switched off. The exchange
  // empties `walls` first, ready for `AddWall` to fill it with the new level's walls.
  for (const auto& old : std::exchange(walls, {})) platform::DestroyNow(old);
}

void InitialiseGame::AddVillage(const Level& level) {
  for (const auto& where : level.Houses) AddProperty(kHouse, where);
  for (const auto& where : level.Churches) AddProperty(kChurch, where);
  for (const auto& where : level.Wells) AddProperty(kWell, where);
  for (const auto& where : level.GreenTrees) AddVeg(kGreenTree, where);
  for (const auto& where : level.OrangeTrees) AddVeg(kOrangeTree, where);
  for (const auto& where : level.Walls) AddProperty(kWall, where);
}

void InitialiseGame::AddPaths(const Level& level) {
  // The paths of the former level go first, or they would stay in the list beside the new ones.
  if (PathManager::Instance) PathManager::Instance->ClearListOfPaths();
  for (const auto& points : level.ListOfPaths) {
    // `front()` below needs at least one point. The id of the first point stands for the whole
    // path.
    if (points.empty()) continue;
    const auto path = std::make_shared<Path>();
    path->PathId = points.front().PathId;
    if (PathManager::Instance) PathManager::Instance->AddPath(path);
    // The path is already with the manager, but it is shared, so points added now go into that
    // same object.
    for (const auto& point : points) path->AddToPath(AddPathPoint(&point));
  }
}

Ref<SceneObject> InitialiseGame::AddPathPoint(const WeXSceneObject* where) {
  if (!where) return nullptr;
  return platform::CreateObject(where->Name, {where->x, where->y});
}

void InitialiseGame::AddProperty(int type, const WeXSceneObject& where) {
  if (type == kWall) return AddWall(where);
  // Unknown numbers are ignored. This also keeps `type` between house and well for the choice of
  // template and the Halloween table.
  if (type != kHouse && type != kChurch && type != kWell) return;
  const Template& what = type == kHouse ? house : type == kChurch ? church : well;
  if (!what) return;

  SceneObject& placed = Place(what, where);
  WexHelper::ScaleSceneObject(placed, true);
  if (auto building = placed.Get<Property>(); building && UserSettings::UsesHalloweenMaps()) {
    DressForHalloween(*building, type);
  }
}

void InitialiseGame::AddWall(const WeXSceneObject& where) {
  if (!wall) return;
  SceneObject& placed = Place(wall, where);
  // A scale of all zeros means that the record gives none: the wall keeps the template's size and
  // the scaling step is skipped.
  if (where.Scale != Vec3{}) {
    placed.SetLocalScale(where.Scale);
    WexHelper::ScaleSceneObject(placed, true);
  }
  placed.SetRotation(where.Rotation.z).SetLayer("Wall");
  // `Visible` affects only the renderer, so an unseen wall is still in the scene, on the "Wall"
  // layer.
  if (auto renderer = placed.Get<SpriteRenderer>()) renderer->SetEnabled(where.Visible);
  // Remembered so that `ClearVillage` can destroy it at the next build.
  walls.emplace_back(placed);
}

void InitialiseGame::AddVeg(int type, const WeXSceneObject& where) {
  if (type != kGreenTree && type != kOrangeTree) return;
  const Template& plain = type == kGreenTree ? greenTree : orangeTree;
  // The plain template is required even for Halloween, when both kinds of tree use `treeHalloween`
  // instead.
  if (!plain) return;

  const bool halloween = UserSettings::UsesHalloweenMaps() && treeHalloween;
  SceneObject& tree = Place(halloween ? treeHalloween : plain, where);
  // Here ones mean no change, unlike for walls, where zeros do.
  if (where.Scale != Vec3{1, 1, 1}) tree.SetLocalScale(where.Scale);

  // After a rebuild the sound is still on, but under a tree that is not.
  if (type == kOrangeTree && treeAudio && !treeAudio->ActiveInScene()) {
    treeAudio->SetParent(tree).SetActive(true);
    tree.SetActive(false).SetActive(true);
  }
  // Each starts at its own point of the sway, or they would all nod together.
  if (auto animator = tree.Get<platform::Animator>()) {
    animator->Play("Tree", platform::RandomFloat(0, animator->ClipLength()));
  }
  WexHelper::ScaleSceneObject(tree, true);
}

}  // namespace wex
