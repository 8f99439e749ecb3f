/*
 * Builds the map of levels: a table with the map sheet in the room, and level buttons and arrows
 * on a canvas over it. Two tables, kSites and kCovers, say what each level has and, by pointers to
 * members, which field of the controller's map receives each object. Clouds hide the levels after
 * the first; pressing an arrow calls the cover's method on CloudAnimations, and the animator plays
 * a cover's clearing clip when its trigger is set. Sites are measured from the middle of the
 * sheet, so kSheet is added wherever the parent is not already there.
 */
#include "frontend/presstoplay.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/scene/scene.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/scenery.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/cloud_animations.h"

namespace wex::menu {
namespace {

using platform::Ease;
using Map = ProgressMap;
using Field = Ref<SceneObject> Map::*;

/// Shows the plate of the controller's caption whenever the caption is drawn, which begins as the
/// camera sets off for the map. So it stands on the screen, not in the room.
class CaptionPlate : public platform::Component {
 public:
  explicit CaptionPlate(Ref<presstoplay> controller) : controller(controller) {}
  // Child 0 is the plate, so it must stay the first child of the caption canvas. The component
  // sits on the canvas, not on the plate, and so is not switched off along with it.
  void GuiPass() override { Object().Child(0).SetActive(controller->showProgressText); }

