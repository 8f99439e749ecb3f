/*
 * Loads the menu in the background while the zombies are created, and holds it back until the
 * splash has finished and enough of them are awake. `AnimationStarted` begins the load,
 * `LoadMainScreen` marks the splash as finished and shows the loading zombie, and `FrameStep`
 * checks both conditions before it lets the menu open. Until then the GUI pass draws a label and a
 * bar that fills with the number awake.
 */
#include "session/splash_screen.h"

#include <algorithm>

#include "platform/graphics/camera.h"
#include "playfield/global_flock.h"
#include "services/dont_destroy.h"

namespace wex {
namespace {

/// The menu may open once more zombies than this are awake; the bar is full at this many.
constexpr int kEnoughAwake = 100;

constexpr int kLabelBelowMiddle = 180;
constexpr float kLabelHeight = 40;
// Measured between the top edges: with a bar 50 high, 20 pixels stay free above the label.
constexpr float kBarAboveLabel = 70;
constexpr int kBarWidth = 600;
constexpr float kBarHeight = 50;
constexpr float kZombieDrop = 0.7f;

}  // namespace

void SplashScreen::OnCreated() {
  guiStyle.text.font = platform::LoadFont("Fonts/Big_Bottom_Typeface_Normal");
  guiStyle.text.size = 28;
  guiStyle.text.align = platform::Align::MiddleCentre;
  guiStyle.textColor = Color::Hex(0xdc7826);
  if (levelLoadingZombie) levelLoadingZombie->SetActive(false);
}

void SplashScreen::OnStarted() {
  if (GlobalFlock::Instance) GlobalFlock::Instance->CreateEntities();
}

void SplashScreen::AnimationStarted() {
  // A load that exists already is kept, so a repeated call does not start a second one.
  if (!async) StartRoutine(LoadAsyncMainScreen());
}

void SplashScreen::LoadMainScreen() {
  splashFinished = true;
  // The zombie's active state also switches the label and the bar on, since `GuiPass` draws
  // nothing without it.
  if (levelLoadingZombie) levelLoadingZombie->SetActive(true);
}

platform::Routine SplashScreen::LoadAsyncMainScreen() {
  async = platform::LoadSceneInBackground("Levels/MainMenu");
  // Without this the menu could replace the splash as soon as it is loaded; `FrameStep` lifts it.
  async->allowActivation = false;
  co_await platform::NextFrame{};
  co_await platform::NextFrame{};
  while (!async->Ready()) co_await platform::NextFrame{};
}

platform::Routine SplashScreen::DelayLoadingMainScreen(int /*delay*/) {
  co_await platform::Seconds{2};
}

void SplashScreen::FrameStep() {
  if (!async || async->allowActivation || !splashFinished) return;
  const GlobalFlock& flock = *GlobalFlock::Instance;
  // An enabled flock is enough by itself. Otherwise 100 awake fill the bar, and it takes 101 to
  // open the menu.
  async->allowActivation = flock.FlockEnabled() || flock.AmountOfEnabledFlock() > kEnoughAwake;
}

void SplashScreen::GuiPass() {
  if (!levelLoadingZombie || !levelLoadingZombie->Active()) return;
  const platform::Camera& camera = *platform::Camera::Main();
  const Vec2 centre = camera.Object().Position().Xy();
  const auto centred = [](int width) {
    // Whole-number division keeps the left edge on a full pixel: on a screen 1920 wide, the bar
    // starts at 960 - 300 = 660.
    const int left = platform::ScreenWidth() / 2 - width / 2;
    return static_cast<float>(left);
  };

  const std::string label = Translate("Configuring");
  const int labelWidth =
      DontDestroy::CalculateLengthOfText(label, guiStyle.text.font, guiStyle.text.size);
  const float labelY = floorf(camera.WorldToScreen(centre).y) + kLabelBelowMiddle;
  platform::gui::Label({centred(labelWidth), labelY, static_cast<float>(labelWidth), kLabelHeight},
                       label, guiStyle);

  Rect bar{centred(kBarWidth), labelY - kBarAboveLabel, kBarWidth, kBarHeight};
  if (emptyProgressBar) platform::gui::DrawTexture(bar, emptyProgressBar);
  const int awake = std::clamp(GlobalFlock::Instance->AmountOfEnabledFlock(), 0, kEnoughAwake);
  // With 25 awake the bar is 150 wide. The empty bar has to be drawn before this, while the
  // rectangle still has its full width.
  bar.width *= static_cast<float>(awake) / kEnoughAwake;
  if (fullProgressBar) platform::gui::DrawTexture(bar, purpleProgressBar);

  // The zombie walks at the right end of the filled part, so that screen position is turned into a
  // world one. Its height comes from the camera's centre, lowered in proportion to its own scale.
  levelLoadingZombie->SetPosition({camera.ScreenToWorld({bar.Max().x, bar.y}).x,
                                   centre.y - kZombieDrop * levelLoadingZombie->WorldScale().y});
}

}  // namespace wex
