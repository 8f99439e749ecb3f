/*
 * Answers the menu's navigation buttons by setting triggers on the shared `animator`, changing the
 * music and switching scene objects on or off. Choosing a mode records it first and then starts a
 * routine that sets its trigger, waits, and only afterwards hides the `allp2p` objects. The
 * how-to-play pages form a chain in which each arrow names both the page it leaves and the page it
 * enters, so no current page is stored. Flags that must outlast the run change in memory only once
 * they have been saved.
 */
#include "frontend/presstoplay.h"
#include "platform/animation/animator.h"
#include "platform/device/device.h"
#include "platform/strings.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

// Takes the caller's word for which page is showing. `from` is not checked, so an arrow that named
// the wrong page would leave two pages on show.
void TurnPage(const HowToPlayPages& pages, Ref<SceneObject> from, Ref<SceneObject> to) {
  WexHelper::ClickAndVibrate();
  SoundManager::Instance->PlaySingleInPool(pages.chalkClip, false);
  from->SetActive(false);
  to->SetActive(true);
}

}  // namespace

void presstoplay::presstoplaybutton() {
  WexHelper::ClickAndVibrate();
  animator->SetTrigger("clicked");
  // Uses the same list that `GlideAndHidePressToPlay` hides, so an object added to `allp2p` is
  // covered both ways.
  Switch(true, pressToPlay.allp2p);
}

void presstoplay::singleplayer() {
  ChooseMode(true);
  StartRoutine(singlePlayerDelayed());
}

void presstoplay::Multiplayer() {
  ChooseMode(false);
  StartRoutine(MultiplayerDelayed());
}

// Runs before the routine starts in both callers, so the mode is already recorded while the
// animation plays. Without a `DontDestroy` instance only this object's field holds it.
void presstoplay::ChooseMode(bool singlePlayer) {
  singlePlayerGame = singlePlayer;
  if (DontDestroy::Instance) DontDestroy::Instance->SetSinglePlayerGame(singlePlayer);
  WexHelper::ClickAndVibrate();
}

void presstoplay::mainmenu() {
  WexHelper::ClickAndVibrate();
  StartRoutine(MainMenuDelayed());
}

void presstoplay::mainmenu_characterchoice() {
  WexHelper::ClickAndVibrate();
  animator->SetTrigger("mainmenu_characterchoice");
}

platform::Routine presstoplay::singlePlayerDelayed() {
  return GlideAndHidePressToPlay("single_multiplayer", 2);
}

// Both modes leave with the same trigger and the same two seconds. They differ only in what
// `ChooseMode` recorded beforehand.
platform::Routine presstoplay::MultiplayerDelayed() { return singlePlayerDelayed(); }

platform::Routine presstoplay::MainMenuDelayed() { return GlideAndHidePressToPlay("mainmenu", 1); }

// For "mainmenu" and 1 the trigger is set, one second passes, and then the list is hidden. Hiding
// before the wait would remove the objects just as the transition begins. The callers pass string
// literals, so `trigger` stays valid however late the routine runs.
platform::Routine presstoplay::GlideAndHidePressToPlay(const char* trigger, float seconds) {
  animator->SetTrigger(trigger);
  co_await platform::Seconds{seconds};
  Switch(false, pressToPlay.allp2p);
}

platform::Routine presstoplay::Wait() { co_await platform::Seconds{5}; }

void presstoplay::Howtoplay() {
  animator->SetTrigger("h2p");
  // The save runs only while the flag is false. If it fails, the flag and the sign stay as they
  // are, and the next visit tries again.
  if (!UserSettings::gamerHowToPlayVisited &&
      UserSettings::SaveGamerBoolValue(true, UserSettings::gamerHowToPlayVisitedConst)) {
    UserSettings::gamerHowToPlayVisited = true;
    mainScreen.howToPlaySignParticleSystem->SetActive(false);
  }
  SoundManager::Instance->PlayMusic(howToPlay.ticking, true);
  WexHelper::ClickAndVibrate();
}

void presstoplay::howtoexit() {
  animator->SetTrigger("h2pexit");
  SoundManager::Instance->PlayMusic(mainScreen.creepymusic, true);
  WexHelper::ClickAndVibrate();
}

