/*
 * Builds the title scene around a single three-second clip. The helpers add their objects under
 * the title and their keys to the clip, addressing children by name, and the finished clip then
 * goes to the animator. Events in the clip call back into the splash controller and the sound
 * player, and the one at the end starts the loading of the main screen.
 */
#include "scenes/splash/splash_scene.h"

#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/particles.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene.h"
#include "scenes/figures/figures.h"
#include "scenes/playfield/playfield.h"
#include "scenes/run_long.h"
#include "services/sound_manager.h"
#include "session/splash_screen.h"

namespace wex {
namespace {

using namespace platform;
using figures::Pose;

// The clip's length. The horde, the bat, the board and the final event are timed by it, while the
// letters and the fright have fixed times that must stay within it.
constexpr float kTitleSeconds = 3;
constexpr float kRoadY = -4.4f;

// The name is at once the child's name, its picture's file name and its path in the clip. The
// order of the array decides the drawing, and landsAt the order of the falls.
struct Letter {
  const char* name;
  Vec2 foot;
  float landsAt;
};
// The e comes last, so that it is drawn over its neighbours.
constexpr Letter kLetters[] = {
    {"W", {-2.3f, 0.6f}, 0.45f}, {"X", {2.8f, 0.6f}, 1.05f}, {"E", {0.4f, 0.6f}, 0.75f}};

SceneObject& AddPicture(SceneObject& parent, const std::string& name, Vec2 at, const char* layer) {
  SceneObject& picture = parent.AddChild(name, at);
  picture.Add<SpriteRenderer>(LoadSprite("Sprites/Title/" + name)).SetSortingLayer(layer);
  return picture;
}

/// Each letter drops in and squashes as it lands.
void AddLetters(SceneObject& title, Clip& clip) {
  for (const auto& [name, foot, landsAt] : kLetters) {
    const Vec2 above = foot + Vec2{0, 5.5f};
    AddPicture(title, name, above, "Air");
    // A fall takes 0.3 s and the landings are 0.3 s apart, so each letter sets off as the one
    // before lands: W at 0.45, E at 0.75, X at 1.05.
    clip.Position(name, {{landsAt - 0.3f, above}, {landsAt, foot, Ease::In}});
    // For the W: stretched at 0.43 s, flattest at 0.52 s and back to its own shape at 0.85 s.
    clip.Scale(name, {{landsAt - 0.02f, {0.9f, 1.12f}},
                      {landsAt + 0.07f, {1.18f, 0.76f}, Ease::Out},
                      {landsAt + 0.4f, {1, 1}, Ease::Overshoot}});
  }
  // The X has settled by 1.45 s, so its wobble does not mix with the squash.
  clip.Rotation("X", {{1.7f, 0}, {1.9f, -6}, {2.1f, 4}, {2.3f, -2}, {2.5f, 0}});
}

/// Zombies shamble up the lane, and the villagers notice.
void AddSiege(SceneObject& title, Clip& clip, Animator& animator) {
  // The handler below runs long after this function has returned, so it captures these handles by
  // value.
  const Ref<SceneObject> tobin = figures::AddVillager(
      title, figures::Villager::Tobin, figures::Dress::Plain, Pose::Wave, {{-5.2f, kRoadY}, 330});
  const Ref<SceneObject> tilda =
      figures::AddVillager(title, figures::Villager::Tilda, figures::Dress::Plain, Pose::Idle,
                           {{-7.4f, kRoadY + 0.2f}, 330});
  // The name must match the handler's, for the two are joined by this string alone.
  clip.Event(1.5f, "Fright");
  animator.On("Fright", [=] {
    figures::SetPose(*tobin, Pose::Scared);
    figures::SetPose(*tilda, Pose::Scared);
  });

  SceneObject& horde = title.AddChild("Horde");
  for (int hue = 0; hue < 3; ++hue) {
    // Feet are relative to the horde, at x 0, 2 and 4, with the middle zombie a little higher up
    // the lane. Moving the parent moves the three together, and they end at 4.4, 6.4 and 8.4.
    const Vec2 feet{2.0f * static_cast<float>(hue), kRoadY + (hue == 1 ? 0.35f : -0.1f)};
    figures::AddZombie(horde, hue, Pose::Walk, {.feet = feet, .height = 320, .mirrored = true});
  }
  clip.Position("Horde", {{0, {8.4f, 0}}, {kTitleSeconds, {4.4f, 0}, Ease::Linear}});
}

void AddNightLife(SceneObject& title, Clip& clip) {
  AddPicture(title, "Bat", {}, "Ground");
  clip.Position("Bat", {{0, {9, 2.2f}}, {kTitleSeconds, {5.2f, 4.4f}, Ease::Linear}});
  Keys<Vec2> flaps;
  // A key falls every 0.125 s, alternating between full width and 0.55, which reads as wingbeats.
  for (int beat = 0; beat < 24; ++beat) {
    flaps.push_back({kTitleSeconds * static_cast<float>(beat) / 24, {beat % 2 ? 0.55f : 1, 1}});
  }
  clip.Scale("Bat", flaps);

  auto& fireflies = title.AddChild("Fireflies", {0, -2.4f}).Add<ParticleSystem>();
  fireflies.sprites = {LoadSprite("Sprites/Title/Firefly")};
  fireflies.area = {19, 3.5f};
  // At 12 a second and lives of 1.5 to 3 s, some 18 to 36 are alight at a time.
  fireflies.rate = 12;
  fireflies.lifetime = {1.5f, 3};
  fireflies.startSpeed = 0.3f;
  fireflies.fadeIn = 0.3f;
}

void AddProgressBar(SplashScreen& splash) {
  splash.emptyProgressBar = LoadTexture("Sprites/Title/BarEmpty");
  // The full and the purple bar share one texture.
  splash.fullProgressBar = splash.purpleProgressBar = LoadTexture("Sprites/Title/BarFill");
  // At this scale the controller stands it on top of the bar.
  constexpr float kScale = 1.6f;
  SceneObject& walker = CreateObject("LevelLoadingZombie").SetLocalScale(kScale);
  // The scale and the pixels per unit cancel out: 150 / 160 * 1.6 gives a figure 1.5 units tall,
  // as it would be unscaled at 100 pixels per unit.
  figures::AddZombie(walker, 3, Pose::Walk, {.height = 150, .pixelsPerUnit = 100 * kScale});
  splash.levelLoadingZombie = walker;
}

}  // namespace

void BuildSplashScene() {
  // Comes first, because the fanfare's handler uses the sound player's instance without a check.
  CreateRunLongObjects();
  CreateZombieManager();
  CreateObject("Main Camera", {0, 0, -10}).Add<Camera>(5.4f);

  SceneObject& title = CreateObject("Title");
  auto& splash = title.Add<SplashScreen>();
  auto& animator = title.Add<Animator>();
  Clip clip("Title", kTitleSeconds);
  AddPicture(title, "Dusk", {}, "Background");
  AddLetters(title, clip);
  AddSiege(title, clip, animator);
  AddNightLife(title, clip);
  AddProgressBar(splash);

  // The controller draws its bar and its caption on this, once the clip has ended.
  AddPicture(title, "LoadingBoard", {0, -1.68f}, "Ground").SetLocalScale(0);
  // The board stays at zero scale until 2.7 s and is fully open as the clip ends.
  clip.Scale("LoadingBoard",
             {{kTitleSeconds - 0.3f, {0, 0}}, {kTitleSeconds, {1, 1}, Ease::Overshoot}});

  clip.Event(0, "AnimationStarted").Event(0, "Fanfare").Event(kTitleSeconds, "LoadMainScreen");
  // Both handlers refer to the splash controller, which sits on the same object as the animator.
  animator.On("AnimationStarted", [&splash] { splash.AnimationStarted(); });
  animator.On("LoadMainScreen", [&splash] { splash.LoadMainScreen(); });
  // Its three thumps fall with the letters.
  animator.On("Fanfare", [fanfare = LoadAudioClip("Sounds/FX/title_fanfare")] {
    SoundManager::Instance->PlaySingleInPool(fanfare, false);
  });
  // The move empties the clip, so every track and event has to be added before this.
  animator.SetController(Share(std::move(clip)));
}

}  // namespace wex
