/*
 * Swaps the figures on the character choice screen and sets up the progress map. Progressmap
 * triggers the animation, then works out buttons, arrows, clouds and highlight from the level
 * numbers in UserSettings. The rows of the map are read by position, so the order within each list
 * is what ties an object to its level.
 */
#include <utility>

#include "frontend/presstoplay.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

using Things = std::vector<Ref<SceneObject>>;

// Must equal the length of Buttons() and Highlights(). Arrows() and Clouds() are one shorter, as
// they start with the second level.
constexpr int kLevels = 5;

/// The names of a character's two figures on the carousel: chosen, and idle.
std::pair<const char*, const char*> FiguresOf(presstoplay::Character character) {
  // These are looked up in the scene, so the spelling must match the objects there. Any other
  // character gets Tobin's pair.
  if (character == presstoplay::Character::TILDA) return {"tilda chosen", "tilda idle"};
  if (character == presstoplay::Character::MILO) return {"MiloChosen", "MiloIdle"};
  return {"tobin chosen", "tobin idle"};
}

void ReportShownLevel(const std::string& tag) {
  WexHelper::AddDebug(tag + ", Unknown UserSettings.gamerMaxShownLevel: " +
                      std::to_string(UserSettings::gamerMaxShownLevel));
}

/// Reports under `tag` when it is not.
bool ShownLevelIsKnown(const std::string& tag) {
  // Levels count from 1, so 0 and 6 are both reported as unknown.
  const int shown = UserSettings::gamerMaxShownLevel;
  if (shown >= 1 && shown <= kLevels) return true;
  ReportShownLevel(tag);
  return false;
}

}  // namespace

// In order of level: the first entry is level 1, the last level 5.
Things ProgressMap::Buttons() const {
  return {marketSquareLevelButton, twoBridgesLevelButton, twoRampsLevelButton, yorkHillLevelButton,
          eyeBrowsLevelButton};
}

// Indexed by the highest level played, so entry 0 serves a player who has played none.
Things ProgressMap::Highlights() const {
  return {progressMapHighlightParticleSystem, progressMapHighlightParticleSystemLake,
          progressMapHighlightParticleSystemCity, progressMapHighlightParticleSystemHill,
          progressMapHighlightParticleSystemEyeBrow};
}

Things ProgressMap::Pictures() const {
  return {twoBridgesLevelSprite, twoRampsLevelSprite, yorkHillLevelSprite, eyeBrowsLevelSprite};
}

// The first entry belongs to level 2; level 1 has no cloud.
Things ProgressMap::Clouds() const { return {lakeCloud, cliffCloud, hillCloud, eyeBrowCloud}; }

// Entry `n - 1` is the arrow shown while level `n` is the highest on view.
Things ProgressMap::Arrows() const {
  return {lakeArrowButton, cityArrowButton, hillArrowButton, eyeBrowArrowButton};
}

void presstoplay::chosenPlayer(bool select, Character character) {
  auto [shown, hidden] = FiguresOf(character);
  // Deselecting is the same work with the roles exchanged: for MILO, "MiloIdle" is shown and
  // "MiloChosen" hidden.
  if (!select) std::swap(shown, hidden);

  const Thing screen = platform::Find("Character choice screen");
  // The figure to show is sought beneath the choice screen, the one to hide by name alone. If
  // either isn't found, that half is skipped.
  if (const Thing figure = screen ? screen->FindDescendant(shown) : nullptr) {
    figure->SetActive(true);
  }
  if (const Thing figure = platform::Find(hidden)) figure->SetActive(false);
}

void presstoplay::ShowOrHideCharacterChoiceScreen(bool show) {
  Switch(show, {choice.characterChoiceScreen, choice.characterChoiceScreenItems,
                choice.pressToReallyPlayBrownButton, choice.tobinChooseBrownButton,
                choice.mainMenuInChoosingButton, choice.characterChoiceScreenArrowLeft,
                choice.characterChoiceScreenArrowRight, choice.playingAsChoiceText,
                choice.tobinsChoiceText, choice.tildasChoiceText, choice.milosChoiceText});
  // The loading screen is the opposite of the choice screen: one goes on as the other goes off.
  loading.progressionLoadingScreen->SetPosition(ScreenCentre()).SetActive(!show);
}

