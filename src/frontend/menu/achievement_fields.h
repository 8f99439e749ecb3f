#pragma once

#include <array>
#include <vector>

#include "services/vocabulary.h"

namespace wex {

struct AchievementsRoom {
  /// One of the two shows: the coloured one once it is earned.
  struct RibbonPair {
    Ref<SceneObject>& coloured;
    Ref<SceneObject>& black;
  };
  struct Achievement {
    RibbonPair small, large;
    Ref<SceneObject>& titleText;
    Ref<SceneObject>& thresholdText;
  };

  /// The keys of their titles.
  static constexpr std::array kNames{"RestInPeace", "ArmsDealer", "HighMaintenance", "Champion",
                                     "Milo"};
  /// The fields below, by achievement.
  std::array<Achievement, kNames.size()> All();

  Ref<SceneObject> miniAchievementboardRipRibbon, miniAchievementboardRipBlackRibbon;
  Ref<SceneObject> miniAchievementboardArmsDealerRibbon, miniAchievementboardArmsDealerBlackRibbon;
  Ref<SceneObject> miniAchievementboardHighMaintenceRibbon,
      miniAchievementboardHighMaintenceBlackRibbon;
  Ref<SceneObject> miniAchievementboardChampionRibbon, miniAchievementboardChampionBlackRibbon;
  Ref<SceneObject> miniAchievementboardMiloRibbon, miniAchievementboardMiloBlackRibbon;
  Ref<SceneObject> AchievementboardRipRibbon, AchievementboardRipBlackRibbon;
  Ref<SceneObject> AchievementboardArmsDealerRibbon, AchievementboardArmsDealerBlackRibbon;
  Ref<SceneObject> AchievementboardHighMaintenceRibbon, AchievementboardHighMaintenceBlackRibbon;
  Ref<SceneObject> AchievementboardChampionRibbon, AchievementboardChampionBlackRibbon;
  Ref<SceneObject> AchievementboardMiloRibbon, AchievementboardMiloBlackRibbon;
  Ref<SceneObject> ripAchievementTitleText, ripThresholdAchievementTitleText;
  Ref<SceneObject> armsDealerAchievementTitleText, armsDealerThresholdAchievementTitleText;
  Ref<SceneObject> highMaintenanceAchievementTitleText,
      highMaintenanceThresholdAchievementTitleText;
  Ref<SceneObject> championAchievementTitleText, championThresholdAchievementTitleText;
  Ref<SceneObject> miloAchievementTitleText, miloThresholdAchievementTitleText;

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
