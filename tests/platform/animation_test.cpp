/*
 * Plays a two-state door and an eight-way blend on the tests' clock and checks angles, events and
 * the clip in play. The doors share one controller, yet triggers, added events and playing time
 * stay with the single animator. A test first sets a trigger or a parameter, then runs time on and
 * looks at the result.
 */
#include <gmock/gmock.h>

#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "support/engine_test.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

class Animation : public wex::testing::EngineTest {
 protected:
  static Animator& Door(const ControllerPtr& controller) {
    SceneObject& door = CreateObject("door");
    door.AddChild("leaf");
    return door.Add<Animator>(controller);
  }

  // "Open" leads from the looping Shut to Swing, which falls back to Shut at its end. Halfway
  // through Swing the leaf stands at 45 degrees.
  const ControllerPtr swinging =
      Share(AnimationController()
                .AddState(Clip("Shut", 1).Looping().Rotation("leaf", {{0, 0}}))
                .AddState(Clip("Swing", 1)
                              .Rotation("leaf", {{0, 0}, {1, 90, Ease::Linear}})
                              .Event(0, "Note", "start")
                              .Event(1, "Note", "end"))
                .AddTransition("Shut", "Swing", {Triggered("Open")})
                .AddTransitionAtEnd("Swing", "Shut"));
};

TEST_F(Animation, ATriggerPlaysAClipOnceWithItsFirstAndLastEvents) {
  Animator& animator = Door(swinging);
  std::vector<std::string> notes;
  animator.On("Note",
              [&](const std::string& at) { notes.push_back(animator.ClipName() + " " + at); });
  animator.SetTrigger("Open");
  RunFor(0.5s);
  EXPECT_NEAR(Find("leaf")->Rotation(), 45, 0.01);
  animator.SetController(swinging);
  EXPECT_EQ(animator.StateName(), "Swing") << "its own controller changes nothing";
  RunFor(3s);
  EXPECT_THAT(notes, ElementsAre("Swing start", "Swing end"));
  EXPECT_EQ(Find("leaf")->Rotation(), 0);
}

TEST_F(Animation, AnAddedEventBelongsToOneAnimatorAndComesWithEachLoop) {
  int calls = 0;
  Door(swinging);
  // Shut lasts a second and loops, so 2.5 s pass its start at 0, 1 and 2: three calls. Were the
  // event kept in the shared controller, the first door would add its own.
  Door(swinging).AddEvent("Shut", 0, [&] { ++calls; });
  RunFor(2.5s);
  EXPECT_EQ(calls, 3);
}

TEST_F(Animation, AnEventMayDestroyItsObject) {
  Animator& animator = Door(swinging);
  // The animator goes with its object, so the reference must not be used after this event.
  animator.On("Note", [&] { DestroyNow(animator.Object()); });
  animator.SetTrigger("Open");
  RunFrames(2);
  EXPECT_FALSE(Find("door"));
}

TEST_F(Animation, TheBlendPicksTheNearestOfEightWaysAndKeepsItsTime) {
  std::vector<Clip> ways;
  for (const char* way : {"E", "NE", "N", "NW", "W", "SW", "S", "SE"}) ways.emplace_back(way, 2);
  Animator& animator = Door(Share(AnimationController().AddBlend("Walk", "X", "Y", ways)));
  const std::pair<Vec2, std::string> cases[] = {
      {{0, 0}, "S"}, {{1, 0.2f}, "E"}, {{-1, 1}, "NW"}, {{-1, 0}, "W"}, {{1, -1}, "SE"}};
  for (const auto& [heading, way] : cases) {
    animator.SetFloat("X", heading.x);
    animator.SetFloat("Y", heading.y);
    RunFor(0.2s);
    EXPECT_EQ(animator.ClipName(), way);
  }
  // Five cases of 0.2 s make 1 s of a 2 s clip. A restart at the last change would give 0.1.
  EXPECT_NEAR(animator.NormalizedTime(), 0.5, 1e-3);
}

}  // namespace
}  // namespace platform
