/*
 * Builds the view the game opens on: the village scenery, the signs and buttons over it, and the
 * welcome dialog. Scenery is placed in world units, while the controls are placed in pixels on a
 * canvas, 100 to the unit, so positions cannot be copied from one to the other unscaled. The
 * buttons' actions call the controller, and what it must reach again is stored in
 * `controller.mainScreen`.
 */
#include "frontend/presstoplay.h"
#include "platform/animation/clip.h"
#include "platform/audio/audio.h"
#include "platform/graphics/particles.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/scenery.h"

namespace wex::menu {
namespace {

using figures::Pose;
using figures::Villager;

// Angles count from the right, anticlockwise, so 70 to 85 sends the smoke up and slightly to the
// right. A rate of 1.6 with lives of 3 to 3.6 seconds keeps about five puffs in the air.
void AddChimneySmoke(SceneObject& room, Vec2 at) {
  auto& smoke = room.AddChild("ChimneySmoke", at).Add<platform::ParticleSystem>();
  smoke.SetSorting("Ground", 0);
  smoke.sprites = {platform::LoadSprite("Sprites/Menu/Puff")};
  smoke.color.a = 0.7f;
  smoke.rate = 1.6f;
  smoke.lifetime = {3, 3.6f};
  smoke.startSpeed = 0.5f;
  smoke.direction = {70, 85};
  smoke.scale = {0.4f, 0.6f};
  smoke.endScale = 2.6f;
  smoke.fadeOut = 0.7f;
}

// Leaves start anywhere in a square of 1.5 by the orange tree. The negative angles send them down
// and to the right, and at 0.5 a second, living 5 to 7 seconds, about three are in sight at once.
void AddFallingLeaves(SceneObject& room) {
  auto& leaves = room.AddChild("Leaves", {-8.6f, 0.6f}).Add<platform::ParticleSystem>();
  leaves.SetSorting("Air", 0);
  leaves.sprites = {platform::LoadSprite("Sprites/Menu/Leaf")};
  leaves.area = {1.5f, 1.5f};
  leaves.rate = 0.5f;
  leaves.lifetime = {5, 7};
  leaves.startSpeed = 0.8f;
  leaves.direction = {-45, -20};
  leaves.sway = 0.3f;
  leaves.spin = {-120, 120};
}

/// Looks over the roses now and then, and thinks better of it.
void AddLurker(SceneObject& room, Vec2 at) {
  // The sorting group makes the zombie and the roses count as one thing among the scenery. The
  // order 1 of the roses matters only inside it, where it puts them in front of the zombie.
  SceneObject& hiding = room.AddChild("Lurker", at);
  hiding.Add<platform::SortingGroup>();
  figures::AddZombie(hiding.AddChild("Zombie"), 0, Pose::Idle,
                     {.feet = {0, 0.15f}, .height = 210, .mirrored = true});
  AddProp(hiding, "Roses", {}, "Default", 1);
  const Vec2 ducked{0.5f, 0.35f}, upright{1, 1};
  // The zombie is up from 1.5 to 6 and ducked from 6.3 until 1 second into the next round, which
  // makes 2.7 seconds out of sight. Both ends of the loop are ducked, so it joins without a jump.
  Repeat(hiding,
         platform::Clip("Peek", 8).Scale("Zombie", {{1, ducked},
                                                    {1.5f, upright, platform::Ease::Overshoot},
                                                    {6, upright},
                                                    {6.3f, ducked, platform::Ease::In}}));
}

// The smoke and the leaves are children of the room, not of the cottage or the tree. If either of
// those moves, its particles must be moved by hand: the smoke starts 0.9 right of the cottage's
// place and 3.8 above it.
void AddScenery(SceneObject& room) {
  AddProp(room, "Cottage", {-7.1f, -1.9f});
  AddChimneySmoke(room, {-6.2f, 1.9f});
  AddTree(room, "Orange", {-9.6f, -1.5f}, 0.9f);
  AddFallingLeaves(room);
  AddTree(room, "Green", {9.1f, -1.6f}, 1.05f);
  AddProp(room, "Fence", {-3.4f, -1.75f}).SetLocalScale(0.8f);
  AddLurker(room, {3.6f, -1.9f});
  AddProp(room, "Signpost", {5.6f, -3.4f});
  AddCastMember(room, "TobinAtHome", Villager::Tobin, Pose::Wave,
                {.feet = {-3.9f, -3.3f}, .height = 330});
  AddCastMember(room, "TildaAtHome", Villager::Tilda, Pose::Idle,
                {.feet = {-5.9f, -3.0f}, .height = 320});
}

SceneObject& AddSign(SceneObject& parent, std::string name, std::string_view sprite,
                     std::string_view key, Vec2 at, Vec2 size, kit::Action onClick) {
  SceneObject& sign = kit::AddPictureButton(
      parent, std::move(name), "Sprites/Menu/" + std::string(sprite), at, std::move(onClick), size);
  // The pointed end of a finger is no place for words, so its label is 24 narrower and sits 12
  // further left. A finger of 440 by 110 gets a label of 346 by 80; a board of 260 by 104 gets one
  // of 190 by 74, in the middle.
  const float tip = sprite == "Finger" ? 24 : 0;
  kit::AddLabel(sign, "Text", key, {-tip / 2, 6}, size - Vec2{70 + tip, 30}, kit::Title(44));
  return sign;
}

// The actions capture by reference but use only `controller`, which lives on after this function.
// An action that used an object local to it would be left with a dangling reference.
void AddSignpost(SceneObject& canvas, presstoplay& controller) {
  const auto finger = [&](const char* name, const char* key, float height, float degrees,
                          kit::Action onClick) -> SceneObject& {
    // The sign hangs 150 to the right of its hinge, so it turns about the post and not about its
    // own middle. The height goes into the last argument of `Sway`, giving 3.35, about 3.04 and
    // about 2.73, so the three do not move in step.
    SceneObject& hinge = kit::AddGroup(canvas, "Hinge", {560, height}).SetLocalRotation(degrees);
    Sway(hinge, 0.7f, 3 + height / 400);
    return AddSign(hinge, name, "Finger", key, {150, 0}, {440, 110}, std::move(onClick));
  };
  MainScreen& screen = controller.mainScreen;
  screen.optionsButton =
      finger("OptionsButton", "Options", 140, 6, [&] { controller.showOptionsPage(); });
  screen.achievementButton =
      finger("AchievementButton", "Achievements", 15, 0, [&] { controller.Achievements(); });
  screen.howToPlayButton =
      finger("HowToPlayButton", "HowToPlay", -110, -6, [&] { controller.Howtoplay(); });
}

void AddControls(presstoplay& controller) {
  MainScreen& screen = controller.mainScreen;
  SceneObject& canvas = RoomCanvas("MainScreenCanvas", kMainScreen);
  SceneObject& logo =
      kit::AddFittedImage(canvas, "Logo", "Sprites/Title/Logo", {0, 285}, {900, 420});
  Drift(logo, {0, 12}, 5);

  // The group pulses and carries the button along, which leaves the button's own scale free.
  SceneObject& heartbeat = kit::AddGroup(canvas, "Heartbeat", {0, -50});
  Pulse(heartbeat, 0.04f, 1.6f);
  screen.bigPlayButton =
      kit::AddButton(heartbeat, "BigPlayButton", "PLAY", {}, {460, 170}, kit::Paint::Orange,
                     [&] { controller.presstoplaybutton(); });
  // Relies on the label being the button's first child. The larger lettering is put on it
  // afterwards.
  screen.bigPlayButton->Child(0).Get<platform::Text>()->style = kit::Title(92).style;
  AddSignpost(canvas, controller);

  // The balloons and the sign share this group, so they rise and sink together.
  SceneObject& floating = kit::AddGroup(canvas, "Floating", {-750, 270});
  Drift(floating, {0, 18}, 4);
  kit::AddImage(floating, "ToyBalloons", "Sprites/Menu/ToyBalloons", {0, 142});
  screen.aboutButton = AddSign(floating, "AboutButton", "Board", "About", {}, {260, 104},
                               [&] { controller.about(); });

  // The whole cellar hatch is the button, and its sign is the first child.
  SceneObject& hatch = kit::AddPictureButton(canvas, "ShopButton", "Sprites/Menu/Hatch",
                                             {140, -375}, [&] { controller.EnterMainShop(); });
  kit::AddLabel(hatch, "Text", "Shop", {0, 100}, {190, 74}, kit::Title(44));
  screen.shopButton = hatch;

  kit::AddIconButton(
      canvas, "CoinShopButton", "Plus", {590, -474}, kit::Paint::Orange,
      [&] { controller.ShowCoinShop(); }, 88);
}

/// Greets a new player, once.
void AddWelcome(presstoplay& controller) {
  // Nothing here asks whether the player is new. The canvas is handed over as `StartCanvas`, and
  // the button only tells the controller that the player is done.
  SceneObject& canvas = kit::ScreenCanvas("StartCanvas", "Dialog", kWelcomeOrder);
  kit::AddDimmer(canvas);
  SceneObject& panel = kit::AddPanel(canvas, "Welcome", {}, {1320, 740}, "WelcomeTitle");
  figures::AddVillager(panel, Villager::Tobin, figures::Dress::Plain, Pose::Wave,
                       {.feet = {-420, -240}, .height = 460, .pixelsPerUnit = 1});
  // Whatever the field's name suggests, it holds the main text of the welcome.
  controller.mainScreen.mpFriendsText = kit::AddLabel(panel, "FirstTimeText", "FirstTimeText",
                                                      {190, 45}, {760, 440}, kit::Body(38).Left());
  kit::AddButton(panel, "StartCanvasButton", "WelcomeDone", {190, -250}, {420, 104},
                 kit::Paint::Orange, [&] { controller.StartCanvasDisable(); });
  controller.mainScreen.StartCanvas = canvas;
}

}  // namespace

// The room must exist before the scenery and the sparkles, which are its children. The sparkles'
// place follows from the how-to-play sign: 560 + 150 is 710 pixels across, and the hinge's -6
// degrees lower the sign from -110 to about -126, hence {7.1, -1.25}. Move the one and the other
// must follow.
void BuildMainScreen(presstoplay& controller) {
  SceneObject& room = platform::CreateObject("MainScreen", kMainScreen);
  AddScenery(room);
  AddControls(controller);
  AddWelcome(controller);
  controller.mainScreen.howToPlaySignParticleSystem =
      AddSparkles(room, "HowToPlaySparkles", {7.1f, -1.25f}, {4.2f, 1.2f});
  controller.mainScreen.creepymusic = platform::LoadAudioClip("Sounds/Music/menu_waltz");
}

}  // namespace wex::menu
