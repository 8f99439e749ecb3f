/*
 * Plays the results screen from a finished game's record to the way back to the menu. A test
 * usually sets the player's statics, opens the results, lets the count run out and reads texts,
 * pictures and buttons by object name. A restart then reloads the statics, so that what is checked
 * after it is what was really stored. The statics are shared by the games within a test, which is
 * why loops set or compare them anew for each case.
 */
#include "session/final_score.h"

#include <climits>

#include "platform/audio/audio.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene.h"
#include "platform/ui/widgets.h"
#include "scenes/avatars.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "support/disk_faults.h"
#include "support/results_play.h"

namespace wex::testing {
namespace {

using enum GameLogic::GameState;
using platform::Find;
using User = UserSettings;
using Texts = std::vector<std::string>;

// In a single-player game this column holds the player's own numbers. With two players it holds
// the opponent's, and the player's own move to the second column.
constexpr char kFirstColumn[] = "ResultText";
constexpr char kSecondColumn[] = "ResultOtherScoreText";

class Result : public ResultsPlay {
 protected:
  Result() { PrepareRun(); }

  // Object names are put together from row and column, such as "Removed" + "ResultText". The cells
  // come back as score, zombies killed, zombies left, buildings, bonuses and health.
  Texts Column(const std::string& ending) const {
    Texts cells;
    for (const char* row :
         {"FinalScore", "Removed", "Remaining", "Buildings", "Bonuses", "Health"}) {
      cells.push_back(TextOf(row + ending));
    }
    return cells;
  }

  // Changes the values in memory only. They reach the store with the next game that is kept, or
  // through SavePlayersXP.
  static void SetXP(int level, int xp, int threshold) {
    User::playersCurrentXPLevel = level;
    User::playersCurrentXP = xp;
    User::playersNextXPLevel = threshold;
  }
  static std::tuple<int, int, int> XP() {
    return {User::playersCurrentXPLevel, User::playersCurrentXP, User::playersNextXPLevel};
  }

