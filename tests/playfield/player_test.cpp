/*
 * Tests how the player moves, looks and sounds, and how the on-screen joystick steers it. Most
 * tests clear the way with StartInTheOpen, write a direction straight into the stick, run some
 * frames and read back the pace, the visible figure or the playing clips. The joystick tests go
 * one step earlier and feed finger and key events, so that the stick has to work out the direction
 * itself. Time passes only through the Run calls, so an input has no effect until frames have run
 * after it.
 */
#include "playfield/player.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/physics.h"
#include "platform/ui/widgets.h"
#include "playfield/virtual_joystick.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "session/game_logic.h"
#include "support/play.h"

namespace wex::testing {
namespace {

using namespace platform;
using Status = Player::PlayerStatuses;

class PlayerTest : public Play {
 protected:
  /// Takes the buildings, trees and walls out of the player's way.
  void StartInTheOpen(Character who = Character::TOBIN) {
    // The level has to start first, because the two lines after it change the player it provides.
    // Without a collider nothing solid can stop the player, so tests about walls must not use this
    // helper.
    StartEmptyLevel(0, who);
    Hero().Object().Get<BoxCollider>()->SetEnabled(false);
    Hero().Object().SetPosition({});
  }

  static VirtualJoystick& Stick() { return *FindOfType<VirtualJoystick>(); }

  /// The names of the figures that show.
  static std::string Shown() {
    // Names are joined without a separator. If two figures showed at once, the result would match
    // neither name, so one comparison proves both that the right figure shows and that the others
    // are hidden.
    std::string names;
    for (const SceneObject* child : Hero().Object().Children()) {
      if (child->Active() && child->FindDescendant("Head")) names += child->Name();
    }
    return names;
  }

