/*
 * Fills the controller's avatar lists and builds the dialogs in which an avatar is chosen or
 * bought. One function builds both grids, for the profile and for the main avatar, and they differ
 * in their names, handles and button actions. The cells are not made here: the controller gets a
 * prefab that builds an empty one. Many parts are switched on and off separately, which is why
 * several canvases are active while their contents start hidden.
 */
#include "frontend/presstoplay.h"
#include "platform/audio/audio.h"
#include "platform/graphics/sprite.h"
#include "scenes/avatars.h"
#include "scenes/menu/indoors.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/scenery.h"

namespace wex::menu {
namespace {

using kit::Paint;
using platform::Image;
using platform::LoadSprite;

constexpr char kBlueBox[] = "Sprites/Profile/avatarBoxBlue";
constexpr char kBrownBox[] = "Sprites/Profile/avatarBoxBrown";
/// The controller sets the message in sizes of 20 to 28, which this scale makes legible.
constexpr float kMessagePixelsPerUnit = 55;

// Appends to the lists without clearing them, so a second call on the same controller would enter
// the avatars twice.
void ListAvatars(presstoplay& c) {
  for (const avatars::Avatar& avatar : avatars::All()) {
    c.pictures.avatars.push_back({avatar.name, avatars::Picture(avatar.name)});
    // A free avatar needs no silhouette and no price, so it is entered in the first list alone.
    // One with a price gets three entries: its picture, its silhouette and its cost.
    if (avatar.price == 0) continue;
    const std::string silhouette = std::string(avatar.name) + "Black";
    c.pictures.avatarsBlack.push_back({silhouette, avatars::Picture(silhouette)});
    // The cost is filed under the silhouette's name, with "Black" at the end, and not under the
    // avatar's own. A lookup by the plain name finds nothing here.
    c.costOfAvatarsToPurchase.push_back({silhouette, avatar.price, avatar.displayName});
  }
  c.pictures.avatarsGer = {{"comingsoon", avatars::Picture("comingsoonGerman")}};
  c.pictures.avatarTexture = avatars::DefaultPicture();
}

// The builder behind `emptySceneObjectPrefab`. It sets the cell's size but neither a picture nor a
// click action, so whoever makes a cell has to supply both.
void BuildCell(SceneObject& cell) {
  cell.Add<platform::Widget>(Vec2{166, 166}, Vec2{0, 0});
  cell.Add<Image>();
  cell.Add<platform::Button>();
}

// The object names are derived from `name`: "ProfileAvatar" gives the canvas "ProfileAvatars" and
// the box "ProfileAvatarBox". `grid` is const and still assigned to, as its members stand for
// handles kept elsewhere.
void BuildGrid(const AvatarGrid& grid, const std::string& name, kit::Action goBack,
               kit::Action save) {
  SceneObject& canvas = DialogCanvas(name + "s", kOptions, kInnerDialogOrder).SetActive(true);
  SceneObject& box =
      kit::AddImage(canvas, name + "Box", kBrownBox, {}, {1640, 850}).SetActive(false);
  // The box takes the pointer itself, so a click between the avatars ends here and doesn't reach
  // what lies beneath.
  box.Get<Image>()->takesPointer = true;
  // A child of the box, but sorted behind it. It has a switch of its own, so showing the box
  // doesn't by itself darken the room.
  kit::AddDimmer(box, "Shade").SetActive(false).Get<Image>()->sortingOrder = -1;
  // The rows below the first leave room for one onlooker.
  figures::AddZombie(box, 1, figures::Pose::Idle,
                     {.feet = {672, -240}, .height = 310, .pixelsPerUnit = 1, .mirrored = true});
  grid.box = box;
  // The group and the go back button belong to the canvas, so hiding the box leaves them as they
  // are. The save button belongs to the box and comes and goes with it.
  grid.group = kit::AddGroup(canvas, name + "Group");
  grid.goBackButton = kit::AddButton(canvas, name + "GoBackButton", "", {0, -326}, {340, 96},
                                     Paint::Wood, std::move(goBack))
                          .SetActive(false);
  grid.saveButton = kit::AddButton(box, name + "SaveButton", "", {550, -326}, {420, 96},
                                   Paint::Orange, std::move(save));
}

void BuildPurchaseDialog(presstoplay& c) {
  AvatarPurchase& purchase = c.purchase;
  SceneObject& canvas = DialogCanvas("AvatarPurchase", kOptions, kOfferOrder).SetActive(true);
  SceneObject& dialog = kit::AddPanel(canvas, "AvatarPurchaseDialog", {}, {1180, 640}, "ForSale");
  purchase.purchaseTheAvatarDialog = dialog.SetActive(false);
  purchase.silhouette = kit::AddGroup(dialog, "Silhouette", {0, -112}, {270, 270});
  purchase.silhouette->Add<Image>();
  Sway(*purchase.silhouette, 3, 2.6f);

  // These buttons hang on the canvas and not on the dialog, so closing the dialog doesn't hide
  // them. They start in the middle, on top of one another and switched off.
  const auto add = [&](const char* name, Paint paint, kit::Action onClick) -> SceneObject& {
    return kit::AddButton(canvas, name, "", {}, {270, 92}, paint, std::move(onClick))
        .SetActive(false);
  };
  const kit::Action close = [&c] { c.ShowAvatarPurchase(false); };
  purchase.purchaseTheAvatarGoBackButton = add("AvatarPurchaseGoBackButton", Paint::Wood, close);
  purchase.purchaseAvatarBuyButton = add("AvatarBuyButton", Paint::Orange, {});
  purchase.purchaseAvatarBuyGreyedButton = add("AvatarBuyGreyedButton", Paint::Grey, {});
  // Grey paint alone would leave the button clickable.
  purchase.purchaseAvatarBuyGreyedButton->Get<platform::Button>()->interactable = false;

  purchase.purchaseAvatarAnimation = BuildPurchaseAnimation("AvatarPurchaseAnimation");
  // Appended after the animation's own children, so the frame remains the second child, as its
  // users expect.
  purchase.purchaseAvatarContinueButton =
      kit::AddButton(*purchase.purchaseAvatarAnimation, "AvatarContinueButton", "", {},
                     kit::kButtonSize, Paint::Orange, close);
  purchase.purchaseAnimationAudioClip = platform::LoadAudioClip("Sounds/FX/purchase_fanfare");
}

}  // namespace

void BuildAvatarBoxes(presstoplay& c) {
  ListAvatars(c);
  AvatarBoxes& boxes = c.avatarBoxes;
  boxes.emptySceneObjectPrefab = {"AvatarCell", BuildCell};
  BuildGrid(
      boxes.ProfileGrid(), "ProfileAvatar", [&c] { c.HideAvatars(); },
      [&c] { c.SaveGamerAvatar(); });
  BuildGrid(
      boxes.MainGrid(), "MainAvatar", [&c] { c.CloseMainAvatars(); },
      [&c] { c.SaveGamerMainAvatar(true); });
  boxes.Blue = LoadSprite(kBlueBox);
  boxes.BlueButton = LoadSprite("Sprites/Kit/ButtonBlue");
  boxes.Brown = LoadSprite(kBrownBox);
  boxes.BrownButton = kit::ButtonSprite(Paint::Wood);

  // The scale belongs to a whole canvas, so the message needs one apart from the grid's. At 55
  // pixels to the unit, the label of 560 by 120 covers about 10.2 by 2.2 units.
  boxes.mainAvatarCanvas = kit::WorldCanvas("MainAvatarCanvas", kOptions, kMessagePixelsPerUnit,
                                            "Dialog", kOfferTextOrder)
                               .SetActive(false);
  kit::AddLabel(*boxes.mainAvatarCanvas, "AvatarMessage", "", {0, 31}, {560, 120});
  BuildPurchaseDialog(c);
}

}  // namespace wex::menu
