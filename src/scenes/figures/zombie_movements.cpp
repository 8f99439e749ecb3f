/*
 * Makes the zombies' clips and the controllers that play them, one controller per hue. Movement
 * functions compute a Stance for a time from 0 to 1, Record samples them into clips, and
 * ZombieController gathers walk, attack and fall clips for eight directions into blends driven by
 * X, Y, IsDead and IsKilling. RegisterZombieControllers has to run before AddZombieRig, which
 * loads the controllers by the same paths. ZombiePose gives single clips from the same movements,
 * without a controller.
 */
#include <algorithm>
#include <array>

#include "platform/animation/controller.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "playfield/zombie.h"
#include "scenes/figures/movements.h"

namespace wex::figures {

using namespace platform;

namespace {

/// The zombies in the village play their clips at about this speed.
constexpr float kPlaybackSpeed = 0.4f;
constexpr float kWalkSeconds = 1.05f;
constexpr float kAttackSeconds = 0.7f;
/// Even the slowest zombie, at three quarters of the speed, has faded before it is hidden.
constexpr float kFallSeconds = 2.3f;

constexpr float kHipHeight = 21;
constexpr float kShoulderHeight = 40;
constexpr float kNeckHeight = 46;

/// What changes with the view.
struct Build {
  float farShoulder, nearShoulder, hip;
  float farArm, nearArm;  ///< degrees from hanging down
  /// How much of a stride shows as swing; the rest shows as lifting the feet.
  float sideways;
};
// One row per View, in the order of the enum. The front row has arms at 0 degrees because its
// picture already shows them reaching.
constexpr std::array kBuilds{Build{12, -12, 6.5f, 0, 0, 0}, Build{10, -6, 4.5f, 88, 78, 0.7f},
                             Build{9, 1, 2, 102, 86, 1}, Build{6, 9, 5, 118, 96, 0.7f},
                             Build{11, -11, 6.5f, 116, -116, 0}};

Stance Standing(View view) {
  const Build& build = kBuilds[static_cast<int>(view)];
  const bool turned = build.sideways > 0;
  const char* leg = turned ? "LegSide" : "Leg";
  const char* arm = view == View::Front ? "ArmReaching" : "Arm";
  const float reach = view == View::Back ? 0.75f : 1;
  // Square on, the right limbs mirror the left ones; turned, both sides face the same way.
  const float facing = turned ? 1 : -1;
  Stance s{.legLeft = {leg, {build.hip, kHipHeight}},
           .legRight = {leg, {-build.hip, kHipHeight}, 0, {facing, 1}},
           .armLeft = {arm, {build.farShoulder, kShoulderHeight}, build.farArm, {1, reach}},
           .body = {InView("Body", view), {0, kHipHeight}},
           .head = {InView("Head", view), {2 * build.sideways, kNeckHeight}},
           .armRight = {arm, {build.nearShoulder, kShoulderHeight}, build.nearArm, {facing, reach}},
           .shadow = {0.9f, 0.9f}};
  return s.Lean(-6 * build.sideways);
}

// Sets the leg angles outright but adds to their heights, so it goes on a fresh Standing. From the
// side at full vigour the far leg swings 22 degrees either way, and the near one from -34 to 22
// and lifts by up to 3. Square on, one foot lifts by 4 and the other by 6, which gives the limp.
void Stride(Stance& s, View view, float t, float vigour) {
  const float sideways = kBuilds[static_cast<int>(view)].sideways;
  const float raised = Swing(t + 0.25f * sideways);
  if (sideways > 0) {
    // The far leg drags.
    s.legLeft.angle = -sideways * vigour * 22 * Swing(t);
    s.legRight.angle = sideways * vigour * (28 * Swing(t) - 6);
  } else {
    s.legLeft.at.y += 4 * vigour * std::max(-raised, 0.0f);
  }
  s.legRight.at.y += (6 - 3 * sideways) * vigour * std::max(raised, 0.0f);
}

Stance Shambling(View view, float t) {
  Stance s = Standing(view);
  Stride(s, view, t, 1);
  // These add to the angles because Standing has already set the reach and the lean. The different
  // delays keep head and arms from moving as one.
  s.head.angle += 7 * Swing(t - 0.2f);
  s.armLeft.angle += 9 * Swing(t - 0.1f);
  s.armRight.angle += 9 * Swing(t - 0.35f);
  return s.Lean(4 * Swing(t)).Bob({0, 1.3f * Swing(2 * t + 0.2f)});
}

/// The feet keep stamping, as a zombie may run off after the player in mid-attack.
Stance Thumping(View view, float t) {
  // A slow wind-up, from 0 to 1, and a quick blow.
  const auto raised = [](float turns) {
    constexpr float kWindUp = 0.75f;
    const float phase = turns - floorf(turns);
    // Both branches give 1 at a phase of 0.75, so the arm does not jump there. After that it drops
    // evenly: at 0.875 it is halfway, at 1 back to 0.
    return phase < kWindUp ? Swing(phase / kWindUp / 4) : (1 - phase) / (1 - kWindUp);
  };
  const float sideways = kBuilds[static_cast<int>(view)].sideways;
  Stance s = Standing(view);
  Stride(s, view, t, 0.6f);
  if (view == View::Front || view == View::FrontSide) s.head.picture = "HeadRoar";
  s.armLeft.angle += 62 * raised(t) - 28;
  // The right arm strikes half a cycle after the left. Square on it is mirrored, so its angle
  // needs the opposite sign to go the same way.
  s.armRight.angle += (sideways > 0 ? 1 : -1) * (62 * raised(t + 0.5f) - 28);
  s.head.angle += 6 * Swing(t);
  const float lunge = Swing(2 * t + 0.25f);
  return s.Lean(-8 * sideways * lunge + 6 * (1 - sideways) * Swing(t)).Bob({0, -1.5f * lunge});
}

Stance Swaying(float t) {
  Stance s = Standing(View::Front);
  // Plain assignment is enough here, as the front view stands with its arms at 0 and no lean.
  s.head.angle = 7 * Swing(t - 0.15f);
  s.armLeft.angle = 8 * Swing(t - 0.25f);
  s.armRight.angle = 8 * Swing(t - 0.4f);
  return s.Lean(3 * Swing(t)).Bob({0, 0.8f * Swing(2 * t)});
}

/// Throws a part `height` into the air, so that it lies as given after `flight` and one bounce.
void Toss(Part& part, float seconds, float flight, float height, Vec2 rest, float restAngle) {
  constexpr float kBounceTime = 0.4f;
  constexpr float kBounceHeight = 0.17f;
  const auto arc = [](float t) { return 4 * Clamp01(t) * (1 - Clamp01(t)); };
  // Flown counts in flights and goes past 1 for the bounce, while arc is 0 outside 0 to 1, so the
  // two hops never overlap. For the head, with a flight of 0.55 seconds and a height of 78, the
  // top comes at 0.275 seconds; the bounce lasts 0.22 seconds more and rises about 13. Sideways
  // travel and spin ease out over both, ending at 0.77 seconds.
  const float flown = seconds / flight;
  const float settled = 1 - powf(1 - Clamp01(flown / (1 + kBounceTime)), 2);
  part.at = {Lerp(part.at.x, rest.x, settled), Lerp(part.at.y, rest.y, flown)};
  part.at.y += height * (arc(flown) + kBounceHeight * arc((flown - 1) / kBounceTime));
  part.angle = Lerp(part.angle, restAngle, settled);
}

/// It comes apart like a toy, and the pieces fade where they drop.
Stance Falling(float t) {
  constexpr float kFadeStart = 1.3f;
  constexpr float kFadeTime = 0.45f;
  const float seconds = t * kFallSeconds;
  Stance s = Standing(View::FrontSide);
  s.head.picture = "HeadOut";
  // Rest angles beyond 360 are whole spins: -385 is one full turn and 25 degrees more. The head is
  // the last to settle, well before the fade starts at 1.3 seconds.
  Toss(s.head, seconds, 0.55f, 78, {13, 2}, -385);
  Toss(s.body, seconds, 0.24f, 8, {-7, 7}, 78);
  Toss(s.armLeft, seconds, 0.44f, 40, {22, 12}, 440);
  Toss(s.armRight, seconds, 0.4f, 34, {-20, 0}, -440);
  Toss(s.legLeft, seconds, 0.3f, 14, {16, -3}, 85);
  Toss(s.legRight, seconds, 0.34f, 20, {-26, 14}, -105);
  s.opacity = 1 - Clamp01((seconds - kFadeStart) / kFadeTime);
  return s;
}

// What a fall shows besides the pieces. Both are switched off in life.
constexpr const char* kBurst = "Shadow/Burst";
constexpr const char* kDaisy = "Shadow/Daisy";

// The times below are seconds as seen in the village, turned into clip time by at: 1.35 becomes
// 0.54. The 69 samples over 2.3 seconds come to 30 for each second seen. The clip does not loop,
// and a fall uses the same view for all directions, mirrored or not.
Clip Fall(const Cutouts& cutouts, bool mirrored) {
  const auto at = [](float seconds) { return seconds * kPlaybackSpeed; };
  return Record("Dead", at(kFallSeconds), 69, cutouts, mirrored, Falling)
      .Switch(kBurst, {{0, true}, {at(0.2f), false}})
      .Scale(kBurst, {{0, {0.7f, 0.7f}}, {at(0.12f), {1.3f, 1.3f}, Ease::Out}})
      .Alpha(kBurst, {{at(0.1f), 1}, {at(0.2f), 0}})
      .Switch(kDaisy, {{0, false}, {at(1.35f), true}})
      .Scale(kDaisy, {{at(1.35f), {0.3f, 0}}, {at(1.65f), {1, 1}, Ease::Overshoot}})
      .Rotation(kDaisy, {{at(1.4f), 14}, {at(1.75f), -9}, {at(2.1f), 5}})
      .Alpha(kDaisy, {{at(2.05f), 1}, {at(kFallSeconds), 0}});
}

AnimationController ZombieController(int hue) {
  using enum Direction;
  const Cutouts cutouts = ZombieCutouts(hue, Size::Small);
  std::vector<Clip> walks;
  std::vector<Clip> attacks;
  std::vector<Clip> falls;
  // The blends receive the clips without their directions, so this order alone tells them apart.
  // It goes once round in steps of an eighth.
  for (Direction way : {RIGHT, UP_RIGHT, UP, UP_LEFT, LEFT, DOWN_LEFT, DOWN, DOWN_RIGHT}) {
    const auto alive = [&](const char* name, float seconds, Stance (*move)(View, float)) {
      // A fall leaves the daisy switched on, and a zombie can go from Dead back to Walk. The
      // living clips therefore switch both effects off themselves.
      return Record(name, seconds * kPlaybackSpeed, 16, cutouts, LooksLeft(way),
                    [&](float t) { return move(ViewOf(way), t); })
          .Looping()
          .Switch(kBurst, {{0, false}})
          .Switch(kDaisy, {{0, false}});
    };
    walks.push_back(alive("Walk", kWalkSeconds, Shambling));
    attacks.push_back(alive("Attack", kAttackSeconds, Thumping));
    falls.push_back(Fall(cutouts, LooksLeft(way)));
  }
  return AnimationController()
      .AddBlend("Walk", "X", "Y", std::move(walks))
      .AddBlend("Attack", "X", "Y", std::move(attacks))
      .AddBlend("Dead", "X", "Y", std::move(falls))
      .AddTransition(AnimationController::kAnyState, "Dead", {IsTrue("IsDead")})
      .AddTransition("Dead", "Walk", {IsFalse("IsDead")})
      .AddTransition("Walk", "Attack", {IsTrue("IsKilling")})
      .AddTransition("Attack", "Walk", {IsFalse("IsKilling")});
}

void AddFallEffect(SceneObject& shadow, const char* name, Vec2 position, int sortingOrder) {
  SceneObject& effect = shadow.AddChild(name, position).SetActive(false);
  effect.Add<SpriteRenderer>(LoadSprite(std::string("Sprites/Figures/Effects/") + name))
      .sortingOrder = sortingOrder;
}

}  // namespace

Cutouts ZombieCutouts(int hue, Size size) {
  return {FolderOf(size, "Zombie" + std::to_string(hue)), 44};
}

Clip ZombiePose(const Cutouts& cutouts, Pose pose) {
  const auto loop = [&](const char* name, float seconds, const Movement& movement) {
    return Record(name, seconds, 32, cutouts, false, movement).Looping();
  };
  switch (pose) {
    case Pose::Walk:
      return loop("Walk", 1.3f, [](float t) { return Shambling(View::FrontSide, t); });
    case Pose::Attack:
      return loop("Attack", 0.9f, [](float t) { return Thumping(View::FrontSide, t); });
    default:
      return loop("Idle", 2.8f, Swaying);
  }
}

void RegisterZombieControllers() {
  for (int hue = 0; hue < kZombieHues; ++hue) {
    // The hue is captured by value, as the controller is built on loading, after this loop has
    // ended.
    RegisterController(Zombie::ControllerPathOf(hue), [hue] { return ZombieController(hue); });
  }
}

Rig AddZombieRig(SceneObject& zombie) {
  // All hues now, so that none is first made in mid-round.
  for (int hue = 1; hue < kZombieHues; ++hue) LoadController(Zombie::ControllerPathOf(hue));
  const Rig rig = Assemble(zombie);
  // The effects are hung in place before Animate attaches the clips that address them. Hue 0, left
  // out of the loop above, is loaded there.
  AddFallEffect(*rig.shadow, "Burst", {0, 1.2f}, 1);
  AddFallEffect(*rig.shadow, "Daisy", {}, 6);
  Animate(zombie, LoadController(Zombie::ControllerPathOf(0)));
  return rig;
}

}  // namespace wex::figures
