/*
 * Groups the scene objects and sounds of the main screen, the mode choice, the how-to-play pages
 * and the about page, which the menu's handlers switch and play.
 */
#pragma once

#include <vector>

#include "services/vocabulary.h"

namespace wex {

struct MainScreen {
  Ref<SceneObject> bigPlayButton, howToPlayButton, aboutButton, optionsButton, shopButton,
      achievementButton;
  // Goes off at the first how-to-play visit whose flag is saved, and comes back on after a
  // successful profile reset.
  Ref<SceneObject> howToPlaySignParticleSystem;
  Ref<SceneObject> StartCanvas, mpFriendsText;
  AudioClipPtr creepymusic;
};

/// Where the player chooses between one player and two.
struct PressToPlay {
  Ref<SceneObject> singleplayerMenuButton, multiplayerMenuButton, mainMenuInPlayButton;
  Ref<SceneObject> pressToPlayZombie1, pressToPlayZombie2, pressToPlayZombie3, pressToPlayCouple;
  // Shown and hidden as one.
  std::vector<Ref<SceneObject>> allp2p;
};

struct HowToPlayPages {
  Ref<SceneObject> h2ppg1, h2ppg2, h2ppg3, h2ppg4, h2ppg5, h2ppg6, h2ppg7;
  /// The pages' pictures, whose children hold one for each language.
  Ref<SceneObject> h2php1, h2php2, h2php3, h2php4, h2php5, h2php6, h2php7;
  Ref<SceneObject> howToPlayExitDoorButtonText;
  AudioClipPtr ticking, chalkClip;
};

struct AboutPage {
  Ref<SceneObject> AboutSign, AboutInfo, aboutWritingTitleText, AboutBramblewickGames,
      AboutVersionNumber;
  // Shown exactly when the sign objects above are hidden.
  Ref<SceneObject> aboutWritingText, AboutSpecialThanks;
  Ref<SceneObject> versionText, mainMenuInAboutButton;
  AudioClipPtr nicemusic;
};

}  // namespace wex
