#pragma once

#include <string_view>

#include "services/vocabulary.h"

/// The layout that the immediate-mode two-player screens share. For use inside `GuiPass`.
namespace wex::lobby_screen {

/// Each may be missing.
struct Pictures {
  TexturePtr multiplayerTexture, blackTexture;
  TexturePtr quickPlayTexture, hostTexture, unhostTexture, joinTexture, leaveTexture, goBackTexture;
  TexturePtr comingSoonTexture, okButtonTexture;
};

/// The whole screen, and that many pixels more on each side.
Rect Screen(float margin);
Rect Centred(const TexturePtr& picture);
// The first button of each row, which has that picture.
Rect InternetRow(const TexturePtr& picture);
Rect LanRow(const TexturePtr& picture);
/// The place of the next button, behind one that shows `picture`.
Rect RightOf(Rect button, const TexturePtr& picture);
Rect GoBackPlace(const Pictures& pictures);

// Without a picture, nothing is drawn or pressed.
void Draw(Rect area, const TexturePtr& picture);
bool Pressed(Rect area, const TexturePtr& picture);
void DrawRowLabel(Rect row, std::string_view label);
/// Covers the screen. True when its button has been pressed.
bool ComingSoon(const Pictures& pictures, Rect backdrop);

}  // namespace wex::lobby_screen
