/*
 * Runs small scenes frame by frame and checks the order in which their objects wake, step, change
 * and disappear. Components made for the tests record what happens to them: Witness writes words
 * into a journal shared by the whole scene, and Stepper adds a letter for each step it gets. A
 * test sets up objects, runs frames or game time, and compares the record with the expected
 * sequence. The second half does the same for coroutines owned by a component, counting how often
 * their loop has run.
 */
#include <gmock/gmock.h>

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/scene/scene_loader.h"
#include "support/engine_test.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Journal = std::vector<std::string>;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Writes each moment of its life into a journal.
struct Witness : Component {
  explicit Witness(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
  // The name is read at the moment of the event, so an object renamed in between appears under its
  // new name.
  void Note(const std::string& what) { journal->push_back(Object().Name() + " " + what); }
  void OnCreated() override {
    Note("created");
    // The hook runs after the note, while the rest of the scene may still be waiting to wake.
    if (whenCreated) whenCreated();
  }
  void OnShown() override { Note("shown"); }
  void OnStarted() override { Note("started"); }
  void OnHidden() override { Note("hidden"); }
  void OnRemoved() override { Note("removed"); }
  void OnAppQuit() override { Note("quit"); }

  std::shared_ptr<Journal> journal;
  std::function<void()> whenCreated;
};

struct Stepper : Component {
  void PhysicsStep() override { steps += 'p'; }
  void FrameStep() override {
    // The letter is added before the hook runs, so a hook that throws still leaves its "f".
    steps += 'f';
    if (eachFrame) eachFrame();
  }
  void GuiPass() override { steps += 'g'; }

