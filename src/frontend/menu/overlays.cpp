#include "frontend/presstoplay.h"
#include "platform/graphics/camera.h"
#include "playfield/global_flock.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"

namespace wex {
namespace {

namespace gui = platform::gui;

constexpr Color kLoadingColor = Color::Hex(0xdc7826);
constexpr platform::Ticks kFirstCaptionTime = 2250 * platform::kTicksPerMillisecond;
constexpr Vec2 kBarSize{600, 50};
/// The first half of the bar is full when this many zombies are awake.
constexpr float kFullPool = 250;

/// As wide as the text, and in the middle of the screen's width.
Rect LineFor(const std::string& text, const gui::Style& style, int top, float height) {
  const int width = DontDestroy::CalculateLengthOfText(text, style.text.font, style.text.size);
  return {static_cast<float>(platform::ScreenWidth() / 2 - width / 2), static_cast<float>(top),
          static_cast<float>(width), height};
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
  guiStyle.text.size = 32;
  guiStyle.textColor = {};
  const std::string caption = Translate("SelectALevel");
  gui::Label(LineFor(caption, guiStyle, platform::ScreenHeight() - 108, 40), caption, guiStyle);
}

void presstoplay::DrawLoadingOverlay() {
  const platform::Camera& camera = *platform::Camera::Main();
  const Vec3 middle = camera.Object().Position();
  const int captionTop = static_cast<int>(camera.WorldToScreen(middle.Xy()).y) + 180;

  guiStyle.text.size = 28;
  guiStyle.textColor = kLoadingColor;
  const bool early = platform::Now() <= loading.loadingStart + kFirstCaptionTime;
  const std::string caption = Translate(early ? "HordeInbound" : "PreparingDefenses");
  gui::Label(LineFor(caption, guiStyle, captionTop, 40), caption, guiStyle);

  const Rect bar{static_cast<float>(platform::ScreenWidth() / 2) - kBarSize.x / 2,
                 static_cast<float>(captionTop - 70), kBarSize.x, kBarSize.y};
  const float awake = static_cast<float>(GlobalFlock::Instance->AmountOfEnabledFlock()) / kFullPool;
  const float filled = (awake + (async->done ? 1 : async->progress)) * kBarSize.x / 2;
  if (loading.emptyProgressBar) gui::DrawTexture(bar, loading.emptyProgressBar);
  if (loading.purpleProgressBar) {
    gui::DrawTexture({bar.x, bar.y, filled, bar.height}, loading.purpleProgressBar);
  }
  if (const Thing zombie = loading.levelLoadingZombie) {
    zombie->SetPosition({camera.ScreenToWorld({bar.x + filled, bar.y}).x,
                         middle.y - 0.7f * zombie->WorldScale().y, 0});
  }
}

void presstoplay::DrawCurrentUsername() {
  guiStyle.text.size = 24;
  guiStyle.textColor = {};
  const std::string line = Translate("CurrentUsername") + UserSettings::gamerTag;
  // The line has no height to speak of: the text stands half above it and half below.
  gui::Label(LineFor(line, guiStyle, platform::ScreenHeight() / 2 - 130, 0), line, guiStyle);
}

}  // namespace wex
