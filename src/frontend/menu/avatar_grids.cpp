/*
 * Fills two grids with avatar cells, one in the profile settings and one in the main box, and
 * saves the avatar that the player taps. Opening a grid makes its cells the first time, lays them
 * out and puts the frame marker on the avatar in use. A tap goes through ChangeGamerAvatar, which
 * either offers the avatar for sale or remembers its name and saves it through SaveTappedAvatar.
 * Both grids share that name, the saved avatar and the single marker, so the marker has to be put
 * back when a box closes.
 */
#include <algorithm>

#include "frontend/avatar_sprite.h"
#include "frontend/menu/parts.h"
#include "frontend/presstoplay.h"
#include "platform/log.h"
#include "platform/storage/files.h"
#include "platform/strings.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

using menu::SpriteOf;

constexpr Vec3 kProfileGridStart{22.8f, 13};
// From the middle of the view.
constexpr Vec3 kMainGridStart{-7.47f, 1.3f};
// Like the next one, an offset from the middle of the view, added when the box opens.
constexpr Vec3 kSaveButtonPlace{5.5f, -3.13f};
constexpr Vec3 kGoBackButtonPlace{0, -3.13f};

constexpr float kCellStep = 1.9f;
constexpr int kCellsPerRow = 7;
constexpr float kMarkerScale = 1.3f;

/// The first row has one cell more than the others.
void LayOut(const AvatarGrid& grid, Vec3 start) {
  Vec3 position = start;
  for (std::size_t index = 0; index < grid.cells.size(); ++index) {
    grid.cells[index]->SetPosition(position);
    position.x += kCellStep;
    // Index 7 is the first to end a row, so cells 0 to 7 form the first row and 8 to 14 the
    // second. Without the test for 0, the very first cell would stand alone.
    if (index > 0 && index % kCellsPerRow == 0) position = {start.x, position.y - kCellStep};
  }
}

Ref<SceneObject> CellNamed(const AvatarGrid& grid, const std::string& name) {
  const auto found =
      std::ranges::find_if(grid.cells, [&](const auto& cell) { return cell->Name() == name; });
  // Gives null when no cell has the name, as after a save with nothing tapped.
  return found == grid.cells.end() ? nullptr : *found;
}

Vec3 MiddleOf(Ref<SceneObject> cell) { return cell->Get<platform::Widget>()->WorldRect().Centre(); }

/// Puts the file back as it was: those bytes, or none.
void PutBack(const std::string& path, const std::optional<std::string>& bytes) {
  try {
    if (bytes) {
      platform::WriteFile(path, *bytes);
    } else {
      platform::RemoveFile(path);
    }
  } catch (const platform::Failure& failure) {
    // A failure is logged and goes no further, so the caller still gets to tell the player that
    // the save failed.
    WexHelper::AddDebug(std::string("ptp::sta, the old picture could not be put back: ") +
                        failure.what());
  }
}

}  // namespace

AvatarGrid presstoplay::OpenGrid() {
  // When the profile box is not active the main grid is the answer, whether or not its box is
  // open.
  return avatarBoxes.avatarbox->Active() ? avatarBoxes.ProfileGrid() : avatarBoxes.MainGrid();
}

void presstoplay::CreateCells(const AvatarGrid& grid, Vec3 start) {
  grid.cells.clear();
  // The cells keep the order of pictures.avatars; UpdateAvatarImages relies on both having the
  // same index.
  for (const NamedTexture& picture : pictures.avatars) {
    SceneObject& cell = grid.group->AddChild(avatarBoxes.emptySceneObjectPrefab);
    DressCell(cell.SetName(picture.name), picture);
    grid.cells.emplace_back(cell);
  }
  LayOut(grid, start);
}

void presstoplay::DressCell(SceneObject& cell, const NamedTexture& picture) {
  const std::string& name = picture.name;
  if (platform::Contains(name, "comingsoon")) {
    SpriteOf(cell) =
        AvatarSprite(menu::InGerman() ? pictures.avatarsGer.at(0).texture : picture.texture);
    // Leaves before the click is bound, so a placeholder does not react to a tap.
    return;
  }

  TexturePtr instead;
  AVATAR_TYPE kind = AVATAR_TYPE::PURCHASED;
  if (platform::Contains(name, UserSettings::AVATAR_FACEBOOK_NAME)) {
    instead = WexHelper::LoadPNG(UserSettings::FACEBOOK_FILE_NAME);
  } else if (IsForSale(name)) {
    instead = Silhouette(name);
    kind = AVATAR_TYPE::AVAILABLE_TO_BUY;
  }
  // Without a linked picture or a silhouette to show instead, the avatar's own picture is used.
  SpriteOf(cell) = AvatarSprite(instead ? instead : picture.texture);
  // The kind is fixed when the cell is dressed. After a purchase the cells must be dressed again,
  // or a tap would still offer the avatar for sale.
  menu::Rebind(cell, this, [this, name, kind] { ChangeGamerAvatar(name, kind); });
}

