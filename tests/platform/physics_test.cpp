/*
 * Checks contacts, triggers, queries and the drawn motion of bodies. Small boxes carry a component
 * that records each event as a letter, so a whole history compares as one string. Scenes are built
 * in code and run for some frames, and some tests change objects in the middle of a touch or
 * inside its handler.
 */
#include "platform/physics/physics.h"

#include "support/engine_test.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Capital letters stand for contacts and small ones for overlaps with triggers; "BE" is a contact
// that began and ended.
struct Feeler : Component {
  void OnContactBegin(const Contact& contact) override {
    felt += 'B';
    last = contact;
    // The callback comes last because it may take this object out of play; no member is used after
    // it.
    if (whenTouched) whenTouched();
  }
  void OnContactEnd(const Contact&) override { felt += 'E'; }
  void OnOverlapBegin(Collider&) override { felt += 'b'; }
  void OnOverlapEnd(Collider&) override { felt += 'e'; }

  std::string felt;
  Contact last;
  std::function<void()> whenTouched;
};

class Physics : public wex::testing::EngineTest {
 protected:
  // Without a velocity the box gets no body and stays put. A velocity of zero is different: it
  // gives a body at rest. The layer also serves as the object's name.
  static Feeler& Box(const std::string& layer, Vec2 at, std::optional<Vec2> velocity = {}) {
    SceneObject& object = CreateObject(layer, at).SetLayer(layer);
    object.Add<BoxCollider>();
    if (velocity) object.Add<Body>().SetVelocity(*velocity);
    return object.Add<Feeler>();
  }
};

TEST_F(Physics, LayersBlockTouchOrIgnore) {
  const struct {
    Interaction interaction;
    bool trigger;
    const char* felt;
    float endX;
  } cases[] = {{Interaction::Block, false, "B", 1},
               {Interaction::Touch, false, "BE", 4},
               {Interaction::Ignore, false, "", 4},
               {Interaction::Block, true, "be", 4}};
  for (const auto& each : cases) {
    Restart();
    SetInteraction("Walker", "Post", each.interaction);
    Feeler& walker = Box("Walker", {0, 0}, Vec2{2, 0});
    Feeler& post = Box("Post", {2, 0});
    post.Object().Get<Collider>()->SetTrigger(each.trigger);
    // At speed 2 a free walker gets to 4. The boxes are one unit wide, so a post at 2 stops it at
    // 1, and they meet at 1.5.
    RunFor(2s);
    EXPECT_EQ(walker.felt, each.felt);
    EXPECT_EQ(post.felt, each.felt);
    EXPECT_NEAR(walker.Object().Position().x, each.endX, 0.05);
    if (walker.felt.starts_with('B')) {
      EXPECT_NEAR(walker.last.points.at(0).x, 1.5, 0.05);
      // The normal points from the other collider towards the one that is told.
      EXPECT_EQ(walker.last.normal.x, -1);
    }
  }
}

TEST_F(Physics, OneTouchIsOneBeginThroughResizingAndLosingTheBody) {
  SetInteraction("Walker", "Walker", Interaction::Touch);
  Feeler& grower = Box("Walker", {0, 0}, Vec2{});
  Feeler& other = Box("Walker", {0.5f, 0}, Vec2{});
  for (int step = 0; step < 20; ++step) {
    grower.Object().SetLocalScale(1 + 0.1f * static_cast<float>(step));
    RunFrames();
  }
  // The other box still has a body, so the touch must go on without an end or a second begin.
  DestroyComponent(grower.Object().Get<Body>());
  RunFor(1s);
  EXPECT_EQ(grower.felt, "B");
  EXPECT_EQ(other.felt, "B");
}

TEST_F(Physics, AHandlerMayTakeItsObjectOutOfPlay) {
  const std::function<void(SceneObject&)> ways[] = {
      [](SceneObject& object) { object.Get<Collider>()->SetEnabled(false); },
      [](SceneObject& object) { object.SetActive(false); },
      [](SceneObject& object) { DestroyNow(object); }};
  for (const auto& way : ways) {
    Restart();
    int touches = 0;
    Feeler& walker = Box("Walker", {0, 0}, Vec2{});
    walker.whenTouched = [&] {
      ++touches;
      DestroyComponent(walker.Object().Get<Body>());
      way(walker.Object());
    };
    // The walker overlaps both posts from the start, so one step finds two contacts, and the
    // handler acts on the first.
    Feeler& left = Box("Post", {-0.9f, 0});
    Feeler& right = Box("Post", {0.9f, 0});
    RunFor(1s);
    EXPECT_EQ(touches, 1) << "its second contact of the same step is dropped";
    EXPECT_LE((left.felt + right.felt).size(), 1U);
  }
}

