/*
 * Pins down the order of work within one frame. Components, a routine, an animation event and the
 * drawing hook all write into one shared journal, whose lines are then compared with the expected
 * sequence. The frame under test also destroys an object and asks for a new scene, to show that
 * both wait until drawing is over.
 */
#include <gmock/gmock.h>

#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_loader.h"
#include "stage.h"

namespace wex::testing {
namespace {

using namespace platform;
using Journal = std::vector<std::string>;

/// Writes into a journal what the loop asks of it.
struct Diarist : Component {
  explicit Diarist(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
  void Note(const std::string& what) const { journal->push_back(what); }
  void PhysicsStep() override { Note("physics step"); }
  void OnPointerDown(const PointerEvent&) override { Note("pointer"); }
  void FrameStep() override {
    Note("frame step");
    if (!ending) return;
    // Both requests are made in the middle of the frame, but the journal must show their effects
    // only after "draw".
    Destroy(Find("doomed"));
    LoadScene("Next");
  }
  void GuiPass() override { Note("gui pass"); }
  void OnRemoved() override { Note("removed"); }

  std::shared_ptr<Journal> journal;
  bool ending = false;
};

/// Notes its touches, or its end.
struct Bystander : Component {
  Bystander(std::shared_ptr<Journal> journal, std::string touched, std::string removed)
      : journal(std::move(journal)), touched(std::move(touched)), removed(std::move(removed)) {}
  void OnContactBegin(const Contact&) override { Note(touched); }
  void OnRemoved() override { Note(removed); }
  void Note(const std::string& what) const {
    // An empty text means that this event is not to be noted.
    if (!what.empty()) journal->push_back(what);
  }

  std::shared_ptr<Journal> journal;
  std::string touched;
  std::string removed;
};

// The journal is passed by value, so the suspended routine keeps its own share of it. Waiting
// comes first, so starting the routine writes nothing.
Routine EachFrame(std::shared_ptr<Journal> journal) {
  for (;;) {
    co_await NextFrame{};
    journal->push_back("routine");
  }
}

using Frame = Stage;

TEST_F(Frame, RunsItsStepsInTheirOrder) {
  const auto journal = std::make_shared<Journal>();
  RegisterScene("Next", [journal] { journal->push_back("next scene"); });
  SetInteraction("Walker", "Walker", Interaction::Touch);
  // The boxes overlap, half a unit apart, and Touch reports that without pushing them away. Only
  // the one at 0 notes it, so a single touch gives a single line.
  for (const float x : {0.0f, 0.5f}) {
    SceneObject& box = CreateObject("box", {x, 0}).SetLayer("Walker");
    box.Add<BoxCollider>();
    box.Add<Body>();
    box.Add<Bystander>(journal, x == 0 ? "contact" : "", "");
  }
  CreateObject("doomed").Add<Bystander>(journal, "", "doomed removed");
  Image& patch = Patch(kMiddle, kWhite);
  patch.takesPointer = true;
  Diarist& diarist = patch.Object().Add<Diarist>(journal);
  diarist.StartRoutine(EachFrame(journal));
  // The first frame has no physics step.
  RunFrames();
  // Drops what the first frame wrote. The boxes have not met yet, because contacts are found in a
  // physics step.
  journal->clear();

  diarist.ending = true;
  // Added after the first frame, so that the event at time 0 falls into the frame under test.
  patch.Object()
      .Add<Animator>(
          Share(AnimationController().AddState(Clip("Idle", 1).Looping().Event(0, "Note"))))
      .On("Note", [journal] { journal->push_back("animation"); });
  draw = [journal] { journal->push_back("draw"); };
  feed::FingerDown(0, kMiddle);
  RunFrames();
  // The gui pass runs twice per frame.
  EXPECT_THAT(*journal, ::testing::ElementsAre("physics step", "contact", "pointer", "frame step",
                                               "routine", "animation", "gui pass", "gui pass",
                                               "draw", "doomed removed", "removed", "next scene"));
}

}  // namespace
}  // namespace wex::testing
