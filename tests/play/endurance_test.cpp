// Each test has a short form and a long one, which `./check endure` asks for.

#include <algorithm>
#include <cstdlib>
#include <set>

#include "platform/audio/audio.h"
#include "platform/clock.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/compose.h"
#include "platform/physics/physics.h"
#include "platform/random.h"
#include "platform/strings.h"
#include "platform/ui/widgets.h"
#include "play/monkey.h"
#include "play/rival.h"
#include "playfield/global_flock.h"
#include "playfield/player.h"
#include "playfield/zombie.h"
#include "scenes/adverts/house_advert.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"
#include "session/level_manager.h"
#include "support/results_play.h"
#include "support/test_network.h"

namespace wex::testing {
namespace {

using enum GameLogic::GameState;
using platform::ActiveSceneName;

// The mere presence of WEX_ENDURE asks for the long form, so an empty value or a 0 does so too.
const bool kLongForm = std::getenv("WEX_ENDURE") != nullptr;

// One number seeds the game, the rival and the monkey, so that setting WEX_SEED repeats all three
// together. It is 1 when the variable is unset, and stoul throws on text that does not begin with
// a number.
unsigned MonkeySeed() {
  const char* seed = std::getenv("WEX_SEED");
  return seed ? std::stoul(seed) : 1;
}

// Round and IsOver read the current session, so they are to be asked only within a game. Enemies
// checks for the scene first and gives an empty list elsewhere.
class Endurance : public ResultsPlay {
 protected:
  static bool InGame() { return ActiveSceneName() == "Game Scene"; }
  static int Round() { return Session().GetLevelManager()->GetCurrentRound(); }
  static bool IsOver() { return GameLogic::IsOver(Session().GetGameState()); }
  static std::vector<Ref<SceneObject>> Enemies() {
    if (!InGame()) return {};
    // Ghosts head the list, so they are struck first when there are more enemies than fingers.
    auto enemies = GhostsOnScreen();
    std::ranges::copy(ZombiesOnScreen(), std::back_inserter(enemies));
    return enemies;
  }

  /// With ten fingers, each of which hits an enemy in every frame.
  bool PlayPerfectly(const std::function<bool()>& done, Duration limit) {
    constexpr int kFingers = 10;
    const auto strike = [] {
      int finger = 0;
      for (const auto& enemy : Enemies()) {
        // Friendly zombies and those growing into super zombies are passed over without using up a
        // finger. An enemy that has no Zombie component is struck in any case.
        const auto zombie = enemy->Get<Zombie>();
        if (zombie && (zombie->IsFriendlyZombie() ||
                       zombie->CurrentStatus() == Zombie::Status::GROWING_SUPER_ZOMBIE))
          continue;
        const Vec2 middle = enemy->Get<platform::Collider>()->Bounds().Centre();
        const Vec2 point = platform::Camera::Main()->WorldToScreen(middle);
        platform::feed::FingerDown(finger, point);
        // Each finger is lifted in the frame in which it came down, so the same ten numbers are
        // free again in the next one. Of twelve enemies, the last two wait for a later frame.
        platform::feed::FingerUp(finger, point);
        if (++finger == kFingers) return;
      }
    };
    return RunUntil(
        [&] {
          // The goal is tested before the strike, so no blow falls in the frame in which it is
          // reached.
          if (done()) return true;
          strike();
          return false;
        },
        limit);
  }
};

class MonkeyEndurance : public Endurance {
 protected:
  MonkeyEndurance() {
    config.seed = MonkeySeed();
    config.network = PrivateNetwork();
    rooms = StartRoomServer(config.network.roomPort);
    Restart();
    rival.emplace(MonkeySeed());
    // Watch uses the room server and the rival in every frame, so both must exist before it is
    // hooked in.
    platform::EveryFrame([this] { Watch(); });
    draw = [this] {
      // Composing a frame is costly beside a step of play, so only frames whose number divides by
      // 16 are composed.
      if (platform::FrameCount() % 16 == 0) platform::ComposeFrame(drawList, 1280, 720);
    };
    UseHouseAdverts();
    Launch();
  }

  // It stops at the first failure, so that the end of the monkey's trail lies close to the cause.
  // All must be let go afterwards, because PlayPerfectly feeds fingers 0 to 9 and the monkey's own
  // are 0 to 4.
  void Romp(Duration time) {
    const double end = platform::GameTime() + time.count();
    while (platform::GameTime() < end && !HasFailure()) {
      monkey.Step(Enemies());
      RunFrames();
    }
    monkey.LetGo();
  }

  /// A round that is under way can still be won or lost.
  void FinishRound() {
    // The scene is checked first, as the session is asked for only within a game. A match is left
    // alone, and a round not decided within two minutes is simply left to FindTheWayHome.
    if (!InGame() || Session().GetGameState() != PLAYING || Session().LocalMPPlayer()) return;
    PlayPerfectly([] { return Session().GetGameState() != PLAYING; }, 2min);
  }