void presstoplay::ShowOrHideProgressionMapDetails(bool show) {
  for (const Things& row :
       {map.Buttons(), map.Arrows(), map.Clouds(), map.Highlights(), map.Pictures()}) {
    Switch(show, row);
  }
  for (const Thing& water : {map.water2D, map.waterProDaytime}) {
    // The two waters may be unset and are tested here, because Switch calls through each reference
    // without a test.
    if (water) water->SetActive(show);
  }
  Switch(show, {map.progressMapGoBackButton, map.progressPole, map.greyClouds, map.darkGreyClouds});
  loading.progressionLoadingScreen->SetActive(!show);
}

void presstoplay::Progressmap() {
  WexHelper::ClickAndVibrate();
  animator->SetTrigger("Progressmap");
  // With an unknown level the buttons keep whatever state they had.
  if (ShownLevelIsKnown("ptp::pm")) {
    int level = 0;
    for (const Thing& button : map.Buttons()) {
      // The level is raised before the comparison, so with 3 shown the first three buttons go on
      // and the last two off.
      button->SetActive(++level <= UserSettings::gamerMaxShownLevel);
    }
  }
  ProgressMapShowArrowsBasedOnCurrentLevel();
  ProgressMapShowCloudsBasedOnCurrentLevel();
  ProgressMapShowHighlightBasedOnCurrentLevel();
}

void presstoplay::ProgressMapShowArrowsBasedOnCurrentLevel() {
  const int shown = UserSettings::gamerMaxShownLevel;
  Switch(false, map.Arrows());
  // No arrow unless a level is available beyond those shown.
  if (UserSettings::gamerMaxAvailableLevel <= shown) return;
  // Both tests guard the index: 0 would give -1, and 5 would run past the four arrows. With 2
  // shown and 3 available, entry 1 lights up, the city arrow.
  if (ShownLevelIsKnown("ptp::pmsabocl") && shown < kLevels) {
    map.Arrows()[shown - 1]->SetActive(true);
  }
}

void presstoplay::ProgressMapShowCloudsBasedOnCurrentLevel() {
  // An unknown level counts as 1, which leaves all four clouds in place.
  const int shown = ShownLevelIsKnown("ptp::pmscbocl") ? UserSettings::gamerMaxShownLevel : 1;
  int level = 1;
  // The first cloud is compared as level 2. With 3 shown, the lake and cliff clouds go and the
  // hill and eyebrow clouds stay.
  for (const Thing& cloud : map.Clouds()) cloud->SetActive(++level > shown);
}

void presstoplay::ProgressMapShowHighlightBasedOnCurrentLevel() {
  const int played = UserSettings::gamerMaxPlayedLevel;
  Switch(false, map.Highlights());
  // Once the highest level shown has been played there is nothing new to point out.
  if (played == UserSettings::gamerMaxShownLevel) return;
  if (played >= 0 && played < kLevels) {
    // The index is the next level to play, counted from 0: with 2 played, entry 2 marks the third
    // level.
    map.Highlights()[played]->SetActive(true);
  } else {
    ReportShownLevel("ptp::pmshbocl");
  }
}

// Runs when the map's clip starts, from AnimationEventFired. Both looks are set explicitly, so a
// map dressed for Halloween also changes back.
void presstoplay::DressProgressMap() {
  const bool halloween = UserSettings::UsesHalloweenMaps();
  platform::Log(halloween ? "presstoplay::AnimationEventFired, setting to HALLOWEEN!"
                          : "presstoplay::AnimationEventFired, setting to DEFAULT!");
  const char* look = halloween ? "Halloween" : "Normal";
  WexHelper::SetSceneObjectImage(map.progressionMap, look);
  for (const Things& row : {map.Buttons(), map.Pictures()}) {
    for (const Thing& each : row) WexHelper::SetSceneObjectImage(each, look);
  }
}

void presstoplay::ProgressmapBack() {
  WexHelper::ClickAndVibrate();
  animator->SetTrigger("ProgressmapBack");
  SoundManager::Instance->PlayMusic(mainScreen.creepymusic, true);
}

void presstoplay::RemoveLakeCloud() {
  WexHelper::ClickAndVibrate();
  animator->SetTrigger("RemoveLakeCloud");
}

}  // namespace wex
