#include "frontend/presstoplay.h"
#include "platform/graphics/camera.h"
#include "playfield/global_flock.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"

namespace wex {
namespace {

namespace gui = platform::gui;

/// A line of an overlay: the size of its letters, and the height of its rectangle, in pixels.
struct Line {
  int size;
  Color color;
  float height;
};
constexpr Line kLevelCaption{32, {}, 40};
constexpr Line kLoadingCaption{28, Color::Hex(0xdc7826), 40};
/// It has no height to speak of: the text stands half above it and half below.
constexpr Line kUsernameLine{24, {}, 0};

// Where their tops are, in pixels.
constexpr int kLevelCaptionAboveBottom = 108;
constexpr int kLoadingCaptionBelowMiddle = 180;
constexpr int kBarBelowMiddle = 110;
constexpr int kUsernameAboveMiddle = 130;

constexpr platform::Ticks kFirstCaptionTime = 2250 * platform::kTicksPerMillisecond;
constexpr Vec2 kBarSize{600, 50};
/// The first half of the bar is full when this many zombies are awake.
constexpr float kFullPool = 250;
/// How far below the middle the zombie runs, for each unit of its scale.
constexpr float kZombieDrop = 0.7f;

/// In the middle of the screen's width.
void Draw(const Line& line, const std::string& text, gui::Style style, int top) {
  style.text.size = line.size;
  style.textColor = line.color;
  const int width = DontDestroy::CalculateLengthOfText(text, style.text.font, line.size);
  const int left = platform::ScreenWidth() / 2 - width / 2;
  gui::Label(
      {static_cast<float>(left), static_cast<float>(top), static_cast<float>(width), line.height},
      text, style);
}

}  // namespace

void presstoplay::GuiPass() {
  if (showProgressText) DrawLevelCaption();
  if (async) {
    DrawLoadingOverlay();
  } else if (!settings.profileSettings->Active()) {
    if (currentState == STATE::MAIN_SHOP) ShowCoinCounter(shop.milosJunkShopBack, true, false);
  } else if (currentState == STATE::USERPASSWORD) {
    DrawCurrentUsername();
  }
}

void presstoplay::DrawLevelCaption() {
  Draw(kLevelCaption, Translate("SelectALevel"), guiStyle,
       platform::ScreenHeight() - kLevelCaptionAboveBottom);
}

void presstoplay::DrawLoadingOverlay() {
  const platform::Camera& camera = *platform::Camera::Main();
  const Vec3 middle = camera.Object().Position();
  const int middleRow = static_cast<int>(camera.WorldToScreen(middle.Xy()).y);

  const bool early = platform::Now() <= loading.loadingStart + kFirstCaptionTime;
  Draw(kLoadingCaption, Translate(early ? "HordeInbound" : "PreparingDefenses"), guiStyle,
       middleRow + kLoadingCaptionBelowMiddle);

  const int middleColumn = platform::ScreenWidth() / 2;
  const Rect bar{static_cast<float>(middleColumn) - kBarSize.x / 2,
                 static_cast<float>(middleRow + kBarBelowMiddle), kBarSize.x, kBarSize.y};
  const float awake = static_cast<float>(GlobalFlock::Instance->AmountOfEnabledFlock()) / kFullPool;
  const float filled = (awake + (async->done ? 1 : async->progress)) * kBarSize.x / 2;
  if (loading.emptyProgressBar) gui::DrawTexture(bar, loading.emptyProgressBar);
  if (loading.purpleProgressBar) {
    gui::DrawTexture({bar.x, bar.y, filled, bar.height}, loading.purpleProgressBar);
  }
  if (const Thing zombie = loading.levelLoadingZombie) {
    zombie->SetPosition({camera.ScreenToWorld({bar.x + filled, bar.y}).x,
                         middle.y - kZombieDrop * zombie->WorldScale().y, 0});
  }
}

void presstoplay::DrawCurrentUsername() {
  Draw(kUsernameLine, Translate("CurrentUsername") + UserSettings::gamerTag, guiStyle,
       platform::ScreenHeight() / 2 - kUsernameAboveMiddle);
}

}  // namespace wex
