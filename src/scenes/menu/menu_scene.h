#pragma once

#include "services/vocabulary.h"

namespace wex {

class presstoplay;

/// Builds "Levels/MainMenu".
void BuildMenuScene();

/// The menu is one piece of village, seen in cross-section: a lane, the sky above it, cellars below
/// it and a tall house at its end. The camera glides from one room of it to the next.
///
/// A room's art lies in the sorting layers Background to Air and its controls in Hud. The dimmer
/// and the dialogs are in Dialog, where the controller's sorting orders decide.
namespace menu {

inline constexpr float kPixelsPerUnit = 100;
inline constexpr Vec2 kRoomSize{19.2f, 10.8f};

// The rooms' centres. An indoor room covers its whole view; the village fills what lies between.
inline constexpr Vec2 kMainScreen{0, 0};
inline constexpr Vec2 kPressToPlay{-19.2f, 0};
inline constexpr Vec2 kCharacterChoice{-38.4f, 0};
inline constexpr Vec2 kProgressMap{-38.4f, -12.6f};
inline constexpr Vec2 kAbout{0, 10.8f};
inline constexpr Vec2 kJunkShop{0, -12.6f};
inline constexpr Vec2 kOptions{30.27f, 11.7f};
inline constexpr Vec2 kAchievements{30.27f, 0};
inline constexpr Vec2 kHowToPlay{30.27f, -11.7f};

/// How long the camera takes from room to room. No control takes a press meanwhile.
inline constexpr float kGlideSeconds = 1.05f;

// Each of these builds its part of the scene and hands the controller its references. They run in
// this order, after the camera and the dimmer are made.
void BuildVillage();
void BuildMainScreen(presstoplay& controller);
void BuildPressToPlay(presstoplay& controller);
void BuildCharacterChoice(presstoplay& controller);
void BuildProgressMap(presstoplay& controller);
void BuildLoadingScreen(presstoplay& controller);
void BuildHowToPlay(presstoplay& controller);
void BuildAbout(presstoplay& controller);
void BuildCoins(presstoplay& controller);
void BuildOptions(presstoplay& controller);
void BuildProfile(presstoplay& controller);
void BuildJunkShop(presstoplay& controller);
void BuildAchievements(presstoplay& controller);

}  // namespace menu
}  // namespace wex
