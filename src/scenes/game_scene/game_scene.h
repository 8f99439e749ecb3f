#pragma once

#include "services/vocabulary.h"

namespace wex {

class GameLogic;
class HUD;

inline constexpr float kGamePixelsPerUnit = 36;

/// "Levels/Game Scene".
void BuildGameScene();

// Its pieces. Each creates its objects and wires them to what it is given.

/// The strip at the right edge, the score and the count of zombies.
void BuildHud(HUD& hud);
void BuildRoundBanner();
/// The pause dialog and the are-you-sure dialog.
void BuildPauseDialogs(HUD& hud);
/// Where two players meet, with its how-to-play panel.
void BuildStartDialog(HUD& hud, GameLogic& session);

}  // namespace wex
