/*
 * Builds what is seen while a level loads: a night view on a canvas of its own, a walking zombie,
 * and the bar's textures and the music, all handed over in `controller.loading`. The zombie is a
 * separate object and not part of the canvas. It has sorting order 11 in the same layer as the
 * canvas, which has 10, so it walks in front.
 */
#include "frontend/presstoplay.h"
#include "platform/audio/audio.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/scenery.h"

namespace wex::menu {
namespace {

/// The lane by night, over whichever room the game was started from.
SceneObject& BuildBackdrop() {
  SceneObject& canvas = kit::ScreenCanvas("ProgressionLoadingScreen", "Overlay", 10);
  // The tint keeps more of the blue than of the red and green, which turns day pictures to night.
  // The moon, the logo and the board are added without it and stay bright.
  const auto dark = [&](const char* sprite, Vec2 at, Vec2 size = {}) -> platform::Image& {
    auto& image = *kit::AddImage(canvas, sprite, "Sprites/Menu/" + std::string(sprite), at, size)
                       .Get<platform::Image>();
    image.color = {0.34f, 0.3f, 0.52f};
    return image;
  };
  // The sky and the lane take the pointer, so that presses do not reach the room behind.
  dark("Sky", {0, 240}, {2400, 720}).takesPointer = true;
  kit::AddImage(canvas, "Moon", "Sprites/Menu/Moon", {600, 320});
  dark("Cloud", {720, 230});
  dark("Cloud", {-660, 390});
  dark("Lane", {0, -220}).takesPointer = true;
  dark("Church", {-660, -10});
  dark("Cottage", {690, -10});
  dark("Graves", {-520, -210});
  kit::AddFittedImage(canvas, "Logo", "Sprites/Title/Logo", {0, 320}, {690, 322});
  // The controller draws its bar and its caption on this.
  kit::AddImage(canvas, "Board", "Sprites/Title/LoadingBoard", {0, -168});
  kit::AddLabel(canvas, "LoadingTip", "LoadingTip", {0, -420}, {1800, 110},
                kit::Body(38, kit::kPaper));
  return canvas;
}

}  // namespace

void BuildLoadingScreen(presstoplay& controller) {
  LoadingOverlay& loading = controller.loading;
  loading.progressionLoadingScreen = BuildBackdrop();

  // The controller stands it 0.7 times its scale below the middle: this puts its feet on the bar.
  constexpr float kScale = 1.58f;
  SceneObject& zombie = platform::CreateObject("LevelLoadingZombie").SetLocalScale(kScale);
  // Multiplying the pixels per unit by the scale cancels the scale: 220 / 158 is about 1.39 units,
  // and 1.58 times that is 2.2 units, or 220 pixels again. So `kScale` sets only how low the
  // zombie stands, 0.7 * 1.58 or about 1.1 units below the middle.
  figures::AddZombie(zombie, 0, figures::Pose::Walk,
                     {.height = 220,
                      .pixelsPerUnit = kPixelsPerUnit * kScale,
                      .sortingLayer = "Overlay",
                      .sortingOrder = 11});
  loading.levelLoadingZombie = zombie;

  loading.emptyProgressBar = platform::LoadTexture("Sprites/Menu/BarEmpty");
  loading.purpleProgressBar = platform::LoadTexture("Sprites/Menu/BarFull");
  loading.inGameMusic = {platform::LoadAudioClip("Sounds/Music/play_village_jig"),
                         platform::LoadAudioClip("Sounds/Music/play_garden_march"),
                         platform::LoadAudioClip("Sounds/Music/play_teatime_polka")};
  loading.inGameHalloweenMusic = {platform::LoadAudioClip("Sounds/Music/halloween_graveyard_tango"),
                                  platform::LoadAudioClip("Sounds/Music/halloween_witching_hour")};
}

}  // namespace wex::menu
