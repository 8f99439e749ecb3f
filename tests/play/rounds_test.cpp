/*
 * Plays the game scene through simulated touches, keys and frames, and checks how a round counts
 * down, ends, pauses, is lost and is stored. A test starts a level with its countdown or an empty
 * one, puts in what it needs, lets time pass and reads the session's state, the texts on screen or
 * the settings. The game lives in shared singletons and static settings, so the tests that ask
 * what was kept go through Restart and PrepareRun first. Times add up across calls, and many
 * expectations rest on those sums.
 */
#include <algorithm>

#include "platform/graphics/camera.h"
#include "platform/graphics/compose.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene_loader.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widgets.h"
#include "playfield/global_flock.h"
#include "playfield/player.h"
#include "playfield/property.h"
#include "playfield/zombie.h"
#include "playfield/zombie_ghost.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "session/game_logic.h"
#include "support/disk_faults.h"
#include "support/play.h"

namespace wex::testing {
namespace {

using enum GameLogic::GameState;
using platform::Find;

class Rounds : public Play {
 protected:
  static GameLogic::GameState State() { return Session().GetGameState(); }
  static int Round() { return Session().GetLevelManager()->GetCurrentRound(); }
  // The point lies half a unit above the zombie's position, so that a touch there lands on its
  // figure. A test that places a zombie under a given screen point has to take the same half unit
  // off again.
  static Vec2 OnScreen(Ref<SceneObject> zombie) {
    return platform::Camera::Main()->WorldToScreen(zombie->Position().Xy() + Vec2{0, 0.5f});
  }
  static void KillHero() { Hero().AdjustHealth(-Hero().GetHealth()); }
};

TEST_F(Rounds, TheCountdownNamesTheRoundAndThenPlayBegins) {
  StartLevel(0);
  EXPECT_EQ(TextOf("WaveCountdownText"), "Round 1");
  EXPECT_FALSE(Find("PauseDialog") || Find("AreYouSureDialog") || Find("MPDialog"));
  RunFor(1s);
  EXPECT_EQ(TextOf("WaveCountdownText"), "Survive!");
  // The calls bracket the end of the countdown: 1 + 0.9 = 1.9 seconds is still counting, and 0.2
  // more, 2.1 in all, is play.
  RunFor(0.9s);
  EXPECT_EQ(State(), COUNTING);
  RunFor(0.2s);
  EXPECT_EQ(State(), PLAYING);
  EXPECT_FALSE(Find("WaveUI"));
}

TEST_F(Rounds, ARoundMakesReadyOnlyTheLooksThatThePlayersChoicesShow) {
  // What the player chose before the round, the round does not change: the villagers not played,
  // the costume not worn, their signs in the HUD, and in a game for one the start of a game for
  // two.
  const auto planned = [](const std::string& path) {
    // Pictures are compared by address, so a sprite counts as planned when the very picture it
    // shows now is either drawn in the rehearsed scene or held ready.
    const platform::Picture* picture = platform::LoadSprite(path)->SourceTexture()->Shown().get();
    return std::ranges::any_of(platform::RehearseScene(1920, 1080),
                               [&](const auto& each) { return each.picture.get() == picture; }) ||
           std::ranges::any_of(platform::PicturesHeld(0),
                               [&](const auto& each) { return each.get() == picture; });
  };
  using enum UserSettings::SKINS;
  for (const auto skin : {DEFAULT, HALLOWEEN_SKINS}) {
    for (const Character who : {Character::TOBIN, Character::TILDA}) {
      PrepareRun();
      // The skin has to be set after PrepareRun and before StartLevel, so that the level is built
      // with this choice and not with the one the preparation leaves behind.
      UserSettings::gamerSkin = skin;
      StartLevel(0, who);
      const std::string costume = UserSettings::WearsHalloweenCostume() ? "Halloween" : "";
      const std::string other = costume.empty() ? "Halloween" : "";
      const std::string played = who == Character::TILDA ? "Tilda" : "Tobin";
      const std::string notPlayed = who == Character::TILDA ? "Tobin" : "Tilda";
      const std::string at = " playing " + played + costume;
      // With Tobin in costume the list is TobinHalloween, TildaHalloween, Tobin, MiloHalloween and
      // Milo, of which the first and the last are expected. Without a costume both Milo entries
      // are the same name, which does no harm.
      for (const std::string& figure : {played + costume, notPlayed + costume, played + other,
                                        "Milo" + costume, std::string("Milo")}) {
        const bool shown = figure == played + costume;
        // A rescue brings Milo in his own clothes, whoever plays.
        EXPECT_EQ(planned("Sprites/Figures/Small/" + figure + "/BodyFront"),
                  shown || figure == "Milo")
            << figure << at;
        EXPECT_EQ(planned("Sprites/Figures/Small/" + figure + "/HeadJoy"),
                  shown || figure == "Milo")
            << figure << at;
        // Milo is no exception here: his figure is made ready for a rescue, but the HUD window
        // belongs to the one being played.
        EXPECT_EQ(planned("Sprites/Hud/Window" + figure), shown) << figure << at;
      }
      EXPECT_FALSE(planned("Sprites/Hud/TwoVillages")) << at;
      // What the round may show at any time is ready still.
      EXPECT_TRUE(planned("Sprites/Bonuses/Effects/Bang")) << at;
    }
  }
}

TEST_F(Rounds, TheBackgroundsOfOtherLevelsStayOnTheDisk) {
  // What a scene holds and does not draw is made ahead unless it fills much of the screen.
  const auto madeAhead = [](const std::string& path) {
    const platform::PicturePtr picture = platform::LoadSprite(path)->SourceTexture()->Shown();
    return std::ranges::any_of(platform::RehearseScene(1920, 1080),
                               [&](const auto& each) { return each.picture == picture; }) ||
           (!picture->Large() &&
            std::ranges::any_of(platform::PicturesHeld(0),
                                [&](const auto& each) { return each == picture; }));
  };
  StartLevel(0);
  EXPECT_TRUE(madeAhead("Sprites/Backgrounds/MarketSquare"));
  // The meadow, shown before a level is built, is drawn at twice its size.
  for (const char* other : {"TwoBridges", "Meadow"}) {
    EXPECT_FALSE(madeAhead(std::string("Sprites/Backgrounds/") + other)) << other;
  }
}

TEST_F(Rounds, ClearingTheMapStartsTheNextRound) {
  StartLevel(0);
  RunUntil([] { return !ZombiesOnScreen().empty(); });
  EXPECT_EQ(TextOf("ZombiesLeftSinglePlayer"), "1");
  PlayUntil([] { return State() == LEVEL_ENDED; }, 1s);
  // The button is pressed in the gap between two rounds, where it must not open the dialog. The
  // same press at the end of the test, in round 2, does pause.
  Press("PauseButton");
  EXPECT_FALSE(Find("PauseDialog"));

  RunFor(1.5s);
  EXPECT_EQ(TextOf("WaveCountdownText"), "Round 2");
  EXPECT_GT(Find("Banner")->LocalScale().x, 0.9f) << "it unfurls for every round";
  RunUntil([&] { return TextOf("ZombiesLeftSinglePlayer") == "2"; }, 3s);
  Press("PauseButton");
  EXPECT_EQ(State(), PAUSED);
}

TEST_F(Rounds, FinishingARoundOnTheFurthestMapOpensTheNext) {
  StartEmptyLevel(0);
  // The furthest map moves on only when it is the one played: 3 and 3 give 4, while 2 and 1 leave
  // 2. The last map, 5, has nothing after it and stays.
  for (const auto& [available, played, after] : {std::tuple{3, 3, 4}, {2, 1, 2}, {5, 5, 5}}) {
    UserSettings::gamerMaxAvailableLevel = available;
    UserSettings::gamerMaxPlayedLevel = played;
    Session().NextLevel();
    EXPECT_EQ(UserSettings::gamerMaxAvailableLevel, after);
  }
}

TEST_F(Rounds, TwoFingersKillTwoZombiesAndARestingFingerNone) {
  StartEmptyLevel(0);
  const auto first = PutZombie({-12, -4});
  const auto second = PutZombie({12, -4});
  platform::feed::FingerDown(0, OnScreen(first));
  platform::feed::FingerDown(1, OnScreen(second));
  // Killing the last zombie would end the round, so a third one is put far from both fingers
  // before the frames run.
  PutZombie({0, 12});
  RunFrames();
  EXPECT_EQ(Session().GetGameInfo()->ZombiesKilled, 2);

  // Finger 0 has not been lifted since its kill. Sliding onto a fresh zombie is a move and not a
  // new touch, so the count has to stay at 2.
  platform::feed::FingerMoved(0, OnScreen(PutZombie({-12, 2})));
  RunFrames(3);
  EXPECT_EQ(Session().GetGameInfo()->ZombiesKilled, 2);
}

TEST_F(Rounds, APauseHoldsTheCountdown) {
  StartLevel(0);
  RunFor(1.2s);
  Press("PauseButton");
  EXPECT_FALSE(Find("WaveUI"));
  // These five seconds must not count. Without them the countdown gets 1.2 + 0.4 = 1.6 seconds,
  // which still shows its second text, and then 2.1, which is just past its end.
  RunFor(5s);
  Press("PauseContinueButton");
  RunFor(0.4s);
  EXPECT_EQ(TextOf("WaveCountdownText"), "Survive!");
  RunFor(0.5s);
  EXPECT_EQ(State(), PLAYING);
  EXPECT_TRUE(Hero().CanMove());
}

TEST_F(Rounds, APauseFreezesThePlayUntilItContinues) {
  StartEmptyLevel(0);
  const auto zombie = PutZombie({-20, -4});
  RunFor(0.5s);
  Press("PauseButton");
  const Vec3 frozenAt = zombie->Position();
  // Neither a tap on the zombie nor a quit that is cancelled may disturb the pause: the position
  // and the kill count are compared only after both.
  TapScreen(OnScreen(zombie));
  Press("PauseQuitButton");
  Press("AreYouSureCancelButton");
  RunFor(2s);
  EXPECT_EQ(zombie->Position(), frozenAt);
  EXPECT_EQ(Session().GetGameInfo()->ZombiesKilled, 0);

  Press("PauseContinueButton");
  EXPECT_EQ(State(), PLAYING);
  EXPECT_TRUE(platform::FindWithTag("Property"));
  RunFor(1s);
  EXPECT_NE(zombie->Position(), frozenAt);
}

/// Where each part of an object stands, and how it is turned.
std::vector<std::pair<Vec3, float>> PoseOf(const platform::SceneObject& object) {
  // The object comes first and its children follow depth first, each in local terms. Comparing two
  // such lists therefore notices a leg that swings while the body stays in place.
  std::vector<std::pair<Vec3, float>> pose{{object.LocalPosition(), object.LocalRotation()}};
  for (const platform::SceneObject* child : object.Children()) {
    for (const auto& part : PoseOf(*child)) pose.push_back(part);
  }
  return pose;
}

TEST_F(Rounds, AZombieStandsStillUnderThePauseDialogAndWalksOnAfterIt) {
  StartEmptyLevel(0);
  const auto zombie = PutZombie({-20, -4});
  RunFor(0.5s);
  PressKey(platform::Key::Escape);
  ASSERT_EQ(State(), PAUSED);
  // The pose is taken one frame into the pause, so that whatever the key press itself changes in
  // that frame is part of the reference.
  RunFrames(1);
  const auto paused = PoseOf(*zombie);
  RunFor(3s);
  EXPECT_EQ(PoseOf(*zombie), paused) << "its legs walked on the spot";

  PressKey(platform::Key::Escape);
  ASSERT_EQ(State(), PLAYING);
  RunFor(0.5s);
  EXPECT_NE(PoseOf(*zombie), paused);
}

/// The quads of the frame that the window would show now.
std::vector<platform::Quad> FrameShown() {
  platform::DrawList list;
  // The size is fixed, so two frames differ only by what the scene shows and can be compared quad
  // by quad.
  platform::ComposeFrame(list, 1280, 720);
  return list.Quads();
}

TEST_F(Rounds, APausedGameShowsOneFrameUntilItContinues) {
  StartEmptyLevel(0);
  PutZombie({-20, -4});
  RunFor(0.5s);
  Press("PauseButton");
  RunFrames(1);
  const auto still = FrameShown();
  RunFor(1.5s);
  EXPECT_EQ(FrameShown(), still) << "the water, the trees, the leaves or the dust moved on";

  Press("PauseContinueButton");
  RunFor(0.5s);
  EXPECT_NE(FrameShown(), still) << "the scene goes on after the pause";
}

TEST_F(Rounds, EscapePausesAndLeavesThePauseAsItsButtonsDo) {
  StartEmptyLevel(0);
  const auto zombie = PutZombie({-20, -4});
  RunFor(0.5s);
  PressKey(platform::Key::Escape);
  ASSERT_TRUE(Find("PauseDialog"));
  EXPECT_EQ(State(), PAUSED);
  const Vec3 frozenAt = zombie->Position();
  RunFor(1s);
  EXPECT_EQ(zombie->Position(), frozenAt);

  Press("PauseQuitButton");
  PressKey(platform::Key::Escape);
  EXPECT_FALSE(Find("AreYouSureDialog")) << "as its Cancel does";
  EXPECT_TRUE(Find("PauseDialog"));
  PressKey(platform::Key::Escape);
  EXPECT_FALSE(Find("PauseDialog"));
  EXPECT_EQ(State(), PLAYING);
  RunFor(1s);
  EXPECT_NE(zombie->Position(), frozenAt);
}

TEST_F(Rounds, AQuickTapOnContinueDoesNotReachTheMap) {
  StartEmptyLevel(0);
  Press("PauseButton");
  RunFor(0.5s);
  const Vec2 button = *ReachablePoint(Find("PauseContinueButton"));
  const auto zombie = PutZombie(platform::Camera::Main()->ScreenToWorld(button) - Vec2{0, 0.5f});
  // This makes sure that the zombie really stands under the button. Otherwise the test would pass
  // without showing that the tap was kept from the map.
  ASSERT_EQ(Session().hitZombie(button, platform::Camera::Main()), zombie);

  platform::feed::FingerDown(0, button);
  // Down and up are both fed before a frame runs, so the game meets the whole tap at once, in the
  // frame that also closes the dialog.
  platform::feed::FingerUp(0, button);
  RunFrames();
  EXPECT_EQ(State(), PLAYING);
  EXPECT_EQ(Session().GetGameInfo()->ZombiesKilled, 0);
  Tap(zombie);
  EXPECT_EQ(Session().GetGameInfo()->ZombiesKilled, 1);
}

TEST_F(Rounds, OneClearedDuringAPauseEndsWhenPlayContinues) {
  StartEmptyLevel(0);
  GlobalFlock::Instance->CreateZombieGhost();
  RunFrames(2);
  Press("PauseButton");
  // The ghost is the last enemy, and it is killed directly because touches do not reach the map
  // during a pause. The end of the round has to wait: the state stays PAUSED until the continue
  // button turns it into LEVEL_ENDED.
  platform::FindOfType<ZombieGhost>()->KillZombieGhost(0);
  RunFor(3s);
  EXPECT_EQ(State(), PAUSED);

  Press("PauseContinueButton");
  EXPECT_EQ(State(), LEVEL_ENDED);
  RunFor(1.1s);
  EXPECT_EQ(Round(), 2);
}

TEST_F(Rounds, ALateHitNeitherEndsARoundTwiceNorRevivesALostGame) {
  StartEmptyLevel(0);
  const auto lateHit = [] { Session().ZombieDead("Gone", GameLogic::kNormalZombie, 50, false); };
  // The first hit ends round 1 and the others come 0.4, 0.8, 1.2 and 1.6 seconds later, across the
  // break and into the next countdown. If one of them ended a round again, the counter would pass
  // 2.
  for (int hits = 0; hits < 5; ++hits) {
    lateHit();
    RunFor(0.4s);
  }
  RunUntil([] { return State() == PLAYING; });
  EXPECT_EQ(Round(), 2);

  lateHit();
  ASSERT_EQ(State(), LEVEL_ENDED);
  Session().GameOver(Hero().Object(), LOST_PLAYER_DEAD);
  lateHit();
  Session().PauseButtonClicked();
  // This is longer than the break after a cleared round, so a next round that was still due would
  // have begun by now and replaced the lost state.
  RunFor(1.5s);
  EXPECT_EQ(State(), LOST_PLAYER_DEAD);
}

TEST_F(Rounds, APlayerLeftWithoutHealthDoesNotSeeTheNextRound) {
  StartEmptyLevel(0);
  Tap(PutZombie({-12, -4}));
  ASSERT_EQ(State(), LEVEL_ENDED);
  // The health runs out in the break, after the round has been won. The loss has to be noticed by
  // the time round 2 would begin.
  Hero().SetHealth(0);
  RunFor(1.1s);
  EXPECT_EQ(State(), LOST_PLAYER_DEAD);
}

TEST_F(Rounds, ThePlayersDeathFadesToTheResultsAndStoresThePlayTime) {
  StartEmptyLevel(0);
  RunFor(10.8s);
  KillHero();
  EXPECT_EQ(State(), LOST_PLAYER_DEAD);
  RunFor(0.5s);
  // The loss takes the pause button out of reach and the buildings out of the scene before the
  // results appear.
  EXPECT_FALSE(ReachablePoint(Find("PauseButton")));
  EXPECT_FALSE(platform::FindWithTag("Property"));
  RunUntilScene("Final Scene", 3s);
  EXPECT_GT(DontDestroy::Instance->CurrentPlayersInfo->Church, 0);

  Restart();
  PrepareRun();
  // One game has been played, so the total and the longest time are the same number.
  EXPECT_EQ(UserSettings::gamerSinglePlayerTotalTimePlayed, 12);
  EXPECT_EQ(UserSettings::gamerSinglePlayerLongestGamePlayed, 12);
}

TEST_F(Rounds, AnEndedGameIsKeptWholeOnceWhetherTheResultsAreReachedOrNot) {
  // The cases differ in how far the game gets before it is closed. What is stored afterwards has
  // to be the same, counted neither twice nor not at all.
  const struct {
    const char* name;
    std::function<void()> then;
  } cases[] = {{"closed during the fade", [&] { RunFor(0.3s); }},
               {"closed at the results' first frame",
                [&] { ASSERT_TRUE(RunUntilScene("Final Scene", 4s)); }},
               {"closed once the results are read", [&] {
                  ASSERT_TRUE(RunUntilScene("Final Scene", 4s));
                  RunFor(8s);
                }}};
  for (const auto& [name, then] : cases) {
    SCOPED_TRACE(name);
    // The store is emptied and committed for each case, as the expected totals are those of a
    // single game.
    platform::prefs::DeleteAll();
    ASSERT_TRUE(platform::prefs::Commit());
    Restart();
    StartEmptyLevel(0);
    RunFor(3.2s);
    Tap(PutZombie({-12, -4}));
    Hero().SetHealth(0);
    RunUntil([] { return State() == LOST_PLAYER_DEAD; }, 2s);
    // This is a copy, because the restart below replaces the session that the pointer leads to.
    const GameInfo game = *DontDestroy::Instance->CurrentPlayersInfo;
    ASSERT_GT(game.Score, 0);
    then();

    Restart();
    PrepareRun();
    EXPECT_EQ(UserSettings::gamerSinglePlayerGamesPlayed, 1);
    EXPECT_EQ(UserSettings::highestScore, game.Score);
    EXPECT_EQ(UserSettings::gamerLevelsPlayed, game.Level);
    EXPECT_EQ(UserSettings::gamerSinglePlayerZombiesKilled, game.ZombiesKilled);
    // Experience is a tenth of the score in whole numbers, so a score of 57 would bring 5.
    EXPECT_EQ(UserSettings::playersCurrentXP, game.Score / 10);
    EXPECT_GE(UserSettings::gamerSinglePlayerTotalTimePlayed, 3);
  }
}

TEST_F(Rounds, APlayTimeThatCannotBeStoredWholeIsNotHalfStoredAndTheResultsSaySo) {
  StartEmptyLevel(0);
  RunFor(5.8s);
  {
    // The fault covers one key, the longest game, and lasts for this block, in which the death
    // stores the play time. The total must then stay at 0 too, although its own key is not the one
    // that fails.
    const FailingStore failing(UserSettings::gamerSinglePlayerLongestGamePlayedConst);
    KillHero();
  }
  RunUntilScene("Final Scene", 3s);
  RunFor(0.1s);
  EXPECT_EQ(TextOf("TauntText"), Translate("GameNotSaved"));

  Restart();
  PrepareRun();
  EXPECT_EQ(UserSettings::gamerSinglePlayerTotalTimePlayed, 0);
  EXPECT_EQ(UserSettings::gamerSinglePlayerLongestGamePlayed, 0);
  EXPECT_EQ(UserSettings::gamerSinglePlayerGamesPlayed, 0) << "nor is the rest of the game";
}

TEST_F(Rounds, TheLastBuildingsFallEndsTheGame) {
  StartEmptyLevel(0);
  const auto buildings = platform::FindAllOfType<Property>();
  for (const auto& building : buildings) {
    // The state is checked before each fall, so a game that ended with any building but the last
    // would be noticed.
    EXPECT_EQ(State(), PLAYING);
    building->AdjustHealth(-building->GetHealth());
  }
  EXPECT_EQ(State(), LOST_ALL_PROPERTIES_DESTROYED);
  EXPECT_EQ(UserSettings::gamerSinglePlayerBuildingsLost, std::ssize(buildings));
  RunUntilScene("Final Scene", 3s);
  // The player is unharmed, which shows that the buildings alone decided this loss.
  EXPECT_EQ(DontDestroy::Instance->CurrentPlayersInfo->Health, 100);
}

TEST_F(Rounds, QuittingLeadsToTheMenuWithoutResults) {
  StartRound(0, 5);
  RunUntil([] { return !ZombiesOnScreen().empty(); });
  Press("PauseButton");
  Press("PauseQuitButton");
  Press("AreYouSureQuitButton");
  EXPECT_EQ(Hero().PlayerStatus(), Player::PlayerStatuses::WAVING);
  EXPECT_TRUE(ZombiesOnScreen().empty());
  RunUntilScene("MainMenu", 2s);
  EXPECT_FALSE(DontDestroy::Instance->CurrentPlayersInfo);
}

TEST_F(Rounds, ASecondGameGoesLikeTheFirst) {
  const auto playToRoundEight = [&] {
    StartLevel(0);
    const platform::Census atStart = platform::TakeCensus();
    Session().howLongToBonus = 0;
    PlayUntil([] { return Round() == 8; }, 180s, {.tapsPerSecond = 3});
    // The kills are read as soon as round 8 opens, so they cover rounds 1 to 7: 53 zombies and 2
    // ghosts make 55.
    const int kills = Session().GetGameInfo()->ZombiesKilled;
    RunUntil([] { return ZombiesOnScreen().size() > 10; });
    KillHero();
    RunFor(1s);
    return std::pair{atStart.objects, kills};
  };
  const auto first = playToRoundEight();
  EXPECT_EQ(first.second, 1 + 2 + 3 + 5 + 8 + 13 + 21 + 2) << "with two ghosts";
  // The pair also holds the number of objects at the start, so anything the first game left in the
  // scene would show here.
  EXPECT_EQ(playToRoundEight(), first);
}

class EveryLevel : public Rounds, public ::testing::WithParamInterface<int> {};

TEST_P(EveryLevel, CanBeDefendedAndIsLostWhenLeftAlone) {
  StartLevel(GetParam());
  const Vec3 start = Hero().Object().Position();
  // The wait reaches just past the countdown of about two seconds, when a player standing inside
  // an obstacle could have been pushed away.
  RunFor(2.2s);
  EXPECT_EQ(Hero().Object().Position(), start) << "the player starts on free ground";
  EXPECT_TRUE(DontDestroy::Instance->IsValidMapPosition(
      DontDestroy::Instance->GetMapXAndY(start.x, start.y), false));

  PlayUntil([] { return Round() == 7; });
  RunUntil([] { return GameLogic::IsLost(State()); }, 300s);
}

// The end of the range is not included, so the levels are 0 to 4.
INSTANTIATE_TEST_SUITE_P(Play, EveryLevel, ::testing::Range(0, 5));

}  // namespace
}  // namespace wex::testing