  static SpritePtr SpriteOf(std::string_view name) {
    return Find(name)->Get<platform::PictureRenderer>()->sprite;
  }
  // Compares the texture behind the sprite, so a picture counts as shown whatever its sprite is
  // called.
  static bool Shows(std::string_view name, const std::string& picture) {
    return SpriteOf(name)->SourceTexture() == platform::LoadTexture("Sprites/" + picture);
  }
};

// The counted steps are cut to whole numbers: 1234 / 30 gives 41 and 1193 / 30 gives 39, together
// 80. Experience is a tenth of the score, 123 here, and the bar is scaled to 123 / 500 = 0.246.
TEST_F(Result, ASinglePlayerGameIsCountedUpAndKept) {
  OpenResults(Record(1234));
  // Two passes of the first frame: a thirtieth of 1234, and of the 1193 that are left.
  EXPECT_EQ(TextOf("FinalScoreResultText"), "80");
  RunFor(0.5s);
  EXPECT_EQ(ReachableButtons(), Texts{"SkipButton"});
  ReadResults();
  EXPECT_EQ(ReachableButtons(), Texts{"MainMenuButton"});
  EXPECT_EQ(TextOf("RoundText"), "Round 07");
  EXPECT_EQ(Column(kFirstColumn), (Texts{"1234", "57", "12", "245", "7", "35"}));
  EXPECT_FALSE(Find("OtherRoundText") || Find("FinalScoreResultOtherScoreText") ||
               Find("RedConfetti"));
  EXPECT_EQ(TextOf("ExperienceText"), "123/500");
  EXPECT_NEAR(Find("experience")->LocalScale().x, 0.246f, 1e-4f);

  // A second, lower game adds 99 experience and its own sums to the totals but must leave the
  // highest score alone.
  OpenResults(Record(999));
  ReadResults();
  Reboot();
  EXPECT_EQ(User::highestScore, 1234);
  EXPECT_EQ(User::playersCurrentXP, 123 + 99);
  EXPECT_EQ(User::gamerSinglePlayerGamesPlayed, 2);
  EXPECT_EQ(User::gamerSinglePlayerZombiesKilled, 2 * 57);
  EXPECT_EQ(User::gamerSinglePlayerBonusesUsed, 2 * 9);
  EXPECT_EQ(User::gamerSinglePlayerCoinsRecovered, 2 * 60);
  EXPECT_EQ(User::gamerLevelsPlayed, 2 * 7);
  EXPECT_EQ(User::gamerBuildingsSaved + User::gamerMultiPlayerGamesPlayed, 0);
}

// 490 + 123 = 613 passes 500, which leaves 113 at level 2 with the next threshold doubled to 1000.
// The rosette for Milo adds another level without touching experience or threshold.
TEST_F(Result, AllThatAGameEarnsIsStoredBeforeAnyOfItIsCountedUp) {
  SetXP(1, 490, 500);
  GameInfo game = Record(1234);
  game.Milo = 1;
  OpenResults(game);
  // As after a kill, before the count-up has shown much of it.
  Reboot();
  // One level for the experience, and one for the rosette.
  EXPECT_EQ(XP(), std::tuple(3, 113, 1000));
  EXPECT_EQ(User::gamerFrameType, static_cast<int>(FrameType::BRONZE));
  EXPECT_EQ(User::highestScore, 1234);
  EXPECT_TRUE(User::gamerSecretNeighbourSaved);
  EXPECT_EQ(User::gamerSinglePlayerGamesPlayed, 1);
  EXPECT_EQ(User::gamerSinglePlayerZombiesKilled, 57);
  EXPECT_EQ(User::gamerLevelsPlayed, 7);
}

TEST_F(Result, AGameThatCannotBeStoredWholeIsNeitherStoredNorShown) {
  SetXP(1, 490, 500);
  // Stored beforehand, so that the restart at the end has a known state to fall back to.
  User::SavePlayersXP();
  GameInfo game = Record(1234);
  game.Milo = 1;
  {
    // Only one key of the many fails. Nothing written along with it may remain, or the totals
    // would disagree with each other.
    const FailingStore failing(User::gamerSinglePlayerZombiesKilledConst);
    OpenResults(game);
    // The level-up and the rosette would both be due here, but what was not stored is not
    // announced. The score itself is still counted up.
    EXPECT_EQ(Results().AchievementList(), Texts{});
    ReadResults();
  }
  EXPECT_EQ(TextOf("FinalScoreResultText"), "1234");
  EXPECT_EQ(TextOf("ExperienceText"), "490/500");
  EXPECT_EQ(TextOf("GamerLevelText"), "Level 1");
  EXPECT_EQ(TextOf("TauntText"), Translate("GameNotSaved"));
  Reboot();
  EXPECT_EQ(XP(), std::tuple(1, 490, 500));
  EXPECT_EQ(User::highestScore + User::gamerSinglePlayerGamesPlayed + User::gamerLevelsPlayed, 0);
  EXPECT_FALSE(User::gamerSecretNeighbourSaved);
}

// With nothing to count the way to the menu is open at once. A negative score is shown as it is,
// but lowers neither the experience nor the highest score.
TEST_F(Result, NoScoreOrALossOfPointsLeavesNothingToCount) {
  for (const int score : {0, -350}) {
    OpenResults(Record(score));
    EXPECT_EQ(TextOf("FinalScoreResultText"), std::to_string(score));
    EXPECT_TRUE(Find("MainMenuButton"));
    EXPECT_EQ(User::playersCurrentXP, 0);
    EXPECT_EQ(User::highestScore, 0);
  }
}

TEST_F(Result, OnePressSkipsTheCountAndAnotherLeavesButNotInHaste) {
  // The threshold is out of reach for the 90,000,000 experience of this game, so no level-up
  // announcement gets in the way of the buttons.
  SetXP(1, 0, INT_MAX);
  OpenResults(Record(900'000'000));
  Results().FinalScoreButtonClicked();
  EXPECT_TRUE(Find("SkipButton")) << "too early";
  RunFor(0.5s);
  Press("SkipButton");
  EXPECT_EQ(TextOf("FinalScoreResultText"), "900000000");
  // This press comes straight after the skip and is ignored: a second later the scene is still the
  // same. Only the next press leaves.
  Press("MainMenuButton");
  RunFor(1s);
  EXPECT_EQ(platform::ActiveSceneName(), "Final Scene");
  Press("MainMenuButton");
  RunUntilScene("MainMenu", 0.1s);
  // Skipping shortens the display, not the reward.
  EXPECT_EQ(User::playersCurrentXP, 90'000'000);
}

// Every level passed takes its threshold off the experience and doubles the next one. 36000 points
// give 3600: minus 500, 1000 and 2000 leaves 100 at level 5 with 4000 ahead. Exactly reaching a
// threshold is enough, as 497 + 3 shows. A threshold of 0 goes on to 1 and then 2, so that the
// climb comes to an end.
TEST_F(Result, ExperienceCarriesOverIntoNewLevelsAndFrames) {
  struct Case {
    int level, xp, threshold, score;
    std::tuple<int, int, int> after;
    const char* frame;
  };
  for (const Case& each :
       {Case{0, 490, 500, 1234, {1, 113, 1000}, "wood"},
        Case{1, 497, 500, 39, {2, 0, 1000}, "bronze"},
        Case{2, 0, 500, 36000, {5, 100, 4000}, "silver"}, Case{9, 0, 0, 10, {11, 0, 2}, "gold"}}) {
    SetXP(each.level, each.xp, each.threshold);
    OpenResults(Record(each.score));
    ReadResults();
    EXPECT_EQ(TextOf("GamerLevelText"), "Level " + std::to_string(std::get<0>(each.after)));
    EXPECT_EQ(TextOf("NextLevelText"), std::to_string(std::get<0>(each.after) + 1))
        << "the star is the next level's";
    EXPECT_EQ(SpriteOf("UserProfile")->Name(), each.frame);
    // Kept from before the restart, to compare with the frame read back from the store.
    const int frame = User::gamerFrameType;
    Reboot();
    EXPECT_EQ(XP(), each.after);
    EXPECT_EQ(User::gamerFrameType, frame);
  }
}

// A total must go from below the threshold to at least the threshold within one game: 990 + 9 =
// 999 falls short, 991 + 9 = 1000 earns it, and a total already at 1000 earns nothing more.
TEST_F(Result, OnlyTheGameThatCrossesAThresholdEarnsItsAchievement) {
  struct Case {
    int* total;
    int lastShort, firstEnough, reached;
    const char* key;
  };
  // The record has 9 bonuses, 3 standing buildings and 57 zombies.
  for (const Case& each :
       {Case{&User::gamerMultiPlayerBonusesUsed, 990, 991, 1000, "ArmsDealer"},
        Case{&User::gamerBuildingsSaved, 496, 497, 500, "HighMaintenance"},
        Case{&User::gamerMultiPlayerZombiesKilled, 9942, 9943, 10000, "RestInPeace"}}) {
    for (const int before : {each.lastShort, each.firstEnough, each.reached}) {
      // Every opened game adds to the single-player totals, which count together with the
      // multiplayer ones; without the reset they would shift the next case. Totals left by an
      // earlier row are already past their threshold and stay silent.
      User::gamerSinglePlayerBonusesUsed = User::gamerSinglePlayerZombiesKilled = 0;
      *each.total = before;
      OpenResults(Record(0));
      EXPECT_EQ(Results().AchievementList(),
                before == each.firstEnough ? Texts{each.key} : Texts{});
    }
  }
}

TEST_F(Result, AnnouncementsComeOneByOneOverTheirOwnSound) {
  SoundManager& sound = *SoundManager::Instance;
  const auto celebrations = [&] {
    return sound.CheckHowManySimilarClipsAreAlreadyPlaying(
        Results().achievements.purchaseAnimationAudioClip);
  };
  sound.PlayLoser();
  // 1010 points give 101 experience, and 400 + 101 passes 500. That reaches level 30, which brings
  // the Champion rosette on top of the level-up.
  SetXP(29, 400, 500);
  GameInfo game = Record(1010);
  game.Milo = 1;
  OpenResults(game);
  EXPECT_EQ(Results().AchievementList(), (Texts{"LevelUp", "Champion", "Milo"}));
  EXPECT_TRUE(Find("LevellingAnimation"));
  EXPECT_EQ(ReachableButtons(), Texts{}) << "until the animation is over";

  for (const auto& [title, picture] : {std::pair{"Champion", "champion"}, {"Milo", "milo"}}) {
    DismissAnnouncement();
    EXPECT_EQ(TextOf("AchievementTitleText"), title);
    EXPECT_EQ(SpriteOf("Prize")->Name(), picture);
    EXPECT_EQ(ReachableButtons(), Texts{});
    EXPECT_FALSE(Find("UIOverlayCanvas") || sound.musicSource->IsPlaying());
    // One clip for each announcement: the sound of the one before must have been stopped, not left
    // to overlap.
    EXPECT_EQ(celebrations(), 1);
  }
  DismissAnnouncement();
  EXPECT_EQ(TextOf("FinalScoreResultText"), "1010");
  EXPECT_EQ(ReachableButtons(), Texts{}) << "a double tap must not leave";
  // The music comes back about three seconds after the last announcement: not yet after 2.8 s, but
  // by 3.2 s.
  RunFor(2.8s);
  EXPECT_FALSE(sound.musicSource->IsPlaying());
  RunFor(0.4s);
  EXPECT_TRUE(sound.musicSource->IsPlaying());
  EXPECT_EQ(celebrations(), 0);

  Reboot();
  EXPECT_TRUE(User::gamerSecretNeighbourSaved);
  EXPECT_EQ(User::playersCurrentXPLevel, 32) << "one for the experience, and one for each rosette";
}

TEST_F(Result, TheMenuHasItsMusicWhenTheCelebrationIsCutShort) {
  SoundManager::Instance->PlayLoser();
  // 6000 points give 600 experience, more than the first 500, so there is a level-up celebration
  // to cut short.
  OpenResults(Record(6000));
  LeaveResults();
  EXPECT_TRUE(SoundManager::Instance->musicSource->IsPlaying());
  EXPECT_EQ(SoundManager::Instance->musicSource->clip->name, "menu_waltz");
}

TEST_F(Result, TwoPlayersAreComparedAndEarnNoExperience) {
  // In a single-player game the same score would raise the level, as only 10 experience are
  // lacking. With two players level and experience must stay as they are.
  SetXP(29, 490, 500);
  GameInfo theirs{
      .Score = 20000, .ZombiesLeft = 1, .ZombiesKilled = 2, .Home3 = 3, .Heart = 4, .Health = 5};
  OpenTwoPlayerResults(Record(1234), theirs);
  EXPECT_EQ(Results().AchievementList(), Texts{});
  ReadResults();
  EXPECT_EQ(Column(kSecondColumn), (Texts{"1234", "57", "12", "245", "7", "35"}));
  EXPECT_EQ(Column(kFirstColumn), (Texts{"20000", "2", "1", "3", "4", "5"}));
  // The round is set above the player's own numbers, which stand in the second column here.
  EXPECT_EQ(Find("RoundText")->Position().x, Find("FinalScoreResultOtherScoreText")->Position().x);
  EXPECT_EQ(XP(), std::tuple(29, 490, 500));
  EXPECT_FALSE(DontDestroy::Instance->ShowAdvert);

  Reboot();
  EXPECT_EQ(User::highestScore, 1234);
  EXPECT_EQ(User::gamerMultiPlayerZombiesKilled, 57);
  EXPECT_EQ(User::gamerMultiPlayerBonusesUsed, 9);
  EXPECT_EQ(User::gamerMultiPlayerCoinsRecovered, 60);
  EXPECT_EQ(User::gamerBuildingsSaved, 3);
  EXPECT_EQ(User::gamerMultiPlayerGamesPlayed, 1);
  EXPECT_EQ(User::gamerMultiPlayerGamesLost, 1);
  EXPECT_EQ(
      User::gamerMultiPlayerGamesWon + User::gamerSinglePlayerGamesPlayed + User::gamerLevelsPlayed,
      0);
}

// Whose line went cannot know how the match ended: the screen neither celebrates nor mourns.
TEST_F(Result, APlayerWhoseOwnLinkWentIsToldSoAndTheRestIsAsForADropOut) {
  for (const auto& [language, title] :
       {std::pair{"gb", "Line down"}, {"us", "Line down"}, {"d", "Funkstille"}}) {
    // The restart gives every language a fresh session; the language is chosen only after it, and
    // before the results are opened.
    Reboot();
    User::gamerChosenLanguage = language;
    DontDestroy::Instance->GetLanguageStrings(language);
    User::gamerBuildingsSaved = 499;  // a rosette first, after which a victory would celebrate
    // The stored totals grow from language to language, so each pass compares with its own
    // starting values.
    const int won = User::gamerMultiPlayerGamesWon;
    const int lost = User::gamerMultiPlayerGamesLost;
    GameInfo cut = Record(500, PLAYER_DROPPED_OUT);
    cut.OwnLinkLost = true;
    OpenTwoPlayerResults(cut, std::nullopt);
    DismissAnnouncement();
    ReadResults();
    EXPECT_EQ(TextOf("TitleText"), title) << language;
    EXPECT_EQ(TextOf("TauntText"), Translate("OwnLinkLost"));
    EXPECT_TRUE(Shows("TitleImage", "Results/TitlePlain"));
    EXPECT_TRUE(Shows("FinalResultsImage", "Results/BoardLost"));
    // Pieces of both the winner's and the loser's decoration, none of which may appear.
    for (const char* either : {"BlueStreamer", "RedConfetti", "Bunting", "WhiteFlag", "PlayerImage",
                               "RainCloud", "Stroller", "Smoke"}) {
      EXPECT_FALSE(Find(either)) << either << " in " << language;
    }
    ExpectLegibleTexts(language);
    Reboot();
    EXPECT_EQ(User::gamerMultiPlayerGamesWon, won);
    EXPECT_EQ(User::gamerMultiPlayerGamesLost, lost + 1);
  }
}

// What is shown and what is stored differ on purpose: the title is a victory, while the statistics
// record a loss. Without a record from the opponent the score reads 0 and the other cells a dash.
TEST_F(Result, AnOpponentWhoDropsOutIsBeatenOnTheScreenButTheGameCountsAsLost) {
  OpenTwoPlayerResults(Record(500, PLAYER_DROPPED_OUT), std::nullopt);
  ReadResults();
  EXPECT_EQ(TextOf("TitleText"), "Victory!");
  EXPECT_EQ(TextOf("TauntText"), Translate("OtherPlayerDroppedOut"));
  EXPECT_EQ(Column(kFirstColumn), (Texts{"0", "-", "-", "-", "-", "-"}));
  Reboot();
  EXPECT_EQ(User::gamerMultiPlayerGamesWon, 0);
  EXPECT_EQ(User::gamerMultiPlayerGamesLost, 1);

  // The state decides, not the absence of the opponent's record: WON counts as won even without
  // one.
  OpenTwoPlayerResults(Record(500, WON), std::nullopt);
  Reboot();
  EXPECT_EQ(User::gamerMultiPlayerGamesWon, 1);
}

// Both scores are 0 in each game, so the pictures can follow only the state in the player's own
// record.
TEST_F(Result, ThePicturesGoByCharacterAndOutcome) {
  for (const auto& [who, name] : {std::pair{Character::TOBIN, std::string("Tobin")},
                                  {Character::TILDA, "Tilda"},
                                  {Character::MILO, "Milo"}}) {
    for (const bool won : {false, true}) {
      const std::string outcome = won ? "Won" : "Lost";
      DontDestroy::Instance->SetPlayAs(who);
      OpenTwoPlayerResults(Record(0, won ? WON : LOST_ALL_PROPERTIES_DESTROYED), Record(0));
      EXPECT_TRUE(Find(name + " Figure"));
      EXPECT_TRUE(Shows("PlayerImage", ("Results/" + name).append(outcome)));
      EXPECT_TRUE(Shows("FinalResultsImage", "Results/Board" + outcome));
      EXPECT_TRUE(Shows("TitleImage", "Results/Title" + outcome));
      EXPECT_EQ(bool(Find("BlueStreamer")), won);
      EXPECT_EQ(bool(Find("Rope")), !won);
    }
  }
}

// The 3 standing buildings of the record lift 499 past 500 and so bring a rosette. The confetti
// must not fall behind its announcement.
TEST_F(Result, ConfettiWaitsForTheLastRosette) {
  User::gamerBuildingsSaved = 499;
  OpenTwoPlayerResults(Record(0, WON), Record(0));
  EXPECT_FALSE(Find("RedConfetti"));
  DismissAnnouncement();
  EXPECT_TRUE(Find("RedConfetti"));
}

// Close scores, far apart ones and the ends of the int range, where INT_MAX - INT_MIN no longer
// fits an int. Both columns must land exactly on their scores, with and without a skip.
TEST_F(Result, BothCountsEndOnTheirScoresWhateverTheNumbers) {
  for (const auto& [mine, theirs] : {std::pair{1101, 1100},
                                     {10000, 10001},
                                     {5, INT_MAX},
                                     {INT_MAX, INT_MIN},
                                     {INT_MIN, INT_MIN},
                                     {-100, 0}}) {
    for (const bool skip : {false, true}) {
      OpenTwoPlayerResults(Record(mine), Record(theirs));
      RunFor(0.5s);
      // Pairs without a positive score leave nothing to count, so there may be no button to press.
      if (skip && Find("SkipButton")) Press("SkipButton");
      ReadResults();
      EXPECT_EQ(Column(kSecondColumn)[0], std::to_string(mine));
      EXPECT_EQ(Column(kFirstColumn)[0], std::to_string(theirs));
    }
  }
}

// Sums stop at INT_MAX instead of wrapping round. The experience is 1,999,999,999 + 214,748,364,
// more than an int holds; less the threshold of 2,000,000,000 it leaves 214,748,363, which is
// INT_MAX / 10 - 1. The doubled threshold and the level stop at INT_MAX as well.
TEST_F(Result, SumsAndStatisticsStayAtTheEndsOfTheirRange) {
  GameInfo huge = Record(INT_MAX);
  huge.ZombiesKilled = huge.Church = huge.Heart = huge.TotalCoins = huge.Level = INT_MAX;
  User::gamerSinglePlayerGamesPlayed = User::gamerSinglePlayerZombiesKilled = INT_MAX;
  User::gamerMultiPlayerBonusesUsed = User::gamerSinglePlayerCoinsRecovered = INT_MAX;
  SetXP(INT_MAX, 1'999'999'999, 2'000'000'000);
  OpenResults(huge);
  EXPECT_EQ(Results().AchievementList(), Texts{"LevelUp"});
  ReadResults();
  const std::string most = std::to_string(INT_MAX);
  EXPECT_EQ(Column(kFirstColumn), (Texts{most, most, "12", most, most, "35"}));
  Reboot();
  EXPECT_EQ(XP(), std::tuple(INT_MAX, INT_MAX / 10 - 1, INT_MAX));
  for (const int total :
       {User::gamerSinglePlayerGamesPlayed, User::gamerSinglePlayerZombiesKilled,
        User::gamerSinglePlayerBonusesUsed, User::gamerSinglePlayerCoinsRecovered}) {
    EXPECT_EQ(total, INT_MAX);
  }
}

// Round 3 is too short for an advert and round 4 is long enough, unless gamerNoAdverts is set.
TEST_F(Result, AnAdvertIsDueAfterALongerGameUnlessTheyAreBoughtOff) {
  for (const auto& [round, boughtOff, due] :
       {std::tuple{3, false, false}, {4, true, false}, {4, false, true}}) {
    GameInfo game = Record(0);
    game.Level = round;
    User::gamerNoAdverts = boughtOff;
    OpenResults(game);
    EXPECT_EQ(DontDestroy::Instance->ShowAdvert, due);
  }
}

TEST_F(Result, TheCardShowsTheSavedPictureOfItsSource) {
  // Opens the screen anew on each call, because the sources change in between. The pictures have
  // different widths, so the width tells which one is shown.
  const auto shownWidth = [&] {
    OpenResults(Record(0));
    return SpriteOf("UserProfileAvatar")->SourceTexture()->Width();
  };
  // Even with this frame number the card must appear in its place with the default picture.
  User::gamerFrameType = 77;
  EXPECT_EQ(shownWidth(), avatars::DefaultPicture()->Width());
  EXPECT_NEAR(Distance(Find("UserProfile")->Position().Xy(), {-6.88f, 2.68f}), 0, 0.01f);
  WexHelper::SaveTextureToFile(std::make_shared<platform::Texture>(8, 8), User::AVATAR_FILE_NAME);
  WexHelper::SaveTextureToFile(std::make_shared<platform::Texture>(9, 9), User::FACEBOOK_FILE_NAME);
  EXPECT_EQ(shownWidth(), 8);
  User::gamerAvatarSource = User::SOURCE::FACEBOOK;
  EXPECT_EQ(shownWidth(), 9);
}

TEST_F(Result, CanBeLeftOnALowScreen) {
  // The size is set before the restart, so that the results are laid out for the low screen.
  config.screenWidth = 1280;
  config.screenHeight = 720;
  Reboot();
  OpenResults(Record(6000));
  EXPECT_EQ(Find("ContinueGreyButton")->Get<platform::Widget>()->AnchoredPosition().y, -240);
  LeaveResults();
}

// These operations are called directly here. 4000 points give 400 experience, and the extra
// increment takes the text on to 440.
TEST_F(Result, OffersOperationsForTheSceneToBind) {
  OpenResults(Record(4000));
  Results().Hidebutton();
  EXPECT_FALSE(Find("SkipButton"));
  RunFor(2s);
  Results().IncrementPlayersCurrentXP();
  EXPECT_EQ(TextOf("ExperienceText"), "440/500");

  DontDestroy::Instance->BackgroundSprites = {platform::LoadSprite("Sprites/Backgrounds/Meadow")};
  // With a single background in the list, levels outside it must neither fail nor change the
  // picture away from it.
  for (const int level : {0, -1, 1}) Results().LoadLevelBackground(level);
  EXPECT_EQ(SpriteOf("Background")->Name(), "Meadow");

  const auto before = XP();
  // A blank achievement name is logged and earns no level.
  FinalScore::SaveTheAchievement(" ");
  EXPECT_EQ(XP(), before);
  EXPECT_EQ(Logged("fs::sta, achievementName: ' '"), 1);
}

TEST_F(Result, EveryTextAndTauntIsLegibleInEveryLanguage) {
  for (const char* language : {"gb", "us", "d"}) {
    Reboot();
    User::gamerChosenLanguage = language;
    DontDestroy::Instance->GetLanguageStrings(language);
    // All totals stand just below their thresholds, and level 29 with 12345 experience to come
    // passes 30. One game therefore brings up many announcements to read.
    User::gamerBuildingsSaved = 499;
    User::gamerSinglePlayerBonusesUsed = 999;
    User::gamerSinglePlayerZombiesKilled = 9999;
    SetXP(29, 0, 500);
    GameInfo game = Record(123450);
    game.Milo = 1;
    OpenResults(game);
    for (const std::string& key : Results().AchievementList()) {
      RunFor(2s);
      ExpectLegibleTexts(key);
      DismissAnnouncement();
    }
    RunFor(1s);
    ExpectLegibleTexts("a single-player game");

    OpenTwoPlayerResults(Record(123450, PLAYER_DROPPED_OUT), Record(98760));
    ReadResults();
    ExpectLegibleTexts("a two-player game");
    // Texts that depend on a failure or on chance are put in place directly, so that each is
    // measured.
    Find("TauntText")->Get<platform::Text>()->text = Translate("GameNotSaved");
    ExpectLegibleTexts("a game that was not stored");
    for (const auto& [kind, count] : {std::pair{"Jibe", Results().results.jibeArrayLength},
                                      {"Victory", Results().results.victoryArrayLength}}) {
      for (int taunt = 0; taunt < count; ++taunt) {
        Find("TauntText")->Get<platform::Text>()->text = Translate(kind + std::to_string(taunt));
        ExpectLegibleTexts("a taunt");
      }
    }
  }
}

TEST_F(Result, WithoutARecordOrASessionStoreTheMenuCanStillBeReached) {
  for (const bool store : {true, false}) {
    // The store is destroyed for the second pass only, as nothing in the loop brings it back.
    if (!store) platform::DestroyNow(DontDestroy::Instance->Object());
    // The scene is loaded without a finished game before it, so there is no record to show or to
    // count.
    platform::LoadScene("Levels/Final Scene");
    RunFor(1s);
    EXPECT_EQ(ReachableButtons(), Texts{"MainMenuButton"});
    EXPECT_EQ(TextOf("ExperienceText"), "0/500");
    EXPECT_EQ(User::gamerSinglePlayerGamesPlayed, 0);
  }
}

}  // namespace
}  // namespace wex::testing
