/*
 * Builds the level-up and achievement shows of the results screen, with their Continue buttons,
 * and records the parts in controller.achievements. AddShow makes what both have in common:
 * dimmer, prize, rays, stars, villager and a timed clip. AddLevelUp and AddAchievement then add a
 * caption and a plaque to the stage it returns. The clip moves children by name, and its events
 * start the sound and report the end through AchievementEvents, so names and child order are part
 * of the working, not just labels.
 */
#include "frontend/achievement_events.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/audio/audio.h"
#include "platform/graphics/particles.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene.h"
#include "platform/ui/widgets.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/scenery.h"
#include "scenes/results/results_scene.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/final_score.h"

namespace wex::results {
namespace {

using namespace platform;

// Both the length of the show and the moment of its closing event. The keys in AddShow's clip have
// to fall within it; the latest is the prize's at 1.4.
constexpr float kShowSeconds = 1.6f;
// When the prize reaches its largest size. The star burst waits for it, and the rays begin to open
// 0.1 seconds earlier.
constexpr float kLandsAt = 0.55f;
/// Right of the middle, clear of the profile card.
constexpr Vec2 kStage{230, 40};

struct Rosette {
  const char* key;
  const char* picture;
};
constexpr Rosette kRosettes[] = {{"RestInPeace", "restInPeace"},
                                 {"ArmsDealer", "armsDealer"},
                                 {"HighMaintenance", "highMaintenance"},
                                 {"Champion", "champion"},
                                 {"Milo", "milo"}};

/// Keeps its text at the player's level, which rises while the star is on show.
class LevelNumber : public Component {
 public:
  void FrameStep() override {
    Object().Get<Text>()->text = std::to_string(UserSettings::playersCurrentXPLevel);
  }
};

// Size zero at `time`, then full size 0.35 seconds later, after swelling a little beyond it.
// PopAt(0.7) is done at 1.05.
Keys<Vec2> PopAt(float time) { return {{time, {0, 0}}, {time + 0.35f, {1, 1}, Ease::Overshoot}}; }

void AddStarBurst(SceneObject& stage) {
  auto& stars = stage.AddChild("Stars").Add<ParticleSystem>();
  // The orders set within a show are -3 for the dimmer, -2 for the rays and -1 for the stars,
  // which leaves the prize in front of them.
  stars.sortingOrder = -1;
  stars.sprites = {LoadSprite("Sprites/Menu/Sparkle")};
  stars.tints = {kit::kGold, kit::kWhite};
  stars.startDelay = kLandsAt;
  stars.duration = 2.4f;
  stars.burst = 30;
  stars.rate = 6;
  stars.startSpeed = 8;
  stars.speedFactor = {0.5f, 1.2f};
  stars.drag = 0.8f;
  stars.lifetime = {1, 1.8f};
  stars.scale = {0.7f, 1.5f};
  stars.spin = {-120, 120};
}

/// The lettering is a picture, with the English one and the German one as its children.
SceneObject& AddCaption(SceneObject& stage, const std::string& name) {
  // The caption itself carries the English picture, and both language children start switched off,
  // ready for one to be picked.
  SceneObject& caption = kit::AddImage(stage, "Caption", kArt + name + "English", {0, 362});
  for (const char* language : {"English", "German"}) {
    kit::AddImage(caption, language, kArt + name + language, {}).SetActive(false);
  }
  return caption;
}

/// A prize spins in before turning rays, and the player cheers. Gives the stage, which is the first
/// child of the whole, and whose own first child is the prize.
SceneObject& AddShow(SceneObject& canvas, std::string name, const Occasion& occasion,
                     const std::string& prize, Vec2 prizeSize, AudioClipPtr sting) {
  SceneObject& whole = kit::AddGroup(canvas, std::move(name));
  SceneObject& stage = kit::AddGroup(whole, "Stage", kStage);
  // The stage must be the first child, so the dimmer is added after it and needs the lowest order
  // to lie behind.
  kit::AddDimmer(whole).Get<Image>()->sortingOrder = -3;
  kit::AddImage(stage, "Prize", prize, {}, prizeSize);
  // Two nested objects, because two animators are at work: Spin turns the rays while the show's
  // clip scales the group round them.
  SceneObject& rays =
      kit::AddImage(kit::AddGroup(stage, "Glory"), "Rays", kArt + "Rays", {}, {1300, 1300});
  rays.Get<Image>()->sortingOrder = -2;
  menu::Spin(rays, 24);
  AddStarBurst(stage);
  figures::AddVillager(whole, occasion.who, occasion.dress, figures::Pose::Cheer,
                       {.feet = {-560, -430}, .height = 460, .pixelsPerUnit = 1});

  // Caption and Plaque do not exist yet: the callers add them to the stage under exactly these
  // names once AddShow has returned. A renamed child would miss its motion.
  Clip clip("Show", kShowSeconds);
  clip.Scale("Prize",
             {{0.1f, {0, 0}}, {kLandsAt, {1.2f, 1.2f}, Ease::In}, {0.9f, {1, 1}, Ease::Overshoot}})
      .Rotation("Prize", {{0.1f, 360}, {kLandsAt, -8, Ease::Out}, {0.8f, 5}, {1.1f, -2}, {1.4f, 0}})
      .Scale("Glory", PopAt(kLandsAt - 0.1f))
      .Scale("Caption", PopAt(0.7f))
      .Scale("Plaque", PopAt(0.95f))
      .Event(0, "Sting")
      .Event(kShowSeconds, "AchievementFinished");
  auto& relay = stage.Add<AchievementEvents>();
  auto& animator = stage.Add<Animator>(Share(std::move(clip)));
  // The sound is captured by value, as the parameter is gone by the time the event fires.
  animator.On("Sting", [sting] { SoundManager::Instance->PlaySingleInPool(sting, false); });
  // The relay can be held by reference, because it sits on the same object as the animator.
  animator.On("AchievementFinished", [&relay] { relay.AchievementFinished(); });
  return stage;
}

void AddLevelUp(FinalScore::Achievements& shows, SceneObject& canvas, const Occasion& occasion) {
  SceneObject& stage = AddShow(canvas, "LevellingAnimation", occasion, kArt + "Star", {},
                               LoadAudioClip("Sounds/FX/level_up"));
  // Child 0 is the prize, so the number grows and turns with the star.
  kit::AddLabel(stage.Child(0), "NewLevel", "", {0, 0}, {190, 200}, kit::Title(128).Plain())
      .Add<LevelNumber>();
  SceneObject& plaque = kit::AddImage(stage, "Plaque", kArt + "Plaque", {0, -322}, {900, 130});
  kit::AddLabel(plaque, "Text", "LevelUpText", {0, 4}, {800, 90}, kit::Body(36));
  // The parent rather than the stage, so that switching it takes in the dimmer and the villager
  // too.
  shows.levellingAnimation = stage.Parent();
  shows.levellingAnimationSprite = AddCaption(stage, "LevelUp");
}

void AddAchievement(FinalScore::Achievements& shows, SceneObject& canvas,
                    const Occasion& occasion) {
  const std::string ribbons = "Sprites/Parlour/Ribbons/";
  for (const auto& [key, picture] : kRosettes) {
    // Added in the order of kRosettes, each named by its key. They hang on the canvas itself,
    // outside the show.
    shows.achievementRosettes.emplace_back(kit::AddImage(canvas, key, ribbons + picture, {}));
  }
  SceneObject& stage =
      AddShow(canvas, "AchievementAnimation", occasion, ribbons + kRosettes[0].picture, {328, 466},
              LoadAudioClip("Sounds/FX/rosette_pinned"));
  // The clip drives the prize's scale and rotation but not its position, so this shift of 36
  // upward lasts.
  stage.Child(0).SetLocalPosition({0, 36});
  SceneObject& plaque = kit::AddImage(stage, "Plaque", kArt + "Plaque", {0, -300}, {900, 190});
  shows.achievementTitleText = kit::AddLabel(plaque, "AchievementTitleText", "", {0, 38}, {800, 76},
                                             kit::Heading(54, kit::kRed));
  shows.achievementThresholdText =
      kit::AddLabel(plaque, "AchievementThresholdText", "", {0, -30}, {820, 70}, kit::Body(32));
  shows.achievementAnimation = stage.Parent();
  shows.achievementTextsprite = AddCaption(stage, "Achievement");
}

}  // namespace

void BuildAnnouncements(FinalScore& controller, const Occasion& occasion) {
  FinalScore::Achievements& shows = controller.achievements;
  SceneObject& canvas = kit::WorldCanvas("Announcements", {}, kPixelsPerUnit, "Dialog");
  AddLevelUp(shows, canvas, occasion);
  AddAchievement(shows, canvas, occasion);
  shows.purchaseAnimationAudioClip = LoadAudioClip("Sounds/FX/celebration_loop");

  // A low screen has the buttons a little higher: 240 pixels below their holder.
  constexpr Vec2 kButton{0, -256};
  constexpr Vec2 kSize{440, 116};
  // Hangs on the canvas beside the two shows, not inside either, so that one pair of buttons can
  // serve both.
  SceneObject& holder = kit::AddGroup(canvas, "ContinueButtons", {kStage.x, -190});
  shows.continueButtonSceneObject = holder;
  shows.continueButton = kit::AddButton(holder, "ContinueButton", "", kButton, kSize,
                                        kit::Paint::Orange, WexHelper::ClickAndVibrate);
  // Has the same place and size as the orange button, so the two can be swapped without a shift.
  // It is given no action and is made not interactable.
  shows.continueGreyButton =
      kit::AddButton(holder, "ContinueGreyButton", "", kButton, kSize, kit::Paint::Grey);
  shows.continueGreyButton->Get<Button>()->interactable = false;
}

}  // namespace wex::results