  /// Someone who calmly tries one control after another gets back to a whole main screen.
  void FindTheWayHome() {
    constexpr int kMostTries = 600;
    const auto home = [this] {
      return ActiveSceneName() == "MainMenu" && !Menu().async &&
             ReachablePoint(Menu().mainScreen.bigPlayButton);
    };
    // Being home must hold twice, with two seconds between, so a menu that is only passing or
    // about to open a dialog does not count. The assertion leaves just this method; the caller's
    // loop then ends through HasFailure.
    for (int tries = 0; !home() || (RunFor(2s), !home()); ++tries) {
      ASSERT_LT(tries, kMostTries) << "stuck in " << ActiveSceneName() << " with "
                                   << platform::Join(ReachableButtons(), ", ");
      monkey.TapAControl();
      monkey.LetGo();
      RunFor(0.25s);
    }
    // The first arrival sets the standard, and each later one must find the same buttons in reach,
    // which shows a dialog left open or a button lost.
    if (mainScreen.empty()) mainScreen = ReachableButtons();
    EXPECT_EQ(ReachableButtons(), mainScreen);
  }

  Monkey monkey{MonkeySeed()};
  // Watch crosses off what it meets, and the test wants nothing left over. The long form adds a
  // match to the list.
  std::set<std::string> unseen{"SplashScreen", "MainMenu", "Game Scene", "Final Scene",
                               "a bonus in hand"};

 private:
  void Watch() {
    rooms->Poll();
    rival->Step();
    unseen.erase(ActiveSceneName());
    if (!InGame() || !Session().GetLevelManager()) return;
    const bool playing = Session().GetGameState() == PLAYING;
    if (playing && Session().LocalMPPlayer()) unseen.erase("a match");
    if (Session().CurrentlySelectedBonus()) unseen.erase("a bonus in hand");

    // Without some luck the monkey would meet few zombies, fetch few bonuses and earn nothing.
    if (std::exchange(game, Session()) != Ref(Session())) {
      // The exchange above remembers the current session while comparing it with the previous one,
      // so this is done once for each new game and not in every frame.
      Session().GetLevelManager()->SetCurrentRound(platform::RandomInt(1, 12));
      UserSettings::SaveGamerCoins(UserSettings::gamerCoins + 500);
    }
    if (!playing || platform::FrameCount() % 150 != 0) return;
    Session().AddScore(500);
    DropBonusOnThePlayer();
  }

  static void DropBonusOnThePlayer() {
    // Nothing is dropped while a bonus lies about, the hands are full or the kind drawn is a
    // special one that already exists. The next chance comes at the next multiple of 150 frames,
    // with a new draw.
    if (platform::FindWithTag("Bonus")) return;
    if (Session().HowManyCollectedBonuses() >= Session().amountOfBonuses) return;
    const Vec3 feet = Hero().Object().Position();
    const auto kind = Session().GetRandomBonusType(false);
    if (WexHelper::DoesSpecialBonusAlreadyExist(kind)) return;
    Session().InstantiateBonusItem(feet.x, feet.y, kind);
  }