TEST_F(Physics, TouchesFollowTheTrueShapeAndEndWithAChangeOfLayer) {
  SetInteraction("Walker", "Post", Interaction::Touch);
  SetInteraction("Spirit", "Post", Interaction::Ignore);
  // The walker's corner at (0.5, 0.5) is 0.64 from the ball's centre, too far to touch, though the
  // ball's bounds reach past it. The turned box below misses the opposite corner in the same way.
  SceneObject& ball = CreateObject("Ball", {0.95f, 0.95f}).SetLayer("Post");
  ball.Add<CircleCollider>();
  Box("Post", {-1, -1}).Object().SetRotation(45);
  Feeler& walker = Box("Walker", {0, 0}, Vec2{});
  RunFrames(3);
  EXPECT_EQ(walker.felt, "") << "only their bounds overlap";
  ball.SetPosition({0.9f, 0});
  RunFrames(3);
  EXPECT_EQ(walker.last.normal, (Vec2{-1, 0}));
  walker.Object().SetLayer("Spirit");
  RunFrames(3);
  EXPECT_EQ(walker.felt, "BE");
}

TEST_F(Physics, IgnoredCollidersPassUntilThatIsTakenBack) {
  Feeler& walker = Box("Walker", {0, 0}, Vec2{});
  Feeler& post = Box("Post", {0.9f, 0});
  post.Object().SetActive(false);
  // Set while the post is inactive, this must still hold once it is active again.
  IgnoreCollision(*walker.Object().Get<Collider>(), *post.Object().Get<Collider>());
  post.Object().SetActive(true);
  RunFor(0.5s);
  EXPECT_EQ(walker.felt, "");
  // The two colliders are named in the other order here; the pair counts, not its order.
  IgnoreCollision(*post.Object().Get<Collider>(), *walker.Object().Get<Collider>(), false);
  RunFrames(3);
  EXPECT_EQ(walker.felt, "B");
}

TEST_F(Physics, QueriesSeeWhereCodeHasJustPutThings) {
  SceneObject& near = Box("Post", {50, 0}).Object();
  SceneObject& parent = CreateObject("parent");
  Box("Walker", {6, 0}).Object().SetParent(parent);
  RunFrames(2);
  // No frame runs between this and the queries, so they must take the new place themselves. At
  // twice its size the box spans 2 to 4.
  near.SetPosition({3, 0}).SetLocalScale(2);
  EXPECT_NEAR(Raycast({}, {1, 0}, 10)->distance, 2, 1e-4);
  // With the post masked out, the ray goes on to the walker at 6, whose near side is at 5.5.
  EXPECT_NEAR(Raycast({}, {1, 0}, 10, ~MaskOf("Post"))->distance, 5.5, 1e-4);
  EXPECT_FALSE(Raycast({}, {1, 0}, 1.9f));
  EXPECT_EQ(Raycast({3, 0}, {1, 0}, 10)->distance, 0);
  EXPECT_EQ(OverlapRect({0, -1, 10, 2}).size(), 2U);
  parent.SetPosition({0, 20});
  // The parent's move has carried the child to (6, 20); its upper edge at 20.5 is within 0.6 of
  // the circle's centre.
  EXPECT_EQ(OverlapCircle({6, 21}, 0.6f).size(), 1U);
  EXPECT_TRUE(OverlapPoint({6, 0}).empty());
}

TEST_F(Physics, ABodyIsDrawnMovingEvenlyThoughStepsAndFramesDiffer) {
  const SceneObject& walker = Box("Walker", {0, 0}, Vec2{6, 0}).Object();
  // The position moves only in physics steps, which do not match the frames. The draw offset evens
  // this out: speed 6 at 60 frames a second must show 0.1 in each frame.
  const auto drawnAt = [&] { return walker.Position().x + walker.DrawOffset().x; };
  RunFrames(3);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = drawnAt();
    RunFrames();
    EXPECT_NEAR(drawnAt() - before, 0.1, 1e-4);
  }
}

}  // namespace
}  // namespace platform
