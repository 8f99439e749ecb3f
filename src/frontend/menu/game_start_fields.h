/*
 * Groups the scene objects and data that the way into a game needs: the choice of character, the
 * progress map and the loading overlay. ProgressMap also offers its objects as lists in level
 * order, so that code can walk the levels instead of naming each member.
 */
#pragma once

#include <vector>

#include "platform/clock.h"
#include "services/vocabulary.h"

namespace wex {

struct CharacterChoice {
  Ref<SceneObject> characterChoiceScreen, characterChoiceScreenItems;
  Ref<SceneObject> pressToReallyPlayBrownButton, tobinChooseBrownButton, mainMenuInChoosingButton;
  Ref<SceneObject> characterChoiceScreenArrowLeft, characterChoiceScreenArrowRight;
  // The three skill texts get their wording anew whenever the language is refreshed.
  Ref<SceneObject> playingAsChoiceText, tobinsChoiceText, tildasChoiceText, milosChoiceText;
};

struct ProgressMap {
  Ref<SceneObject> progressionMap, progressMapGoBackButton, progressPole, greyClouds,
      darkGreyClouds;
  Ref<SceneObject> water2D, waterProDaytime;  ///< either may be none
  Ref<SceneObject> marketSquareLevelButton, twoBridgesLevelButton, twoRampsLevelButton,
      yorkHillLevelButton, eyeBrowsLevelButton;
  // Four sprites stand against five level buttons; the market square is the level without one.
  Ref<SceneObject> twoBridgesLevelSprite, twoRampsLevelSprite, yorkHillLevelSprite,
      eyeBrowsLevelSprite;
  Ref<SceneObject> lakeCloud, cliffCloud, hillCloud, eyeBrowCloud;
  Ref<SceneObject> lakeArrowButton, cityArrowButton, hillArrowButton, eyeBrowArrowButton;
  Ref<SceneObject> progressMapHighlightParticleSystem, progressMapHighlightParticleSystemLake,
      progressMapHighlightParticleSystemCity, progressMapHighlightParticleSystemHill,
      progressMapHighlightParticleSystemEyeBrow;

  // In the order of the levels. The first has no picture, cloud or arrow.
  std::vector<Ref<SceneObject>> Buttons() const;
  std::vector<Ref<SceneObject>> Highlights() const;
  std::vector<Ref<SceneObject>> Pictures() const;
  std::vector<Ref<SceneObject>> Clouds() const;
  std::vector<Ref<SceneObject>> Arrows() const;
};

struct LoadingOverlay {
  // levelLoadingZombie may be none; LoadGameScene tests it before showing it.
  Ref<SceneObject> levelLoadingZombie, progressionLoadingScreen;
  TexturePtr emptyProgressBar, purpleProgressBar;
  // startGame draws from the second list when the whole Halloween set is worn, otherwise from the
  // first.
  std::vector<AudioClipPtr> inGameMusic, inGameHalloweenMusic;
  // Stays 0 until a single-player load begins; the two-player load does not write it.
  platform::Ticks loadingStart = 0;
};

}  // namespace wex
