/*
 * Announces the earned achievements one at a time and then reveals the results. Each announcement
 * first hides the one before it, then shows the level animation or a rosette with the continue
 * button greyed out; AnimationFinished enables the button, and a press moves on to the next index.
 * Past the end, the results canvas appears and PhysicsStep fades the announcement sound out before
 * the music resumes.
 */
#include <algorithm>

#include "frontend/menu/parts.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene_object.h"
#include "platform/strings.h"
#include "services/dont_destroy.h"
#include "services/saturating.h"
#include "services/sound_manager.h"
#include "services/wex_helper.h"
#include "session/final_score.h"

namespace wex {

void FinalScore::ShowAchievements(int achievementNo) {
  HideAchievements();
  // With an empty list, index 0 is already past the end, so the results appear without an
  // announcement.
  if (achievementNo < 0 || achievementNo >= std::ssize(achievementList)) {
    if (currentPlayersGameInfo && IsVictory(*currentPlayersGameInfo)) ConfigurationCelebration();
    ShowCanvases(true);
    fadeCelebration = true;
    // This is the shared list; the member achievementList keeps its keys.
    if (DontDestroy::Instance) DontDestroy::Instance->AchievementList.clear();
    return;
  }

  if (const auto sound = SoundManager::Instance) {
    // Asked to pause music that is paused already, the sound player would set it going.
    if (sound->musicSource->IsPlaying()) sound->PauseMusic(true);
    // One sound serves the whole run of announcements: it starts with the first and is kept until
    // PhysicsStep has faded it out.
    if (!purchaseAnimationAudioSource) {
      purchaseAnimationAudioSource =
          sound->PlaySingleInPool(achievements.purchaseAnimationAudioClip, true);
    }
  }
  // The continue button's handler counts on from this index.
  currentAchievementNo = achievementNo;
  achievements.continueButtonSceneObject->SetActive(true);
  const std::string& key = achievementList[achievementNo];
  if (key == "LevelUp") {
    SetContinueSprite(false);
    achievements.levellingAnimation->SetActive(true);
  } else {
    ShowRosette(key);
  }
}

void FinalScore::ShowRosette(const std::string& key) {
  const auto rosette = std::ranges::find_if(achievements.achievementRosettes,
                                            [&](const auto& each) { return each->Name() == key; });
  // A key without a rosette shows no animation and does not raise the level on the card.
  if (rosette == achievements.achievementRosettes.end()) return;

  menu::SpriteOf(achievements.achievementAnimation->Child(0).Child(0)) = menu::SpriteOf(*rosette);
  SetContinueSprite(false);
  achievements.achievementAnimation->SetActive(true);
  menu::TextOf(achievements.achievementTitleText) = Translate(key);
  menu::TextOf(achievements.achievementThresholdText) = Translate(key + "Threshold");
  // Its level was stored with the rest of the game.
  count.rosettesShown = SaturatingAdd(count.rosettesShown, 1);
  // The card adds rosettesShown to the counted level, so it has to be redrawn here: at level 4,
  // the second rosette shows 6.
  SetUserProfileData();
}

void FinalScore::SaveTheAchievement(std::string_view achievementName) {
  if (platform::IsBlank(achievementName)) {
    WexHelper::AddDebug("fs::sta, achievementName: '" + std::string(achievementName) + "'");
    return;
  }
  // The name is only tested for being blank; whatever it is, the level goes up by one.
  UserSettings::AddToCount(1, UserSettings::playersCurrentXPLevel,
                           UserSettings::playersCurrentXPLevelConst);
}

void FinalScore::HideAchievements() {
  achievements.levellingAnimation->SetActive(false);
  achievements.achievementAnimation->SetActive(false);
  for (const auto& rosette : achievements.achievementRosettes) rosette->SetActive(false);
  achievements.continueButtonSceneObject->SetActive(false);
}

void FinalScore::SetContinueSprite(bool enabled) {
  achievements.continueButton->SetActive(enabled);
  achievements.continueGreyButton->SetActive(!enabled);
  if (!enabled) return;
  // The index is raised before the call, so a press during announcement 0 shows announcement 1.
  menu::Rebind(achievements.continueButton, this,
               [this] { ShowAchievements(++currentAchievementNo); });
}

void FinalScore::ShowCanvases(bool show) {
  results.uiOverlayCanvas->SetActive(show);
  achievements.continueButtonSceneObject->SetActive(!show);
}

std::vector<Ref<SceneObject>> FinalScore::CelebrationEffects() const {
  std::vector effects{results.blueStreamer, results.blueConfetti, results.redStreamer,
                      results.redConfetti};
  // The scene may leave effects out, so dropping the empty ones here spares callers the test.
  std::erase_if(effects, [](const auto& effect) { return !effect; });
  return effects;
}

void FinalScore::ConfigurationCelebration() {
  for (const auto& effect : CelebrationEffects()) effect->SetLocalScale({2, 2, 2}).SetActive(true);
}

void FinalScore::PhysicsStep() {
  constexpr float kFadeSeconds = 3;
  if (!purchaseAnimationAudioSource || !fadeCelebration) return;
  float& volume = purchaseAnimationAudioSource->volume;
  // The volume falls at a fixed rate: from 1 it takes three seconds to reach 0, from 0.5 half of
  // that.
  volume = std::max(0.0f, volume - platform::kPhysicsStepTime / kFadeSeconds);
  if (volume > 0) return;

  purchaseAnimationAudioSource->Stop();
  // With the reference gone, later steps return at the first test, and the music is resumed once.
  purchaseAnimationAudioSource = nullptr;
  fadeCelebration = false;
  if (SoundManager::Instance) SoundManager::Instance->PauseMusic(false);
}

}  // namespace wex
