/*
 * Computes the villagers' movements and records them as clips. A movement function takes a time,
 * starts from a fresh Standing and shifts the parts from there, so nothing carries over from one
 * sample to the next. The time runs from 0 to 1 over a clip and Swing counts in turns, so a plain
 * Swing needs a whole multiple of it for the loop to close. VillagerWalk and VillagerPose pick the
 * movement and its length, and Record does the sampling.
 */
#include <algorithm>
#include <array>

#include "scenes/figures/movements.h"

namespace wex::figures {

using platform::Clip;

namespace {

constexpr float kHipHeight = 22;
constexpr float kShoulderHeight = 44;
constexpr float kNeckHeight = 49;

/// What changes with the view.
struct Build {
  float toolShoulder, freeShoulder, hip;
  /// How much of a stride shows as swing; the rest shows as lifting the feet.
  float sideways;
};
// Indexed by the number of the View, so the rows must follow the enum. The first row equals the
// last and the second the fourth: those views differ only in their pictures.
constexpr std::array kBuilds{Build{14.5f, -14.5f, 7, 0}, Build{12, -12, 3.5f, 0.8f},
                             Build{7, -3, 2, 1}, Build{12, -12, 3.5f, 0.8f},
                             Build{14.5f, -14.5f, 7, 0}};

Stance Standing(View view) {
  const Build& build = kBuilds[static_cast<int>(view)];
  // Seen square on, the right leg is the left one mirrored. In a turned view both feet point the
  // same way, so neither is flipped.
  const bool turned = build.sideways > 0;
  const char* leg = turned ? "LegSide" : "Leg";
  return {.legLeft = {leg, {build.hip, kHipHeight}},
          .legRight = {leg, {-build.hip, kHipHeight}, 0, turned ? Vec2{1, 1} : kFlipped},
          .armLeft = {"ArmHolding", {build.toolShoulder, kShoulderHeight}},
          .body = {InView("Body", view), {0, kHipHeight}},
          .head = {InView("Head", view), {0, kNeckHeight}},
          .armRight = {"Arm", {build.freeShoulder, kShoulderHeight}, -14, kFlipped}};
}

Stance Walking(View view, float t) {
  const float sideways = kBuilds[static_cast<int>(view)].sideways;
  const float stride = Swing(t);
  const float raised = Swing(t + 0.25f * sideways);
  Stance s = Standing(view);
  // At a stride of 1 the side view turns the legs to -42 and 42 degrees and lifts a foot by at
  // most 4; the front view does not turn them and lifts by up to 8. The two max calls take
  // opposite signs, so the feet rise in turn and never together.
  s.legLeft.angle = -42 * sideways * stride;
  s.legRight.angle = 42 * sideways * stride;
  s.legLeft.at.y += (8 - 4 * sideways) * std::max(-raised, 0.0f);
  s.legRight.at.y += (8 - 4 * sideways) * std::max(raised, 0.0f);
  s.armRight.angle = -20 * (1 - sideways) - (12 + 42 * sideways) * stride;
  s.armLeft.angle = -8 * sideways + 11 * stride;
  if (view == View::Side) s.armLeft.at.x += 5;
  s.head.angle = 4 * sideways + 2.5f * Swing(t - 0.15f);
  return s.Lean(-8 * sideways + 3 * (1 - sideways) * stride).Lift(3.5f * fabsf(stride));
}

Stance Idling(float t) {
  Stance s = Standing(View::Front);
  const float breath = Swing(2 * t);
  s.Bob({0, 0.7f * breath}).Lean(1.2f * Swing(t));
  s.head.at.y += 0.5f * Swing(2 * t - 0.15f);
  s.head.angle += 2.5f * Swing(t - 0.15f);
  s.armRight.angle -= 2.5f * breath;
  s.armLeft.angle -= 3 * Swing(2 * t - 0.2f);
  // The window is 0.035 of the loop, or 0.14 of its 4 seconds. About two of the 64 samples fall in
  // it; with far fewer the blink could be missed.
  if (t > 0.6f && t < 0.635f) s.head.picture = "HeadBlink";
  return s;
}

Stance Waving(float t) {
  Stance s = Standing(View::Front);
  s.head.picture = "HeadJoy";
  s.head.angle = -5 + 2.5f * Swing(t);
  s.armRight.picture = "ArmOpen";
  s.armRight.at.x -= 1;
  s.armRight.angle = -124 + 17 * Swing(2 * t);
  s.armLeft.angle = -5;
  return s.Lean(-3 + 1.5f * Swing(t)).Bob({0, 0.8f * Swing(2 * t)});
}

Stance Cheering(float t) {
  constexpr float kAirborne = 0.7f;
  // Hop and crouch each take half a turn of Swing, so both are 0 where they meet. At t = 0.35 hop
  // is 1: arms at 132 and -132 degrees, shadow at 0.75. At t = 0.85 crouch is 1: arms at 86 and
  // -86, body 4 lower.
  const float hop = t < kAirborne ? Swing(t / kAirborne / 2) : 0;
  const float crouch = t < kAirborne ? 0 : Swing((t - kAirborne) / (1 - kAirborne) / 2);
  Stance s = Standing(View::Front);
  s.head.picture = "HeadJoy";
  s.head.angle = 4 * Swing(t);
  s.armLeft.picture = s.armRight.picture = "ArmOpen";
  s.armLeft.angle = 108 + 24 * hop - 22 * crouch;
  s.armRight.angle = -s.armLeft.angle;
  s.legLeft.angle = 20 * hop;
  s.legRight.angle = -20 * hop;
  s.shadow = Vec2{1, 1} * (1 - 0.25f * hop);
  return s.Bob({0, -4 * crouch}).Lift(13 * hop);
}

Stance Moping(float t) {
  Stance s = Standing(View::Front);
  const float sigh = Swing(t);
  s.head.picture = "HeadWoe";
  s.head.at.y -= 3.5f - 0.8f * sigh;
  s.head.angle = 8 - 3 * Swing(t - 0.1f);
  // A new part with the picture of the empty arm replaces the holding one, and keeps only its
  // shoulder, slightly moved.
  s.armLeft = {"Arm", s.armLeft.at + Vec2{2, -2}, 17 + 2 * sigh};
  s.armRight.at.y -= 2;
  s.armRight.angle = -13 - 2 * sigh;
  s.legLeft.angle = -3;
  s.legRight.angle = 3;
  return s.Lean(2).Bob({0, -2 + 1.2f * sigh});
}

Stance Trembling(float t) {
  Stance s = Standing(View::Front);
  const float shiver = Swing(4 * t);
  s.head.picture = "HeadFright";
  s.head.at.y -= 1.5f;
  s.head.angle = 4 * Swing(t);
  s.armRight.picture = "ArmOpen";
  s.armRight.angle = -112 + 5 * shiver;
  s.armLeft.angle = 4 + 3 * shiver;
  s.legLeft.angle = 9 + 3 * shiver;
  s.legRight.angle = -s.legLeft.angle;
  s.legLeft.at.x = 5;
  s.legRight.at.x = -5;
  return s.Bob({0.7f * shiver, -2});
}

Clip Walk(const Cutouts& cutouts, Direction direction, float seconds) {
  const View view = ViewOf(direction);
  return Record("Walk", seconds, 16, cutouts, LooksLeft(direction),
                [view](float t) { return Walking(view, t); })
      .Looping();
}

}  // namespace

// The names must follow the order of Villager. They also name the folder of the pictures, so a
// changed spelling here changes where VillagerCutouts looks.
std::string NameOf(Villager who, Dress dress) {
  constexpr std::array kNames{"Tobin", "Tilda", "Milo"};
  return std::string(kNames[static_cast<int>(who)]) + (dress == Dress::Plain ? "" : "Halloween");
}

Cutouts VillagerCutouts(Villager who, Dress dress, Size size) {
  return {FolderOf(size, NameOf(who, dress))};
}

Clip VillagerWalk(const Cutouts& cutouts, Direction direction) {
  return Walk(cutouts, direction, 0.42f);
}

Clip VillagerPose(const Cutouts& cutouts, Pose pose) {
  const auto loop = [&](const char* name, float seconds, int samples, const Movement& movement) {
    return Record(name, seconds, samples, cutouts, false, movement).Looping();
  };
  switch (pose) {
    case Pose::Wave:
      return loop("Wave", 1.1f, 32, Waving);
    case Pose::Walk:
      return Walk(cutouts, Direction::DOWN_RIGHT, 0.62f);
    case Pose::Cheer:
      return loop("Cheer", 0.75f, 20, Cheering);
    case Pose::Defeat:
      return loop("Defeat", 3, 24, Moping);
    case Pose::Scared:
      return loop("Scared", 0.7f, 16, Trembling);
    // Idle ends up here, and so does a pose without a villager movement, such as Attack.
    default:
      return loop("Idle", 4, 64, Idling);
  }
}

}  // namespace wex::figures
