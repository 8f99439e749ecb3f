/*
 * Builds villagers, zombies and ghosts and judges them by how many of their pieces would show and
 * by the state that their animator reports. Pieces are counted down the object tree, so a figure
 * is measured whole from its root.
 */
#include "scenes/figures/figures.h"

#include "platform/animation/animator.h"
#include "platform/graphics/renderer.h"
#include "scenes/game.h"
#include "support/engine_test.h"

namespace wex::testing {
namespace {

using namespace platform;
using namespace figures;

class Figures : public EngineTest {
 protected:
  Figures() { RegisterGame(); }
};

// An inactive object hides everything below it, so its children are not looked at. An active one
// without a picture, or with alpha 0, adds nothing itself but its children still count. A nearly
// faded piece counts in full.
int VisiblePieces(const SceneObject& object) {
  if (!object.Active()) return 0;
  const Ref<SpriteRenderer> renderer = object.Get<SpriteRenderer>();
  int count = renderer && renderer->sprite && renderer->color.a > 0 ? 1 : 0;
  for (const SceneObject* child : object.Children()) count += VisiblePieces(*child);
  return count;
}

TEST_F(Figures, AZombieFallsAtOnceHasFadedBeforeItIsHiddenAndRisesWhole) {
  SceneObject& zombie = CreateObject("Zombie");
  const Rig rig = AddZombieRig(zombie);
  Animator& animator = *zombie.Get<Animator>();
  animator.speed = 0.4f * 0.75f;
  animator.SetBool("IsKilling", true);
  RunFrames(2);
  EXPECT_EQ(animator.StateName(), "Attack");

  animator.SetBool("IsDead", true);
  RunFrames();
  // One piece more than the 7 of a living zombie.
  EXPECT_EQ(VisiblePieces(zombie), 8);
  RunFor(3.2s);
  EXPECT_EQ(VisiblePieces(zombie), 0);

  animator.SetBool("IsDead", false);
  RunFrames();
  EXPECT_EQ(VisiblePieces(zombie), 7);
  // The count alone would also pass for a zombie still lying down; the height of the head shows
  // that it stands.
  EXPECT_GT(rig.head->LocalPosition().y, 0.9f);
}

TEST_F(Figures, EveryFigureHasAllItsPicturesAtEverySize) {
  SceneObject& stage = CreateObject("Stage");
  for (float height : {100.0f, 250.0f, 550.0f}) {
    for (Villager who : {Villager::Tobin, Villager::Tilda, Villager::Milo}) {
      for (Dress dress : {Dress::Plain, Dress::Halloween}) {
        // Earlier figures stay on the stage, but only the new one is counted.
        EXPECT_EQ(VisiblePieces(AddVillager(stage, who, dress, Pose::Idle, {.height = height})), 7);
        EXPECT_TRUE(Portrait(who, dress));
      }
    }
    for (int hue = 0; hue < kZombieHues; ++hue) {
      EXPECT_EQ(VisiblePieces(AddZombie(stage, hue, Pose::Idle, {.height = height})), 7);
      EXPECT_TRUE(ZombiePortrait(hue));
    }
    EXPECT_EQ(VisiblePieces(AddGhost(stage, {.height = height})), 4);
  }
}

TEST_F(Figures, APoseOutlastsBeingSwitchedOff) {
  SceneObject& figure =
      AddVillager(CreateObject("Stage"), Villager::Tilda, Dress::Plain, Pose::Wave, {});
  RunFrames();
  SetPose(figure, Pose::Cheer);
  RunFrames();
  // No frame runs in between. Falling back to the pose given at creation would show as "Wave".
  figure.SetActive(false).SetActive(true);
  RunFrames();
  EXPECT_EQ(figure.Get<Animator>()->StateName(), "Cheer");
}

}  // namespace
}  // namespace wex::testing
