/*
 * Builds the options room and its audio and controller dialogs, and gives the controller
 * references to the parts it must reach. BuildOptions runs Furnish, BuildAudioDialog and
 * BuildControllerDialog, which fill `options`, `audio` and `controls` in turn. Presses travel back
 * through lambdas that hold the controller by reference, so the controller has to outlive the
 * buttons.
 */
#include "frontend/presstoplay.h"
#include "platform/audio/audio.h"
#include "platform/graphics/particles.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene.h"
#include "scenes/menu/indoors.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/scenery.h"

namespace wex::menu {
namespace {

using kit::Paint;

const std::string kArt = "Sprites/Workshop/";

void AddNotes(Vec2 horn) {
  // `horn` is in canvas pixels from the room's centre, while the particles stand in the world, so
  // it is divided by kPixelsPerUnit before the centre is added. The notes are an object of their
  // own, not a child of the room, and do not switch off with it.
  auto& notes = platform::CreateObject("Notes", kOptions + horn / kPixelsPerUnit)
                    .Add<platform::ParticleSystem>();
  notes.SetSorting("Hud", 1);
  notes.sprites = {platform::LoadSprite(kArt + "note")};
  notes.tints = {kit::kWhite, Color::Hex(0xffd95a), Color::Hex(0xf0a6b0)};
  notes.rate = 1.4f;
  notes.startSpeed = 0.7f;
  // From just left of straight up, which is 90, to well over to the left.
  notes.direction = {95, 150};
  notes.sway = 0.15f;
  notes.lifetime = {2, 2.6f};
  notes.scale = {0.7f, 1.1f};
  notes.rotation = {-20, 20};
}

/// Something on the bench, and the plate below it that says what it opens. Both take the press.
void AddApparatus(SceneObject& room, const std::string& name, const char* sprite, Vec2 at,
                  const kit::Action& open, Ref<SceneObject>& button, Ref<SceneObject>& text) {
  // The stored button is the picture, not the plate: switching it off leaves the plate and its
  // label in place. The plate's fixed height of -248 lines up the plates of all the apparatus,
  // however high the things themselves stand.
  button = kit::AddPictureButton(room, name, kArt + sprite, at, open);
  SceneObject& plate =
      kit::AddPictureButton(room, name + "Plate", kArt + "plate", {at.x, -248}, open);
  text = kit::AddLabel(plate, name + "Text", "", {0, 4}, {280, 70}, kit::Heading(48, kit::kInk));
}

void Furnish(presstoplay& c) {
  OptionsRoom& options = c.options;
  SceneObject& room = BuildRoom("Workshop", kOptions);

  Sway(AddFixture(room, kArt + "lamp", Spot(1210, 86)), 4, 4.2f);
  Sway(AddFixture(room, kArt + "dangler", Spot(1700, 202)), 9, 2.2f);
  options.hangInThereText = kit::AddLabel(room, "HangInThereText", "", Spot(1684, 402), {236, 64},
                                          kit::Heading(34, kit::kRed))
                                .SetLocalRotation(-2);

  AddApparatus(
      room, "AudioSettingsButton", "gramophone", Spot(594, 510), [&c] { c.Audiosettings(); },
      options.audioSettingsButton, options.audioSettingsButtonText);
  AddNotes(Spot(500, 400));
  // Separate from the contraption's picture, so that it can turn while that stands still.
  Spin(AddFixture(room, kArt + "cog", Spot(980, 548)), 7);
  AddApparatus(
      room, "ControllerSettingsButton", "contraption", Spot(960, 552),
      [&c] { c.ControllerSettings(); }, options.controllerSettingsButton,
      options.controllerSettingsButtonText);
  // The mirror's object name speaks of profile settings, while its action and both its references
  // are those for idea and feedback.
  AddApparatus(
      room, "ProfileSettingsButton", "mirror", Spot(1326, 516), [&c] { c.ideaandfeedbackon(); },
      options.ideaAndFeedbackButton, options.ideaAndFeedbackButtonText);

  // The button goes off while a dialog is open, and the doorway should not gape then.
  AddFixture(room, kArt + "door", Spot(200, 644));
  // Has the same picture and spot as the fixture above, which remains when this button goes off.
  // The text is the button's child and goes off with it.
  options.optionsExitDoorButton = kit::AddPictureButton(
      room, "OptionsExitDoorButton", kArt + "door", Spot(200, 644), [&c] { c.Optionsexit(); });
  options.optionsExitDoorButtonText = kit::AddLabel(
      *options.optionsExitDoorButton, "Text", "", {0, 110}, {188, 72}, kit::Heading(50, kit::kInk));

  // Holds the parent of the plain and the costumed figure, so switching it off hides whichever is
  // worn.
  options.TobinOptions =
      AddCastMember(room, "TobinOptions", figures::Villager::Tobin, figures::Pose::Idle,
                    {.feet = Spot(1690, 950), .height = 470, .pixelsPerUnit = 1});
  options.tobinOptionsAudio = platform::LoadAudioClip("Sounds/FX/tobin_whistling_loop");
  options.optionsSounds = {platform::LoadAudioClip("Sounds/Music/options_tinker")};
}

/// One row of the audio dialog.
struct Channel {
  // Refers to objects that belong to the panel; the row itself is needed just until
  // BuildAudioDialog has stored them in the controller.
  SceneObject &text, &slider, &on, &off;
};

Channel AddChannel(SceneObject& panel, const std::string& name, const std::string& icon, float y,
                   const kit::Action& toggle) {
  // Braced initialisers run from left to right, so the children are added in the order written,
  // which must also match Channel's members. On and Off share one place and one action, so they
  // are two faces of a single switch, of which one should show at a time.
  return {kit::AddLabel(panel, name + "Text", "", {-420, y}, {240, 80}, kit::Heading(50).Left()),
          kit::AddSlider(panel, name + "Slider", {50, y}, 660),
          kit::AddIconButton(panel, name + "On", icon, {480, y}, Paint::Orange, toggle),
          kit::AddIconButton(panel, name + "Off", icon + "Off", {480, y}, Paint::Grey, toggle)};
}

void BuildAudioDialog(presstoplay& c) {
  SceneObject& dialog = DialogCanvas("AudioSettings", kOptions);
  SceneObject& panel = kit::AddPanel(dialog, "AudioPanel", {}, {1280, 640}, "AudioSettings");
  const Channel music = AddChannel(panel, "Music", "Music", 130, [&c] { c.music(); });
  const Channel sound = AddChannel(panel, "SoundFX", "Sound", -20, [&c] { c.sound(); });
  kit::AddButton(panel, "AudioOKButton", "OK", {0, -200}, kit::kButtonSize, Paint::Orange,
                 [&c] { c.CloseAudiosettings(); });
  // Assigns the whole struct: a member not named here goes back to its default, so a value set
  // earlier would be lost. The designators must follow the order in which the members are
  // declared.
  c.audio = {.audioSettings = dialog,
             .audioSettingsTitleText = kit::TitleOf(panel),
             .audioSettingsMusicText = music.text,
             .audioSettingsSoundFXText = sound.text,
             .musicSlider = music.slider,
             .soundFXSlider = sound.slider,
             .musicon = music.on,
             .musicoff = music.off,
             .soundon = sound.on,
             .soundoff = sound.off};
}

// Tied to the names that the kit gives the parts of a tick box.
Ref<SceneObject> LabelOf(Ref<SceneObject> tickBox) { return tickBox->FindChild("Label/Text"); }

void BuildControllerDialog(presstoplay& c) {
  ControllerDialog& controls = c.controls;
  SceneObject& dialog = DialogCanvas("ControllerSettings", kOptions);
  SceneObject& panel =
      kit::AddPanel(dialog, "ControlsPanel", {}, {1280, 780}, "ControllerSettings");
  controls.controllersettings = dialog;
  controls.controllerSettingsTitleText = kit::TitleOf(panel);

  // Picture and tick box make the same choice, and the tick box is what the caller keeps. It is
  // placed 106 to the left of the picture's x: the left column's -390 gives -496, in line with the
  // vibration box below.
  const auto addChoice = [&](const std::string& name, const char* sprite, const char* key, float x,
                             const kit::Action& choose) -> SceneObject& {
    kit::AddPictureButton(panel, name + "Picture", kArt + sprite, {x, 90}, choose);
    return kit::AddTickBox(panel, name + "Button", key, {x - 106, -72}, choose, 210);
  };
  controls.leftControlButton =
      addChoice("LeftControl", "stickLeft", "LeftSide", -390, [&c] { c.LeftControlSelected(); });
  controls.rightControlButton =
      addChoice("RightControl", "stickRight", "RightSide", -40, [&c] { c.RightControlSelected(); });
  controls.tiltControlButton =
      addChoice("TiltControl", "tilt", "MotionText", 390, [&c] { c.TiltControlSelected(); });
  // One tick serves the three choices, while vibration uses the tick within its own box.
  controls.tickImage = kit::AddTick(panel, "ControlTick");
  // LabelOf looks inside the tick boxes, so these lines must follow the three addChoice calls.
  controls.controllerSettingsLeftsideText = LabelOf(controls.leftControlButton);
  controls.controllerSettingsRightsideText = LabelOf(controls.rightControlButton);
  controls.controllerSettingsMotionText = LabelOf(controls.tiltControlButton);
  controls.controllerSettingsStickControllerText =
      kit::AddLabel(panel, "StickText", "", {-215, 240}, {640, 64}, kit::Heading(48));
  kit::AddLabel(panel, "NoStickText", "NoStick", {390, 240}, {340, 64}, kit::Heading(48));

  SceneObject& vibration = kit::AddTickBox(panel, "VibrationButton", "Vibration", {-496, -250},
                                           [&c] { c.VibrationClickerSelected(); });
  // Counts on the tick being the box's first child; were another put before it, that one would be
  // switched on and stored instead.
  controls.vibrationTickImage = vibration.Child(0).SetActive(true);
  controls.controllerSettingsVibrationText = LabelOf(vibration);
  kit::AddButton(panel, "ControlsOKButton", "OK", {370, -256}, kit::kButtonSize, Paint::Orange,
                 [&c] { c.CloseControllersettings(); });
}

}  // namespace

void BuildOptions(presstoplay& controller) {
  Furnish(controller);
  BuildAudioDialog(controller);
  BuildControllerDialog(controller);
}

}  // namespace wex::menu
