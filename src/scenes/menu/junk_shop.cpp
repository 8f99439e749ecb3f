/*
 * Furnishes the cellar shop: a room with six boxes, a cash machine and a way out, then the notices
 * that open over it. The room is made first, because the boxes and the machine are added to it as
 * children. What the controller works with later is stored in `c.shop`. Each control's action
 * holds the controller by reference and calls back into it, so the controller must outlive the
 * controls.
 */
#include "frontend/presstoplay.h"
#include "platform/scene/scene.h"
#include "scenes/menu/indoors.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/scenery.h"
#include "services/wex_helper.h"

namespace wex::menu {
namespace {

const std::string kArt = "Sprites/JunkShop/";

// Where the boxes stand in the room's picture.
constexpr float kLeftShelves = 478;
// Both columns stand 482 from 960, the middle of a room 1920 pixels wide: 960 - 478 and 1442 -
// 960.
constexpr float kRightShelves = 1442;
// The `shelf` argument of `add` indexes this unchecked, so it must be 0, 1 or 2.
constexpr float kShelves[] = {304, 544, 784};

void AddBoxes(presstoplay& c, SceneObject& room) {
  // The stem in `sprite` serves twice. "maps" gives "Sprites/JunkShop/mapsEnglish" for the
  // button's first picture and "Sprites/JunkShop/maps" for the language pictures, so both files
  // must share the stem.
  const auto add = [&](const char* name, const std::string& sprite, float x, int shelf,
                       kit::Action open) -> SceneObject& {
    return AddLanguagePictures(kit::AddPictureButton(room, name, kArt + sprite + "English",
                                                     Spot(x, kShelves[shelf]), std::move(open)),
                               kArt + sprite);
  };
  // The action runs long after this function has returned, so it keeps its own copy of `box`. A
  // reference to the parameter would dangle.
  const auto opening = [&c](std::string box) -> kit::Action {
    return [&c, box] {
      WexHelper::ClickAndVibrate();
      c.DisplayMilosJunkShopBox(box);
    };
  };

  JunkShop& shop = c.shop;
  shop.milosJunkShopAvatarButton =
      add("AvatarsBox", "avatars", kLeftShelves, 0, opening("avatars"));
  shop.milosJunkShopSkinsButton = add("SkinsBox", "skins", kLeftShelves, 1, opening("skins"));
  shop.milosJunkShopMapsButton = add("MapsBox", "maps", kLeftShelves, 2, opening("maps"));
  shop.milosJunkShopBundlesButton =
      add("BundlesBox", "bundles", kRightShelves, 0, opening("bundles"));
  shop.milosJunkShopConsumablesButton =
      add("ConsumablesBox", "consumables", kRightShelves, 1, opening("consumables"));
  shop.milosJunkShopEmptyButton =
      add("EmptyBox", "empty", kRightShelves, 2, [&c] { c.MilosJunkShopEmptyBoxClick(); });

  // The sticker is a child of the consumables button, which must therefore be stored by now. The
  // sticker is turned by 7 degrees and the label is its child, so the words tilt with it.
  SceneObject& sticker =
      AddFixture(*shop.milosJunkShopConsumablesButton, kArt + "sticker", {50, 26});
  shop.milosShopComingSoonText =
      kit::AddLabel(sticker.SetLocalRotation(7), "Text", "", {0, 2}, {190, 46}, kit::Title(28));
}

void AddCashMachine(presstoplay& c, SceneObject& room) {
  SceneObject& machine = kit::AddPictureButton(room, "CashMachine", kArt + "cashMachineEnglish",
                                               Spot(1782, 680), [&c] { c.ShowATM(true); });
  // Only the label pulses; the machine around it keeps its size.
  SceneObject& screen = kit::AddLabel(machine, "Screen", "CashMachineScreen", {0, 32}, {116, 84},
                                      kit::Heading(46, Color::Hex(0x9ff08a)));
  Pulse(screen, 0.12f, 1.4f);
  c.shop.milosJunkShopATMButton = AddLanguagePictures(machine, kArt + "cashMachine");
}

void Furnish(presstoplay& c) {
  JunkShop& shop = c.shop;
  SceneObject& room = BuildRoom("JunkShop", kJunkShop);
  shop.milosJunkShopBack = room;

  shop.miloAnimation = AddCastMember(room, "Milo", figures::Villager::Milo, figures::Pose::Wave,
                                     {.feet = Spot(950, 880), .height = 540, .pixelsPerUnit = 1});
  AddFixture(room, kArt + "counter", Spot(960, 810));
  shop.milosShopSign =
      AddLanguagePictures(AddFixture(room, kArt + "signEnglish", Spot(960, 40)), kArt + "sign");
  Sway(*shop.milosShopSign, 1.2f, 5);
  Sway(AddFixture(room, kArt + "lantern", Spot(190, 50)), 5, 3.4f);
  Drift(AddFixture(room, kArt + "spider", Spot(1856, 150)), {0, -100}, 6);

  AddBoxes(c, room);
  AddCashMachine(c, room);
  shop.milosJunkShopGoBackButton =
      kit::AddButton(room, "ShopExitButton", "", Spot(140, 700), {250, 104}, kit::Paint::Wood,
                     [&c] { c.LeaveMainShop(); });
}

void BuildNotices(presstoplay& c) {
  JunkShop& shop = c.shop;
  const Notice soon = BuildNotice("ComingSoon", kJunkShop, "Sprites/Figures/Portraits/Milo", "",
                                  [&c] { c.ShowComingSoon(false); });
  shop.comingSoon = soon.dialog;
  shop.comingSoonText = soon.text;
  shop.comingSoonOkBrownButton = soon.button;

  const Notice empty = BuildNotice("StillEmpty", kJunkShop, kArt + "mouse", "",
                                   [&c] { c.MilosJunkshopEmptyBoxOKButton(); });
  shop.milosJunkShopEmptyBoxPopUp = empty.dialog;
  shop.milosJunkShopStillEmptyText = empty.text;
  shop.milosJunkShopEmptyBoxOKButton = empty.button;
}

}  // namespace

void BuildJunkShop(presstoplay& controller) {
  Furnish(controller);
  BuildNotices(controller);
  BuildItemBox(controller);
}

}  // namespace wex::menu
