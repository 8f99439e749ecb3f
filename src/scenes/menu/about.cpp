/*
 * Builds the About room in two layers: a balloon with its passengers and some birds as scene
 * objects, and a canvas with a board of texts and buttons. The board holds two views in the same
 * space, the title view and a longer text with thanks, and the second starts switched off. Handles
 * to what may change later are stored in the controller's `aboutPage`, and the buttons call back
 * into the controller, which must outlive them.
 */
#include "frontend/presstoplay.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/scenery.h"

namespace wex::menu {
namespace {

using figures::Pose;
using figures::Villager;

// Balloon, passengers, basket and stowaway are all children of `Flight`, so the one drift carries
// them together. The sorting orders put the basket (2) in front of the passengers (1) and the
// stowaway (3) in front of the basket.
void AddBalloon(SceneObject& room) {
  SceneObject& flight = room.AddChild("Flight", {-6.1f, -1.9f});
  Drift(flight, {0.15f, 0.3f}, 6);
  AddProp(flight, "Balloon", {});
  AddCastMember(flight, "TobinAloft", Villager::Tobin, Pose::Wave,
                {.feet = {-0.55f, -0.6f}, .height = 220, .sortingOrder = 1});
  AddCastMember(flight, "TildaAloft", Villager::Tilda, Pose::Idle,
                {.feet = {0.6f, -0.6f}, .height = 220, .sortingOrder = 1});
  AddProp(flight, "Basket", {}, "Default", 2);

  // The swaying object is a separate parent, with the zombie's feet below and to the left of it,
  // so that the figure swings from this point and not about its own feet. Its shadow is switched
  // off because it hangs in the air.
  SceneObject& stowaway = flight.AddChild("Stowaway", {0.76f, -2.2f});
  Sway(stowaway, 9, 2.6f);
  figures::AddZombie(stowaway, 2, Pose::Walk,
                     {.feet = {-0.5f, -0.9f}, .height = 170, .sortingOrder = 3})
      .FindChild("Shadow")
      ->SetActive(false);

  // The last argument depends on the bird's place, so that the three don't move in step: x of -3.6
  // gives 3.1, -3.2 gives 3.2 and -8.8 gives 1.8. It stays positive only while x is above -16.
  for (const Vec2 at : {Vec2{-3.6f, 0.4f}, Vec2{-3.2f, 4.7f}, Vec2{-8.8f, -1.2f}}) {
    Drift(AddProp(room, "Bird", at, "Ground"), {0.3f, 0.2f}, 4 + at.x / 4);
  }
}

}  // namespace

void BuildAbout(presstoplay& controller) {
  AboutPage& page = controller.aboutPage;
  AddBalloon(platform::CreateObject("About", kAbout));
  page.nicemusic = platform::LoadAudioClip("Sounds/Music/about_gentle_air");

  SceneObject& canvas = RoomCanvas("AboutCanvas", kAbout);
  SceneObject& board = kit::AddPanel(canvas, "AboutBoard", {300, 40}, {1120, 800}, "About");
  // The board reaches from -260 to 860 across and down to -360, so clouds at -200 and 800 lie over
  // its lower corners.
  for (const float x : {-500.0f, 500.0f}) {
    kit::AddImage(canvas, "Cloud", "Sprites/Menu/Cloud", {300 + x, -385}, {330, 172});
  }

  page.AboutSign =
      kit::AddFittedImage(board, "AboutSign", "Sprites/Title/Logo", {0, 170}, {680, 318});
  page.aboutWritingTitleText = kit::AddLabel(board, "AboutWritingTitle", "AboutWritingTitle",
                                             {0, -40}, {960, 80}, kit::Heading(48));
  page.AboutBramblewickGames =
      kit::AddLabel(board, "AboutMakers", "AboutMakers", {0, -115}, {960, 60});
  // Both fields get the same label, so there is one version text and not two to keep in step.
  page.AboutVersionNumber = page.versionText = kit::AddLabel(
      board, "AboutVersionNumber", "", {0, -175}, {960, 50}, kit::Body(30, kit::kWood));
  page.AboutInfo = kit::AddButton(board, "AboutInfoButton", "AboutMore", {0, -275}, {400, 96},
                                  kit::Paint::Wood, [&] { controller.aboutinfo(); });

  // This text lies where the logo is, and the thanks lie over the title, the makers and the
  // version. Whoever switches these two on has to switch the others off. The two buttons also
  // share one place, {0, -275}.
  page.aboutWritingText =
      kit::AddLabel(board, "AboutWriting", "AboutWriting", {0, 130}, {960, 360}).SetActive(false);
  SceneObject& thanks = kit::AddGroup(board, "AboutSpecialThanks").SetActive(false);
  kit::AddLabel(thanks, "Heading", "AboutThanksTitle", {0, -85}, {960, 60}, kit::Heading());
  kit::AddLabel(thanks, "Text", "AboutThanks", {0, -165}, {960, 100}, kit::Body(32));
  kit::AddButton(thanks, "AboutInfoOffButton", "GoBack", {0, -275}, {400, 96}, kit::Paint::Wood,
                 [&] { controller.aboutinfooff(); });
  page.AboutSpecialThanks = thanks;

  // A child of the canvas and not of the board's views, so it stays in reach whichever view is
  // showing.
  page.mainMenuInAboutButton =
      kit::AddButton(canvas, "MainMenuInAboutButton", "MainMenu", {300, -450}, {400, 104},
                     kit::Paint::Orange, [&] { controller.mainmenu_about(); });
}

}  // namespace wex::menu