  std::unique_ptr<RoomServer> rooms;
  std::optional<Rival> rival;
  platform::DrawList drawList;
  Ref<GameLogic> game;
  std::vector<std::string> mainScreen;
};

// The short form ends when the monkey has been everywhere. A seed repeats a run but for the timing
// of the network.
TEST_F(MonkeyEndurance, MeetsNoFailureAndIsNeverStuck) {
  if (kLongForm) unseen.insert("a match");
  // Only the romps count towards the hour, not the time spent on finishing rounds and going home.
  // Every further minute starts from the main screen, as a failure to get there ends the loop.
  for (Duration romped = 0s; romped < 1h && !HasFailure(); romped += 1min) {
    if (!kLongForm && unseen.empty()) break;
    Romp(1min);
    FinishRound();
    FindTheWayHome();
  }
  if (HasFailure()) {
    Capture("monkey_" + std::to_string(MonkeySeed()));
    FAIL() << "with WEX_SEED=" << MonkeySeed() << ", in frame " << platform::FrameCount()
           << ", after " << ::testing::PrintToString(monkey.Trail());
  }
  EXPECT_EQ(unseen, std::set<std::string>{});
  if (!kLongForm) return;
  for (const char* control :
       {"BuyItemButton", "DefinitelyResetButton", "UsernameSaveButton", "SkipAdvertButton",
        "StatsXButton", "AreYouSureQuitButton", "HostButton"}) {
    EXPECT_TRUE(monkey.HasPressed(control)) << "it has never pressed " << control;
  }
}

TEST_F(Endurance, APerfectPlayerGetsThroughTheRoundInWhichThePoolRunsDry) {
  constexpr int kDryRound = 16;
  constexpr int kKillsToAGhost = 25;
  // The short form plays just round 16, while the long one plays all the way from the first.
  StartRound(0, kLongForm ? 1 : kDryRound);
  const GlobalFlock& flock = *GlobalFlock::Instance;
  const auto killed = [] { return Session().GetGameInfo()->ZombiesKilled; };
  std::size_t mostAtOnce = 0;
  int killedBefore = 0;
  int roundsEnded = 0;
  bool inPlay = true;
  PlayPerfectly(
      [&] {
        mostAtOnce = std::max(mostAtOnce, platform::IndexOf<Zombie>().size());
        const bool playing = Session().GetGameState() == PLAYING;
        // The state of the previous frame is kept in inPlay, so the sums are checked once, at the
        // change, and not in each frame that the ended level lasts.
        if (inPlay && Session().GetGameState() == LEVEL_ENDED) {
          // The round ended on its last kill: whoever is still to come is left.
          const auto [normal, super] =
              SplitZombies(DontDestroy::Fibonacci(Round() + 1), Session().maxZombiesOnScreen);
          // Ghosts are counted from running totals, since kills carry over from round to round.
          // With 40 kills before and 60 now, 60 / 25 - 40 / 25 gives 2 - 1 = 1 ghost, although
          // this round had only 20 kills.
          const int ghosts = killed() / kKillsToAGhost - killedBefore / kKillsToAGhost;
          EXPECT_EQ(normal + super + ghosts,
                    killed() - killedBefore + flock.numberOfZombies + flock.numberOfSuperZombies)
              << "dealt = killed + left, in round " << Round();
          killedBefore = killed();
          ++roundsEnded;
        }
        inPlay = playing;
        return Round() > kDryRound || IsOver();
      },
      20min);
  EXPECT_FALSE(IsOver()) << "lost in round " << Round();
  // Equality asks for two things: that at some moment every zombie of the pool was out, and that
  // there were never more than it holds.
  EXPECT_EQ(mostAtOnce, GlobalFlock::Instance->entityPool.Count());
  EXPECT_EQ(roundsEnded, kLongForm ? kDryRound : 1);
}

/// What must not pile up from game to game.
std::map<std::string, int> Holdings() {
  const platform::Census census = platform::TakeCensus();
  const SoundManager& sounds = *SoundManager::Instance;
  int sources = 0;
  int loops = 0;
  // Objects that are switched off are looked at as well, or things put away but never released
  // would go unnoticed.
  for (const auto& object : platform::AllObjectsOnOrOff()) {
    for (const auto& component : object->Components()) {
      const auto* source = dynamic_cast<const platform::AudioSource*>(component.get());
      sources += source ? 1 : 0;
      // A source set to loop counts only while it plays, as an idle one may just be waiting in the
      // pool.
      loops += source && source->loop && source->IsPlaying() ? 1 : 0;
    }
  }
  return {{"objects", census.objects},
          {"components other than sound sources", census.components - sources},
          {"routines", census.tasks},
          // These are the events that outlive a scene.
          {"subscriptions", platform::SceneLoaded().SubscriberCount() +
                                sounds.playOrPause.SubscriberCount() +
                                sounds.soundFXLevel.SubscriberCount()},
          {"sound sources", sources},
          {"sounds that loop", loops}};
}

class RunEndurance : public Endurance {
 protected:
  static constexpr int kLevels = 5;

  /// From the main screen and back. It ends amid a horde, by quitting or by losing.
  void PlayGame(int number) {
    // The number settles level, character, random seed and ending, so equal numbers give
    // comparable games. Number 3 seeds with 3, opens level 4 with TILDA and quits; number 2 seeds
    // with 2, opens level 3 with TOBIN and loses.
    const int level = number % kLevels;
    StartGameFromMenu(level + 1, number % 2 == 0 ? Character::TOBIN : Character::TILDA);
    platform::SeedRandom(level);
    Session().GetLevelManager()->SetCurrentRound(8);
    Session().howLongToBonus = 2;
    PlayUntil([] { return Session().GetGameInfo()->ZombiesKilled >= 25; });
    if (level % 2 == 0) {
      // Taking away exactly the health that is left brings it to zero, whatever the horde has done
      // so far.
      Hero().AdjustHealth(-Hero().GetHealth());
      RunUntilScene("Final Scene");
      LeaveResults();
    } else {
      for (const char* button : {"PauseButton", "PauseQuitButton", "AreYouSureQuitButton"})
        Press(button);
      ArriveInMenu();
    }
    RunFor(3s);
  }
};

TEST_F(RunEndurance, GameAfterGameLeavesNothingBehind) {
  PrepareRun();
  // Without this, the higher levels that PlayGame picks might still be locked.
  UserSettings::SaveGamerMaxAvailableLevel(kLevels);
  OpenMenu();
  // The pool of sound sources grows until it is enough for the noisiest moment.
  const int firstGames = kLongForm ? 2 * kLevels : 2;
  const int allGames = kLongForm ? 50 : 4;
  const int kinds = kLongForm ? kLevels : 2;
  for (int game = 0; game < firstGames; ++game) PlayGame(game % kinds);
  const auto settled = Holdings();
  for (int game = firstGames; game < allGames && !HasFailure(); ++game) {
    PlayGame(game % kinds);
    for (const auto& [what, count] : Holdings()) {
      // Fewer is fine, only growth fails. The short form compares after games 3 and 4, the long
      // one after games 11 to 50.
      EXPECT_LE(count, settled.at(what)) << what << " after game " << game + 1;
    }
  }
}

}  // namespace
}  // namespace wex::testing
