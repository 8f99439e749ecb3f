/*
 * Builds the pause dialog, the question before quitting and the multiplayer start dialog, and
 * stores their widgets in the HUD, and for the start dialog in the GameLogic as well. Nothing here
 * reacts to the game: buttons call back into the HUD, and widgets for a later state are made at
 * once and hidden. The callbacks hold the HUD by reference, so it has to outlive the dialogs.
 */
#include "platform/graphics/sprite.h"
#include "scenes/figures/figures.h"
#include "scenes/game_scene/game_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/lobby/lobby.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"
#include "session/hud.h"

// Where a widget has no key here, the HUD writes its text.

namespace wex {
namespace {

using figures::Dress;
using figures::Pose;
using figures::Villager;
using kit::kButtonSize;
using kit::Paint;
using platform::LoadSprite;
using ControlType = UserSettings::PlayerControlType;

constexpr int kDialogOrder = 10;

/// For the operations that give no feedback of their own.
kit::Action WithClick(kit::Action action) {
  // The click comes before the action. Buttons whose HUD method gives its own feedback are passed
  // without this wrapper, or they would click twice.
  return [action = std::move(action)] {
    WexHelper::ClickAndVibrate();
    action();
  };
}

figures::Placing Standing(Vec2 feet, float height, bool mirrored = false) {
  // At one pixel per unit, feet and height are given in the same measure as the panel's widgets.
  return {.feet = feet, .height = height, .pixelsPerUnit = 1, .mirrored = mirrored};
}

/// It stands in the world, where its sliders take their measures.
SceneObject& CreateDialog(std::string name) {
  SceneObject& dialog =
      kit::WorldCanvas(std::move(name), {}, kGamePixelsPerUnit, "Dialog", kDialogOrder);
  kit::AddDimmer(dialog);
  return dialog;
}

/// Gives the label.
SceneObject& AddVolumeRow(SceneObject& panel, const std::string& name, float y,
                          Ref<SceneObject>& icon, Ref<SceneObject>& slider) {
  // The icon gets a renderer but no sprite; AddAudioSettings loads the on and off pictures for it
  // into the HUD. Icon and slider go out through the refs, and the label is the result.
  icon = panel.AddChild(name + "Image", {-468, y});
  icon->Add<platform::SpriteRenderer>().size = {68, 68};
  slider = kit::AddSlider(panel, name + "Slider", {170, y}, 620);
  return kit::AddLabel(panel, name + "Text", "", {-300, y}, {240, 60}, kit::Body().Left());
}

void AddAudioSettings(SceneObject& panel, HUD& hud) {
  auto& audio = hud.audio;
  hud.pause.pauseDialogAudioSettingsText =
      kit::AddLabel(panel, "AudioSettingsText", "", {0, 280}, {1000, 60}, kit::Heading().Left());
  hud.pause.pauseDialogMusicText =
      AddVolumeRow(panel, "Music", 205, audio.MusicImage, audio.musicSlider);
  hud.pause.pauseDialogSoundFXText =
      AddVolumeRow(panel, "SoundFX", 120, audio.SoundFXImage, audio.soundFXSlider);
  audio.MusicOnSprite = LoadSprite("Sprites/Kit/Icons/Music");
  audio.MusicOffSprite = LoadSprite("Sprites/Kit/Icons/MusicOff");
  audio.SoundFXOnSprite = LoadSprite("Sprites/Kit/Icons/Sound");
  audio.SoundFXOffSprite = LoadSprite("Sprites/Kit/Icons/SoundOff");
}

void AddControllerSettings(SceneObject& panel, HUD& hud) {
  constexpr char kBox[] = "Sprites/Hud/ControllerButton";
  const auto addLabel = [&](std::string name, float left, float y, float width) -> SceneObject& {
    // Labels are placed by their centre, while the callers here give the left edge. A left of -500
    // with a width of 300 puts the centre at -350.
    return kit::AddLabel(panel, std::move(name), "", {left + width / 2, y}, {width, 60},
                         kit::Body().Left());
  };
  const auto addBox = [&](std::string name, Vec2 at, ControlType type) -> SceneObject& {
    // The type is captured by value, since it is a parameter that is gone when the button is
    // pressed. The HUD receives it as a plain number, so the values of the enum matter.
    const auto choose = [&hud, type] { hud.ControllerSettingChanged(static_cast<int>(type)); };
    return kit::AddPictureButton(panel, std::move(name), kBox, at, WithClick(choose));
  };

  auto& controller = hud.controller;
  auto& texts = hud.pause;
  texts.pauseDialogControllerSettingsText = kit::AddLabel(
      panel, "ControllerSettingsText", "", {0, 20}, {1000, 60}, kit::Heading().Left());
  texts.pauseDialogStickControlsText = addLabel("StickControlsText", -500, -60, 300);
  controller.leftSideButton =
      addBox("LeftSideButton", {-120, -56}, ControlType::JOYSTICK_TO_THE_LEFT);
  texts.pauseDialogLeftSideText = addLabel("LeftSideText", -66, -60, 220);
  controller.rightSideButton =
      addBox("RightSideButton", {220, -56}, ControlType::JOYSTICK_TO_THE_RIGHT);
  texts.pauseDialogRightSideText = addLabel("RightSideText", 274, -60, 230);
  texts.pauseDialogMotionControlsText = addLabel("MotionControlsText", -500, -152, 320);
  controller.tiltButton = addBox("TiltButton", {-120, -148}, ControlType::TILT);
  texts.pauseDialogNotSavedText = kit::AddLabel(panel, "ControlsNotSavedText", "", {230, -160},
                                                {540, 130}, kit::Body(28, kit::kRed).Left());
  // Hidden from the start; the text is there for the HUD to show.
  texts.pauseDialogNotSavedText->SetActive(false);
  // The boxes are all built with this plain picture, so no choice is ticked yet. The HUD gets both
  // textures to mark the chosen one.
  controller.controllerButtonTexture2D = platform::LoadTexture(kBox);
  controller.tickTexture2D = platform::LoadTexture("Sprites/Hud/ControllerTick");
}

void BuildPauseDialog(HUD& hud) {
  SceneObject& panel =
      kit::AddPanel(CreateDialog("PauseDialog"), "Panel", {0, -20}, {1180, 820}, "Paused");
  AddAudioSettings(panel, hud);
  AddControllerSettings(panel, hud);
  hud.pause.pauseSettingsQuitButton =
      kit::AddButton(panel, "PauseQuitButton", "", {-330, -288}, kButtonSize, Paint::Wood,
                     [&hud] { hud.PauseQuitButtonClicked(); });
  hud.pause.pauseSettingsContinueButton =
      kit::AddButton(panel, "PauseContinueButton", "", {330, -288}, kButtonSize, Paint::Orange,
                     [&hud] { hud.PauseContinueClicked(); });
}

void BuildAreYouSureDialog(HUD& hud) {
  SceneObject& panel = kit::AddPanel(CreateDialog("AreYouSureDialog"), "Panel", {}, {980, 560});
  figures::AddZombie(panel, 0, Pose::Idle, Standing({-310, -70}, 280));
  hud.pause.areYouSureDialogText =
      kit::AddLabel(panel, "AreYouSureText", "", {120, 150}, {580, 110}, kit::Heading(60));
  // This label has a key and no text that changes, so no ref to it is kept.
  kit::AddLabel(panel, "QuitWarningText", "QuitWarning", {120, 20}, {580, 150});
  hud.pause.areYouSureQuitButton =
      kit::AddButton(panel, "AreYouSureQuitButton", "", {-220, -160}, kButtonSize, Paint::Red,
                     [&hud] { hud.AreYouSureQuitClicked(); });
  hud.pause.areYouSureCancelButton =
      kit::AddButton(panel, "AreYouSureCancelButton", "", {220, -160}, kButtonSize, Paint::Orange,
                     [&hud] { hud.AreYouSureCancelClicked(); });
}

/// Two villagers who send each other their zombies.
void AddTwoVillages(SceneObject& panel, Vec2 at) {
  constexpr float kRoad = -118;
  // The figures are children of the picture, so they move with it and their feet are measured from
  // it. The right half repeats the left at mirrored places, with each figure turned the other way.
  SceneObject& view = kit::AddImage(panel, "TwoVillages", "Sprites/Hud/TwoVillages", at);
  figures::AddVillager(view, Villager::Tobin, Dress::Plain, Pose::Wave,
                       Standing({-330, kRoad}, 190));
  figures::AddZombie(view, 0, Pose::Walk, Standing({-140, kRoad}, 160, true));
  figures::AddZombie(view, 2, Pose::Walk, Standing({140, kRoad}, 160));
  figures::AddVillager(view, Villager::Tilda, Dress::Plain, Pose::Wave,
                       Standing({330, kRoad}, 190, true));
}

void AddRoomButtons(SceneObject& panel, HUD& hud) {
  constexpr Vec2 kHost{-360, -160};
  constexpr Vec2 kQuickMatch{0, -160};
  auto& start = hud.start;
  // Host and quick match are each a pair of buttons on one spot: a grey one without an action,
  // shown first, and a live one that starts hidden. Whoever shows one of a pair has to hide the
  // other. The LAN button has no grey twin and can be used at once.
  start.mpHostGreyButton =
      kit::AddButton(panel, "HostGreyButton", "", kHost, kButtonSize, Paint::Grey);
  start.mpHostButton = kit::AddButton(panel, "HostButton", "", kHost, kButtonSize, Paint::Orange,
                                      WithClick([&hud] { hud.HostMultiplayerGame(true); }));
  start.mpQuickMatchGreyButton =
      kit::AddButton(panel, "QuickMatchGreyButton", "", kQuickMatch, kButtonSize, Paint::Grey);
  start.mpQuickMatchButton =
      kit::AddButton(panel, "QuickMatchButton", "", kQuickMatch, kButtonSize, Paint::Orange,
                     WithClick([&hud] { hud.QuickMatchMultiplayerGame(); }));
  start.mpLanButton =
      kit::AddButton(panel, "LanButton", "LAN", {360, -160}, kButtonSize, Paint::Orange,
                     WithClick([&hud] { hud.LanMultiplayerGame(); }));
  start.lobby = LobbyTemplate();
  // Going back runs the same HUD method as the quit button of the other dialog, so a change to
  // that method affects both.
  start.mpGoBackButton = kit::AddButton(panel, "GoBackButton", "", {-360, -288}, kButtonSize,
                                        Paint::Wood, [&hud] { hud.AreYouSureQuitClicked(); });
  // Cancelling uses the same call as hosting, with false in place of true.
  start.mpCancelButton =
      kit::AddButton(panel, "CancelHostButton", "", {360, -288}, kButtonSize, Paint::Wood,
                     WithClick([&hud] { hud.HostMultiplayerGame(false); }));
  // This has to follow the assignments above, as it works through the refs they fill.
  for (const auto& later : {start.mpHostButton, start.mpQuickMatchButton, start.mpCancelButton}) {
    later->SetActive(false);
  }
}

SceneObject& AddHowToPlay(SceneObject& dialog, Vec2 at, Vec2 size, HUD& hud) {
  // BuildStartDialog gives this panel the same place and size as the start panel and adds it
  // afterwards, so the two cover the same area.
  SceneObject& panel =
      kit::AddPanel(dialog, "MultiplayerStartDialogCanvas", at, size, "HowToPlayTogether");
  AddTwoVillages(panel, {0, 180});
  hud.start.mpHowToPlayText = kit::AddLabel(panel, "HowToPlayMPText", "", {0, -100}, {1040, 240});
  hud.start.mpHowToPlayOkButton =
      kit::AddButton(panel, "HowToPlayMPOkButton", "", {0, -288}, kButtonSize, Paint::Orange,
                     WithClick([&hud] { hud.HowToPlayMPOk(); }));
  return panel;
}

}  // namespace

// Neither dialog is switched off here, so hiding them until they are needed is left to the code
// that uses the HUD.
void BuildPauseDialogs(HUD& hud) {
  BuildPauseDialog(hud);
  BuildAreYouSureDialog(hud);
}

void BuildStartDialog(HUD& hud, GameLogic& session) {
  constexpr Vec2 kAt{0, -20};
  constexpr Vec2 kSize{1200, 820};
  SceneObject& canvas = kit::ScreenCanvas("HUDCanvas", "Dialog", kDialogOrder);
  // The background and the dialog are separate children of the canvas, so the session can switch
  // one without the other.
  session.mpBackground = kit::AddDimmer(canvas, "MPBackground");
  session.mpDialog = kit::AddGroup(canvas, "MPDialog");

  auto& start = hud.start;
  // The title is left empty, and its label is handed to the HUD to be written.
  SceneObject& panel = kit::AddPanel(*session.mpDialog, "MPPanel", kAt, kSize, "");
  start.mpTitlePlayerText = kit::TitleOf(panel);
  AddTwoVillages(panel, {0, 180});
  start.mpHintText =
      kit::AddLabel(panel, "HostOrJoinText", "LookingForServer", {0, -35}, {1040, 110});
  // SetActive gives the object back, so the ref is stored and the label hidden in one step.
  start.mpWaitingForPlayerText =
      kit::AddLabel(panel, "WaitingForPlayerText", "", {0, -100}, {1040, 110}, kit::Heading(58))
          .SetActive(false);
  AddRoomButtons(panel, hud);

  start.mpStartDialogCanvas = AddHowToPlay(*session.mpDialog, kAt, kSize, hud);
  // HUD and session both refer to this one panel, so hiding it through either hides it for both.
  session.MultiplayerStartDialogCanvas = start.mpStartDialogCanvas;
}

}  // namespace wex
