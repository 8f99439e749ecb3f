/*
 * Plays one side of a two-player match and hands the session the messages a rival would send. A
 * match opens with the start dialog, counts down from the rival's greeting, and is then played
 * until one side wins, dies or drops out. The tests lean on that order: they send messages early,
 * late or twice, and check the state, the zombies, the recorded times and the pictures drawn.
 * Session, flock and settings are shared objects, so a test that needs a fresh match in a loop
 * restarts or opens the dialog again.
 */
#include <gmock/gmock.h>

#include "platform/graphics/camera.h"
#include "platform/graphics/compose.h"
#include "platform/graphics/software_painter.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "playfield/global_flock.h"
#include "playfield/player.h"
#include "playfield/property.h"
#include "playfield/zombie.h"
#include "playfield/zombie_ghost.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "session/game_logic.h"
#include "session/hud.h"
#include "support/duel.h"

namespace wex::testing {
namespace {

using platform::Find;
using ::testing::IsEmpty;

/// One side of a match. What the other device would say is handed to the session directly.
class TwoPlayerSession : public Duel {
 protected:
  // The rival's report that it is counting down is what counts as its greeting.
  static void Greet() { Session().OnOtherPlayersGameStateChanged(COUNTING); }
  static GameLogic::GameState State() { return Session().GetGameState(); }

  // Returns in the first frame of play, with the countdown already over.
  void StartMatch() {
    OpenStartDialog();
    Greet();
    RunUntil([] { return State() == PLAYING; });
  }