void presstoplay::UpdateAvatarImages() {
  for (const AvatarGrid& grid : {avatarBoxes.ProfileGrid(), avatarBoxes.MainGrid()}) {
    // A grid that has not been opened yet has no cells and is passed over.
    for (std::size_t index = 0; index < grid.cells.size(); ++index) {
      DressCell(*grid.cells[index], pictures.avatars[index]);
    }
  }
}

void presstoplay::MarkChosenAvatar(const AvatarGrid& grid) {
  grid.group->SetActive(true);
  // Forgets the last tap, and the save button stays off until there is a new one.
  avatarBoxes.tempAvatarName.clear();
  menu::SetInteractable(grid.saveButton, false);

  const Thing chosen = CellNamed(grid, UserSettings::gamerAvatarName);
  SceneObject& marker = *profile.currentPictureFrameSceneObject;
  marker.Get<platform::Renderer>()->sortingOrder = menu::kPictureFrameOrder;
  // Falls back to the first cell when the avatar in use has none, so the grid must not be empty.
  // The cells must be laid out by now, as the marker copies their position.
  marker.SetLocalScale(kMarkerScale).SetPosition(MiddleOf(chosen ? chosen : grid.cells.at(0)));
  marker.SetActive(true);
}

void presstoplay::PutMarkerAway() {
  if (const Thing marker = profile.currentPictureFrameSceneObject) {
    // The marker is the profile picture's own frame on loan, so its scale and place there are
    // restored too.
    marker->SetLocalScale(1).SetLocalPosition(profile.userProfileFramePosition).SetActive(false);
  }
}

void presstoplay::ChangeGamerAvatar(const std::string& avatarName, AVATAR_TYPE kind) {
  WexHelper::ClickAndVibrate();
  if (kind == AVATAR_TYPE::AVAILABLE_TO_BUY) OfferAvatar(avatarName);
  // An avatar for sale ends here: it is neither marked nor saved by the tap.
  if (kind != AVATAR_TYPE::PURCHASED) return;

  avatarBoxes.tempAvatarName = avatarName;
  const Thing cell = CellNamed(OpenGrid(), avatarName);
  if (!cell) return;
  profile.currentPictureFrameSceneObject->SetPosition(MiddleOf(cell));
  menu::SetInteractable(OpenGrid().saveButton, true);
  // The tap already saves; false keeps the box open for another choice.
  SaveGamerMainAvatar(false);
}

// Returns whether the tapped avatar has a cell in the open grid, not whether it was saved: a
// failed save shows its message here and still gives true.
bool presstoplay::SaveTappedAvatar(const char* logPrefix) {
  WexHelper::ClickAndVibrate();
  avatarBoxes.currentAvatarName = avatarBoxes.tempAvatarName;
  const std::string& name = avatarBoxes.currentAvatarName;
  if (!CellNamed(OpenGrid(), name)) return false;

  // The picture goes first, and the name only once it is there: the profile never names one avatar
  // and shows another. When the name cannot follow, the old picture goes back.
  const TexturePtr picture = GetTexture(name);
  const std::string path = platform::SaveFilePath(UserSettings::AVATAR_FILE_NAME);
  // Read before the new picture overwrites the file. If there was no file, this is empty and
  // PutBack removes the new one.
  const std::optional<std::string> before = platform::ReadFile(path);
  const bool drawn =
      !picture || WexHelper::SaveTextureToFile(picture, UserSettings::AVATAR_FILE_NAME);
  if (!drawn) WexHelper::AddDebug(logPrefix + platform::BoolText(false));
  // Name and source are stored as one step, and not at all when the picture could not be written.
  const bool saved =
      drawn && UserSettings::SaveTogether([&name] {
        UserSettings::SaveGamerAvatarName(name);
        UserSettings::SaveGamerAvatarSource(name == UserSettings::AVATAR_FACEBOOK_NAME
                                                ? UserSettings::SOURCE::FACEBOOK
                                                : UserSettings::SOURCE::BRAMBLEWICK);
      });
  if (!saved) {
    // Nothing to undo unless a picture was really written.
    if (drawn && picture) PutBack(path, before);
    ShowSaveFailure("AvatarNotSaved");
    return true;
  }
  if (picture) LoadAvatar();
  return true;
}

// The profile settings' own box.

