#pragma once

#include <array>
#include <vector>

#include "services/vocabulary.h"

namespace wex {

struct AchievementsRoom {
  /// One of the two shows: the coloured one once it is earned.
  struct RibbonPair {
    Ref<SceneObject> coloured, black;
  };
  struct Achievement {
    RibbonPair small, large;
    Ref<SceneObject> titleText, thresholdText;
  };

  /// The keys of their titles.
  static constexpr std::array kNames{"RestInPeace", "ArmsDealer", "HighMaintenance", "Champion",
                                     "Milo"};
  std::array<Achievement, kNames.size()> all;

  Ref<SceneObject> AchievementboardSmall, AchievementMantelpieceBoardParticleSystem;
  /// The widget in which a press opens the large board.
  Ref<SceneObject> achievementBoard;
  Ref<SceneObject> AchievementStatsButton, AchievemenMainMenutButton;
  Ref<SceneObject> AchievementboardLarge, AchievementBoardLargeX, AchievementBoardTextSceneObject;
  Ref<SceneObject> InfoButton, InfoText, AchievementInfoX;

  Ref<SceneObject> Statspage, statsXButton, leftStatsTitleText, rightStatsTitleText;
  /// The first child of each is the text of the labels, the second that of the values.
  Ref<SceneObject> leftStatsTextObject, rightStatsTextObject;
  std::vector<Ref<SceneObject>> fire;
};

}  // namespace wex
