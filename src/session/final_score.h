#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frontend/profile_card.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_loader.h"
#include "services/frame_type.h"
#include "services/vocabulary.h"
#include "session/game_info.h"
#include "session/press_guard.h"

namespace platform {
class AudioSource;
}

namespace wex {

/// The controller of the results scene. It announces what the game has earned, counts score and
/// experience up, adds the game to the profile, and has the menu ready for when the player leaves.
class FinalScore : public platform::Component {
 public:
  /// Also when the opponent has dropped out, but not when this player's own line went.
  static bool IsVictory(const GameInfo& record);
  /// This player's own line went: nobody here knows how the match ended.
  static bool IsOutcomeUnknown(const GameInfo& record);
  /// Money bags count, and the eagle does not.
  static int GetBonusesUsed(const GameInfo& record);
  /// The game's last picture, when it goes to the results without fading to black; the results
  /// come in over it. It is taken once, by the next results scene.
  static void HandOverGameView(TexturePtr view);
  static TexturePtr TakeGameView();

  void OnCreated() override;
  void OnStarted() override;
  void GuiPass() override;
  void PhysicsStep() override;

  /// For both results buttons: the first press skips the count, and the next one leaves.
  void FinalScoreButtonClicked();
  /// True shows the skip button, and false the one that leads to the menu.
  void ShowMainMenuButtons(bool show);
  void Hidebutton();
  void LoadLevelBackground(int level);

  /// Past the last one, it reveals the results.
  void ShowAchievements(int achievementNo);
  void HideAchievements();
  void AnimationFinished() { SetContinueSprite(true); }
  void SetContinueSprite(bool enabled);
  /// True shows the results, and false the continue buttons instead.
  void ShowCanvases(bool show);
  /// Each achievement is worth a level.
  static void SaveTheAchievement(std::string_view achievementName);

  void ShowUserProfile(bool show);
  void SetUserProfileData();
  void IncrementPlayersCurrentXP();

  /// What the scene supplies. The table's texts are found by name.
  struct Results {
    Ref<SceneObject> uiOverlayCanvas, playerImage;
    Ref<SceneObject> finalResultsImageTitleText, finalResultsTitleImage, rope;
    Ref<SceneObject> finalScoreButton, finalScoreMainMenuButton, Skip;
    /// Any of these may be absent.
    Ref<SceneObject> blueStreamer, blueConfetti, redStreamer, redConfetti;
    /// How many texts "Jibe<n>" and "Victory<n>" there are.
    int jibeArrayLength = 0;
    int victoryArrayLength = 0;
  } results;

  struct Pictures {
    TexturePtr titleBackgroundVictory, multiPlayerWinTexture;
    /// These six are of one size.
    TexturePtr tobinWinTexture, tildaWinTexture, miloWinTexture;
    TexturePtr tobinLoseTexture, tildaLoseTexture, miloLoseTexture;
  } pictures;

  struct Achievements {
    /// The first child of each animation has an `AchievementEvents`.
    Ref<SceneObject> levellingAnimation, levellingAnimationSprite;
    Ref<SceneObject> achievementAnimation, achievementTextsprite;
    Ref<SceneObject> achievementTitleText, achievementThresholdText;
    /// Each is named by its achievement's key.
    std::vector<Ref<SceneObject>> achievementRosettes;
    Ref<SceneObject> continueButtonSceneObject, continueButton, continueGreyButton;
    AudioClipPtr purchaseAnimationAudioClip;
  } achievements;

  struct Profile : ProfileCard {
    Ref<SceneObject> userProfileCanvas, avatar;
    TexturePtr avatarTexture;
    /// By `FrameType`.
    std::vector<SpritePtr> frameArray;
  } profile;

  /// The keys of what this game has earned, in the order in which they are announced.
  const std::vector<std::string>& AchievementList() const { return achievementList; }

 private:
  struct Column {
    Ref<SceneObject> score, removed, remaining, buildings, bonuses, health;
  };

  /// What the card shows of the player's experience. It counts up to what the profile holds.
  struct Experience {
    int level = 0, xp = 0, threshold = 0;
    FrameType frame = FrameType::WOOD;
  };
  static Experience StoredExperience();
  /// One step of counting `toAdd` into `experience`, of which `counted` are in already, with the
  /// level that it may reach. False when all are in.
  static bool CountOn(Experience& experience, int& counted, int toAdd);
  /// How many levels the announcements give.
  int LevelsFromRosettes() const;

  void TakeRecords();
  /// Adds to the profile, in one commit, everything that the game has earned.
  void StoreTheGame();
  void FindTable();
  void RefreshLanguage();
  void ShowPictures();
  void ShowTaunt();
  void AddToStatistics() const;
  void AddExperience() const;
  platform::Routine LoadMainMenu();

  void CreateAchievementList();
  void ShowRosette(const std::string& key);
  void ConfigurationCelebration();
  std::vector<Ref<SceneObject>> CelebrationEffects() const;

  void CountScores();
  void WriteTable() const;
  void CountXP();

  void LoadAvatar();
  void SetUserProfileAvatar(SpritePtr picture);
  void PositionUserProfile();
  void ChangeUserProfilePosition(Vec3 position);

  /// None without a session store; the second also in a single-player game.
  GameInfoPtr currentPlayersGameInfo, oppositionPlayersGameInfo;
  platform::SceneLoadPtr async;
  PressGuard presses;
  FrameType currentFrameType = FrameType::WOOD;

  struct ResultsTable {
    Ref<SceneObject> finalResultsImage, roundText, otherRoundText, tauntText;
    Column labels, first, second;
  } table;

  struct Count {
    int highestScore = 0;
    int playersFinalScore = 0;
    int opponentsfinalScore = 0;
    bool scoresCalculated = false;
    int playersFinalXP = 0;
    int playersXPToBeAdded = 0;
    /// What the card shows, without the levels of the announcements shown so far.
    Experience shown;
    int rosettesShown = 0;
    /// Whether what the game has earned could be stored.
    bool stored = true;
  } count;

  std::vector<std::string> achievementList;
  int currentAchievementNo = 0;
  Ref<platform::AudioSource> purchaseAnimationAudioSource;
  bool fadeCelebration = false;
};

}  // namespace wex