 private:
  Ref<presstoplay> controller;
};

/// The middle of the sheet, in the room.
constexpr Vec2 kSheet{0, 0.55f};

/// A level on the map. Places are in world units from the middle of the sheet.
struct Site {
  // Also the stem of other names: "YorkHill" gives the object "YorkHillLevelButton" and the text
  // key "LevelYorkHill".
  const char* name;
  Vec2 at;
  Field button, highlight;
};
// The order is the numbering: level 1 is the first row, and the number is what StartSPGame
// receives.
constexpr Site kSites[] = {
    {"MarketSquare",
     {-5.2f, -2.2f},
     &Map::marketSquareLevelButton,
     &Map::progressMapHighlightParticleSystem},
    {"TwoBridges",
     {-3.5f, 1.4f},
     &Map::twoBridgesLevelButton,
     &Map::progressMapHighlightParticleSystemLake},
    {"TwoRamps",
     {0.3f, -2.1f},
     &Map::twoRampsLevelButton,
     &Map::progressMapHighlightParticleSystemCity},
    {"YorkHill",
     {3.2f, 1.4f},
     &Map::yorkHillLevelButton,
     &Map::progressMapHighlightParticleSystemHill},
    {"Eyebrows",
     {5.6f, -2.2f},
     &Map::eyeBrowsLevelButton,
     &Map::progressMapHighlightParticleSystemEyeBrow},
};

/// What each level but the first has besides.
struct Cover {
  const char* landmark;
  // Names the clip as well as the trigger that starts it.
  const char* trigger;
  void (CloudAnimations::*remove)();
  Field picture, cloud, arrow;
};
// Rows follow kSites from its second row on, matched by position alone: "Lake" belongs to
// TwoBridges, "Cliff" to TwoRamps. A site added or moved there needs the same change here.
constexpr Cover kCovers[] = {
    {"Lake", "RemoveLakeCloud", &CloudAnimations::RemoveLakeCloud, &Map::twoBridgesLevelSprite,
     &Map::lakeCloud, &Map::lakeArrowButton},
    {"Cliff", "RemoveCliffCloud", &CloudAnimations::RemoveCliffCloud, &Map::twoRampsLevelSprite,
     &Map::cliffCloud, &Map::cityArrowButton},
    {"Hill", "RemoveHillCloud", &CloudAnimations::RemoveHillCloud, &Map::yorkHillLevelSprite,
     &Map::hillCloud, &Map::hillArrowButton},
    {"Eyebrows", "RemoveEyeBrowCloud", &CloudAnimations::RemoveEyeBrowCloud,
     &Map::eyeBrowsLevelSprite, &Map::eyeBrowCloud, &Map::eyeBrowArrowButton},
};

/// A cloud is three puffs, which part as it clears.
constexpr struct {
  const char* name;
  Vec2 at;
  Vec2 away;
} kPuffs[] = {{"Top", {0, 1.65f}, {0, 1.2f}},
              {"West", {-0.75f, 0.55f}, {-2, 0}},
              {"East", {0.8f, 0.35f}, {2, -0.2f}}};

/// Of the looks that its object may be given, has the one that the player has chosen made ready,
/// and not the other.
class ChosenLook : public platform::Component {
 public:
  // Chooses at once on being shown, without waiting for the next frame.
  void OnShown() override { FrameStep(); }
  void FrameStep() override {
    // Read anew each frame, so a change of skin takes effect while the object exists.
    const bool halloween = UserSettings::UsesHalloweenMaps();
    for (SceneObject* child : Object().Children()) {
      // Matches the names given in AddLooks. Other children, such as a button's number and plate,
      // are passed over.
      if (child->Name() == "Normal") child->SetPlannedWhileOff(!halloween);
      if (child->Name() == "Halloween") child->SetPlannedWhileOff(halloween);
    }
  }
};

void AddLooks(SceneObject& object, const std::string& sprite) {
  for (const char* look : {"Normal", "Halloween"}) {
    AddSpareSprite(object, look, "Sprites/Menu/" + sprite + look);
  }
  object.Add<ChosenLook>();
}

void AddTable(SceneObject& room, Map& map) {
  AddProp(room, "Table", {}, "Background");
  map.progressionMap = AddProp(room, "MapNormal", kSheet, "Ground").SetName("ProgressionMap");
  AddLooks(*map.progressionMap, "Map");
  AddProp(room, "Teacup", {8.5f, -4.2f});
  AddProp(room, "Compass", {-8.5f, 4.1f});
  Sway(AddProp(room, "Needle", {-8.5f, 4.1f}, "Default", 1), 24, 3);
  map.progressPole = AddProp(room, "MapPole", kSheet + Vec2{-6.9f, -3});
  Sway(*map.progressPole, 2, 2.4f);

  const auto weather = [&](Vec2 at, float grey, float seconds) -> SceneObject& {
    SceneObject& cloud = AddProp(room, "MapCloud", kSheet + at, "Air").SetLocalScale(0.45f);
    cloud.Get<platform::Renderer>()->color = {grey, grey, grey + 0.06f};
    Drift(cloud, {0.5f, 0}, seconds);
    return cloud;
  };
  map.darkGreyClouds = weather({6.9f, 3.7f}, 0.6f, 11);
  map.greyClouds = weather({5.8f, 3.9f}, 0.8f, 14);
}

void AddLevelButton(SceneObject& canvas, presstoplay& controller, int level) {
  const Site& site = kSites[level - 1];
  const std::string name = site.name;
  // Multiplying by kPixelsPerUnit turns room units into canvas pixels, so the button lies over its
  // spot on the sheet. TwoRamps, for example, is at 0.3, -1.55 in the room before scaling.
  SceneObject& button = kit::AddPictureButton(
      canvas, name + "LevelButton", "Sprites/Menu/LevelNormal", (kSheet + site.at) * kPixelsPerUnit,
      [&controller, level] { controller.StartSPGame(level); });
  kit::AddLiteral(button, "Number", std::to_string(level), {0, 0}, {80, 80}, kit::Title(58));
  SceneObject& plate = kit::AddImage(button, "Plate", "Sprites/Kit/Box", {0, -96}, {290, 62});
  kit::AddLabel(plate, "Text", "Level" + name, {0, -1}, {266, 54}, kit::Heading(34, kit::kInk));
  AddLooks(button, "Level");
  controller.map.*site.button = button;
}

platform::Clip ClearingClip(const Cover& cover) {
  constexpr float kCleared = CloudAnimations::kClearingTime;
  // By then the cloud is switched off. It must be whole when it is needed again, as after a reset.
  constexpr float kGathered = kCleared + 0.1f;
  platform::Clip clip(cover.trigger, kGathered);
  for (const auto& puff : kPuffs) {
    // The path starts below the object with the animator, as in "LakeCloud/Top". It must agree
    // with the names that AddClouds gives to clouds and puffs.
    const std::string path = std::string(cover.landmark) + "Cloud/" + puff.name;
    // The West puff, for instance, glides from -0.75 to -2.75 across. Step makes the last key a
    // jump, so the puff does not slide back into view.
    clip.Position(
        path, {{0, puff.at}, {kCleared, puff.at + puff.away}, {kGathered, puff.at, Ease::Step}});
    clip.Alpha(path, {{0.3f, 1}, {kCleared, 0}, {kGathered, 1, Ease::Step}});
  }
  // Leaving the map meanwhile would only bring the camera back to it.
  return clip.Switch("Shield", {{0, true}, {kGathered, false}});
}

void AddClouds(SceneObject& room, SceneObject& canvas, Map& map) {
  SceneObject& sky = room.AddChild("Clouds", kSheet);
  auto& clouds = sky.Add<CloudAnimations>();
  AddShield(sky);
  platform::AnimationController clearing;
  clearing.AddState(platform::Clip("Overcast", 1));

  const Site* site = kSites;
  for (const Cover& cover : kCovers) {
    // The pointer moves on before it is read, which skips MarketSquare, the level without a cover.
    // kSites must have at least one row more than kCovers, or this runs past its end.
    const Vec2 at = (++site)->at;
    const std::string name = cover.landmark;
    map.*cover.picture = AddProp(room, name + "Normal", kSheet + at + Vec2{0, 0.9f});
    AddLooks(*(map.*cover.picture), name);

    SceneObject& cloud = sky.AddChild(name + "Cloud", at);
    for (const auto& puff : kPuffs) {
      AddProp(cloud, "MapCloud", puff.at, "Air").SetName(puff.name).SetLocalScale(0.88f);
    }
    // The time varies with the place, from 4.125 at x -3.5 to 6.4 at x 5.6, so the clouds do not
    // drift in step. Drift moves the whole cloud and the clip moves its puffs, so neither
    // overwrites the other.
    Drift(cloud, {0.14f, 0.06f}, 5 + at.x / 4);
    map.*cover.cloud = cloud;
    // Leaving from any state lets a cloud clear whichever clip was played before.
    clearing.AddState(ClearingClip(cover))
        .AddTransition(clearing.kAnyState, cover.trigger, {platform::Triggered(cover.trigger)});

    SceneObject& bounce =
        kit::AddGroup(canvas, "Bounce", (kSheet + at + Vec2{0, 0.3f}) * kPixelsPerUnit);
    Drift(bounce, {0, 22}, 0.9f);
    SceneObject& arrow =
        kit::AddIconButton(bounce, name + "ArrowButton", "Up", {}, kit::Paint::Orange, {}, 124);
    // Set after the button is made because the action needs the arrow itself. The arrow switches
    // itself off before the clearing starts, so it cannot be pressed twice; the controller can
    // bring it back through the map's field.
    arrow.Get<platform::Button>()->OnClick([&arrow, &clouds, remove = cover.remove] {
      WexHelper::ClickAndVibrate();
      arrow.SetActive(false);
      (clouds.*remove)();
    });
    map.*cover.arrow = arrow;
  }
  // Comes after the loop, since the move empties the controller that the loop fills with states.
  sky.Add<platform::Animator>(platform::Share(std::move(clearing)));
}

}  // namespace

void BuildProgressMap(presstoplay& controller) {
  Map& map = controller.map;
  SceneObject& room = platform::CreateObject("ProgressMap", kProgressMap);
  SceneObject& canvas = RoomCanvas("ProgressMapCanvas", kProgressMap);
  AddTable(room, map);
  AddClouds(room, canvas, map);
  int level = 0;
  for (const Site& site : kSites) {
    AddLevelButton(canvas, controller, ++level);
    map.*site.highlight =
        AddSparkles(room, site.name + std::string("Highlight"), kSheet + site.at, {1.7f, 1.7f});
  }
  // The controller writes its caption on this.
  SceneObject& caption = kit::ScreenCanvas("CaptionCanvas", "Hud", 1);
  // Starts switched off, and CaptionPlate, added below, turns it on when there is a caption to
  // back.
  kit::AddImage(caption, "CaptionPlate", "Sprites/Kit/DarkBox", {0, -452}, {520, 80})
      .SetActive(false);
  caption.Add<CaptionPlate>(controller);
  map.progressMapGoBackButton =
      kit::AddButton(canvas, "ProgressMapGoBackButton", "GoBack", {-750, -462}, kit::kButtonSize,
                     kit::Paint::Wood, [&] { controller.ProgressmapBack(); });
}

}  // namespace wex::menu
