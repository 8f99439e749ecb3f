#include "scenes/menu/menu_scene.h"

#include "frontend/presstoplay.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/scenery.h"

namespace wex {
namespace {

using namespace menu;
using platform::Clip;

/// A room, and the glides between it and the room from which it is reached. The controller knows
/// the clips by their names in lower case, so two glides that it must treat alike differ in case.
struct Passage {
  struct Glide {
    const char* trigger;
    const char* clip;
  };
  Vec2 from;
  Vec2 to;
  Glide there;
  Glide back;
  /// What `AnimationFinished` is told on arriving in the room.
  const char* arrival = nullptr;
  bool showsCoins = false;
};

constexpr char kResting[] = "MainScreen";
constexpr char kRestingOnMap[] = "ProgressMap";

// clang-format off
constexpr Passage kPassages[] = {
    {kMainScreen, kPressToPlay, {"clicked", "Press to play animation"}, {"mainmenu", "MainMenu1"}, "presstoplayscreen"},
    {kMainScreen, kHowToPlay, {"h2p", "h2p"}, {"h2pexit", "mainmenu1"}},
    {kMainScreen, kAbout, {"about", "About"}, {"mainmenu_about", "Main menu - about"}},
    {kMainScreen, kOptions, {"options", "Options"}, {"options_exit", "OptionsExit"}, nullptr, true},
    {kMainScreen, kAchievements, {"Achievments", "Achievements"}, {"Achievments_exit", "AchievementsExit"}},
    {kMainScreen, kJunkShop, {"Shop", "Shop"}, {"ShopExit", "ShopExit"}, nullptr, true},
    {kPressToPlay, kCharacterChoice, {"single_multiplayer", "single_multiplayer"},
     {"mainmenu_characterchoice", "mainmenu_characterchoice"}, "characterscreen"},
    {kCharacterChoice, kProgressMap, {"Progressmap", "Progressmap"}, {"ProgressmapBack", "ProgressmapBack"}},
};
// clang-format on

const Passage* PassageTo(Vec2 room) {
  for (const Passage& passage : kPassages) {
    if (passage.to == room) return &passage;
  }
  return nullptr;
}

Clip GlideClip(const char* name, Vec2 from, Vec2 to) {
  Clip clip(name, kGlideSeconds);
  clip.Position("", {{0, from}, {kGlideSeconds, to}});
  clip.Switch("Shield", {{0, true}, {kGlideSeconds, false}});

  const Passage* room = PassageTo(to);
  if (room && !room->showsCoins) {
    // Twice, because the counter may be on its way in when the glide begins.
    clip.Event(0, "HideCoins").Event(kGlideSeconds, "HideCoins");
  }
  if (const char* arrival = room ? room->arrival : "mainscreen") {
    clip.Event(kGlideSeconds, "AnimationFinished", arrival);
  }
  return clip;
}

/// The camera rests at the end of whichever glide has brought it into a room.
platform::AnimationController Glides() {
  platform::AnimationController glides;
  std::vector<std::pair<const char*, Vec2>> rests = {{kResting, kMainScreen},
                                                     {kRestingOnMap, kProgressMap}};
  for (const auto& [name, room] : rests) glides.AddState(Clip(name, 0.1f));
  for (const Passage& passage : kPassages) {
    glides.AddState(GlideClip(passage.there.clip, passage.from, passage.to));
    glides.AddState(GlideClip(passage.back.clip, passage.to, passage.from));
    rests.emplace_back(passage.there.clip, passage.to);
    rests.emplace_back(passage.back.clip, passage.from);
  }

  for (const auto& [state, room] : rests) {
    const auto leave = [&, from = state](Passage::Glide glide) {
      glides.AddTransitionAtEnd(from, glide.clip, {platform::Triggered(glide.trigger)});
    };
    // The map is opened anew when a cloud has cleared. That must use the trigger up where it is.
    if (room == kProgressMap) leave({"Progressmap", kRestingOnMap});
    for (const Passage& passage : kPassages) {
      if (passage.from == room) leave(passage.there);
      if (passage.to == room) leave(passage.back);
    }
  }
  return glides;
}

presstoplay& BuildCamera() {
  SceneObject& camera = platform::CreateObject("Main Camera", {kMainScreen, -10});
  camera.SetTag("MainCamera").Add<platform::Camera>(kRoomSize.y / 2).background = kit::kInk;
  AddShield(camera).SetZ(0);

  auto& animator = camera.Add<platform::Animator>(platform::Share(Glides()));
  presstoplay& controller = camera.Add<presstoplay>();
  animator.On("AnimationFinished",
              [&controller](const std::string& name) { controller.AnimationFinished(name); });
  animator.On("HideCoins",
              [&controller] { controller.coins.coinCounterSceneObject->SetActive(false); });
  return controller;
}

SceneObject& BuildDimmer() {
  SceneObject& dimmer = platform::CreateObject("BlackBackground").SetActive(false);
  auto& shade = dimmer.Add<platform::SpriteRenderer>(platform::LoadSprite("Sprites/Menu/Blank"));
  shade.SetSorting("Dialog", kRestingDimmerOrder);
  shade.size = kRoomSize * 2;
  shade.color = kit::kDim;
  shade.takesPointer = true;
  return dimmer;
}

}  // namespace

void BuildMenuScene() {
  presstoplay& controller = BuildCamera();
  controller.blackBackground = BuildDimmer();
  BuildVillage();
  for (const auto build :
       {BuildMainScreen, BuildPressToPlay, BuildCharacterChoice, BuildProgressMap,
        BuildLoadingScreen, BuildHowToPlay, BuildAbout, BuildCoins, BuildOptions, BuildProfile,
        BuildJunkShop, BuildAchievements}) {
    build(controller);
  }
}

}  // namespace wex