  static Zombie& StandStill(Vec2 at) {
    Zombie& zombie = *PutZombie(at)->Get<Zombie>();
    // All three speeds are lowered, so that a return to the normal or the highest speed does not
    // set it walking.
    zombie.speed = zombie.normalSpeed = zombie.maxSpeed = 1e-4f;
    return zombie;
  }
  /// With the middle of its collider there.
  static void Move(Zombie& zombie, Vec2 to) {
    // The collider's centre may lie beside the object's position, so that offset is taken off.
    // With a centre 0.5 above the position, a target of (3, 2) puts the object at (3, 1.5).
    SceneObject& object = zombie.Object();
    object.SetPosition(
        to - (object.Get<platform::Collider>()->Bounds().Centre() - object.Position().Xy()));
  }
};

TEST_F(TwoPlayerSession, TheRulesAreExplainedOnceAndGoingBackLeadsToTheMenu) {
  const auto wait = [&] {
    PrepareRun();
    DontDestroy::Instance->SetSinglePlayerGame(false);
    StartLevel(0);
  };
  wait();
  EXPECT_FALSE(Find("VirtualJoystickContainer"));
  // The explanation covers the button until it is confirmed.
  EXPECT_FALSE(ReachablePoint(Find("GoBackButton")));
  Press("HowToPlayMPOkButton");

  // The confirmation outlives the restart: the second time the button can be pressed at once.
  Restart();
  wait();
  Press("GoBackButton");
  // The player has already chosen to leave, so a greeting that arrives before the menu opens must
  // not start a match.
  Greet();
  EXPECT_EQ(State(), WAITING_FOR_OTHER_PLAYER) << "too late";
  RunUntilScene("MainMenu", 2s);
}

TEST_F(TwoPlayerSession, OnlyTheFirstGreetingStartsTheCountdown) {
  OpenStartDialog();
  // Time spent waiting must not be taken off the countdown.
  RunFor(3s);
  Greet();
  RunFor(1.5s);
  EXPECT_EQ(State(), COUNTING);
  EXPECT_EQ(TextOf("Tobin hud"), "MP");

  // The second greeting comes 1.5 s into the countdown. Play has begun 2.1 s after the first one;
  // had the countdown started anew, only 0.6 s of it would have passed.
  Greet();
  RunFor(0.6s);
  EXPECT_EQ(State(), PLAYING);
  WalkTo(Hero().Object().Position().Xy() + Vec2{0.8f, 0}, 1s);
}

TEST_F(TwoPlayerSession, AnEmptyMapEndsNoRoundAndThePauseDialogStopsNobody) {
  StartMatch();
  // The rival still has zombies, so only this side's map is empty after the kill.
  Session().OpponentZombiesLeft = 2;
  PlayUntil([] { return Session().GetGameInfo()->ZombiesKilled == 1; });
  EXPECT_EQ(State(), PLAYING);
  EXPECT_EQ(TextOf("ZombiesLeftMultiplayer"),
            "<color=red>0 </color> <color=black>-</color> <color=blue>2</color>");

  // A zombie far from the player shows whether the world goes on moving under the dialog.
  const auto zombie = PutZombie({-20, -4});
  Press("PauseButton");
  const Vec3 before = zombie->Position();
  RunFor(1s);
  EXPECT_EQ(State(), MENU);
  EXPECT_NE(zombie->Position(), before);
}

TEST_F(TwoPlayerSession, WhenBothMapsStayEmptyEachDealsItselfTheOpeningBatchAgain) {
  StartMatch();
  GlobalFlock& flock = *GlobalFlock::Instance;
  const int opening = flock.numberOfZombies + flock.numberOfSuperZombies;
  // With an opening batch of 0 the comparisons below would hold without anything being dealt.
  ASSERT_GT(opening, 0);
  const auto clear = [&] {
    // The numbers still to be released go to zero first, so that nothing new comes out after the
    // reset removes what is on the map.
    flock.numberOfZombies = flock.numberOfSuperZombies = 0;
    flock.Reset(false);
    RunFrames(2);
    ASSERT_EQ(flock.GetZombiesLeft(GlobalFlock::kLivesAndGhosts), 0);
  };
  clear();
  Session().OpponentZombiesLeft = 1;
  // Longer than the three seconds it takes when both maps are empty, so it is the rival's last
  // zombie that holds the batch back.
  RunFor(5s);
  EXPECT_EQ(flock.numberOfZombies + flock.GetZombiesLeft(GlobalFlock::kLivesAndGhosts), 0)
      << "the rival still has one";

  Session().OpponentZombiesLeft = 0;
  RunFor(2.5s);
  EXPECT_EQ(flock.numberOfZombies + flock.GetZombiesLeft(GlobalFlock::kLivesAndGhosts), 0);
  RunFor(1s);
  // Part of the batch may be out already, so those waiting and those on the map are added up.
  EXPECT_EQ(flock.numberOfZombies + flock.numberOfSuperZombies +
                flock.GetZombiesLeft(GlobalFlock::kLivesAndGhosts),
            opening);
  RunFor(1s);
  EXPECT_GT(flock.GetZombiesLeft(GlobalFlock::kLivesAndGhosts), 0) << "released as at the start";
}

// The match goes on under the pause dialog: what counts is 3 s of both maps empty in a row.
TEST_F(TwoPlayerSession, TheOpeningBatchComesAgainOnlyAfterThreeSecondsOfEmptyMapsInARow) {
  StartMatch();
  GlobalFlock& flock = *GlobalFlock::Instance;
  const auto onTheMap = [&] {
    return flock.numberOfZombies + flock.numberOfSuperZombies +
           flock.GetZombiesLeft(GlobalFlock::kLivesAndGhosts);
  };
  flock.numberOfZombies = flock.numberOfSuperZombies = 0;
  flock.Reset(false);
  Session().OpponentZombiesLeft = 0;
  // One second short of a new batch.
  RunFor(2s);
  ASSERT_EQ(onTheMap(), 0);

  Press("PauseButton");
  ASSERT_EQ(State(), MENU);
  // The rival's map fills while the dialog is up, which must put the count back to zero. Had it
  // only been halted, the 2 s from before would bring the batch too early.
  Session().OpponentZombiesLeft = 4;
  RunFor(2s);
  Session().OpponentZombiesLeft = 0;
  // This second under the dialog counts as well: 1 + 1.5 = 2.5 s up to the first check and 3.5 s
  // up to the second. Without it the second check would find only 2.5 s.
  RunFor(1s);
  Press("PauseContinueButton");
  RunFor(1.5s);
  EXPECT_EQ(onTheMap(), 0) << "2.5 s since the rival's map was empty";
  RunFor(1s);
  EXPECT_GT(onTheMap(), 0);
}

TEST_F(TwoPlayerSession, ThePauseDialogKeepsItsTouchesFromTheMap) {
  StartMatch();
  Press("PauseButton");
  // The button can be reached only while the dialog is up, so its place is noted now and turned
  // into a point on the map below.
  const auto continueAt = ReachablePoint(Find("PauseContinueButton"));
  ASSERT_TRUE(continueAt);
  Press("PauseContinueButton");
  const Vec2 underTheButton = platform::Camera::Main()->ScreenToWorld(*continueAt);
  Zombie& onTheMap = StandStill({-20, -4});
  Zombie& underContinue = StandStill(underTheButton);
  RunFor(1.5s);
  GlobalFlock::Instance->CreateZombieGhost();
  const Ref<ZombieGhost> ghost = platform::FindAllOfType<ZombieGhost>().back();
  // Out of the way of both zombies, so that each tap has one possible target.
  ghost->Object().SetPosition({10, 8});
  RunFrames(3);

  Press("PauseButton");
  // With the buildings away, nothing pushes it off the spot while the dialog is up.
  Move(underContinue, underTheButton);
  EXPECT_EQ(State(), MENU);
  Tap(onTheMap.Object());
  Tap(ghost->Object());
  // A quick tap, which begins and ends within one frame.
  platform::feed::FingerDown(1, *continueAt);
  platform::feed::FingerUp(1, *continueAt);
  RunFrames(2);
  // The tap did reach the button. Without this check, unhurt zombies could just mean that it hit
  // nothing.
  EXPECT_EQ(State(), PLAYING);
  EXPECT_EQ(onTheMap.LivesLeft(), 1);
  EXPECT_EQ(underContinue.LivesLeft(), 1);
  EXPECT_NE(ghost->currentGhostState, ZombieGhost::GhostState::DEAD);
  // The same tap without the dialog takes the life, which proves that the zombie was within reach
  // all along.
  Tap(onTheMap.Object());
  EXPECT_EQ(onTheMap.LivesLeft(), 0) << "in play it could have been hit";
}

TEST_F(TwoPlayerSession, PlayTimeCountsFromTheCountdown) {
  OpenStartDialog();
  // A long wait, so that counting it by mistake would show as 22 instead of 2.
  RunFor(20s);
  Greet();
  RunUntil([] { return State() == PLAYING; });
  // Dies as soon as play begins, which leaves the countdown as nearly all of the time played.
  Hero().AdjustHealth(-Hero().GetHealth());
  RunFor(1s);
  EXPECT_EQ(State(), LOST_PLAYER_DEAD);
  EXPECT_EQ(UserSettings::gamerMultiPlayerTotalTimePlayed, 2);
  EXPECT_EQ(UserSettings::gamerMultiPlayerLongestGamePlayed, 2);
}

TEST_F(TwoPlayerSession, ZombiesSentDuringTheCountdownJoinTheRound) {
  OpenStartDialog();
  Greet();
  RunFor(0.5s);
  // False sends normal zombies and true a super zombie.
  Session().OnAddNewZombies(false);
  Session().OnAddNewZombies(false);
  Session().OnAddNewZombies(true);
  RunUntil([] { return State() == PLAYING; });
  // Each of the two normal calls adds two to the one already due: 1 + 2 * 2 = 5. The super zombie
  // is looked for separately.
  EXPECT_EQ(GlobalFlock::Instance->numberOfZombies, 1 + 2 * 2);
  RunFrames(3);
  const auto supers =
      std::ranges::count_if(platform::FindAllOfType<Zombie>(), [](const auto& each) {
        // Dead zombies and those switched off are still found by type, so they are left out.
        return each->IsSuperZombie() && each->LivesLeft() > 0 && each->Object().Active();
      });
  EXPECT_EQ(supers, 1) << "the super zombie sent during the countdown";
}

TEST_F(TwoPlayerSession, AGhostComesAfterTenToTwentyKillsButNeverAThird) {
  StartMatch();
  // Kills add up over the calls: the three checks stand at 9, 20 and 100 kills. The result is the
  // number of ghosts there at that moment, not of those that came.
  const auto ghostsAfter = [](int kills) {
    for (int kill = 0; kill < kills; ++kill) {
      Session().ZombieDead(PutZombie({-20, 0})->Name(), GameLogic::kNormalZombie, 50, true);
    }
    return GlobalFlock::Instance->GetZombiesLeft(GlobalFlock::kGhosts);
  };
  EXPECT_EQ(ghostsAfter(9), 0);
  // The 20th kill is the latest at which the first ghost may come.
  EXPECT_GT(ghostsAfter(11), 0);
  EXPECT_EQ(ghostsAfter(80), 2);
}

TEST_F(TwoPlayerSession, AnEndInTheCountdownTakesTheBannerDown) {
  for (const auto end : {WON, PLAYER_DROPPED_OUT}) {
    OpenStartDialog();
    Greet();
    RunFor(0.5s);
    // Half a second in, the countdown's banner is still up when the end arrives.
    Session().SetGameState(end, std::make_shared<GameInfo>());
    RunFrames(2);
    EXPECT_EQ(State(), end);
    EXPECT_FALSE(Find("WaveUI"));
  }
}

TEST_F(TwoPlayerSession, TheResultsGetTheOpponentsLatestRecord) {
  StartMatch();
  Session().SetOppositionDetails(std::make_shared<GameInfo>(GameInfo{.Score = 10}));
  Hero().AdjustHealth(-Hero().GetHealth());
  RunFor(1s);
  // This side has already lost, so the rival's message must not change the outcome or count the
  // playing time again. Its record still replaces the earlier one, with 20 instead of 10.
  Session().SetGameState(WON, std::make_shared<GameInfo>(GameInfo{.Score = 20}));
  EXPECT_EQ(State(), LOST_PLAYER_DEAD);
  EXPECT_EQ(UserSettings::gamerMultiPlayerTotalTimePlayed, 2);
  RunUntilScene("Final Scene", 4s);
  EXPECT_EQ(DontDestroy::Instance->OppositionPlayersInfo->Score, 20);
}

// The map and the HUD may stay in view after the end, but nothing of the game can be used.
TEST_F(TwoPlayerSession, AfterTheEndTheBonusBarAndTheMapTakeNoTouch) {
  for (const auto end : {PLAYER_DROPPED_OUT, WON}) {
    Restart();
    StartMatch();
    const auto item = Session().InstantiateBonusItem(-12, -4, Bonus::TypeOfBonus::EAGLE);
    RunFrames();
    item->SetActive(false);
    ASSERT_TRUE(Session().AddBonusToList(item));
    const auto inTheBar = [] {
      // The bar's array keeps its empty slots, so only those that hold an item are counted.
      return std::ranges::count_if(Session().hudScript->GetBonusArray(),
                                   [](const auto& each) { return bool(each); });
    };
    ASSERT_EQ(inTheBar(), 1);

    Session().SetGameState(end, std::make_shared<GameInfo>(StatusIn(LOST_PLAYER_DEAD)));
    RunFrames(3);
    ASSERT_EQ(State(), end);
    if (ReachablePoint(Find("BonusButton0"))) Press("BonusButton0");  // a won map goes dark
    // With a bonus selected, a tap on the map would use it there. The checks below show that none
    // was selected, used up or set off.
    TapWorld({-2, -1});
    RunFrames(3);
    EXPECT_FALSE(Session().CurrentlySelectedBonus()) << static_cast<int>(end);
    EXPECT_EQ(inTheBar(), 1) << static_cast<int>(end);
    EXPECT_EQ(Session().GetGameInfo()->ZombiesKilled, 0);
    EXPECT_FALSE(Find("EagleAction(Clone)")) << static_cast<int>(end);
  }
}

TEST_F(TwoPlayerSession, ADropOutDimsTheMapAndHandsOverToTheResultsWithoutGoingBlack) {
  StartMatch();
  RunFor(1s);
  // What one drawn frame is judged by. The counts for the map stay 0 and false in other scenes.
  struct Frame {
    std::string scene;
    int brightest = 0;  ///< of any channel of any texel
    double light = 0;   ///< the mean of all channels
    std::size_t buildings = 0;
    bool hud = false;
  };
  std::vector<Frame> frames;
  platform::SoftwarePainter painter;
  // Runs once for each frame, as the size check after a single frame confirms. It captures locals
  // by reference, so no frame may be drawn after they are gone.
  draw = [&] {
    platform::DrawList list;
    // A tiny picture is enough for measuring light, and cheap enough to paint for every frame.
    platform::ComposeFrame(list, 96, 54);
    const platform::Bitmap shot = painter.Paint(list);
    Frame frame{.scene = platform::ActiveSceneName()};
    for (const platform::Texel texel : shot.texels) {
      // The three lower bytes are the colour channels and the top byte is skipped: 0xff804020
      // gives 0x20, 0x40 and 0x80.
      for (const int shift : {0, 8, 16}) {
        const int channel = static_cast<int>(texel >> shift & 0xff);
        frame.brightest = std::max(frame.brightest, channel);
        frame.light += channel;
      }
    }
    frame.light /= 3.0 * static_cast<double>(shot.texels.size());
    if (frame.scene == "Game Scene") {
      frame.buildings = std::ranges::count_if(
          platform::FindAllOfType<Property>(),
          [](const auto& building) { return building->Object().ActiveInScene(); });
      const auto hud = Find("HUDBackground");
      // A hidden HUD still exists and is only moved in depth, so finding it is not enough.
      frame.hud = hud && hud->Position().z > kHiddenZ && Hero().Object().ActiveInScene();
    }
    frames.push_back(std::move(frame));
  };
  const std::size_t standing = platform::FindAllOfType<Property>().size();
  RunFrames();
  ASSERT_EQ(frames.size(), 1u);
  const Frame before = frames.front();

  Session().SetGameState(PLAYER_DROPPED_OUT, std::make_shared<GameInfo>(StatusIn(PLAYING)));
  ASSERT_TRUE(RunUntilScene("Final Scene", 10s));
  RunFor(1s);

  const auto results = std::ranges::find(frames, "Final Scene", &Frame::scene);
  // There must be a frame before the results, or stepping back from them would leave the list.
  ASSERT_NE(results, frames.begin());
  ASSERT_NE(results, frames.end());
  const Frame& lastOfTheMap = *std::prev(results);
  EXPECT_EQ(lastOfTheMap.scene, "Game Scene");
  // If the map's light was 100 before, its last frame must be below 80, and the first frame of the
  // results within a tenth of that last one.
  EXPECT_LT(lastOfTheMap.light, before.light * 0.8) << "the map fades";
  EXPECT_NEAR(results->light, lastOfTheMap.light, lastOfTheMap.light * 0.1)
      << "the results come in over the map's last picture";
  std::vector<std::size_t> black, bare;
  // The frame numbers are gathered instead of failing at the first, so that a failure shows where
  // and for how long the picture broke.
  for (std::size_t index = 0; index < frames.size(); ++index) {
    const Frame& frame = frames[index];
    if (frame.brightest <= 40) black.push_back(index);
    if (frame.scene == "Game Scene" && (frame.buildings != standing || !frame.hud)) {
      bare.push_back(index);
    }
  }
  const auto first = results - frames.begin();
  EXPECT_THAT(black, IsEmpty()) << "the results came in at frame " << first;
  EXPECT_THAT(bare, IsEmpty()) << "the buildings, the player and the HUD stay till then";
  EXPECT_GT(frames.back().light, lastOfTheMap.light) << "the results are in, undimmed";
}

}  // namespace
}  // namespace wex::testing
