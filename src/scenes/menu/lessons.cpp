/*
 * Draws the pictures on the how-to-play posters, one function to a page, which `Illustrate` picks
 * from a table. Each function adds its figures and pieces to the poster as named children. Where a
 * clip moves them, it finds them by those names, so a name changed in one place must change in the
 * other. A piece added at {} has its place set by the clip's Position track or, for a figure in
 * the middle, by intent.
 */
#include "scenes/menu/lessons.h"

#include "platform/animation/clip.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/scenery.h"

namespace wex::menu {
namespace {

using figures::Pose;
using figures::Villager;
using platform::Clip;
using platform::Ease;

/// A holder at the feet, so that clips can move and scale the figure.
SceneObject& AddVillager(SceneObject& poster, Villager who, Pose pose, Vec2 feet, float height) {
  // Every holder has the same name, so a clip can single out a villager only on a poster that has
  // one. `Rivals` has two and moves just its zombie.
  SceneObject& holder = poster.AddChild("Villager", feet);
  figures::AddVillager(holder, who, figures::Dress::Plain, pose,
                       {.height = height, .pixelsPerUnit = 1});
  return holder;
}

// Mirroring is done on the figure inside the holder. A clip that sets the holder's scale therefore
// leaves the way it faces alone.
SceneObject& AddZombie(SceneObject& poster, int hue, Pose pose, Vec2 feet, float height,
                       bool facesLeft = false) {
  SceneObject& holder = poster.AddChild("Zombie", feet);
  figures::AddZombie(holder, hue, pose,
                     {.height = height, .pixelsPerUnit = 1, .mirrored = facesLeft});
  return holder;
}

// The sprite's name is also the child's name: "StickKnob" loads "Sprites/Menu/StickKnob" and is
// what the clip in `Walking` moves.
SceneObject& AddPiece(SceneObject& poster, const std::string& sprite, Vec2 at, Vec2 size = {}) {
  return kit::AddImage(poster, sprite, "Sprites/Menu/" + sprite, at, size);
}

void AddNumber(SceneObject& poster, const char* name, const char* text, Vec2 at) {
  kit::AddLiteral(poster, name, text, at, {150, 80}, kit::Title(54, kit::kGold));
}

// Only the second zombie drifts. It faces left, and its offset of -40 goes the same way.
void TheSiege(SceneObject& poster) {
  AddZombie(poster, 1, Pose::Attack, {-262, -130}, 130);
  Drift(AddZombie(poster, 0, Pose::Walk, {270, -235}, 150, true), {-40, 0}, 6);
  AddVillager(poster, Villager::Tobin, Pose::Scared, {20, -230}, 170);
}

void Walking(SceneObject& poster) {
  AddVillager(poster, Villager::Tobin, Pose::Walk, {}, 210);
  AddPiece(poster, "StickKnob", {});
  AddPiece(poster, "Phone", {225, -165});
  const Vec2 west{-200, 5}, east{200, 5}, right{1, 1}, left{-1, 1}, stick{-222, -165}, push{34, 0};
  // The villager covers 400 in 2.5 seconds each way, at an even pace. The step at 2.5 flips him at
  // once, and he stays flipped until the clip starts over. The stick crosses from +34 to -34
  // between 2.3 and 2.7, so it passes its middle just as he turns, and the phone tilts over around
  // the same moment. The tracks of position, stick and tilt end where they began, so the loop
  // shows no jump.
  Repeat(
      poster,
      Clip("Stroll", 5)
          .Position("Villager", {{0, west}, {2.5f, east, Ease::Linear}, {5, west, Ease::Linear}})
          .Scale("Villager", {{0, right}, {2.5f, left, Ease::Step}})
          .Position("StickKnob", {{0, stick},
                                  {0.2f, stick + push},
                                  {2.3f, stick + push},
                                  {2.7f, stick - push},
                                  {4.8f, stick - push},
                                  {5, stick}})
          .Rotation("Phone", {{0, 0}, {0.3f, -14}, {2.2f, -14}, {2.8f, 14}, {4.7f, 14}, {5, 0}}));
}

void Tapping(SceneObject& poster) {
  AddVillager(poster, Villager::Tilda, Pose::Idle, {215, -170}, 240);
  AddZombie(poster, 0, Pose::Walk, {}, 250);
  AddPiece(poster, "Bang", {-50, -40});
  AddNumber(poster, "Score", "50", {});
  AddPiece(poster, "Pointer", {});
  const Vec2 none{0, 0}, whole{1, 1}, aside{90, -190}, onTarget{-20, -100};
  // Everything hangs on the tap at 1.6 seconds: the zombie arrives, the pointer touches it, and
  // the burst and the score start to grow. To move the tap, change that time in every track. The
  // zombie is squashed to no height by 1.75 and stays so, which hides its jump back to -250 when
  // the clip restarts.
  Repeat(
      poster,
      Clip("Tap", 3)
          .Position("Zombie", {{0, {-250, -170}}, {1.6f, {-50, -170}, Ease::Linear}})
          .Scale("Zombie", {{0, none}, {0.2f, whole}, {1.6f, whole}, {1.75f, {1.3f, 0}}})
          .Position("Pointer", {{0.8f, aside}, {1.6f, onTarget}, {1.9f, onTarget}, {2.6f, aside}})
          .Scale("Bang",
                 {{1.6f, none}, {1.8f, whole, Ease::Overshoot}, {2.3f, whole}, {2.5f, none}})
          .Scale("Score", {{1.6f, none}, {1.8f, whole}, {2.8f, whole}, {3, none}})
          .Position("Score", {{1.6f, {-50, -40}}, {3, {-50, 130}, Ease::Out}}));
}

// A still picture. The big zombie's feet are at -225 and it is 340 high, so its head reaches 115
// and the "x5" at 170 floats above it.
void WorseThings(SceneObject& poster) {
  AddZombie(poster, 2, Pose::Walk, {-245, -215}, 170);
  AddZombie(poster, 4, Pose::Attack, {-50, -225}, 340);
  AddNumber(poster, "Lives", "x5", {-50, 170});
  SceneObject& ghost = poster.AddChild("Ghost", {215, -90});
  figures::AddGhost(ghost, {.height = 220, .pixelsPerUnit = 1, .mirrored = true});
}

void Collecting(SceneObject& poster) {
  AddVillager(poster, Villager::Tobin, Pose::Walk, {}, 210);
  AddPiece(poster, "Tools", {}, {84, 84});
  AddPiece(poster, "Pointer", {});
  // `tip` is the pointer's offset from what it touches: over the slot it stands at {262 + 30, 170
  // - 62}, which is {292, 108}. Adding it to both targets keeps the touch in the same spot of the
  // pointer's picture.
  const Vec2 lying{60, -150}, slot{262, 170}, used{-60, 110}, tip{30, -62}, aside{130, -190};
  // The tools leave the ground at 1.4, just before the villager arrives at 1.5, and reach the slot
  // at 2.1. The pointer presses there from 3.1 to 3.4 and gets to the place of use at 4.3. The
  // tools jump there by a step at that same time, so the two times must stay equal. The villager
  // shrinks to nothing at 6, which hides his return to the start.
  Repeat(
      poster,
      Clip("Collect", 6)
          .Position("Villager", {{0, {-250, -190}}, {1.5f, {-30, -190}, Ease::Linear}})
          .Scale("Villager", {{0, {0, 0}}, {0.2f, {1, 1}}, {5.8f, {1, 1}}, {6, {0, 0}}})
          .Position("Tools", {{1.4f, lying}, {2.1f, slot}, {4.2f, slot}, {4.3f, used, Ease::Step}})
          .Scale("Tools", {{3.1f, {1, 1}},
                           {3.3f, {1.25f, 1.25f}, Ease::Overshoot},
                           {5, {1.25f, 1.25f}},
                           {5.4f, {0, 0}}})
          .Position("Pointer", {{2.2f, aside},
                                {3.1f, slot + tip},
                                {3.4f, slot + tip},
                                {4.3f, used + tip},
                                {4.6f, used + tip},
                                {5.4f, aside}}));
}

/// The poster shows them in two rows of three.
void TheBonuses(SceneObject& poster) {
  // x runs -212, 0, 212; once it is above 0 the next label starts the lower row at {-212, -218}. A
  // seventh kind would be sent to that same place again and cover the fourth.
  Vec2 at{-212, 44};
  for (const char* kind : {"Heart", "MoneyBag", "Tools", "Blunderbuss", "Eagle", "Syringe"}) {
    kit::AddLabel(poster, kind, "Emblem" + std::string(kind), at, {190, 56}, kit::Heading(30));
    at = at.x > 0 ? Vec2{-212, -218} : at + Vec2{212, 0};
  }
}

void Rivals(SceneObject& poster) {
  AddVillager(poster, Villager::Tobin, Pose::Cheer, {-215, -90}, 190);
  AddVillager(poster, Villager::Tilda, Pose::Scared, {225, -90}, 190);
  AddZombie(poster, 3, Pose::Idle, {}, 120);
  // Easing out to the top at 0.7 and in to the landing at 1.4 makes the throw slow down as it
  // rises and speed up as it falls. The zombie makes one full turn on the way, lies still until
  // 2.2, and is shrunk away before the loop takes it back.
  Repeat(
      poster,
      Clip("Throw", 2.4f)
          .Position("Zombie",
                    {{0, {-100, -60}}, {0.7f, {10, 110}, Ease::Out}, {1.4f, {110, -80}, Ease::In}})
          .Rotation("Zombie", {{0, 360}, {1.4f, 0}})
          .Scale("Zombie", {{0, {0, 0}}, {0.2f, {1, 1}}, {2.2f, {1, 1}}, {2.4f, {0, 0}}}));
}

}  // namespace

// `number` must be 1 to `kLessonCount`, as nothing checks it: 1 picks `TheSiege` and 7 picks
// `Rivals`. The table's order is the order of the pages. An entry too many does not compile, but
// one too few leaves a null pointer at the end.
void Illustrate(SceneObject& poster, int number) {
  constexpr void (*kLessons[kLessonCount])(SceneObject&) = {
      TheSiege, Walking, Tapping, WorseThings, Collecting, TheBonuses, Rivals};
  kLessons[number - 1](poster);
}

}  // namespace wex::menu
