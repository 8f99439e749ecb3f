/*
 * Sets the scene for the results: the green, the figures on the canvas, and the confetti and
 * streamers. The Occasion steers it through `won` and `unknown`: a win dresses the green for
 * victory, a known defeat brings zombies, ghost and smoke, and an unknown result leaves it plain.
 * BuildGreen works in world units, while AddCast places things in canvas pixels. BuildCelebration
 * takes no Occasion and makes its four effects whatever the outcome, keeping them in
 * controller.results.
 */
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/graphics/particles.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/scenery.h"
#include "scenes/results/results_scene.h"
#include "services/user_settings.h"
#include "session/final_score.h"

namespace wex::results {
namespace {

using namespace platform;
using figures::Pose;

SceneObject& AddScenery(SceneObject& parent, const std::string& name, Vec2 at, int order = 0) {
  SceneObject& piece = parent.AddChild(name, at);
  piece.Add<SpriteRenderer>(LoadSprite(kArt + name)).SetSorting("Ground", order);
  return piece;
}

ParticleSystem& AddParticles(SceneObject& parent, std::string name, Vec2 at,
                             const std::string& sprite) {
  auto& particles = parent.AddChild(std::move(name), at).Add<ParticleSystem>();
  particles.sprites = {LoadSprite(sprite)};
  return particles;
}

/// Takes the object across the view again and again, starting `share` of the way along.
void Cross(SceneObject& object, Vec2 from, Vec2 to, float seconds, float share) {
  // The time left to the far edge. With 26 seconds and a share of 0.32 it is 17.68: the object
  // sets out 32% along, arrives at 17.68, is back at `from` by 17.69 and spends the last 8.31
  // seconds reaching its starting point, where the loop closes. Keys must rise in time, so `share`
  // has to stay a little above 0, and below 1 to leave the first leg any time.
  const float rest = seconds * (1 - share);
  const Vec2 start = Lerp(from, to, share);
  // Both legs are linear and take time in proportion to their length, so the pace is all but the
  // same before and after the jump.
  object.Add<Animator>(Share(Clip("Cross", seconds)
                                 .Looping()
                                 .Position("", {{0, start},
                                                {rest, to, Ease::Linear},
                                                {rest + 0.01f, from, Ease::Step},
                                                {seconds, start, Ease::Linear}})));
}

void DressForVictory(SceneObject& green) {
  SceneObject& rays = AddScenery(green, "Rays", {-6.4f, -1.2f}).SetLocalScale(2.2f);
  rays.Get<Renderer>()->color.a = 0.65f;
  menu::Spin(rays, 50);
  menu::Sway(menu::AddProp(green, "Bunting", {-4.9f, 5.2f}, "Air"), 0.5f, 3.1f);
  menu::Sway(menu::AddProp(green, "Bunting", {5, 5.3f}, "Air"), 0.5f, 3.7f);
  menu::Sway(menu::AddProp(green, "ToyBalloons", {-8.85f, -2.7f}).SetLocalScale(1.15f), 5, 3.3f);
  for (int flier = 0; flier < 3; ++flier) {
    const float n = static_cast<float>(flier);
    SceneObject& bird = green.AddChild("Bird");
    // Pulse scales the inner picture while Cross moves the outer bird, so each motion has an
    // object to itself. The growth of -0.3 shrinks the picture to 0.7 and back, and beats of 0.5,
    // 0.57 and 0.64 seconds keep the three out of step.
    menu::Pulse(menu::AddProp(bird, "Bird", {}, "Ground"), -0.3f, 0.5f + 0.07f * n);
    // Heights of 3.5, 3.75 and 4 at the near edge narrow to 4.6 at the far one, and shares of
    // 0.32, 0.355 and 0.39 keep the flock close together.
    Cross(bird, {-10.5f, 3.5f + 0.25f * n}, {10.5f, 4.6f}, 26, 0.32f + 0.035f * n);
  }
}

void DressForDefeat(SceneObject& green) {
  // The new residents take their evening stroll.
  for (int hue = 0; hue < figures::kZombieHues; ++hue) {
    SceneObject& stroller = green.AddChild("Stroller");
    figures::AddZombie(stroller, hue, Pose::Walk, {.feet = {}, .height = 135})
        .Get<SortingGroup>()
        ->tint = Color::Hex(0xb4a8d0);
    // The strollers are spaced 0.19 of the way apart: hue 0 starts at 0.05, hue 4 at 0.81. Hue 5
    // would reach 1 and leave Cross no first leg, so more than five hues need a smaller step.
    Cross(stroller, {-10.5f, -2.62f}, {10.5f, -2.62f}, 44, 0.05f + 0.19f * static_cast<float>(hue));
  }
  SceneObject& ghost = green.AddChild("Ghost", {-1.5f, 3.2f});
  // The ghost hangs in the air, so the figure's shadow at its feet is turned off. The lookup
  // counts on a descendant of exactly that name.
  figures::AddGhost(ghost, {.feet = {}, .height = 150})
      .FindDescendant("Shadow")
      ->Get<Renderer>()
      ->SetEnabled(false);
  menu::Drift(ghost, {0.5f, 0.25f}, 7);

  auto& smoke = AddParticles(green, "Smoke", {-4.3f, -0.9f}, "Sprites/Menu/Puff");
  smoke.SetSortingLayer("Ground");
  smoke.tints = {Color::Hex(0x4a3c5c, 0.55f)};
  smoke.rate = 2.5f;
  smoke.lifetime = {3.5f, 4.5f};
  smoke.startSpeed = 0.55f;
  smoke.direction = {92, 108};
  smoke.endScale = 2.6f;
  auto& fireflies = AddParticles(green, "Fireflies", {0, -3}, "Sprites/Title/Firefly");
  fireflies.area = {19, 4};
  fireflies.rate = 7;
  fireflies.lifetime = {1.5f, 3};
  fireflies.startSpeed = 0.3f;
  fireflies.fadeIn = 0.3f;
}

/// The loser's own small weather.
void AddRainCloud(SceneObject& canvas, Vec2 at) {
  SceneObject& weather = kit::AddGroup(canvas, "Weather", at);
  auto& rain = AddParticles(weather, "Rain", {0, -30}, kArt + "Raindrop");
  // Puts the drops behind the cloud picture, so that they seem to fall out of it.
  rain.sortingOrder = -1;
  rain.area = {200, 0};
  rain.rate = 34;
  rain.startSpeed = 6;
  // Equal bounds leave no spread: every drop falls straight down.
  rain.direction = {270, 270};
  rain.lifetime = {0.7f, 0.85f};
  rain.fadeOut = 0.15f;
  kit::AddImage(weather, "RainCloud", kArt + "RainCloud", {});
  // Moves the group, so that cloud and rain stay together.
  menu::Drift(weather, {22, 6}, 5);
}

/// Up to his neck in the lawn, and waving a white flag.
void AddSurrender(SceneObject& canvas, Vec2 at) {
  menu::Sway(kit::AddImage(canvas, "WhiteFlag", kArt + "WhiteFlag", at + Vec2{-112, 20}), 13, 1.3f);
  // Sinks 10 pixels and comes back up. The molehill is added after him, to cover the place where
  // he enters the ground.
  menu::Drift(kit::AddImage(canvas, "Loser", kArt + "Loser", at + Vec2{10, 136}), {0, -10}, 2.6f);
  kit::AddImage(canvas, "Molehill", kArt + "Molehill", at);
}

SceneObject& AddConfetti(const char* name, std::vector<Color> tints) {
  SceneObject& object = CreateObject(name, {0, 5.7f});
  auto& confetti = object.Add<ParticleSystem>();
  confetti.SetSorting("Air", 1);  // behind all that is to be read
  confetti.sprites = {LoadSprite(kArt + "ConfettiSquare"), LoadSprite(kArt + "ConfettiDot")};
  confetti.tints = std::move(tints);
  confetti.area = {9.6f, 0};  // it is shown at twice its size
  confetti.rate = 7;
  confetti.lifetime = {4.5f, 6};
  confetti.startSpeed = 2;
  confetti.speedFactor = {0.7f, 1.3f};
  // Eight degrees to either side of straight down, which is 270.
  confetti.direction = {262, 278};
  confetti.sway = 0.3f;
  confetti.scale = {0.7f, 1.1f};
  confetti.rotation = {0, 360};
  confetti.spin = {-260, 260};
  confetti.fadeIn = 0;
  confetti.fadeOut = 0.15f;
  return object;
}

/// Fired over the winner from either side, every few seconds.
SceneObject& AddStreamers(const char* name, float x, std::vector<Color> tints) {
  SceneObject& object = CreateObject(name, {x, -5.6f});
  auto& streamers = object.Add<ParticleSystem>();
  // Both sides aim inward, 26 degrees off the vertical: with the spread of 17 that is 47 to 81
  // from the left and 99 to 133 from the right. The sign of x decides the side, so an x of 0
  // counts as right.
  const float aim = x < 0 ? 64 : 116;
  streamers.SetSorting("Air", 1);
  streamers.sprites = {LoadSprite(kArt + "Streamer")};
  streamers.tints = std::move(tints);
  // There is no steady flow: ten streamers go off together, and the duration of 4 sets the length
  // of a round.
  streamers.rate = 0;
  streamers.burst = 10;
  streamers.duration = 4;
  streamers.lifetime = {2.4f, 3.2f};
  streamers.startSpeed = 21;
  streamers.speedFactor = {0.55f, 1.15f};
  streamers.direction = {aim - 17, aim + 17};
  streamers.gravity = {0, -5};
  streamers.drag = 0.75f;
  streamers.rotation = {0, 360};
  streamers.spin = {-170, 170};
  streamers.fadeIn = 0;
  return object;
}

}  // namespace

void BuildGreen(const Occasion& occasion) {
  // An unknown result shares the winner's picture; a known defeat gets the other.
  CreateObject("Background")
      .Add<SpriteRenderer>(
          LoadSprite(kArt + (occasion.won || occasion.unknown ? "GreenWon" : "GreenLost")))
      .SetSortingLayer("Background");
  SceneObject& green = CreateObject("Green");
  // On an ordinary day, the green is neither dressed up nor overrun.
  if (occasion.won) {
    DressForVictory(green);
  } else if (!occasion.unknown) {
    DressForDefeat(green);
  }
  // Depends on the setting and not on the result. Order 1 lays the lanterns over the scenery at
  // order 0.
  if (UserSettings::UsesHalloweenMaps()) AddScenery(green, "Lanterns", {-0.3f, -4.85f}, 1);
}

void AddCast(FinalScore& controller, SceneObject& canvas, const Occasion& occasion) {
  constexpr Vec2 kPlayer{-640, -420};
  constexpr Vec2 kZombie{-200, -456};
  constexpr float kPodiumHeight = 52;

  // Each character's own belongings lie about the figure.
  controller.results.playerImage =
      kit::AddImage(canvas, "PlayerImage", kArt + "TobinLost", kPlayer + Vec2{0, 40});
  // On a win the feet rise by the podium's height, from -420 to -368.
  figures::AddVillager(canvas, occasion.who, occasion.dress,
                       occasion.won       ? Pose::Cheer
                       : occasion.unknown ? Pose::Idle
                                          : Pose::Defeat,
                       {.feet = kPlayer + Vec2{0, occasion.won ? kPodiumHeight : 0},
                        .height = 420,
                        .pixelsPerUnit = 1});
  if (occasion.won) {
    AddSurrender(canvas, kZombie);
  } else {
    // At 520 above the feet of a figure 420 high, the cloud hangs about 100 over the head.
    if (!occasion.unknown) AddRainCloud(canvas, kPlayer + Vec2{-20, 520});
    figures::AddZombie(canvas, 0, Pose::Idle,
                       {.feet = kZombie, .height = 370, .pixelsPerUnit = 1, .mirrored = true});
  }

  // Sits 96 lower on a win, when the loser in his molehill takes the place of the standing zombie.
  SceneObject& bubble =
      kit::AddImage(canvas, "Bubble", kArt + "Bubble", {-238, occasion.won ? -70.0f : 26.0f});
  kit::AddLabel(bubble, "TauntText", "", {0, 24}, {380, 164}, kit::Body(38));
  // The clip does not loop: the bubble has no size until 0.6, reaches full size at 0.95 and then
  // stays.
  bubble.Add<Animator>(
      Share(Clip("Speak", 1).Scale("", {{0.6f, {0, 0}}, {0.95f, {1, 1}, Ease::Overshoot}})));
}

void BuildCelebration(FinalScore& controller) {
  FinalScore::Results& results = controller.results;
  const std::vector blues{kit::kWater, Color::Hex(0x3576b8), kit::kWhite};
  const std::vector reds{Color::Hex(0xe0483f), Color::Hex(0xf08aa0), kit::kGold};
  // The palettes are passed by value, so each call moves from its own copy and one list can serve
  // both confetti and streamers.
  results.blueConfetti = AddConfetti("BlueConfetti", blues);
  results.redConfetti = AddConfetti("RedConfetti", reds);
  results.blueStreamer = AddStreamers("BlueStreamer", -9.6f, blues);
  results.redStreamer = AddStreamers("RedStreamer", 1, reds);
}

}  // namespace wex::results