// Neighbouring pages are wired both ways: right from page 2 leads to 3, and left from 3 leads back
// to 2. Page 1 has no left arrow and page 7 no right one, so a new page needs its neighbours'
// handlers changed too.
void presstoplay::h2p_pg1_arrow_right() { TurnPage(howToPlay, howToPlay.h2ppg1, howToPlay.h2ppg2); }
void presstoplay::h2p_pg2_arrow_left() { TurnPage(howToPlay, howToPlay.h2ppg2, howToPlay.h2ppg1); }
void presstoplay::h2p_pg2_arrow_right() { TurnPage(howToPlay, howToPlay.h2ppg2, howToPlay.h2ppg3); }
void presstoplay::h2p_pg3_arrow_left() { TurnPage(howToPlay, howToPlay.h2ppg3, howToPlay.h2ppg2); }
void presstoplay::h2p_pg3_arrow_right() { TurnPage(howToPlay, howToPlay.h2ppg3, howToPlay.h2ppg4); }
void presstoplay::h2p_pg4_arrow_left() { TurnPage(howToPlay, howToPlay.h2ppg4, howToPlay.h2ppg3); }
void presstoplay::h2p_pg4_arrow_right() { TurnPage(howToPlay, howToPlay.h2ppg4, howToPlay.h2ppg5); }
void presstoplay::h2p_pg5_arrow_left() { TurnPage(howToPlay, howToPlay.h2ppg5, howToPlay.h2ppg4); }
void presstoplay::h2p_pg5_arrow_right() { TurnPage(howToPlay, howToPlay.h2ppg5, howToPlay.h2ppg6); }
void presstoplay::h2p_pg6_arrow_left() { TurnPage(howToPlay, howToPlay.h2ppg6, howToPlay.h2ppg5); }
void presstoplay::h2p_pg6_arrow_right() { TurnPage(howToPlay, howToPlay.h2ppg6, howToPlay.h2ppg7); }
void presstoplay::h2p_pg7_arrow_left() { TurnPage(howToPlay, howToPlay.h2ppg7, howToPlay.h2ppg6); }

void presstoplay::about() {
  animator->SetTrigger("about");
  SoundManager::Instance->PlayMusic(aboutPage.nicemusic, true);
  WexHelper::ClickAndVibrate();
}

void presstoplay::mainmenu_about() {
  animator->SetTrigger("mainmenu_about");
  SoundManager::Instance->PlayMusic(mainScreen.creepymusic, true);
  // Silent while `initialising` is set, when no press has led here.
  if (!initialising) WexHelper::ClickAndVibrate();
}

void presstoplay::aboutinfo() { ShowAboutInformation(true); }

void presstoplay::aboutinfooff() { ShowAboutInformation(false); }

// The two groups are always opposite: `true` hides the five sign objects and shows the two text
// objects, and `false` does the reverse.
void presstoplay::ShowAboutInformation(bool show) {
  Switch(!show, {aboutPage.AboutSign, aboutPage.AboutInfo, aboutPage.aboutWritingTitleText,
                 aboutPage.AboutBramblewickGames, aboutPage.AboutVersionNumber});
  Switch(show, {aboutPage.aboutWritingText, aboutPage.AboutSpecialThanks});
}

void presstoplay::StartCanvasDisable() {
  if (!UserSettings::gamerSurveyDialogDisplayed &&
      UserSettings::SaveGamerBoolValue(true, UserSettings::gamerSurveyDialogDisplayedConst)) {
    UserSettings::gamerSurveyDialogDisplayed = true;
  }
  mainScreen.StartCanvas->SetActive(false);
  // Comes last, so any notice is raised with the start canvas already off. The canvas goes even
  // when the flag above could not be saved.
  TellIfChangesMayNotLast();
}

void presstoplay::OpenWebSite(const std::string& address) {
  if (!platform::IsBlank(address)) platform::OpenAddress(address);
}

// Covers the about page's way back as well as the main screen's buttons. `shopButton` is not in
// the list, so its state does not change here.
void presstoplay::ShowMainButtons(bool show) {
  Switch(show, {mainScreen.aboutButton, aboutPage.mainMenuInAboutButton, mainScreen.howToPlayButton,
                mainScreen.optionsButton, mainScreen.achievementButton, mainScreen.bigPlayButton});
}

}  // namespace wex
