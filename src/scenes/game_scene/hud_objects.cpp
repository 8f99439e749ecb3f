/*
 * Builds the strip at the right edge, the score and zombie displays and the round banner, and
 * leaves in the HUD references to the parts that it drives. The gauge, signs and buttons share one
 * pixel-scaled panel that hangs from the HUD's picture, while each score or counter is a world
 * canvas of its own. The banner is not wired to the HUD: its canvas carries a tag, and an animator
 * flag sets it going.
 */
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene.h"
#include "scenes/figures/figures.h"
#include "scenes/game_scene/game_scene.h"
#include "scenes/kit/kit.h"
#include "services/wex_helper.h"
#include "session/hud.h"

namespace wex {
namespace {

using figures::Dress;
using figures::Villager;
using platform::Animator;
using platform::Clip;
using platform::Ease;
using platform::Image;
using platform::SpriteRenderer;
using platform::Widget;

// Pixels from the middle of the HUD's picture.
constexpr Vec2 kGauge{54.5f, 438};
// The buttons centre on this x, and the signs stand 3 pixels to its left.
constexpr float kColumn = 78;
constexpr float kSignY = 254;
constexpr float kFirstSlotY = 80;
// Taken off once per slot, as y points upwards: slot 0 is at 80, slot 1 at -36 and slot 2 at -152.
constexpr float kSlotSpacing = 116;

// In world units, unlike the constants above: half of a 1920-pixel view, 960 / 36, or about 26.7.
constexpr float kRightEdge = 960 / kGamePixelsPerUnit;

// Makes a root object in the world, so `at` is in units and not pixels. Within the "Hud" layer,
// `order` puts the planks (1) behind the HUD's picture (2), and both behind the panel (3).
SceneObject& CreatePicture(std::string name, std::string_view sprite, Vec3 at, int order) {
  SceneObject& object = platform::CreateObject(std::move(name), at);
  object.Add<SpriteRenderer>(platform::LoadSprite(sprite)).SetSorting("Hud", order);
  return object;
}

// For a portrait that exists already as a sprite, where the kit's AddImage would load one by its
// path.
SceneObject& AddPortrait(SceneObject& parent, SpritePtr portrait, Vec2 at, float size) {
  SceneObject& object = kit::AddGroup(parent, "Portrait", at, {size, size});
  object.Add<Image>(std::move(portrait));
  return object;
}

void AddGauge(SceneObject& panel, HUD& hud) {
  kit::AddImage(panel, "Heart", "Sprites/Hud/Heart", kGauge + Vec2{0, -47}, {44, 42})
      .Add<Animator>(Share(Clip("Beat", 1.1f)
                               .Looping()
                               .Scale("", {{0, {1, 1}}, {0.12f, {1.16f, 1.16f}}, {0.3f, {1, 1}}})));
  // The needle is a sprite in the world, not a widget. The panel shrinks its children to 1/36, so
  // a local scale of 36 brings the sprite back to its natural size.
  SceneObject& needle = panel.AddChild("HealthGauge", kGauge).SetLocalScale(kGamePixelsPerUnit);
  needle.Add<SpriteRenderer>(platform::LoadSprite("Sprites/Hud/Needle"));
  hud.hUDHealthGauge = needle;
}

/// A villager at a window, holding up the round. It waits out of sight until the HUD chooses it.
SceneObject& AddSign(SceneObject& panel, Villager who, const std::string& name) {
  constexpr Vec2 kHead{0, 2};
  constexpr Vec2 kPlacard{0, -78};
  SceneObject& sign = kit::AddGroup(panel, name + " hud", {kColumn - 3, kSignY}, {160, 200});
  // One clip moves both costumes. Each pass of the loop adds the curves of one head under its own
  // path from the sign, such as "TobinHudHalloween/Portrait", so either look sways in the same
  // rhythm.
  Clip idle("Idle", 3.2f);
  idle.Looping();
  for (const Dress dress : {Dress::Plain, Dress::Halloween}) {
    const std::string costume = dress == Dress::Halloween ? "Halloween" : "";
    const std::string dressed = name + costume;
    SceneObject& look = kit::AddGroup(sign, (name + "Hud").append(costume), {}, {160, 200});
    kit::AddImage(look, "Window", "Sprites/Hud/Window" + dressed, {});
    AddPortrait(look, figures::Portrait(who, dress), kHead, 122);
    kit::AddImage(look, "Placard", "Sprites/Hud/Placard" + dressed, kPlacard);
    const std::string head = look.Name() + "/Portrait";
    // The first and last keys are equal, so the loop closes without a jump. The paths contain
    // object names, so renaming a look or its portrait would cut it off from the clip.
    idle.Rotation(head, {{0, -3}, {1.6f, 3}, {3.2f, -3}})
        .Position(head, {{0, kHead}, {1.6f, kHead + Vec2{0, -3}}, {3.2f, kHead}});
  }
  // Added after both looks, so that it is drawn over either placard, and to the sign itself, so
  // that one text serves both costumes.
  kit::AddLabel(sign, "SignText", "", kPlacard, {98, 44}, kit::Heading(30, kit::kInk))
      .SetLocalScale(1.3f);
  sign.Add<Animator>(Share(std::move(idle)));
  return sign.SetZ(kHiddenZ);
}

// The texts are found by the name that AddSign gives its label, so the two must change together.
// For Milo only the text is kept, not the sign.
void AddSigns(SceneObject& panel, HUD::Signs& signs) {
  signs.hudTobin = AddSign(panel, Villager::Tobin, "Tobin");
  signs.hudTobinSignText = signs.hudTobin->FindChild("SignText");
  signs.hudTilda = AddSign(panel, Villager::Tilda, "Tilda");
  signs.hudTildaSignText = signs.hudTilda->FindChild("SignText");
  signs.hudMiloSignText = AddSign(panel, Villager::Milo, "Milo").FindChild("SignText");
}

// The handlers hold the HUD by reference, so it must outlive these buttons. The slot is captured
// by value, since the loop variable changes.
void AddButtons(SceneObject& panel, HUD& hud) {
  for (int slot = 0; slot < HUD::kBonusSlots; ++slot) {
    SceneObject& button = kit::AddPictureButton(
        panel, "BonusButton" + std::to_string(slot), "Sprites/Hud/Slot",
        {kColumn, kFirstSlotY - kSlotSpacing * slot}, [&hud, slot] { hud.HudButtonPressed(slot); });
    // Has no sprite yet. The scale undoes that of the panel, as for the needle.
    button.AddChild("Picture").SetLocalScale(kGamePixelsPerUnit).Add<SpriteRenderer>();
    // Appended in slot order, so an index into this list is the number that the button reports.
    hud.hudBonusButtons.emplace_back(button);
  }
  const auto takeScreenshot = [&hud] {
    WexHelper::ClickAndVibrate();
    hud.ScreenshotButtonPressed();
  };
  kit::AddIconButton(panel, "ScreenshotButton", "Camera", {kColumn, -372}, kit::Paint::Wood,
                     takeScreenshot, 76);
  hud.pauseButton = kit::AddIconButton(
      panel, "PauseButton", "Pause", {kColumn, -474}, kit::Paint::Orange,
      [&hud] { hud.PauseButtonClicked(); }, 112);
}

/// The session places it, by the size of its rectangle.
SceneObject& CreateDisplay(std::string name, Vec2 size) {
  SceneObject& display = kit::WorldCanvas(std::move(name), {}, kGamePixelsPerUnit, "Hud", 1);
  display.Get<Widget>()->size = size;
  return display;
}

// Gives the display's root, and the two labels through `title` and `value`. The labels are 280
// pixels wide in a display of 100, and aligned left, so their text starts 140 pixels left of the
// display's middle.
SceneObject& CreateScore(std::string name, Ref<SceneObject>& title, Ref<SceneObject>& value) {
  SceneObject& score = CreateDisplay(name + "SceneObject", {100, 100});
  title = kit::AddLabel(score, name + "Title", "", {0, 16}, {280, 44},
                        kit::Title(30, kit::kGold).Left());
  value = kit::AddLabel(score, name, "", {0, -28}, {280, 68}, kit::Title(52).Left());
  return score;
}

/// Gives the text.
SceneObject& CreateCounter(std::string name, std::string_view board, float width,
                           const kit::Lettering& lettering) {
  // The positions depend on the width so that the head stays 20 pixels inside the board's left
  // edge: with 200 its middle is at -48, with 300 at -98. The text gets what remains, 94 or 194
  // pixels.
  SceneObject& counter = CreateDisplay(name, {width, 80});
  kit::AddImage(counter, "Board", board, {0, -40}, {width, 96});
  AddPortrait(counter, figures::ZombiePortrait(0), {52 - width / 2, -34}, 64);
  return kit::AddLabel(counter, name + "Text", "", {30, -30}, {width - 106, 68}, lettering);
}

}  // namespace

void BuildHud(HUD& hud) {
  CreatePicture("HUDBackground", "Sprites/Hud/Planks", {kRightEdge, 0, 20}, 1);
  hud.hudObject = CreatePicture("HUDObject", "Sprites/Hud/Hud", {}, 2);
  SceneObject& panel = kit::WorldCanvas("HUDPanel", {}, kGamePixelsPerUnit, "Hud", 3);
  // From here on, whatever moves or hides the HUD's picture takes the gauge, signs and buttons
  // along.
  panel.SetParent(hud.hudObject);
  AddGauge(panel, hud);
  AddSigns(panel, hud.signs);
  AddButtons(panel, hud);

  auto& displays = hud.displays;
  CreateScore("PlayerScore", displays.playersScoreTitle, displays.playersScore);
  displays.playersHighScoreSceneObject =
      CreateScore("PlayerHighScore", displays.playersHighScoreTitle, displays.playersHighScore);
  displays.zombiesLeftSinglePlayer =
      CreateCounter("ZombiesLeftSinglePlayer", "Sprites/Hud/CounterDark", 200, kit::Title(50));
  displays.zombiesLeftMultiplayer = CreateCounter(
      "ZombiesLeftMultiplayer", "Sprites/Hud/CounterLight", 300, kit::Heading(46, kit::kInk));
  // Nothing is counted until the first countdown is over.
  displays.zombiesLeftSinglePlayer->Get<platform::Text>()->text = "0";
  displays.zombiesLeftMultiplayer->Get<platform::Text>()->text = "0 - 0";
}

void BuildRoundBanner() {
  SceneObject& canvas = kit::ScreenCanvas("WaveUI", "Hud", 4).SetTag("WaveUI");
  // Scaled to nothing, so that the banner is out of sight until the countdown plays.
  SceneObject& banner = kit::AddGroup(canvas, "Banner", {0, 250}, {940, 240}).SetLocalScale(0);
  // Both heads are made before the cloth, so they are drawn behind it and seem to rise from it.
  // Their places at the sides come from the clip.
  AddPortrait(banner, figures::ZombiePortrait(0), {}, 150).SetName("Left");
  AddPortrait(banner, figures::ZombiePortrait(2), {}, 150).SetName("Right");
  kit::AddImage(banner, "Cloth", "Sprites/Hud/Banner", {0, 10});
  kit::AddLabel(banner, "WaveCountdownText", "", {0, 40}, {620, 110}, kit::Title(84));

  // Two seconds, like the countdown; the text jumps when its words change half way.
  Clip countdown("Countdown", 2);
  countdown
      .Scale("Banner",
             {{0, {0, 0}}, {0.35f, {1, 1}, Ease::Overshoot}, {1.8f, {1, 1}}, {2, {0, 0}, Ease::In}})
      .Rotation("Banner", {{0, -8}, {0.45f, 2}, {1, -1.5f}, {1.5f, 1}, {2, -4}})
      .Scale("Banner/WaveCountdownText",
             {{0.95f, {1, 1}}, {1.05f, {1.25f, 1.25f}, Ease::Out}, {1.3f, {1, 1}}});
  // `late` delays the right head by 0.2 seconds: it rises from 0.45 to 0.75, the left one from
  // 0.25 to 0.55. Its last key falls at 1.8 + 0.2 = 2, the very end of the clip, so a longer delay
  // would need a longer clip.
  for (const auto& [head, x, late] :
       {std::tuple{"Banner/Left", -250.0f, 0.0f}, std::tuple{"Banner/Right", 250.0f, 0.2f}}) {
    countdown.Position(head, {{0.25f + late, {x, 70}}, {0.55f + late, {x, 138}, Ease::Overshoot}})
        .Scale(head, {{0.25f + late, {0, 0}}, {0.45f + late, {1, 1}, Ease::Out}})
        .Rotation(head, {{0.6f + late, 0}, {1 + late, 7}, {1.4f + late, -7}, {1.8f + late, 0}});
  }
  platform::AnimationController controller;
  // "Away" holds the banner at zero scale until the flag "WaveCountdown" is true. The countdown
  // also ends at zero scale, so the banner vanishes by itself after two seconds.
  controller.AddState(std::move(Clip("Away", 1).Scale("Banner", {{0, {0, 0}}})))
      .AddState(std::move(countdown))
      .AddTransition("Away", "Countdown", {platform::IsTrue("WaveCountdown")});
  canvas.Add<Animator>(Share(std::move(controller)));
}

}  // namespace wex
