/*
 * Works out where the lobby's pictures go and draws them, without keeping any state between
 * passes. Places start from Centred, which puts a picture in the middle of the screen, and are
 * then shifted by the fixed offsets below, with y growing downwards. A missing picture counts as
 * zero in size, so the layout still works without it.
 */
#include "multiplayer/lobby_screen.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/ui/gui.h"
#include "services/dont_destroy.h"

namespace wex::lobby_screen {
namespace {

constexpr float kInternetRowDown = -82;
constexpr float kLanRowDown = 93;
constexpr float kButtonGap = 50;
constexpr Vec2 kLabelOffset{150, 15};
constexpr int kLabelSize = 38;
constexpr Vec2 kCornerMargin{40, 30};

Vec2 SizeOf(const TexturePtr& picture) {
  if (!picture) return {};
  return {static_cast<float>(picture->Width()), static_cast<float>(picture->Height())};
}

Rect Row(const TexturePtr& picture, float down) {
  Rect row = Centred(picture);
  // Half a width to the right puts the left edge on the screen's centre line, whatever the
  // picture's size. On a 1280 by 720 screen, a 200 by 80 picture moves from x 540 to 640, and its
  // y of 320 becomes 238 for the Internet row or 413 for the LAN row.
  row.x += row.width / 2;
  row.y += down;
  return row;
}

}  // namespace

Rect Screen(float margin) {
  const Vec2 size = platform::ScreenSize();
  return {-margin, -margin, size.x + 2 * margin, size.y + 2 * margin};
}

Rect Centred(const TexturePtr& picture) {
  const Vec2 size = SizeOf(picture);
  const Vec2 corner = Screen(0).Centre() - size * 0.5f;
  return {corner.x, corner.y, size.x, size.y};
}

Rect InternetRow(const TexturePtr& picture) { return Row(picture, kInternetRowDown); }

Rect LanRow(const TexturePtr& picture) { return Row(picture, kLanRowDown); }

Rect RightOf(Rect button, const TexturePtr& picture) {
  // Only x changes: behind a picture 200 wide, the next button starts 250 further on.
  button.x += SizeOf(picture).x + kButtonGap;
  return button;
}

Rect GoBackPlace(const Pictures& pictures) {
  Rect place = Centred(pictures.goBackTexture);
  // Sits 30 above the bottom edge of the title picture, and stays centred across.
  place.y = Centred(pictures.multiplayerTexture).Max().y - place.height - kCornerMargin.y;
  return place;
}

void Draw(Rect area, const TexturePtr& picture) {
  if (picture) platform::gui::DrawTexture(area, picture);
}

bool Pressed(Rect area, const TexturePtr& picture) {
  return picture && platform::gui::Button(area, picture);
}

void DrawRowLabel(Rect row, std::string_view label) {
  const platform::gui::Style style{
      .text = {.font = platform::LoadFont("Fonts/Big_Bottom_Typeface_Normal"),
               .size = kLabelSize,
               .align = platform::Align::MiddleLeft,
               .wrap = false},
      .textColor = {0, 0, 0, 1}};
  // Measured from "Internet" for every label, so that the shorter "LAN" starts at the same x.
  const auto width = static_cast<float>(
      DontDestroy::CalculateLengthOfText("Internet", style.text.font, kLabelSize));
  platform::gui::Label({row.x - width - kLabelOffset.x, row.y - kLabelOffset.y, width, row.height},
                       label, style);
}

bool ComingSoon(const Pictures& pictures, Rect backdrop) {
  const Rect panel = Centred(pictures.comingSoonTexture);
  Draw(backdrop, pictures.blackTexture);
  Draw(panel, pictures.comingSoonTexture);
  const Vec2 corner = panel.Max() - SizeOf(pictures.okButtonTexture) - kCornerMargin;
  return Pressed({corner.x, corner.y, panel.width, panel.height}, pictures.okButtonTexture);
}

}  // namespace wex::lobby_screen
