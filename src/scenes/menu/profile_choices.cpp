/*
 * Builds two dialogs opened from the profile settings, one for choosing the language and one for
 * choosing skins. Each builder fills its own part of the controller, language or skins, with the
 * objects that the controller changes later. A press passes a language code or a skin name to the
 * controller, and these same strings also name sprites or objects here, so changing one affects
 * both uses.
 */
#include "frontend/presstoplay.h"
#include "platform/graphics/sprite.h"
#include "scenes/menu/indoors.h"
#include "scenes/menu/menu_scene.h"

namespace wex::menu {
namespace {

using kit::Paint;

// The middle of each column of choices. The picture goes 100 to the left and the tick box 70 to
// the right, so the plain column has them at -190 and -20, the Halloween column at 270 and 440.
constexpr float kPlainColumn = -90;
constexpr float kHalloweenColumn = 370;

/// A picture with a tick box to its right. Both take the press.
SceneObject& AddSkinChoice(presstoplay& c, SceneObject& panel, const std::string& name,
                           const std::string& sprite, Vec2 at) {
  // The name is copied because the action outlives the call, while the parameter is only a
  // reference. Picture and tick box get the same action, so the controller cannot tell which was
  // pressed.
  const kit::Action choose = [&c, name] { c.TickBoxClicked(name); };
  kit::AddPictureButton(panel, name + "Picture", sprite, at - Vec2{100, 0}, choose, {170, 170});
  return kit::AddTickBox(panel, name, "", at + Vec2{70, 0}, choose);
}

SceneObject& AddForSaleText(SceneObject& panel, std::string name, float y) {
  // The text is 260 wide about x 505, a span that takes in the Halloween tick box at 440. Showing
  // both at once would lay one over the other.
  return kit::AddLabel(panel, std::move(name), "", {kHalloweenColumn + 135, y}, {260, 160},
                       kit::Body(32, kit::kWood).Left());
}

}  // namespace

void BuildLanguageDialog(presstoplay& c) {
  LanguageChoice& language = c.language;
  language.languageDialog = DialogCanvas("LanguageDialog", kOptions);
  SceneObject& panel =
      kit::AddPanel(*language.languageDialog, "LanguagePanel", {}, {1280, 690}, "ChooseLanguage");
  language.chooseLanguageTitleText = kit::TitleOf(panel);

  // Loads both pictures of a flag into the caller's fields, so that the controller can swap them:
  // for "gb" these are "Sprites/Profile/Flags/gb" and the same path with "Dull" added. The button
  // itself starts with the bright one.
  const auto addFlag = [&](const std::string& code, const std::string& key, float x,
                           SpritePtr& bright, SpritePtr& dull) -> SceneObject& {
    const std::string sprite = "Sprites/Profile/Flags/" + code;
    bright = platform::LoadSprite(sprite);
    dull = platform::LoadSprite(sprite + "Dull");
    kit::AddLabel(panel, key, key, {x, -66}, {360, 60}, kit::Body(36));
    // The code must be captured by value: it refers to a temporary string made from the literal in
    // the call, which is gone once addFlag returns.
    return kit::AddPictureButton(panel, key + "Button", sprite, {x, 96},
                                 [&c, code] { c.SelectLanguage(code); });
  };
  language.uklanguageButton =
      addFlag("gb", "BritishEnglish", -380, language.ukActiveSprite, language.ukDeactivatedSprite);
  language.uslanguageButton =
      addFlag("us", "AmericanEnglish", 0, language.usActiveSprite, language.usDeactivatedSprite);
  language.germanlanguageButton =
      addFlag("d", "German", 380, language.germanActiveSprite, language.germanDeactivatedSprite);
  language.goBacklanguageButton =
      kit::AddButton(panel, "LanguageGoBackButton", "", {0, -210}, kit::kButtonSize, Paint::Wood,
                     [&c] { c.ShowLanguage(false); });
}

void BuildSkinsDialog(presstoplay& c) {
  SkinsChoice& skins = c.skins;
  skins.SkinsDialog = DialogCanvas("SkinsDialog", kOptions);
  SceneObject& panel =
      kit::AddPanel(*skins.SkinsDialog, "SkinsPanel", {}, {1420, 820}, "SkinsTitle");
  skins.defaultSkinText = kit::AddLabel(panel, "DefaultText", "", {kPlainColumn - 40, 268},
                                        {380, 60}, kit::Heading(46));
  kit::AddLabel(panel, "HalloweenText", "Halloween", {kHalloweenColumn - 40, 268}, {380, 60},
                kit::Heading(46, kit::kPurple));

  // One height for everything in the row. The next row is 206 lower, which leaves 36 between
  // pictures 170 high.
  constexpr float kCharacters = 136;
  skins.characterSkinText = kit::AddLabel(panel, "CharactersText", "", {-470, kCharacters},
                                          {320, 120}, kit::Heading(46).Left());
  skins.defaultCharacterSkinTickBox =
      AddSkinChoice(c, panel, SkinsChoice::kDefaultCharacter, "Sprites/Avatars/tobin",
                    {kPlainColumn, kCharacters});
  skins.halloweenCharacterSkinTickBox =
      AddSkinChoice(c, panel, SkinsChoice::kHalloweenCharacter, "Sprites/JunkShop/Items/costumes",
                    {kHalloweenColumn, kCharacters});
  skins.characterAvailableToPurchaseText = AddForSaleText(panel, "CostumesForSale", kCharacters);

  constexpr float kMaps = -70;
  skins.environmentSkinText = kit::AddLabel(panel, "EnvironmentText", "", {-470, kMaps}, {320, 120},
                                            kit::Heading(46).Left());
  skins.defaultEnvironmentSkinTickBox =
      AddSkinChoice(c, panel, SkinsChoice::kDefaultEnvironment, "Sprites/JunkShop/Items/default",
                    {kPlainColumn, kMaps});
  skins.halloweenEnvironmentSkinTickBox =
      AddSkinChoice(c, panel, SkinsChoice::kHalloweenEnvironment, "Sprites/JunkShop/Items/maps",
                    {kHalloweenColumn, kMaps});
  skins.environmentAvailableToPurchaseText = AddForSaleText(panel, "MapsForSale", kMaps);

  // Not stored in skins, unlike the language dialog's button, so its caption is set here for good
  // by the key.
  kit::AddButton(panel, "SkinsGoBackButton", "GoBack", {-460, -276}, kit::kButtonSize, Paint::Wood,
                 [&c] { c.CloseSkinsDialog(); });
  skins.comingSoon1Text =
      kit::AddLabel(panel, "MoreSkinsText", "", {200, -272}, {860, 110}, kit::Body(32, kit::kWood));
}

}  // namespace wex::menu
