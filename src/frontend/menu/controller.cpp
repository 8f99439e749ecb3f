/*
 * Sets the menu up and lets its animations steer it. OnCreated fetches the animator and the saved
 * look; OnStarted then hangs an event on the start of each clip, which calls AnimationEventFired.
 * That method sets currentState and shows or hides what belongs to the room being entered.
 * FrameStep runs beside this, counting coins and, in the achievements room, watching for a press
 * on the board. The small helpers at the end are shared by the menu's other methods.
 */
#include "platform/animation/controller.h"

#include <algorithm>

#include "frontend/presstoplay.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/strings.h"
#include "platform/ui/widgets.h"
#include "playfield/global_flock.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/slider_drag.h"

namespace wex {
namespace {

/// Each change of room wakes this many of the pool, so that little is left for the loading screen.
constexpr int kZombiesPerGlide = 5;
/// The ink round the overlays' letters, in pixels.
constexpr float kOverlayOutline = 3;

// An exact comparison, so callers pass a name in lower case and list the candidates the same way.
bool IsOneOf(const std::string& name, std::initializer_list<const char*> names) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

void presstoplay::OnCreated() {
  // Must happen before OnStarted, which hangs the clip events on it.
  animator = Object().Get<platform::Animator>();
  if (loading.levelLoadingZombie) {
    ShowOrHideProgressionMapDetails(true);
    loading.levelLoadingZombie->SetActive(false);
  }
  // The welcome and the marker on the how-to-play sign are put away for players who have already
  // been through them.
  if (UserSettings::gamerSurveyDialogDisplayed) mainScreen.StartCanvas->SetActive(false);
  if (UserSettings::gamerHowToPlayVisited) mainScreen.howToPlaySignParticleSystem->SetActive(false);
  settings.sceneCanvas->SetActive(false);
  settings.usernameTextInput->Get<platform::TextField>()->SetValue(UserSettings::gamerTag);
  LoadAvatar();

  guiStyle.text.font = platform::LoadFont("Fonts/Big_Bottom_Typeface_Normal");
  guiStyle.text.align = platform::Align::MiddleCentre;
  guiStyle.text.outline = kOverlayOutline;
  guiStyle.text.markup = false;
  currentFrameType = static_cast<FRAME_TYPE>(UserSettings::gamerFrameType);
  ShowJunkShopButtons2(false);
  SetSkinSettings();
}

void presstoplay::OnStarted() {
  purchase.purchaseAvatarAnimation->SetActive(false);
  UpdateCoins();
  ShowUserProfile(true);
  if (animator) {
    for (const std::string& clip : animator->Controller()->ClipNames()) {
      // Time 0 means the event comes as the clip begins. The name is copied into the handler, as
      // the loop's own string may not outlive the loop.
      animator->AddEvent(clip, 0, [this, clip] { AnimationEventFired(clip); });
    }
  }
  // Needed before the counter is placed, since ShowCoinCounter measures from this corner.
  coins.screenToWorld = platform::Camera::Main()->ScreenToWorld(platform::ScreenSize());
  StartRoutine(FadeImage(false, true));
  if (const Thing frame = profile.currentPictureFrameSceneObject) {
    frame->Get<platform::Renderer>()->sortingOrder = menu::kPictureFrameOrder;
    SetFramePosition(FRAME_POSITION::MAIN_SCREEN);
  }

  pressToPlay.allp2p = platform::FindAllWithTag("p2p");
  Switch(false, pressToPlay.allp2p);
  if (DontDestroy::Instance) singlePlayerGame = DontDestroy::Instance->IsSinglePlayerGame();
  ApplyPreferences();

  SoundManager::Instance->PlayMusic(mainScreen.creepymusic, true);
  RefreshLanguage();
  initialising = false;
  // HandleStandardAdResult clears the flag once the advert reports back.
  if (!UserSettings::gamerNoAdverts && DontDestroy::Instance->ShowAdvert) ShowAdvert(1);
  // The welcome goes first, and tells it when it is dismissed.
  if (!mainScreen.StartCanvas->Active()) TellIfChangesMayNotLast();
}

void presstoplay::ApplyPreferences() {
  SoundManager& sounds = *SoundManager::Instance;
  platform::SetMasterVolume(1);
  // Read before the levels are set, because setting them changes these switches. A player who
  // silenced the music at level 0.4 gets the level set, which turns music on, and then has it
  // turned off again.
  const bool soundWasOn = sounds.SoundOn(), musicWasOn = sounds.MusicOn();
  sounds.SetSoundFXVolume(UserSettings::soundFXLevel);
  sounds.SetMusicVolume(UserSettings::musicLevel);
  // Setting a level switches it on, but what the player has silenced must stay so after a game.
  if (!soundWasOn) sounds.SetSoundOn(false);
  if (!musicWasOn) sounds.SetMusicOn(false);
  ShowSoundLevels();
  // Subscribed after ShowSoundLevels, so that on the first run showing the saved levels doesn't
  // reach these handlers.
  audio.musicSlider->Get<SliderDrag>()->sliderDragged.Subscribe(
      this, &presstoplay::presstoplay_sliderDraggedMusic);
  audio.soundFXSlider->Get<SliderDrag>()->sliderDragged.Subscribe(
      this, &presstoplay::presstoplay_sliderDraggedSound);
  // Keeps the menu in step when a switch is moved, wherever the change comes from.
  sounds.switchMoved.Subscribe(this, [this] {
    SetAudioMusic();
    SetAudioSoundFX();
  });

  initiliseDefaultPlayer(UserSettings::playAsTobin, true);

  // The scene must hold an object called "KeepAround" that bears the UserSettings; the result is
  // used without a test.
  settingsScript = platform::Find("KeepAround")->Get<UserSettings>();
  ShowControls();
}

void presstoplay::FrameStep() {
  // One share for each step, so a reward is spread over several steps and not added at a stroke.
  if (coins.newCoinsToAdd > 0) IncrementCoins();
  if (currentState == STATE::ACHIEVEMENTS && platform::PointerWentDown()) OpenBoardIfPressed();
}

void presstoplay::OpenBoardIfPressed() {
  // Below 1 the clip is still playing and the room still on the move, so a press is ignored until
  // it has run through.
  const bool gliding = animator->NormalizedTime() < 1;
  if (gliding || achievements.AchievementboardLarge->Active()) return;
  // The pointer is in pixels and the board's rectangle in world units, so the point is converted
  // before the two are compared.
  const Vec2 point = platform::Camera::Main()->ScreenToWorld(platform::PointerPosition());
  if (achievements.achievementBoard->Get<platform::Widget>()->WorldRect().Contains(point)) {
    ShowAchievementsBoard(true);
  }
}

void presstoplay::AnimationEventFired(const std::string& clipName) {
  // The names compared below are all in lower case, so a new branch must be written that way too.
  const std::string clip = platform::ToLower(clipName);
  if (!GlobalFlock::Instance->FlockEnabled()) {
    GlobalFlock::Instance->AwakenSomeFlock(kZombiesPerGlide);
  }
  UpdateCoins();
  // Turned off for every clip and on again only by the progress map's branch, so this has to come
  // before the branches.
  showProgressText = false;

  if (IsOneOf(clip,
              {"main menu - about", "optionsexit", "mainmenu1", "achievementsexit", "shopexit"})) {
    ReturnToMainScreen(clip);
  } else if (IsOneOf(clip, {"progressmapback", "mainmenu_characterchoice"})) {
    // Like the press-to-play and progress map branches, this one leaves currentState as it was.
    profile.userProfile->SetActive(false);
  } else if (clip == "press to play animation") {
    // The counter is hidden here; FadeImage brings it back on returning to the main screen or
    // entering the shop.
    Switch(false, {coins.coinCounterSceneObject, profile.userProfile});
    ShowPressToPlayFigures();
  } else if (clip == "about") {
    currentState = STATE::DEFAULT;
    ShowMiniAchievements(false);
    profile.userProfile->SetActive(false);
  } else if (clip == "options") {
    currentState = STATE::MAIN_SCREEN;
    ShowMiniAchievements(false);
    Switch(false, {profile.userProfile, profile.avatar, profile.currentPictureFrameSceneObject});
  } else if (clip == "achievements") {
    currentState = STATE::ACHIEVEMENTS;
    achievements.AchievementMantelpieceBoardParticleSystem->SetActive(true);
    ShowMiniAchievements(true);
    profile.userProfile->SetActive(false);
  } else if (clip == "h2p") {
    currentState = STATE::HOW_TO_PLAY;
    ShowMiniAchievements(false);
  } else if (clip == "shop") {
    currentState = STATE::MAIN_SHOP;
    ShowMiniAchievements(false);
    profile.userProfile->SetActive(false);
    RefreshLanguage();
    // The counter appears half a second after the clip begins, not at once.
    StartRoutine(FadeImage(false, false));
  } else if (clip == "progressmap") {
    DressProgressMap();
    showProgressText = true;
  } else {
    // A clip with no branch of its own only puts the small achievements away; the state stays.
    ShowMiniAchievements(false);
  }
}

// Expects the name already in lower case. Leaving the options also closes the panels that could
// still be open there.
void presstoplay::ReturnToMainScreen(const std::string& clip) {
  if (clip == "optionsexit") {
    ideaandfeedbackoff();
    CloseControllersettings();
    CloseAudiosettings();
  }
  if (clip == "mainmenu1") ShowUserProfile(true);
  currentState = STATE::MAIN_SCREEN;
  ShowMiniAchievements(false);
  StartRoutine(FadeImage(false, true));
}

// Takes names of its own, not those of the clips, and compares them with case. An unknown name is
// just logged.
void presstoplay::AnimationFinished(const std::string& name) {
  WexHelper::AddDebug("ptp::af, af: " + name);
  if (name == "mainscreen") {
    SetFramePosition(FRAME_POSITION::MAIN_SCREEN);
    ShowUserProfile(true);
  } else if (name == "presstoplayscreen") {
    ShowPressToPlayFigures();
  } else if (name == "characterscreen") {
    showProgressText = false;
  }
}

void presstoplay::ShowPressToPlayFigures() {
  Switch(true, {pressToPlay.pressToPlayZombie1, pressToPlay.pressToPlayZombie2,
                pressToPlay.pressToPlayZombie3, pressToPlay.pressToPlayCouple});
}

// Worked out from the camera at each call, so keep no copy if the camera may move. An 800 by 600
// screen is asked for its pixel (400, 300).
Vec3 presstoplay::ScreenCentre() {
  return platform::Camera::Main()->ScreenToWorld(platform::ScreenSize() / 2);
}

// Each reference must be set, for none is tested; an empty list does nothing.
void presstoplay::Switch(bool on, const std::vector<Thing>& things) {
  for (const Thing& each : things) each->SetActive(on);
}

// Leaves the sorting order as last set. A caller that needs the dimmer at a certain depth calls
// SetDimmerOrder as well, as the purchase dialog does.
void presstoplay::ShowDimmer() { blackBackground->SetPosition(ScreenCentre()).SetActive(true); }

void presstoplay::SetDimmerOrder(menu::DialogOrder order) {
  blackBackground->Get<platform::Renderer>()->sortingOrder = order;
}

}  // namespace wex
