/*
 * Draws the options page and handles its input in the same pass, so CreateOptionsPage has to be
 * called again for each frame shown. Column lays out three equal strips; DrawControls and
 * DrawChannel fill them and send their pictures through AddOptionArea, which draws a button and
 * runs its callback on a click. The callbacks change the static UserSettings and save them, and
 * the next pass picks its pictures from the new values. The volume levels live twice, in the store
 * and in the profile, and DrawChannel keeps the two equal.
 */
#include <array>

#include "platform/device/numbers.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene.h"
#include "platform/strings.h"
#include "platform/ui/gui.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"

namespace wex {
namespace {

namespace gui = platform::gui;
using platform::Align;
using Control = UserSettings::PlayerControlType;

constexpr int kMargin = 100;
constexpr float kColumnHeadHeight = 20;

// A missing sprite becomes a null texture, so callers have a single case to test.
TexturePtr TextureOf(const SpritePtr& sprite) { return sprite ? sprite->SourceTexture() : nullptr; }

Vec2 SizeOf(const platform::Texture& texture) {
  return {static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

/// One of the three: controls, effects and music.
Rect Column(int index) {
  // Whole pixels: a screen 1920 wide gives (1920 - 200) / 3 = 573, so the columns start at 100,
  // 673 and 1246 and one pixel is left over at the right.
  const int width = (platform::ScreenWidth() - 2 * kMargin) / 3;
  return {static_cast<float>(kMargin + index * width), kMargin, static_cast<float>(width),
          static_cast<float>(platform::ScreenHeight() - 2 * kMargin)};
}

// Takes the style by value, so the caller's own alignment stays as it was.
gui::Style Aligned(gui::Style style, Align align) {
  style.text.align = align;
  return style;
}

void DrawHeadings(const gui::Style& style) {
  constexpr std::string_view kTitle = "WeX - OPTIONS";
  gui::Style title = style;
  title.text.size = 72;
  // Measured at the title's size, not at that of `style`, since the label is drawn with the larger
  // one. Without a font the height is 0 and the label keeps only the 30 extra pixels.
  const int height = DontDestroy::CalculateHeightOfText(kTitle, style.text.font, title.text.size);
  gui::Label({0, 10, static_cast<float>(platform::ScreenWidth()), static_cast<float>(height + 30)},
             kTitle, title);
  gui::Label(Column(0), "Controls", style);
  gui::Label(Column(1), "Sound FX", style);
  gui::Label(Column(2), "Music", style);
}

void ChooseControl(Control type) {
  UserSettings::SaveTogether([type] {
    UserSettings::playerControlType = type;
    UserSettings::SaveUserPreferences();
  });
  // Only the tilt choice reaches into a running game. Without an object of that tag, or without
  // GameLogic on it, the choice is still saved and nothing else happens.
  const auto session = type == Control::TILT ? platform::FindWithTag("GameEngine") : nullptr;
  if (const auto logic = session ? session->Get<GameLogic>() : nullptr) logic->ShowJoystick();
}

void DrawControls(const DontDestroy& store, const gui::Style& style) {
  const auto option = [](Control type, const SpritePtr& selected, const SpritePtr& unselected) {
    return std::pair{type,
                     TextureOf(UserSettings::playerControlType == type ? selected : unselected)};
  };
  const std::array options = {
      option(Control::TILT, store.TiltSelectedSprite, store.TiltDeSelectedSprite),
      option(Control::JOYSTICK_TO_THE_LEFT, store.JoystickLeftSelectedSprite,
             store.JoystickLeftDeSelectedSprite),
      option(Control::JOYSTICK_TO_THE_RIGHT, store.JoystickRightSelectedSprite,
             store.JoystickRightDeSelectedSprite)};

  const Rect column = Column(0);
  // The first picture that exists sets the button size for all that follow. Until one is found the
  // size is zero, and AddOptionArea skips those entries anyway.
  std::optional<Vec2> size;  // that of the first picture
  float y = column.y;
  for (const auto& [type, texture] : options) {
    if (texture && !size) size = SizeOf(*texture);
    const Vec2 button = size.value_or(Vec2{});
    // Moves down by half a third of the column less half a button. With a column 880 high starting
    // at 100 and buttons 100 high, that is 146.5 - 50 = 96.5, so the tops are at 196.5, 393 and
    // 589.5.
    y += floorf(column.height / 3) / 2 - button.y / 2;
    const Rect area{column.Centre().x - button.x / 2, y, button.x, button.y};
    // Brings a picture to the width of the first one and lets its height follow its own
    // proportions: 400 pixels wide against a button of 200 gives 0.5.
    const float scale = texture ? button.x / SizeOf(*texture).x : 1;
    DontDestroy::AddOptionArea(
        area, texture, "", style, scale, [type = type] { ChooseControl(type); }, true);
    y += button.y;
  }
}

/// A switch, and under it a slider that moves `level` and keeps the profile's in step with it.
void DrawChannel(Rect column, const TexturePtr& picture, const gui::Style& style,
                 const DontDestroy::OptionClicked& clicked, float& level, float& profileLevel) {
  // Leaves the top strip of the column to the heading that DrawHeadings has put there.
  const Rect area{column.x, column.y + kColumnHeadHeight, column.width,
                  column.height - kColumnHeadHeight};
  DontDestroy::AddOptionArea(area, picture, "", style, 1, clicked, true);
  // The slider takes its width from the picture, so without one there is no slider either.
  // AddOptionArea has already logged the gap.
  if (!picture) return;

  const float width = SizeOf(*picture).x;
  // The track starts 60 above the bottom of the area. Its height of 20, the gap of 10 and the
  // labels' height of 30 use up exactly that space.
  const Rect track{area.Centre().x - width / 2, area.Max().y - 60, width, 20};
  level = gui::Slider(track, level);
  // Saves only when the slider has moved, otherwise every pass would write the preferences.
  if (level != profileLevel) {
    UserSettings::SaveTogether([&] {
      profileLevel = level;
      UserSettings::SaveUserPreferences();
    });
  }
  const Rect scale{track.x, track.Max().y + 10, width, 30};
  // The three labels share one rectangle and are kept apart by their alignment alone. The middle
  // one is cut to a whole percentage, so 0.756 shows as 75.
  gui::Label(scale, "0", Aligned(style, Align::UpperLeft));
  gui::Label(scale, std::to_string(static_cast<int>(level * 100)),
             Aligned(style, Align::UpperCentre));
  gui::Label(scale, "100", Aligned(style, Align::UpperRight));
}

// Sizes the button from the scene object as if its picture measured 256 by 256, but draws the
// texture of `sprite`. The top is counted back from the screen height because y grows downwards
// here.
bool BackPressed(Ref<SceneObject> button, const SpritePtr& sprite) {
  constexpr float kInset = 20;
  const Vec3 size = DontDestroy::CalculatePixelSizes(button, {256, 256});
  const float top = static_cast<float>(platform::ScreenHeight()) - size.y - kInset;
  if (!gui::BareButton({kInset, top, size.x, size.y}, TextureOf(sprite))) return false;
  WexHelper::ClickAndVibrate();
  return true;
}

}  // namespace

TexturePtr DontDestroy::GetSoundSelectedSpriteTexture() const {
  return TextureOf(soundSelectedSprite);
}

TexturePtr DontDestroy::GetSoundDeSelectedSpriteTexture() const {
  return TextureOf(soundDeSelectedSprite);
}

TexturePtr DontDestroy::GetMusicSelectedSpriteTexture() const {
  return TextureOf(musicSelectedSprite);
}

TexturePtr DontDestroy::GetMusicDeSelectedSpriteTexture() const {
  return TextureOf(musicDeSelectedSprite);
}

// True in the pass in which the back button is clicked; the page does not close itself. `Instance`
// must be set, as it is dereferenced at once.
bool DontDestroy::CreateOptionsPage(Ref<SceneObject> backButton, const gui::Style& style,
                                    const TexturePtr& background, const SpritePtr& backSprite) {
  DontDestroy& store = *Instance;
  gui::DrawTexture(platform::WholeScreen(), background);
  DrawHeadings(style);
  DrawControls(store, style);
  DrawChannel(Column(1),
              SoundManager::Instance->SoundOn() ? store.GetSoundSelectedSpriteTexture()
                                                : store.GetSoundDeSelectedSpriteTexture(),
              style, AdjustSoundFX, store.SfxVolumeLevel, UserSettings::soundFXLevel);
  // The picture is chosen before DrawChannel handles the click, so a toggled `musicOn` shows from
  // the next pass.
  DrawChannel(Column(2),
              UserSettings::musicOn ? store.GetMusicSelectedSpriteTexture()
                                    : store.GetMusicDeSelectedSpriteTexture(),
              style, AdjustMusic, store.MusicVolumeLevel, UserSettings::musicLevel);
  return BackPressed(backButton, backSprite);
}

// The button is centred in `area` but takes its size from the texture times `scale`, so it may be
// smaller or larger than the area. A null texture is logged and draws nothing, not even the title.
void DontDestroy::AddOptionArea(Rect area, const TexturePtr& texture, std::string_view title,
                                const gui::Style& style, float scale, const OptionClicked& clicked,
                                bool enabled) {
  if (!texture) {
    WexHelper::AddDebug("DontDestroy::CreateOptionsPage, texture: null");
    return;
  }
  if (!title.empty()) gui::Label(area, title, style);
  // BareButton stands before the test of `enabled`, so a disabled option is still drawn and only
  // its click is dropped.
  if (!gui::BareButton(Rect::Around(area.Centre(), SizeOf(*texture) * scale), texture) || !enabled)
    return;
  WexHelper::ClickAndVibrate();
  if (clicked) clicked();
}

void DontDestroy::AdjustSoundFX() {
  UserSettings::SaveTogether([] {
    UserSettings::soundFXOn = !UserSettings::soundFXOn;
    UserSettings::SaveUserPreferences();
  });
}

void DontDestroy::AdjustMusic() {
  UserSettings::SaveTogether([] {
    UserSettings::musicOn = !UserSettings::musicOn;
    UserSettings::SaveUserPreferences();
  });
}

void DontDestroy::PrintOutGuiStyle(std::string_view title, const gui::Style& style) {
  using platform::FormatFloat;
  // A style without a background reports a size of 0 by 0.
  const Vec2 background = style.background ? style.background->Area().Size() : Vec2{};
  const std::pair<const char*, std::string> settings[] = {
      {"font", style.text.font ? "its own" : "default"},
      {"fontSize", std::to_string(style.text.size)},
      {"alignment", std::to_string(static_cast<int>(style.text.align))},
      {"outline", FormatFloat(style.text.outline)},
      {"lineHeight", FormatFloat(style.text.lineSpacing)},
      {"isHeightDependantOnWidth", platform::BoolText(style.text.wrap)},
      {"normal", style.background ? style.background->Name() : "none"},
      {"normal.background.width", FormatFloat(background.x)},
      {"normal.background.height", FormatFloat(background.y)}};

  std::string line =
      platform::IsBlank(title) ? "style: gui::Style" : std::string(title) + ", style: gui::Style";
  // Builds one line, such as "Title, style: gui::Style, style.font: default, style.fontSize: 14"
  // and so on through the table.
  for (const auto& [name, value] : settings) line += std::string(", style.") + name + ": " + value;
  WexHelper::AddDebug(line);
}

}  // namespace wex
