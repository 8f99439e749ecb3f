/*
 * Builds the player's profile card and the settings dialog with its inner dialogs and notices,
 * then has the language, skins and avatar dialogs built. The objects are stored in the
 * controller's profile and settings, and the button actions call the controller's methods. The
 * username and confirmation dialogs are not windows of their own: most of their parts lie switched
 * off in the settings panel, where they share places with the ordinary buttons. Changing from one
 * view to another therefore means switching several objects, not one parent.
 */
#include "frontend/presstoplay.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene.h"
#include "scenes/avatars.h"
#include "scenes/menu/indoors.h"
#include "scenes/menu/menu_scene.h"

namespace wex::menu {
namespace {

using kit::Paint;
using platform::SpriteRenderer;

// The profile settings' buttons stand in two columns of four rows.
constexpr float kLeft = -325;
constexpr float kRight = 325;
// Rows are 130 apart and buttons 104 high, which leaves gaps of 26. The columns are 650 apart and
// the buttons 590 wide, which leaves 60.
constexpr float kRows[] = {180, 50, -80, -210};
constexpr Vec2 kWideButton{590, 104};

void BuildProfileBox(presstoplay& c) {
  ProfileBox& profile = c.profile;
  const std::vector<SpritePtr> frames = avatars::Frames();
  for (std::size_t index = 0; index < frames.size(); ++index) {
    SceneObject& frame = platform::CreateObject("PictureFrame").SetActive(false);
    frame.Add<SpriteRenderer>(frames[index]).SetSortingLayer("Dialog");
    // Frames are assigned by index, not appended, so pictureFrames must already have a place for
    // each sprite that avatars::Frames returns. The index of a frame is the index of its sprite.
    profile.pictureFrames.at(index) = frame;
  }
  profile.avatar = platform::CreateObject("Avatar").SetActive(false);
  profile.avatar->Add<SpriteRenderer>();

  SceneObject& box = platform::CreateObject("UserProfile");
  avatars::MakeCard(box, profile);
  // This needs the card's SortingGroup, which is not added here, so MakeCard has to come first.
  box.Get<platform::SortingGroup>()->SetSortingLayer("Dialog");
  SceneObject& front = box.AddChild("Front");
  platform::Canvas::InWorld(front, kPixelsPerUnit).sortingOrder = 1;
  profile.viewAvatarsButton = kit::AddIconButton(
      front, "ViewAvatarsButton", "Camera", {-72, 72}, Paint::Orange,
      [&c] { c.ViewAvatarsFrom(true); }, 76);
}

/// Switched off, as everything is that shows only in an inner dialog.
SceneObject& AddAnswer(SceneObject& panel, std::string name, float x, Paint paint,
                       kit::Action onClick) {
  // Answers stand in the bottom row, on the very places of ResetProfileButton and
  // ChangeSkinsButton. Those have to be switched off while an answer shows, or the two would lie
  // on top of each other.
  return kit::AddButton(panel, std::move(name), "", {x, kRows[3]}, kWideButton, paint,
                        std::move(onClick))
      .SetActive(false);
}

void AddProfileButtons(presstoplay& c, SceneObject& panel) {
  ProfileSettings& settings = c.settings;
  const auto add = [&](const char* name, float x, int row, Paint paint,
                       kit::Action onClick) -> SceneObject& {
    return kit::AddButton(panel, name, "", {x, kRows[row]}, kWideButton, paint, std::move(onClick));
  };
  settings.changeAvatarButton =
      add("ChangeAvatarButton", kRight, 0, Paint::Orange, [&c] { c.ChangeAvatar(); });
  settings.changeUsernameButton =
      add("ChangeUsernameButton", kRight, 1, Paint::Orange, [&c] { c.ChangeUsername(); });
  settings.chooselanguageButton =
      add("ChooseLanguageButton", kRight, 2, Paint::Orange, [&c] { c.ShowLanguage(true); });
  settings.changeSkinsButton =
      add("ChangeSkinsButton", kRight, 3, Paint::Orange, [&c] { c.OpenSkinsDialog(); });
  // Linking and removing the link share one place, the left column's row 2, so no more than one of
  // these two buttons should be on at a time.
  settings.linkToFacebookButton =
      add("LinkButton", kLeft, 2, Paint::Wood, [&c] { c.LinkToFacebook(); });
  settings.removeLinkToFacebookButton =
      add("RemoveLinkButton", kLeft, 2, Paint::Wood, [&c] { c.ShowResetFacebookDialog(); });
  settings.resetProfileButton =
      add("ResetProfileButton", kLeft, 3, Paint::Red, [&c] { c.ShowResetConfirmationDialog(); });
  settings.profileSettingsXButton =
      kit::AddIconButton(panel, "ProfileSettingsXButton", "Close", {680, 320}, Paint::Red,
                         [&c] { c.ideaandfeedbackoff(); });
}

void AddUsernameDialog(presstoplay& c, SceneObject& panel) {
  ProfileSettings& settings = c.settings;
  // This group holds just the strip and the heading. The two answers are children of the panel and
  // the text field has its own canvas, so opening or closing the dialog means switching each of
  // them as well.
  settings.usernameBox = kit::AddGroup(panel, "UsernameBox").SetActive(false);
  // The controller writes the present name onto this strip.
  kit::AddImage(*settings.usernameBox, "Strip", "Sprites/Kit/DarkBox", {0, 130}, {1000, 52});
  settings.usernameText = kit::AddLabel(*settings.usernameBox, "UsernameText", "EnterUsername",
                                        {0, 210}, {1100, 64}, kit::Heading(46));
  settings.usernameBoxGoBackButton = AddAnswer(panel, "UsernameGoBackButton", kLeft, Paint::Wood,
                                               [&c] { c.HideUsernameDialog(); });
  settings.usernameBoxSaveButton =
      AddAnswer(panel, "UsernameSaveButton", kRight, Paint::Orange, [&c] { c.SaveUsername(); });
  // A separate canvas with the order for inner dialogs carries the field, so switching usernameBox
  // or the panel does not switch the field with it.
  settings.sceneCanvas = DialogCanvas("SceneCanvas", kOptions, kInnerDialogOrder);
  settings.usernameTextInput =
      kit::AddTextField(*settings.sceneCanvas, "UsernameTextInput", {0, -10}, {1000, 110});
}

void AddConfirmation(presstoplay& c, SceneObject& panel) {
  ProfileSettings& settings = c.settings;
  settings.resetConfirmationBox = kit::AddGroup(panel, "ResetConfirmationBox").SetActive(false);
  kit::AddImage(*settings.resetConfirmationBox, "Picture", "Sprites/Avatars/norman", {-470, 60},
                {256, 256})
      .SetLocalRotation(5);
  // A child of the panel, not of resetConfirmationBox, so it can show without the picture and has
  // to be switched separately.
  settings.profileSettingsEraseProfileText =
      kit::AddLabel(panel, "EraseProfileText", "", {160, 60}, {900, 360}, kit::Body(40).Left());
  settings.resetConfirmationBoxGoBackButton = AddAnswer(
      panel, "ResetGoBackButton", kLeft, Paint::Wood, [&c] { c.HideResetConfirmationDialog(); });
  settings.resetConfirmationBoxSaveButton =
      AddAnswer(panel, "DefinitelyResetButton", kRight, Paint::Red, [&c] { c.ResetProfile(); });
  // Takes the same place as DefinitelyResetButton and UsernameSaveButton. The action depends on
  // which of them is on: one resets the profile, this one deals with the link, so just the one
  // that fits the question may show.
  settings.definitelyRemoveLinkToFacebookButton =
      AddAnswer(panel, "DefinitelyRemoveLinkButton", kRight, Paint::Red,
                [&c] { c.HideResetFacebookConfirmationDialog(); });
}

void BuildProfileSettings(presstoplay& c) {
  ProfileSettings& settings = c.settings;
  settings.profileSettings = DialogCanvas("ProfileSettings", kOptions);
  SceneObject& panel = kit::AddPanel(*settings.profileSettings, "ProfileSettingsBox", {},
                                     {1420, 690}, "ProfileSettings");
  settings.ProfileSettingsBox = panel;
  settings.profileSettingsTitleText = kit::TitleOf(panel);
  AddProfileButtons(c, panel);
  AddUsernameDialog(c, panel);
  AddConfirmation(c, panel);

  // The notices are built apart from the panel, which is not passed to them. Each local Notice
  // only carries its dialog and text over to the settings; the action given here runs when the
  // notice is acknowledged.
  const Notice reset = BuildNotice("ResetConfirmed", kOptions, "Sprites/JunkShop/Items/default", "",
                                   [&c] { c.ConfirmationUnderstood(); });
  settings.ResetConfirmed = reset.dialog;
  settings.profileResetText = reset.text;
  const Notice error = BuildNotice("LinkError", kOptions, "Sprites/Avatars/facebook", "",
                                   [&c] { c.AmUnableToConnectToFacebook(false); });
  settings.facebookLinkErrorDialog = error.dialog;
  settings.facebookLinkErrorText = error.text;
  const Notice failure = BuildNotice("SaveFailed", kOptions, "Sprites/JunkShop/mouse", "",
                                     [&c] { c.SaveFailureUnderstood(); });
  settings.saveFailedNotice = failure.dialog;
  settings.saveFailedText = failure.text;
}

}  // namespace

// The actions made along the way keep a reference to the controller, not a copy, so it must stay
// at the same address for as long as the buttons exist.
void BuildProfile(presstoplay& controller) {
  BuildProfileBox(controller);
  BuildProfileSettings(controller);
  BuildLanguageDialog(controller);
  BuildSkinsDialog(controller);
  BuildAvatarBoxes(controller);
}

}  // namespace wex::menu