  /// How far it gets in one physics step, as a share of its speed.
  Vec2 Pace() {
    // Several frames let a new input reach a physics step. The last step's distance is then
    // divided by the distance at full speed, so a half push gives 0.5 whatever the character's
    // speed is.
    RunFrames(3);
    const Vec3 step = Hero().Object().Position() - Hero().PlayersLastPosition();
    return step.Xy() / (Hero().Speed() * kPhysicsStepTime);
  }
};

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Even a slight second axis selects a diagonal figure: {0.7, 0.01} shows UP_RIGHT. The push also
// scales the pace, and the walking particles go off when the stick returns to zero.
TEST_F(PlayerTest, WalksWhereTheStickPointsAndShowsOnlyThatFigure) {
  StartInTheOpen(Character::TILDA);
  const std::pair<Vec2, std::string> cases[] = {{{1, 0}, "RIGHT"}, {{0.7f, 0.01f}, "UP_RIGHT"},
                                                {{0, 1}, "UP"},    {{-0.5f, 0.5f}, "UP_LEFT"},
                                                {{-1, 0}, "LEFT"}, {{-0.1f, -0.9f}, "DOWN_LEFT"},
                                                {{0, -1}, "DOWN"}, {{0.5f, -0.5f}, "DOWN_RIGHT"},
                                                {{0, 0}, "Idle"}};
  for (const auto& [push, figure] : cases) {
    SCOPED_TRACE(figure);
    Stick().InputDirection = push;
    ExpectNear(Pace(), push);
    EXPECT_EQ(Shown(), "Tilda " + figure);
    EXPECT_EQ(Hero().WalkingParticleEffect->Active(), push != Vec2{});
  }
}

TEST_F(PlayerTest, IsDrawnMovingEvenlyBetweenPhysicsSteps) {
  StartInTheOpen();
  Stick().InputDirection = {1, 0};
  RunFrames(5);
  // The position moves in physics steps, and the draw offset bridges the gap to the current frame.
  // The sum of both has to advance by speed / frame rate in each frame.
  const auto drawn = [] { return Hero().Object().Position().x + Hero().Object().DrawOffset().x; };
  for (int frame = 0; frame < 12; ++frame) {
    const float before = drawn();
    RunFrames();
    EXPECT_NEAR(drawn() - before, Hero().Speed() / kFramesPerSecond, 1e-3f);
  }
}

TEST_F(PlayerTest, TiltSteersWithoutTheStick) {
  StartInTheOpen();
  Hero().EnableJoystick(false);
  // A tilt of 0.165 gives half pace and 0.5 is capped at 1, while 0.02 is too small to count.
  // Landscape right reverses both axes, so {0.5, -0.165} becomes {-1, 0.5}. Portrait does not
  // steer at all.
  const std::tuple<Vec2, Orientation, Vec2> cases[] = {
      {{0.02f, 0.165f}, Orientation::LandscapeLeft, {0, 0.5f}},
      {{0.5f, -0.9f}, Orientation::LandscapeLeft, {1, -1}},
      {{0.5f, -0.165f}, Orientation::LandscapeRight, {-1, 0.5f}},
      {{0.5f, 0.5f}, Orientation::Portrait, {0, 0}}};
  for (const auto& [tilt, orientation, pace] : cases) {
    feed::Tilt(tilt, orientation);
    ExpectNear(Pace(), pace);
  }
}

TEST_F(PlayerTest, CanBeSlowedByItsHealthDownToAThird) {
  StartInTheOpen();
  Hero().setPlayerSpeedBasedOnHealth = true;
  Stick().InputDirection = {1, 0};
  // Pace follows health as a fraction, 50 giving 0.5, but has a floor: 20 gives 0.33 rather than
  // 0.2.
  for (const auto& [health, pace] : {std::pair{100, 1.0f}, {50, 0.5f}, {20, 0.33f}}) {
    Hero().SetHealth(health);
    ExpectNear(Pace(), {pace, 0});
  }
}

TEST_F(PlayerTest, StopsAtTheScreensEdgesAndAtTheHud) {
  StartInTheOpen();
  const Rect extent = DontDestroy::Instance->GetScreenExtent(false);
  Stick().InputDirection = {-0.7f, -0.7f};
  RunFor(7s);
  // The extent's height is used as the y coordinate of the lower edge here, not as a size. The
  // player rests exactly in the lower left corner and looks idle although the stick is still
  // pushed.
  EXPECT_EQ(Hero().Object().Position(), Vec3(extent.x, extent.height));
  EXPECT_EQ(Shown(), "Tobin Idle");

  Stick().InputDirection = {1, 0};
  RunFor(9s);
  const Vec2 stop = Hero().Object().Position().Xy();
  EXPECT_FALSE(Session().UnderGUI(Camera::Main()->WorldToScreen(stop)));
  // The stop must be close to the HUD as well as clear of it: 0.2 units further would already be
  // under it.
  EXPECT_TRUE(Session().UnderGUI(Camera::Main()->WorldToScreen(stop + Vec2{0.2f, 0})));
  EXPECT_EQ(Shown(), "Tobin Idle");
}

TEST_F(PlayerTest, EvenTheFastestCannotPushThroughAWall) {
  for (Character who : {Character::TILDA, Character::MILO}) {
    StartEmptyLevel(0, who);
    const Vec3 start = Hero().Object().Position();
    // The hedge's near side is 2 - 1.185 / 2, about 1.41 units from the start. The player's
    // collider is still on here, so its centre has to stop short of that, below 1.3.
    CreateObject("Hedge", start + Vec3{2, 0}).SetLayer("Wall").Add<BoxCollider>(Vec2{1.185f, 9});
    Stick().InputDirection = {1, 0};
    RunFor(2s);
    EXPECT_LT(Hero().Object().Position().x, start.x + 1.3f);
  }
}

// The stick stays pushed throughout, so the standstill comes from SetCanMove alone. Waving still
// works while frozen, and raises no walking particles.
TEST_F(PlayerTest, StandsIdleWhenFrozenInMidStride) {
  StartInTheOpen();
  Stick().InputDirection = {1, 0};
  RunFrames(3);
  Hero().SetCanMove(false);
  const Vec3 position = Hero().Object().Position();
  RunFrames(3);
  EXPECT_EQ(Hero().Object().Position(), position);
  EXPECT_EQ(Shown(), "Tobin Idle");

  Hero().PlayerWave();
  RunFrames(3);
  EXPECT_EQ(Shown(), "Tobin Waving");
  EXPECT_FALSE(Hero().WalkingParticleEffect->Active());
}

TEST_F(PlayerTest, FlashesFasterAndFasterAndEndsWhite) {
  StartInTheOpen();
  // A reference to the live colour, so later checks see the current value without looking it up
  // again. The comparison between two frames needs a copy for the same reason.
  const Color& colour = Hero().tobin.figures[0]->FindChild("Head")->Get<SpriteRenderer>()->color;
  Hero().SetFlashing(Player::FLASHING::YES);
  RunFor(1.4s);
  EXPECT_EQ(colour, Player::orangeColour);
  RunFor(0.3s);
  EXPECT_EQ(colour, Color{});
  RunFor(1s);
  const Color before = colour;
  // Late in the flashing the colour differs from one frame to the next, whereas early on it was
  // still orange after 1.4 s.
  RunFrames();
  EXPECT_NE(colour, before);
  EXPECT_EQ(Hero().Flashing(), Player::FLASHING::YES);
  RunFor(0.4s);
  EXPECT_EQ(Hero().Flashing(), Player::FLASHING::NO);
  EXPECT_EQ(colour, Color{});
}

// The second catch must change nothing, so the scale stays at 2, and SetCanMove(true) must not
// free the player either. Passing a null ghost is what releases it and lets the pushed stick take
// effect again.
TEST_F(PlayerTest, TheFirstGhostKeepsItUntilItIsSetFree) {
  StartInTheOpen();
  Stick().InputDirection = {1, 0};
  Hero().PlayerCaught(CreateObject("First"), {2, 2, 2});
  Hero().PlayerCaught(CreateObject("Second"), {3, 3, 3});
  Hero().SetCanMove(true);
  RunFrames(3);
  EXPECT_EQ(Hero().Object().LocalScale(), Vec3(2, 2, 2));
  EXPECT_EQ(Hero().Object().Position(), Vec3());

  Hero().PlayerCaught(nullptr, {1, 1, 1});
  EXPECT_EQ(Hero().PlayerStatus(), Status::PLAYING);
  ExpectNear(Pace(), {1, 0});
}

TEST_F(PlayerTest, CriesInItsOwnVoiceAndEndsTheGameWithItsLastHealth) {
  StartInTheOpen(Character::MILO);
  const auto playing = [](const AudioClipPtr& clip) {
    return SoundManager::Instance->CheckHowManySimilarClipsAreAlreadyPlaying(clip);
  };
  Player& hero = Hero();
  hero.AdjustHealth(5);
  EXPECT_EQ(playing(hero.standardPain), 0);
  hero.AdjustHealth(-10);
  EXPECT_EQ(playing(hero.standardPain), 1);
  // A hit plays two sounds: the shared pain clip and one of this character's own, picked from its
  // list, which is why the list is searched. A gain in health plays no pain clip.
  EXPECT_EQ(std::ranges::count(hero.milo.painAudioClips, SoundManager::Instance->efxSource->clip),
            1);
  hero.AdjustHealth(-500);
  EXPECT_EQ(playing(hero.milo.dead), 1);
  EXPECT_EQ(Session().GetGameState(), GameLogic::GameState::LOST_PLAYER_DEAD);
}

TEST_F(PlayerTest, IsHeardForAsLongAsItWalksAndStopsNobodyElsesSound) {
  StartInTheOpen();
  SoundManager& sound = *SoundManager::Instance;
  const AudioClipPtr steps = Hero().playerWalkingAudio;
  const auto playing = [&](const AudioClipPtr& clip) {
    return sound.CheckHowManySimilarClipsAreAlreadyPlaying(clip);
  };
  Stick().InputDirection = {0.2f, 0};
  // Two and a half clip lengths cover two ends of the clip, so the sound has to go on past its end
  // without a second copy starting.
  RunFor(Duration(2.5f * steps->length));
  EXPECT_EQ(playing(steps), 1);
  Stick().InputDirection = {};
  RunFrames(2);
  EXPECT_EQ(playing(steps), 0);

  // While it is paused, the pool lends its source to another.
  Stick().InputDirection = {0.2f, 0};
  RunFrames(2);
  Hero().SoundManager_PlayOrPause(false);
  for (int i = 0; i < 10; ++i) sound.PlaySingleInPool(Hero().standardPain, true);
  // StopSounds must not touch a source that now plays someone else's clip, so all ten pain clips
  // keep playing.
  Hero().StopSounds();
  EXPECT_EQ(playing(Hero().standardPain), 10);
}

TEST_F(PlayerTest, TakesAFiringPositionByItsLastStep) {
  StartInTheOpen();
  const std::tuple<Vec2, int, float> cases[] = {
      {{1, 1}, 8, -1}, {{0, -1}, 5, -1}, {{1, 0}, 3, 1}, {{-1, -1}, 4, -1}, {{-1, 1}, 8, 1}};
  for (const auto& [step, state, scale] : cases) {
    // The player stands at the origin, so a last position of -step makes its latest movement equal
    // to step. Up-left and up-right share state 8 and differ in the sign of the x scale.
    Hero().SetPlayersLastPosition(-step);
    Hero().SetPlayerFiringPosition();
    EXPECT_EQ(Hero().Object().Get<Animator>()->GetInteger("State"), state);
    EXPECT_EQ(Hero().Object().LocalScale().x, scale);
  }
  Hero().ResetAnimation();
  EXPECT_TRUE(Hero().Object().Get<Animator>()->Controller());
  EXPECT_EQ(Shown(), "");
}

// Feeds input events to the stick and reads the direction it derives from them.
class JoystickTest : public PlayerTest {
 protected:
  JoystickTest() { StartInTheOpen(); }

