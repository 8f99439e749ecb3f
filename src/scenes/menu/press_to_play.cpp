/*
 * Builds the screen where the player chooses a mode: a room in which a couple and three zombies
 * circle a well, and a canvas over it with two posters and a back button. BuildPressToPlay stores
 * the runners and buttons in the controller's pressToPlay so that the controller can reach them
 * later. The button actions call straight back into the controller, which must therefore outlive
 * the scene.
 */
#include "frontend/presstoplay.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/scenery.h"

namespace wex::menu {
namespace {

using figures::Pose;
using figures::Villager;

constexpr Vec2 kWell{-1.6f, -4.0f};

/// An object that runs round the well, `lead` laps ahead of the start. It faces the way it goes.
SceneObject& AddRunner(SceneObject& room, std::string name, float lead) {
  constexpr float kLapSeconds = 16;
  constexpr int kSteps = 64;
  constexpr Vec2 kReach{5.6f, 0.85f};
  platform::Keys<Vec2> places, sizes;
  // The last step is included, which gives 65 keys. Share 1 falls on the same point as share 0, so
  // the repeated lap closes without a jump.
  for (int step = 0; step <= kSteps; ++step) {
    const float share = static_cast<float>(step) / kSteps;
    const Vec2 round = Vec2{0, -1}.Rotated(360 * (share + lead));
    const float size = 0.92f - 0.08f * round.y;
    // The width factor is 1 while round.y is at most -0.1 and -1 once it is at least 0.1. In
    // between it passes through 0, so the figure narrows and turns at the ends of the oval.
    const float facing = 2 * platform::Clamp01(0.5f - 5 * round.y) - 1;
    const float time = share * kLapSeconds;
    places.push_back(
        {time, kWell + Vec2{round.x * kReach.x, round.y * kReach.y}, platform::Ease::Linear});
    sizes.push_back({time, {size * facing, size}, platform::Ease::Linear});
  }
  SceneObject& runner = room.AddChild(std::move(name), places[0].value).SetTag("p2p");
  Repeat(runner, platform::Clip("Lap", kLapSeconds).Position("", places).Scale("", sizes));
  return runner;
}

void AddChase(SceneObject& room, PressToPlay& screen) {
  // One runner carries both, so mirroring it mirrors their offsets too, and Tilda stays in front
  // on both sides of the well.
  SceneObject& couple = AddRunner(room, "PressToPlayCouple", 0.08f);
  AddCastMember(couple, "Tilda", Villager::Tilda, Pose::Walk, {.feet = {0.7f, 0}, .height = 240});
  AddCastMember(couple, "Tobin", Villager::Tobin, Pose::Walk,
                {.feet = {-0.7f, -0.05f}, .height = 240});
  screen.pressToPlayCouple = couple;

  const auto zombie = [&](int number) -> SceneObject& {
    // Zombies 1 to 3 get leads of -0.025, -0.075 and -0.125. The first is 0.105 laps, or 1.68
    // seconds, behind the couple, and the others follow 0.8 seconds apart.
    SceneObject& runner = AddRunner(room, "PressToPlayZombie" + std::to_string(number),
                                    0.025f - 0.05f * static_cast<float>(number));
    figures::AddZombie(runner, number, Pose::Walk, {.height = 230});
    return runner;
  };
  screen.pressToPlayZombie1 = zombie(1);
  screen.pressToPlayZombie2 = zombie(2);
  screen.pressToPlayZombie3 = zombie(3);
}

void AddScenery(SceneObject& room) {
  AddProp(room, "Church", {-7.3f, -1.5f});
  AddProp(room, "Graves", {-8.2f, -2.35f});
  Sway(AddProp(room, "Hand", {-8.2f, -2.38f}), 12, 1.4f);
  AddProp(room, "Mill", {6.9f, -0.5f}, "Ground");
  Spin(AddProp(room, "Sails", {6.9f, 1.4f}, "Ground", 1), 14);
  AddProp(room, "Well", kWell);
  AddProp(room, "Stake", {7.3f, -4.9f});
  for (const float x : {-4.6f, 4.6f}) AddProp(room, "Bunting", {x, 5.42f}, "Air");
}

/// Its first child is the text; portraits follow.
SceneObject& AddPoster(SceneObject& canvas, std::string name, const char* sprite, const char* key,
                       float x, kit::Action onClick) {
  SceneObject& hook = kit::AddGroup(canvas, "Hook", {x, 330});
  // The poster is a child 220 below the hook, so it swings about a point above it. For x of -270
  // and 270 the last argument is 3.55 and 4.45, which keeps the two out of step.
  Sway(hook, 0.8f, 4 + x / 600);
  SceneObject& poster =
      kit::AddPictureButton(hook, std::move(name), sprite, {0, -220}, std::move(onClick));
  kit::AddLabel(poster, "Text", key, {-3, -144}, {380, 70}, kit::Title(46));
  return poster;
}

void AddPortrait(SceneObject& poster, const std::string& who, float x, float size) {
  constexpr float kSill = -89;
  // Adding half the size rests portraits of different sizes on one sill: 256 is centred at 39 and
  // 196 at 9, both with their lower edge at -89.
  kit::AddImage(poster, "Portrait", "Sprites/Figures/Portraits/" + who, {x - 3, kSill + size / 2},
                {size, size});
}

}  // namespace

void BuildPressToPlay(presstoplay& controller) {
  PressToPlay& screen = controller.pressToPlay;
  SceneObject& room = platform::CreateObject("PressToPlay", kPressToPlay);
  AddScenery(room);
  AddChase(room, screen);

  SceneObject& canvas = RoomCanvas("PressToPlayCanvas", kPressToPlay);
  kit::AddRibbon(canvas, "ModeTitle", "ChooseMode", {0, 430}, 960);

  // The action outlives this function. Capturing by reference works because controller is itself a
  // reference to the caller's object; a local variable captured this way would dangle.
  SceneObject& solo = AddPoster(canvas, "SingleplayerButton", "Sprites/Menu/PosterSolo",
                                "Singleplayer", -270, [&] { controller.singleplayer(); });
  AddPortrait(solo, "Tobin", 0, 256);
  screen.singleplayerMenuButton = solo;

  SceneObject& duel = AddPoster(canvas, "MultiplayerButton", "Sprites/Menu/PosterDuel",
                                "Multiplayer", 270, [&] { controller.Multiplayer(); });
  AddPortrait(duel, "Tobin", -104, 196);
  AddPortrait(duel, "Tilda", 104, 196);
  screen.multiplayerMenuButton = duel;

  SceneObject& back =
      kit::AddPictureButton(canvas, "MainMenuInPlayButton", "Sprites/Menu/Finger", {750, -330},
                            [&] { controller.mainmenu(); }, {370, 110});
  kit::AddLabel(back, "Text", "MainMenu", {-12, 6}, {276, 80}, kit::Title(44));
  screen.mainMenuInPlayButton = back;
}

}  // namespace wex::menu