void presstoplay::ChangeAvatar() {
  WexHelper::ClickAndVibrate();
  DisplayAvatars();
}

void presstoplay::DisplayAvatars() {
  const AvatarGrid grid = avatarBoxes.ProfileGrid();
  currentState = STATE::AVATAR;
  ShowProfileSettingsBox(false);
  Switch(false, {options.optionsExitDoorButton, profile.avatar});
  TurnUnderlyingButtonsOnOrOff(false);
  Switch(true, {grid.box, grid.goBackButton});
  ShowGridMessage();
  ShowDimmer();
  // The grid refers to the same list that CreateAvatars fills, so the marker below finds the new
  // cells.
  if (grid.cells.empty()) CreateAvatars();
  ShowOrHideAvatars(true);
  MarkChosenAvatar(grid);
}

void presstoplay::HideAvatars() {
  WexHelper::ClickAndVibrate();
  options.optionsExitDoorButton->SetActive(true);
  TurnUnderlyingButtonsOnOrOff(true);
  PutMarkerAway();
  ShowOrHideAvatars(false);
  ReturnToProfileSettings();
}

void presstoplay::CreateAvatars() { CreateCells(avatarBoxes.ProfileGrid(), kProfileGridStart); }

void presstoplay::ShowOrHideAvatars(bool show) { Switch(show, avatarBoxes.avatarsSceneObjects); }

void presstoplay::SaveGamerAvatar() {
  SaveTappedAvatar("ptp::sga, saved: ");
  // The box closes whether or not anything was saved.
  HideAvatars();
}

// The main box.

void presstoplay::DressMainAvatarBox(const SpritePtr& box, const SpritePtr& button) {
  SpriteOf(avatarBoxes.mainAvatarbox) = box;
  SpriteOf(avatarBoxes.mainAvatarBoxGoBackButton) = button;
}

void presstoplay::ViewAvatarsFrom(bool show) {
  DressMainAvatarBox(avatarBoxes.Blue, avatarBoxes.BlueButton);
  // Set before ViewAvatars, which shows the box's first child only in the state MAIN_SHOP.
  // CloseMainAvatars later uses this state to find the way back.
  currentState = STATE::AVATAR;
  ShowProfileSettingsBox(!show);
  ViewAvatars(show);
  if (!show) ReturnToProfileSettings();
}

void presstoplay::ViewAvatars(bool show) {
  WexHelper::ClickAndVibrate();
  const AvatarGrid grid = avatarBoxes.MainGrid();
  if (show) {
    // Everything is placed anew at each opening, around wherever the middle of the view is now.
    const Vec3 centre = ScreenCentre();
    grid.box->SetPosition(centre).Child(0).SetActive(currentState == STATE::MAIN_SHOP);
    grid.group->SetPosition(centre);
    grid.saveButton->SetPosition(centre + kSaveButtonPlace);
    grid.goBackButton->SetPosition(centre + kGoBackButtonPlace);
    ShowGridMessage();
    DisplayMainAvatars();
  } else {
    PutMarkerAway();
    Switch(false, grid.cells);
  }
  Switch(show, {grid.box, avatarBoxes.mainAvatarCanvas, grid.goBackButton});
}

void presstoplay::CloseMainAvatars() {
  if (currentState == STATE::AVATAR) {
    // AVATAR means that the box was opened from the profile settings, which have to come back;
    // otherwise the box just closes.
    ViewAvatarsFrom(false);
  } else {
    ViewAvatars(false);
  }
}

void presstoplay::DisplayMainAvatars() {
  if (avatarBoxes.mainAvatarsSceneObjects.empty()) CreateMainAvatars();
  ShowOrHideMainAvatars(true);
  MarkChosenAvatar(avatarBoxes.MainGrid());
}

void presstoplay::CreateMainAvatars() {
  WexHelper::AddDebug("ptp::cma, avatars.Length: " + std::to_string(pictures.avatars.size()));
  CreateCells(avatarBoxes.MainGrid(), ScreenCentre() + kMainGridStart);
}

void presstoplay::ShowOrHideMainAvatars(bool show) {
  // The cells follow the view's present middle, so those made at an earlier opening are moved
  // before they show.
  LayOut(avatarBoxes.MainGrid(), ScreenCentre() + kMainGridStart);
  Switch(show, avatarBoxes.mainAvatarsSceneObjects);
}

void presstoplay::SaveGamerMainAvatar(bool closeDialog) {
  // With no cell for the tapped name the box stays open, even when asked to close.
  if (SaveTappedAvatar("ptp::sgma, saved: ") && closeDialog) CloseMainAvatars();
}

}  // namespace wex