  // Turns a point in the stick's own coordinates into the screen position that a finger event
  // takes. The centre is at {80, 80} and full deflection is 80 away, so {120, 120} means {0.5,
  // 0.5}.
  static Vec2 OnStick(Vec2 local) {
    return Camera::Main()->WorldToScreen(Stick().Object().ToWorld().Point(local));
  }
  static Vec2 Knob() { return Stick().Object().Child(0).Get<Widget>()->AnchoredPosition(); }
  Vec2 Direction() {
    RunFrames(2);
    return Stick().InputDirection.Xy();
  }
};

TEST_F(JoystickTest, FollowsTheFingerAndSpringsBack) {
  feed::FingerDown(0, OnStick({120, 120}));
  ExpectNear(Direction(), {0.5f, 0.5f});
  // A corner would give {1, 1}; the direction is shortened to length 1, so both parts become
  // 0.707.
  feed::FingerMoved(0, OnStick({160, 160}));
  ExpectNear(Direction(), {0.707f, 0.707f});
  feed::FingerMoved(0, OnStick({900, 80}));
  ExpectNear(Direction(), {1, 0});
  ExpectNear(Knob(), {53.33f, 0}, 0.05f);

  // Moving the pivot to the right edge shifts the local origin there. The left edge is now at x =
  // -160, and it must still read as fully left.
  Stick().Object().Get<Widget>()->pivot.x = 1;
  feed::FingerMoved(0, OnStick({-160, 80}));
  ExpectNear(Direction(), {-1, 0});

  feed::FingerUp(0, {900, 900});
  ExpectNear(Direction(), {});
  ExpectNear(Knob(), {});
}

// The key stays down while the finger steers. The finger wins for as long as it touches, then the
// key takes over again without a new key event.
TEST_F(JoystickTest, TheArrowKeysPushItWhileNoFingerDoes) {
  feed::KeyDown(Key::Up);
  ExpectNear(Direction(), {0, 1});
  feed::FingerDown(0, OnStick({40, 80}));
  ExpectNear(Direction(), {-0.5f, 0});
  feed::FingerUp(0, OnStick({40, 80}));
  ExpectNear(Direction(), {0, 1});
  feed::KeyUp(Key::Up);
  ExpectNear(Direction(), {});
}

// The finger is lifted while the stick is disabled, so on being enabled again the stick must not
// go on with the old push.
TEST_F(JoystickTest, DoesNotStickWhenTheFingerLeavesWhileItIsHidden) {
  VirtualJoystick& stick = Stick();
  feed::FingerDown(0, OnStick({150, 80}));
  RunFrames(2);
  stick.SetEnabled(false);
  ExpectNear(Pace(), {});
  feed::FingerUp(0, {});
  RunFrames(2);
  stick.SetEnabled(true);
  ExpectNear(Direction(), {});
}

}  // namespace
}  // namespace wex::testing