  std::string steps;
  std::function<void()> eachFrame;
};

class Scenes : public wex::testing::EngineTest {
 protected:
  // All witnesses of a test write into one journal, which makes the order between different
  // objects visible.
  Witness& Watch(SceneObject& object) { return object.Add<Witness>(journal); }
  // Empties the journal as well, so the next expectation covers only what happened since.
  Journal Taken() { return std::exchange(*journal, {}); }

  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(Scenes, AHandleStaysNoneWhenItsPlaceIsTakenAgain) {
  const Ref<SceneObject> object = CreateObject("old");
  const Ref<Stepper> component = object->AddChild("child").Add<Stepper>();
  Destroy(object);
  EXPECT_TRUE(object) << "destroying waits for the end of the frame";
  RunFrames();
  // Several new objects and components invite the reuse of the freed places. The old handles must
  // not come to point at the newcomers.
  for (int i = 0; i < 10; ++i) CreateObject("new").Add<Stepper>();
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_TRUE(object == nullptr);
}

TEST_F(Scenes, WhatIsBeingDestroyedCannotSlipOutOfItsTree) {
  struct Deserter : Component {
    // Tries to leave the tree while the parent's destruction is already under way. The move must
    // not save it.
    void OnRemoved() override { Object().SetParent(nullptr); }
  };
  SceneObject& parent = CreateObject("parent");
  const Ref<Deserter> child = parent.AddChild("child").Add<Deserter>();
  DestroyNow(parent);
  EXPECT_FALSE(child) << "it would be half dead, and hold up the next change of scene for ever";
}

TEST_F(Scenes, UsingANoneHandleIsLoggedWithItsPlaceAndTheLoopGoesOn) {
  AllowLog("Unhandled failure");
  // Using a handle to nothing throws in the middle of the frame step. The object after it must
  // still get its whole frame, one "f" and two "g", and the log must name this source file as the
  // place.
  CreateObject("faulty").Add<Stepper>().eachFrame = [] { Ref<SceneObject>()->SetActive(true); };
  Stepper& later = CreateObject("later").Add<Stepper>();
  RunFrames();
  EXPECT_EQ(Logged("Unhandled failure"), 1);
  EXPECT_EQ(Logged("scene_test.cpp:"), 1);
  EXPECT_EQ(later.steps, "fgg");
}

TEST_F(Scenes, ASceneIsWiredWholeAndThenWakesInItsOrder) {
  BuildScene([&] {
    SceneObject& first = CreateObject("a");
    Watch(CreateObject("b"));
    Watch(CreateObject("off").SetActive(false));
    Watch(CreateObject("c"));
    // "a" gets its witness last but wakes first, because the order follows the objects. At that
    // moment "b" already has its component although it has not woken. "c" is switched off before
    // its turn, so it is missing from the journal just like "off".
    Watch(first).whenCreated = [] {
      EXPECT_TRUE(Find("b")->Get<Witness>());
      Find("c")->SetActive(false);
    };
  });
  RunFrames();
  EXPECT_THAT(Taken(), ElementsAre("a created", "a shown", "b created", "b shown", "a started",
                                   "b started"));
}

TEST_F(Scenes, AnObjectIsCreatedOnceAndStartsOnlyIfItStaysOn) {
  SceneObject& object = Instantiate(
      Template{"z", [&](SceneObject& built) { Watch(built.SetActive(false)); }}, {1, 2});
  EXPECT_THAT(Taken(), IsEmpty());
  // Switched on and off again before a frame has run, the object is created and shown but not
  // started. Starting waits until it is on when a frame runs; being created is not repeated then.
  object.SetName("z").SetActive(true).SetActive(false);
  RunFrames();
  EXPECT_THAT(Taken(), ElementsAre("z created", "z shown", "z hidden"));
  object.SetActive(true);
  RunFrames(2);
  Restart();
  EXPECT_THAT(Taken(), ElementsAre("z shown", "z started", "z quit", "z hidden", "z removed"));
}

TEST_F(Scenes, ACopyIsNamedAndPlacedBeforeItWakes) {
  const Template tree{"tree", [&](SceneObject& built) {
                        Watch(built).whenCreated = [&built] { EXPECT_EQ(built.Position().x, 3); };
                      }};
  // Copies a copy: each copying adds one "(Clone)" to the name, and the name is already in place
  // when the first note is written.
  Instantiate(Instantiate(tree, {3, 4}));
  EXPECT_THAT(Taken(), ElementsAre("tree(Clone) created", "tree(Clone) shown",
                                   "tree(Clone)(Clone) created", "tree(Clone)(Clone) shown"));
}

TEST_F(Scenes, LookUpsSeeWhatIsOnInTheOrderOfCreation) {
  SceneObject& parent = CreateObject("parent");
  SceneObject& first = parent.AddChild("twin").SetTag("Enemy");
  SceneObject& second = CreateObject("twin").SetTag("Enemy");
  Stepper& stepper = first.Add<Stepper>();
  // A search for the base class also finds components of derived types.
  EXPECT_EQ(FindOfType<Component>().Get(), &stepper);

  // Switching off the parent hides its whole branch from the searches, so "twin" now means the
  // second object although the first is older.
  parent.SetActive(false);
  EXPECT_EQ(Find("twin").Get(), &second);
  EXPECT_FALSE(FindOfType<Component>());
  RunFrames();
  EXPECT_EQ(stepper.steps, "");

  parent.SetActive(true);
  EXPECT_TRUE(FindAllWithTag("Enemy") == (std::vector<Ref<SceneObject>>{first, second}));
  first.SetName("single");
  EXPECT_EQ(Find("twin").Get(), &second);
  DestroyComponent(stepper);
  RunFrames();
  EXPECT_FALSE(FindOfType<Stepper>());
}

TEST_F(Scenes, ChildrenFollowTheirParentButAZScaleMeansNothing) {
  // The child's x becomes 10 + 2 * 1 = 12. Its z becomes -100 + 1 = -99, where a scale of 0 that
  // counted would have given -100.
  SceneObject& parent = CreateObject("parent", {10, 0, -100}).SetLocalScale({2, 2, 0});
  SceneObject& child = parent.AddChild("child", {1, 0, 1});
  EXPECT_EQ(child.Position(), Vec3(12, 0, -99));
  // A quarter turn carries the child's offset of (2, 0) to (0, 2), hence (10, 2).
  parent.SetRotation(90);
  EXPECT_LT(Distance(child.Position(), Vec3(10, 2, -99)), 1e-5);
  child.SetPosition({4, 6, 0});
  // The place in the world has to survive the loss of the parent, so the local values must be
  // worked out anew.
  child.SetParent(nullptr);
  EXPECT_LT(Distance(child.Position(), Vec3(4, 6, 0)), 1e-5);
}

TEST_F(Scenes, ASecondHasSixtyFramesAndFiftyPhysicsSteps) {
  Stepper& stepper = CreateObject("clock").Add<Stepper>();
  // 100 seconds give 100 * 60 frames and 100 * 50 physics steps, so some frames have no physics
  // step. Where there is one, it comes before the frame step and the two GUI passes.
  RunFor(100s);
  EXPECT_EQ(std::ranges::count(stepper.steps, 'f'), 6000);
  EXPECT_EQ(std::ranges::count(stepper.steps, 'p'), 5000);
  EXPECT_TRUE(stepper.steps.ends_with("pfgg"));
}

TEST_F(Scenes, AHeldLoadWaitsAndOnlyWhatIsKeptOutlivesTheChange) {
  RegisterScene("Levels/Next", [] { CreateObject("newcomer"); });
  KeepAcrossScenes(CreateObject("kept"));
  CreateObject("dropped");
  const SceneLoadPtr load = LoadSceneInBackground("Levels/Next");
  load->allowActivation = false;
  RunFor(1s);
  // A held load stops at 0.9 and leaves the old scene in place. Once it is allowed, a single frame
  // completes the change.
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_TRUE(Find("dropped"));

  load->allowActivation = true;
  RunFrames();
  EXPECT_TRUE(load->done);
  EXPECT_EQ(ActiveSceneName(), "Next");
  EXPECT_TRUE(Find("kept") && Find("newcomer") && !Find("dropped"));
}

TEST_F(Scenes, SubscriptionsEndWithTheirSubscriberEvenInMidRaise) {
  Event<int> event;
  int sum = 0;
  Stepper& first = CreateObject("first").Add<Stepper>();
  Stepper& second = CreateObject("second").Add<Stepper>();
  // The first handler destroys the second subscriber while the event is still being raised, so the
  // second handler must be skipped. After the unsubscribing, the raise of 5 adds nothing and the
  // sum stays 2.
  event.Subscribe(&first, [&](int n) {
    sum += n;
    DestroyNow(Find("second"));
  });
  event.Subscribe(&second, [&](int) { ADD_FAILURE(); });
  event.Raise(2);
  event.Unsubscribe(&first);
  event.Raise(5);
  EXPECT_EQ(sum, 2);
}

TEST_F(Scenes, TheSameSeedDrawsTheSameNumbersWithinTheirBounds) {
  const auto draw = [&] {
    Restart();
    std::vector<int> numbers(200);
    // The upper bound is excluded: the draws are -1, 0 or 1, and 200 of them are plenty to meet
    // both ends. Restart in front sets the sequence back to its beginning.
    for (int& number : numbers) number = RandomInt(-1, 2);
    return numbers;
  };
  const std::vector<int> numbers = draw();
  EXPECT_EQ(draw(), numbers);
  EXPECT_EQ(std::ranges::min(numbers), -1);
  EXPECT_EQ(std::ranges::max(numbers), 1);
}

// Takes its arguments by value, because they live in the coroutine's frame across each wait, where
// references to temporaries would dangle. The loop has no end of its own: it stops when the
// routine is destroyed or when `each` throws.
Routine Count(std::shared_ptr<int> count, float wait, std::function<void()> each = {}) {
  for (;;) {
    ++*count;
    if (each) each();
    co_await Seconds{wait};
  }
}

class Routines : public wex::testing::EngineTest {
 protected:
  std::shared_ptr<int> count = std::make_shared<int>();
  Ref<Component> owner = CreateObject("owner").Add<Component>();
};

TEST_F(Routines, RunAtOnceAndThenByGameTime) {
  // The first pass runs inside StartRoutine. Half a second is 30 frames, so the second pass comes
  // with the thirtieth and not the twenty-ninth. A time scale of 0 then holds it back however many
  // frames run.
  owner->StartRoutine(Count(count, 0.5f));
  EXPECT_EQ(*count, 1);
  RunFrames(29);
  EXPECT_EQ(*count, 1);
  RunFrames();
  EXPECT_EQ(*count, 2);
  SetTimeScale(0);
  RunFor(5s);
  EXPECT_EQ(*count, 2);
}

TEST_F(Routines, EndWhenSwitchedOffWhileADelayedCallSurvives) {
  bool called = false;
  owner->StartRoutine(Count(count, 0));
  owner->CallLater(1, [&] { called = true; });
  // Switching off ends the routine for good, and switching on again does not revive it, so the
  // count stays at 1. The delayed call is due while the object is off and comes all the same.
  owner->Object().SetActive(false).SetActive(true).SetActive(false);
  RunFor(1s);
  EXPECT_TRUE(called);
  owner->Object().SetActive(true);
  RunFor(1s);
  EXPECT_EQ(*count, 1);
}

TEST_F(Routines, MayDestroyTheirOwnOwner) {
  owner->CallLater(1, [] { ADD_FAILURE(); });
  // Keeps a plain pointer, because the handle turns to none as soon as the object is destroyed.
  // The component's memory must last until the routine that is running in it has returned.
  owner->StartRoutine(Count(count, 0, [&, self = owner.Get()] {
    if (*count < 3) return;
    DestroyNow(self->Object());
    EXPECT_EQ(self->Object().Name(), "owner") << "its code can still return safely";
  }));
  RunFor(2s);
  EXPECT_EQ(*count, 3);
  // Only the fixture's own pointer is left, so the copy held by the routine has gone with it.
  EXPECT_EQ(count.use_count(), 1) << "the routine's arguments are freed";
  EXPECT_EQ(TakeCensus(), Census{});
}

TEST_F(Routines, EndOnAFailureWhichIsLogged) {
  AllowLog("broken");
  owner->StartRoutine(Count(count, 0, [&] {
    // Thrown on the second pass. The count stays at 2 over the remaining frames, which shows that
    // the routine was not resumed.
    if (*count == 2) throw std::runtime_error("broken");
  }));
  RunFrames(5);
  EXPECT_EQ(*count, 2);
  EXPECT_EQ(Logged("Unhandled failure: broken"), 1);
}

}  // namespace
}  // namespace platform
