/*
 * Turns stances, which are computed in a drawing's units, into clips that move a figure's child
 * objects. Record samples a movement, thins the samples to the keys that matter and writes them
 * under the names of the parts. Assemble creates children with those same names, and Animate then
 * attaches a controller that plays such clips. Assemble therefore has to come before Animate.
 */
#include "scenes/figures/cutouts.h"

#include <array>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "scenes/world/village.h"

namespace wex::figures {

using namespace platform;

namespace {

using StancePart = Part Stance::*;
using RigPart = Ref<SceneObject> Rig::*;

struct Joint {
  const char* name;
  StancePart part;
  RigPart object;
  int sortingOrder;
};
// The names are both the children's names in Assemble and the clips' paths in Record, so the two
// cannot drift apart. The shadow has no entry and is named by hand in both places.
constexpr std::array kJoints{
    Joint{"LegLeft", &Stance::legLeft, &Rig::legLeft, 2},
    Joint{"LegRight", &Stance::legRight, &Rig::legRight, 2},
    Joint{"ArmLeft", &Stance::armLeft, &Rig::armLeft, 2},
    Joint{"Body", &Stance::body, &Rig::body, 3},
    Joint{"Head", &Stance::head, &Rig::head, 4},
    Joint{"ArmRight", &Stance::armRight, &Rig::armRight, 5},
};
/// The units of the shadow's drawing to one of the world.
constexpr float kShadowUnit = 44;

/// One key for each sample at which `read` changes; a single key if it never does.
template <class Read>
auto KeysOf(const std::vector<Stance>& samples, float length, Ease ease, Read read) {
  // Needs at least two samples, since `last` divides. For the values 0, 0, 0, 5, 5 over 4 seconds,
  // linear easing gets the keys 0 at 0, 0 at 2 and 5 at 3. Without the key at 2, where the value
  // is about to leave, it would slide up from the start. Stepped easing holds a value by itself
  // and needs only the keys at 0 and 3.
  Keys<decltype(read(samples.front()))> keys;
  const std::size_t last = samples.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    const auto value = read(samples[i]);
    const bool arrives = i == 0 || value != keys.back().value;
    const bool leaves = ease != Ease::Step && i < last && value != read(samples[i + 1]);
    if (arrives || leaves) keys.push_back({length * i / last, value, ease});
  }
  return keys;
}

SceneObject& AddPart(SceneObject& figure, const char* name, int sortingOrder, SpritePtr sprite) {
  SceneObject& part = figure.AddChild(name);
  part.Add<SpriteRenderer>(std::move(sprite)).sortingOrder = sortingOrder;
  return part;
}

}  // namespace

View ViewOf(Direction direction) {
  switch (direction) {
    case Direction::UP:
      return View::Back;
    case Direction::UP_LEFT:
    case Direction::UP_RIGHT:
      return View::BackSide;
    case Direction::LEFT:
    case Direction::RIGHT:
      return View::Side;
    case Direction::DOWN_LEFT:
    case Direction::DOWN_RIGHT:
      return View::FrontSide;
    // DOWN and UNKNOWN both end here.
    default:
      return View::Front;
  }
}

bool LooksLeft(Direction direction) {
  return direction == Direction::LEFT || direction == Direction::UP_LEFT ||
         direction == Direction::DOWN_LEFT;
}

std::string InView(std::string_view part, View view) {
  constexpr std::array kNames{"Front", "FrontSide", "Side", "BackSide", "Back"};
  return std::string(part) + kNames[static_cast<int>(view)];
}

Stance& Stance::Lean(float degrees) {
  // The pivot is `body.at`. The body's own offset from it is zero, so the pivot stays put while
  // the parts turn, and only the body's angle changes. Legs and shadow are left as they are.
  for (Part* part : {&armLeft, &head, &armRight, &body}) {
    part->at = body.at + (part->at - body.at).Rotated(degrees);
    part->angle += degrees;
  }
  return *this;
}

Stance& Stance::Bob(Vec2 offset) {
  for (Part* part : {&armLeft, &head, &armRight, &body}) part->at += offset;
  return *this;
}

Stance& Stance::Lift(float height) {
  // The shadow is no joint and so stays on the ground.
  for (const Joint& joint : kJoints) (this->*joint.part).at.y += height;
  return *this;
}

float Swing(float turns) { return sinf(2 * kPi * turns); }

Clip Record(std::string name, float length, int samples, const Cutouts& cutouts, bool mirrored,
            const Movement& movement) {
  std::vector<Stance> stances;
  // Both ends are sampled, which makes `samples` + 1 stances. A clip that is to loop needs a
  // movement that is the same at 0 and at 1.
  for (int i = 0; i <= samples; ++i) stances.push_back(movement(static_cast<float>(i) / samples));
  const auto smooth = [&](auto read) { return KeysOf(stances, length, Ease::Linear, read); };
  // Mirroring negates x, the angle and the horizontal scale together. At 36 units, a part at {25,
  // 2} turned by 112 goes to about {-0.69, 0.06}, turned by -112 and flipped.
  const float side = mirrored ? -1 : 1;
  const auto turned = [&](Vec2 v) { return Vec2{v.x * side, v.y}; };
  const Keys<float> opacity = smooth([](const Stance& s) { return s.opacity; });

  Clip clip(std::move(name), length);
  // The shadow is drawn at 44 units, so for a figure drawn at 36 it is enlarged by about 1.22 to
  // match.
  clip.Scale("Shadow",
             smooth([&](const Stance& s) { return s.shadow * (kShadowUnit / cutouts.unit); }));
  clip.Alpha("Shadow", opacity);
  for (const Joint& joint : kJoints) {
    const char* path = joint.name;
    const auto part = joint.part;
    const auto picture = [&](const Stance& s) {
      return (s.*part).picture.empty() ? nullptr : LoadSprite(cutouts.folder + (s.*part).picture);
    };
    clip.Picture(path, KeysOf(stances, length, Ease::Step, picture));
    clip.Position(path,
                  smooth([&](const Stance& s) { return turned((s.*part).at) / cutouts.unit; }));
    clip.Rotation(path, smooth([&](const Stance& s) { return (s.*part).angle * side; }));
    clip.Scale(path, smooth([&](const Stance& s) { return turned((s.*part).scale); }));
    clip.Alpha(path, opacity);
  }
  return clip;
}

Rig Assemble(SceneObject& figure) {
  figure.Add<SortingGroup>().SetSorting("Default", kStandingOrder);
  Rig rig;
  rig.shadow = AddPart(figure, "Shadow", 1, LoadSprite("Sprites/Figures/Effects/Shadow"));
  for (const Joint& joint : kJoints) {
    rig.*joint.object = AddPart(figure, joint.name, joint.sortingOrder, nullptr);
  }
  return rig;
}

void Animate(SceneObject& figure, ControllerPtr controller) {
  // The parts have no sprites until a clip sets them. Advancing by 0 applies the first keys at
  // once, so the figure is not blank until the next step.
  figure.Add<Animator>(std::move(controller)).Advance(0);
}

}  // namespace wex::figures
