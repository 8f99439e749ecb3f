/*
 * Moves through the menu by pressing its real controls and waiting until the camera has arrived,
 * so that the next press finds its target in view. GlideBy is the step from which the GoTo methods
 * are made, and longer routes chain them from the main screen to a running game. The rest inspects
 * the current screen: which buttons a touch can reach, and whether the texts in view can be read.
 * For that, the drawn area of each text is worked out and compared with the screen and with its
 * neighbours.
 */
#include "support/menu_play.h"

#include <algorithm>

#include "platform/graphics/camera.h"
#include "platform/ui/widgets.h"
#include "scenes/menu/menu_scene.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"

namespace wex::testing {
namespace {

using platform::Text;

/// In pixels of the full screen: two thirds of that in the window as it first opens.
constexpr float kSmallestLegibleSize = 20;

/// Where the letters are, which is less than the widget's rectangle.
Rect InkOf(const Text& text) {
  const Rect area = text.LocalBounds();
  platform::TextStyle style = text.style;
  style.size = static_cast<int>(text.FittedSize());
  const Vec2 size = platform::MeasureText(text.text, style, style.wrap ? area.width : 0);
  // The alignments are numbered in three rows of three, from the upper left.
  const int column = static_cast<int>(style.align) % 3;
  const int rowFromBelow = 2 - static_cast<int>(style.align) / 3;
  // The spare room is shared out by alignment, with y growing upwards. For an area of 200 by 60
  // and a text of 120 by 40 the slack is 80 by 20: alignment 0 shifts the text by 0 and 20, to the
  // upper left, and alignment 4 by 40 and 10, to the middle.
  const Vec2 slack = area.Size() - size;
  const Rect lines{area.x + slack.x * static_cast<float>(column) / 2,
                   area.y + slack.y * static_cast<float>(rowFromBelow) / 2, size.x, size.y};
  // A line is higher than its letters.
  const Vec2 leading{0, static_cast<float>(style.size) / 2};
  // Shrinks the box about its centre: at size 30 a height of 40 becomes 25, with 7.5 taken off
  // above and below. Without this, closely set lines would count as overlapping.
  return text.Object().ToWorld().Bounds(Rect::Around(lines.Centre(), size - leading));
}

/// The outermost group above it, which is what a dialog and the room beneath do not share.
const platform::SortingGroup* CanvasOf(const SceneObject& object) {
  // The parent's answer wins over the object's own group, which makes the result the outermost
  // one. It is null when there is no group at all, so texts without groups count as sharing a
  // canvas.
  const platform::SortingGroup* outer = object.Parent() ? CanvasOf(*object.Parent()) : nullptr;
  return outer ? outer : object.Get<platform::SortingGroup>().Get();
}

}  // namespace

// Looks the menu up on each call, so no reference outlives a scene change; a scene that contains
// the menu must be loaded.
presstoplay& MenuPlay::Menu() { return *platform::FindOfType<presstoplay>(); }

void MenuPlay::OpenMenu() {
  PrepareRun();
  platform::LoadScene("Levels/MainMenu");
  RunFrames();
  ArriveInMenu();
}

void MenuPlay::OpenMenuIn(const std::string& language) {
  UseLanguage(language);
  OpenMenu();
}

void MenuPlay::UseLanguage(const std::string& language) {
  PrepareRun();
  UserSettings::gamerChosenLanguage = language;
  DontDestroy::Instance->GetLanguageStrings(language);
}

void MenuPlay::ArriveInMenu() {
  RunUntilScene("MainMenu");
  if (Menu().mainScreen.StartCanvas->Active()) Press("StartCanvasButton");
  RunFor(0.6s);
}

void MenuPlay::GlideBy(Ref<SceneObject> control, Vec2 room) {
  Press(control);
  // The comparison is exact, so the wait ends only when the camera has come to rest on the room's
  // centre, not when it is merely close.
  RunUntil([&] { return Menu().Object().Position().Xy() == room; }, 3s);
  RunFrames(2);
}

void MenuPlay::GoToOptions() { GlideBy(Menu().mainScreen.optionsButton, menu::kOptions); }

void MenuPlay::GoToProfileSettings() {
  GoToOptions();
  Press("ProfileSettingsButton");
}

void MenuPlay::GoToJunkShop() { GlideBy(Menu().mainScreen.shopButton, menu::kJunkShop); }

void MenuPlay::LeaveJunkShop() {
  GlideBy(Menu().shop.milosJunkShopGoBackButton, menu::kMainScreen);
}

void MenuPlay::GoToAchievements() {
  GlideBy(Menu().mainScreen.achievementButton, menu::kAchievements);
}

void MenuPlay::GoToCharacterChoice(bool singlePlayer) {
  const PressToPlay& modes = Menu().pressToPlay;
  GlideBy(Menu().mainScreen.bigPlayButton, menu::kPressToPlay);
  GlideBy(singlePlayer ? modes.singleplayerMenuButton : modes.multiplayerMenuButton,
          menu::kCharacterChoice);
}

void MenuPlay::GoToMap() {
  GoToCharacterChoice();
  GlideBy(Menu().choice.pressToReallyPlayBrownButton, menu::kProgressMap);
}

void MenuPlay::TurnTo(Character who) {
  const auto carousel = platform::FindOfType<CharacterchoiceArrows>();
  // Turns at most three times, so a character that never comes up ends in the failed check below
  // instead of an endless loop.
  for (int turn = 0; turn < 3 && carousel->PlayersCharacterChoice != who; ++turn) {
    Press(Menu().choice.characterChoiceScreenArrowRight);
    RunFor(0.6s);
  }
  EXPECT_EQ(carousel->PlayersCharacterChoice, who);
}

void MenuPlay::StartGameFromMenu(int level, Character who) {
  GoToCharacterChoice();
  TurnTo(who);
  GlideBy(Menu().choice.pressToReallyPlayBrownButton, menu::kProgressMap);
  // Levels count from 1 and the arrays from 0. With 2 levels shown and level 4 wanted, arrows 1
  // and 2 are pressed in turn, then button 3. A level already shown skips the loop.
  for (int shown = UserSettings::gamerMaxShownLevel; shown < level; ++shown) {
    Press(Menu().map.Arrows().at(shown - 1));
    RunFor(1.2s);
  }
  Press(Menu().map.Buttons().at(level - 1));
  RunUntilScene("Game Scene");
}

void MenuPlay::StartTwoPlayerGameFromMenu(Character who) {
  GoToCharacterChoice(false);
  TurnTo(who);
  // A plain press, since this button leads out of the menu here and there is no room for GlideBy
  // to wait for.
  Press(Menu().choice.pressToReallyPlayBrownButton);
  RunUntilScene("Game Scene");
}

void MenuPlay::ExpectLegibleTexts(std::string_view where) {
  const Rect view = platform::Camera::Main()->View();
  std::vector<std::pair<Ref<Text>, Rect>> seen;
  for (const Ref<Text>& text : platform::FindAllOfType<Text>()) {
    const Rect ink = InkOf(*text);
    if (!text->Enabled() || text->text.empty() || !ink.Overlaps(view)) continue;
    SCOPED_TRACE(std::string(where) + " in " + UserSettings::gamerChosenLanguage + ": " +
                 text->Object().Name() + " says \"" + text->text + '"');
    // A key that does not exist yields whatever the game shows for a missing text, so an equal
    // text gives away a missing entry.
    EXPECT_NE(text->text, Translate("NoSuchKey"));
    EXPECT_TRUE(text->Fits());
    EXPECT_GE(text->FittedSize(), kSmallestLegibleSize);
    EXPECT_TRUE(view.Contains(ink.Min()) && view.Contains(ink.Max())) << "it leaves the screen";
    // Comparing only with the texts already seen tests each pair once. Those on another canvas are
    // skipped, because a dialog may rightly lie over the texts of the room beneath.
    for (const auto& [other, otherInk] : seen) {
      if (CanvasOf(other->Object()) != CanvasOf(text->Object())) continue;
      EXPECT_FALSE(ink.Overlaps(otherInk)) << "it runs into \"" << other->text << '"';
    }
    seen.emplace_back(text, ink);
  }
  // Guards against passing without having checked a single text, for instance on a blank screen.
  EXPECT_FALSE(seen.empty()) << where;
}

Names MenuPlay::ReachableButtons() const {
  Names names;
  for (const auto& button : platform::FindAllOfType<platform::Button>()) {
    if (button->interactable && ReachablePoint(button->Object())) {
      names.push_back(button->Object().Name());
    }
  }
  // The search order is not part of the result; sorting lets callers compare it with a sorted
  // list. Names that occur more than once are kept.
  std::ranges::sort(names);
  return names;
}

}  // namespace wex::testing
