/*
 * Sets up the results scene from the records that DontDestroy holds. OnCreated takes the records,
 * finds and hides the table, has the earnings stored, and then chooses between the achievement
 * display and the plain results. OnStarted later shows the table with a taunt and begins loading
 * the main menu in the background. Without a current record OnCreated stops early with only the
 * main menu button on offer, and the later steps rely on currentPlayersGameInfo being null to
 * notice it.
 */
#include <algorithm>

#include "frontend/achievement_events.h"
#include "frontend/menu/parts.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/random.h"
#include "platform/scene/scene.h"
#include "playfield/global_flock.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"
#include "session/final_score.h"
#include "session/game_logic.h"

namespace wex {
namespace {

using Character = CharacterchoiceArrows::CHARACTER_CHOICE;
using State = GameLogic::GameState;
using menu::SpriteOf;

constexpr int kLowScreenHeight = 800;
constexpr float kContinueYOnLowScreen = -240;
// Compared with a strict "greater than", so round 4 is the first that asks for an advert.
constexpr int kRoundsWithoutAdvert = 3;
// Has to match the divisor that XPOf uses in earnings.cpp, or the count-up would show another
// amount than the profile receives.
constexpr int kPointsPerXP = 10;

/// As much of `texture` as `model` is large, about its middle.
SpritePtr CutLike(const TexturePtr& texture, const TexturePtr& model) {
  const Rect area{0, 0, static_cast<float>(model->Width()), static_cast<float>(model->Height())};
  return platform::CreateSprite(texture, area, {0.5f, 0.5f});
}

TexturePtr PictureOf(Character who, bool won, const FinalScore::Pictures& pictures) {
  switch (who) {
    case Character::TOBIN:
      return won ? pictures.tobinWinTexture : pictures.tobinLoseTexture;
    case Character::TILDA:
      return won ? pictures.tildaWinTexture : pictures.tildaLoseTexture;
    case Character::MILO:
      return won ? pictures.miloWinTexture : pictures.miloLoseTexture;
    default:
      // Any other choice has no picture, and ShowPictures then leaves the scene's own in place.
      return nullptr;
  }
}

struct HandedOver {
  TexturePtr gameView;
};

}  // namespace

// An opponent's drop-out counts as a victory, but a drop-out with OwnLinkLost set does not; that
// one belongs to IsOutcomeUnknown. The two can therefore never both be true for one record.
bool FinalScore::IsVictory(const GameInfo& record) {
  const auto state = static_cast<State>(record.State);
  return state == State::WON || (state == State::PLAYER_DROPPED_OUT && !record.OwnLinkLost);
}

bool FinalScore::IsOutcomeUnknown(const GameInfo& record) {
  return static_cast<State>(record.State) == State::PLAYER_DROPPED_OUT && record.OwnLinkLost;
}

void FinalScore::HandOverGameView(TexturePtr view) {
  platform::PerRun<HandedOver>().gameView = std::move(view);
}

// Moves the view out of the per-run slot that HandOverGameView fills, so it is meant for a single
// taker.
TexturePtr FinalScore::TakeGameView() { return std::move(platform::PerRun<HandedOver>().gameView); }

void FinalScore::OnCreated() {
  presses.Restart();
  // A starting value for the path that returns early; otherwise StoreTheGame replaces it with the
  // experience from before the game.
  count.shown = StoredExperience();
  if (platform::ScreenHeight() <= kLowScreenHeight) {
    for (const auto& button : {achievements.continueButton, achievements.continueGreyButton}) {
      platform::Widget& widget = *button->Get<platform::Widget>();
      // Only the height changes: on a screen 720 pixels high the buttons go to -240 and keep their
      // x.
      widget.SetAnchoredPosition({widget.AnchoredPosition().x, kContinueYOnLowScreen});
    }
  }
  for (const auto& effect : CelebrationEffects()) effect->SetActive(false);
  for (const auto& show : {achievements.levellingAnimation, achievements.achievementAnimation}) {
    // Child(0) below needs at least one child.
    if (show->ChildCount() == 0) continue;
    if (const auto relay = show->Child(0).Get<AchievementEvents>()) {
      relay->achievementCallback.Subscribe(this, &FinalScore::AnimationFinished);
    }
  }
  HideAchievements();

  const auto store = DontDestroy::Instance;
  if (store) RefreshLanguage();
  if (!store || !store->CurrentPlayersInfo) {
    ShowMainMenuButtons(false);  // nothing to count, but there must be a way out
    return;
  }
  // The order from here on matters. TakeRecords supplies the record that the earnings are worked
  // out from and the points to count up, which StoreTheGame may set back to zero. ShowPictures
  // comes last, as it needs the table from FindTable and the final achievementList.
  TakeRecords();
  FindTable();
  ShowMainMenuButtons(true);
  menu::Rebind(results.finalScoreButton, this, [this] { FinalScoreButtonClicked(); });
  CreateAchievementList();
  StoreTheGame();
  // Looked at only after StoreTheGame, which empties the list when the game could not be saved, so
  // that nothing unsaved is announced.
  if (!achievementList.empty()) {
    ShowCanvases(false);
    ShowAchievements(0);
  }
  LoadAvatar();
  ShowPictures();
}

void FinalScore::TakeRecords() {
  DontDestroy& store = *DontDestroy::Instance;
  currentPlayersGameInfo = store.CurrentPlayersInfo;
  oppositionPlayersGameInfo = store.OppositionPlayersInfo;
  const GameInfo& mine = *currentPlayersGameInfo;

  if (store.IsSinglePlayerGame() && !UserSettings::gamerNoAdverts &&
      mine.Level > kRoundsWithoutAdvert) {
    store.ShowAdvert = true;
  }
  // The better of the two scores, such as 5100 for 4200 against 5100; alone, it is the player's
  // own.
  count.highestScore = oppositionPlayersGameInfo
                           ? std::max(mine.Score, oppositionPlayersGameInfo->Score)
                           : mine.Score;
  count.playersXPToBeAdded = mine.Score / kPointsPerXP;
}

void FinalScore::FindTable() {
  // All are found before any is hidden, as one may be another's parent.
  std::vector<Ref<SceneObject>> found;
  // Returns a copy of the reference, not a reference into the vector, so the cells stay valid when
  // later finds make the vector grow.
  const auto find = [&](const std::string& name) {
    return found.emplace_back(platform::Find(name));
  };
  const auto findColumn = [&](const std::string& ending) {
    return Column{find("FinalScore" + ending), find("Removed" + ending), find("Remaining" + ending),
                  find("Buildings" + ending),  find("Bonuses" + ending), find("Health" + ending)};
  };
  // Filled by position, so the order here must follow the order in which the table's members are
  // declared. The endings complete the object names: "Removed" and "ResultText" give
  // "RemovedResultText".
  table = {find("FinalResultsImage"),
           find("RoundText"),
           find("OtherRoundText"),
           find("TauntText"),
           findColumn("Text"),
           findColumn("ResultText"),
           findColumn("ResultOtherScoreText")};
  for (const auto& object : found) {
    // Objects that the scene lacks stay null in the table and are passed over here.
    if (object) object->SetActive(false);
  }
}

void FinalScore::RefreshLanguage() {
  const GameInfoPtr& record = DontDestroy::Instance->CurrentPlayersInfo;
  WexHelper::SetCustomButton(achievements.continueButton, "Continue");
  WexHelper::SetCustomButton(achievements.continueGreyButton, "Continue");
  WexHelper::SetCustomButton(results.finalScoreButton, "Skip");
  WexHelper::SetCustomButton(results.finalScoreMainMenuButton, "MainMenu");
  // Also the title when there is no record at all.
  const char* title = "Defeat";
  if (record && IsVictory(*record)) title = "Victory";
  if (record && IsOutcomeUnknown(*record)) title = "LineDown";
  WexHelper::SetCustomText(results.finalResultsImageTitleText, title);
  WexHelper::SetImageSprite(achievements.levellingAnimationSprite, 0);
  WexHelper::SetImageSprite(achievements.achievementTextsprite, 0);
}

void FinalScore::ShowPictures() {
  const bool won = IsVictory(*currentPlayersGameInfo);
  // Neither the podium nor the puddle: the scene stands the player on plain grass.
  if (IsOutcomeUnknown(*currentPlayersGameInfo)) {
    results.playerImage->SetActive(false);
    return;
  }
  if (const TexturePtr picture = PictureOf(DontDestroy::Instance->GetPlayAs(), won, pictures)) {
    // Every character is cut to the size of the same model, so the image keeps one size whoever
    // plays.
    SpriteOf(results.playerImage) = CutLike(picture, pictures.tobinLoseTexture);
  }
  if (!won) return;

  // With achievements to show, the results canvases are hidden at this point, so the celebration
  // is not started here.
  if (achievementList.empty()) ConfigurationCelebration();
  SpriteOf(table.finalResultsImage) = platform::WholeSprite(pictures.multiPlayerWinTexture);
  SpriteOf(results.finalResultsTitleImage) = platform::WholeSprite(pictures.titleBackgroundVictory);
  results.finalResultsImageTitleText->SetLocalRotation(0).SetLocalScale({2, 2, 0}).SetLocalPosition(
      {-270, 56, 0});
  results.rope->SetActive(false);
}

void FinalScore::OnStarted() {
  if (GlobalFlock::Instance) GlobalFlock::Instance->SetGameLogic(nullptr);
  // Null when OnCreated returned early, in which case the table was never looked up.
  if (currentPlayersGameInfo) {
    table.finalResultsImage->SetActive(true);
    table.roundText->SetActive(true);
    // Only the labels and the first column appear here; the remaining column and the other round
    // text stay hidden as FindTable left them.
    for (const auto& [score, removed, remaining, buildings, bonuses, health] :
         {table.labels, table.first}) {
      for (const auto& cell : {score, removed, remaining, buildings, bonuses, health}) {
        if (cell) cell->SetActive(true);
      }
    }
    ShowTaunt();
  }
  PositionUserProfile();
  ShowUserProfile(true);
  StartRoutine(LoadMainMenu());
}

void FinalScore::ShowTaunt() {
  // Both numbers are drawn before anything is decided, so the count of draws does not depend on
  // the outcome or on the text being there.
  const int jibePosition = platform::RandomInt(0, results.jibeArrayLength);
  const int victoryPosition = platform::RandomInt(0, results.victoryArrayLength);
  if (!table.tauntText) return;

  const auto state = static_cast<State>(currentPlayersGameInfo->State);
  // Both the game and the play time must have been stored; with no DontDestroy the game alone
  // decides. A failure outranks every outcome, so even a won game then reads "GameNotSaved".
  const bool kept =
      count.stored && (!DontDestroy::Instance || DontDestroy::Instance->PlayTimeStored);
  std::string key = "Jibe" + std::to_string(jibePosition);
  if (!kept) {
    key = "GameNotSaved";
  } else if (state == State::WON) {
    key = "Victory" + std::to_string(victoryPosition);
  } else if (state == State::PLAYER_DROPPED_OUT) {
    key = currentPlayersGameInfo->OwnLinkLost ? "OwnLinkLost" : "OtherPlayerDroppedOut";
  }
  menu::TextOf(table.tauntText->SetActive(true)) = Translate(key);
}

platform::Routine FinalScore::LoadMainMenu() {
  async = platform::LoadSceneInBackground("Levels/MainMenu");
  // Holds the loaded menu back. Without it the menu could take over as soon as it is ready, while
  // the player is still reading the results.
  async->allowActivation = false;
  while (!async->Ready()) co_await platform::NextFrame{};
}

// Shows exactly one of the two buttons: true gives the skip button, false the way to the main
// menu.
void FinalScore::ShowMainMenuButtons(bool show) {
  results.finalScoreButton->SetActive(show);
  results.finalScoreMainMenuButton->SetActive(!show);
}

void FinalScore::Hidebutton() { results.Skip->SetActive(false); }

void FinalScore::LoadLevelBackground(int level) {
  const auto background = platform::Find("Background");
  if (!background || !DontDestroy::Instance) return;
  const std::vector<SpritePtr>& sprites = DontDestroy::Instance->BackgroundSprites;
  // A level outside the list leaves the background alone: with five sprites, 0 to 4 are accepted.
  // The signed size keeps the comparison with an int sound.
  if (level >= 0 && level < std::ssize(sprites)) SpriteOf(background) = sprites[level];
}

}  // namespace wex
