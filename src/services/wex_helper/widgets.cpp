/*
 * Sets sizes, rotations, pictures and texts of scene objects from the language table and the
 * chosen language. The setters look their component up through helpers that pass null on, and
 * leave the object alone when it is missing. Width and rotation share one parser that logs its
 * failures, and the two setters that go by language share one routine that picks the child to copy
 * from. Nothing is kept here, so after a change of language the setters have to be called again.
 */
#include "platform/ui/widgets.h"

#include "platform/device/numbers.h"
#include "platform/graphics/sprite.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/strings.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/custom_button.h"
#include "settings.h"

namespace wex {
namespace {

using platform::PictureRenderer;
using platform::TextRenderer;
using platform::Widget;

// Passes a missing object on as a missing component, so that callers need one test for both cases.
template <class T>
Ref<T> ComponentOf(Ref<SceneObject> object) {
  return object ? object->Get<T>() : nullptr;
}

// An index out of range gives null as well: index 2 of an object with two children, or a negative
// one.
Ref<SceneObject> ChildOf(Ref<SceneObject> object, int index) {
  return object && index >= 0 && index < object->ChildCount() ? &object->Child(index) : nullptr;
}

/// The number that the language table holds for a widget. None, and two log lines, when there is
/// no such widget or number.
std::optional<float> MeasureFor(Ref<SceneObject> object, std::string_view key,
                                const std::string& operation, const std::string& measure,
                                const std::string& label) {
  const std::string text = Translate(key);
  const auto number = platform::ParseFloat(text);
  // The widget is required for a rotation too, although only the width is written to it. This test
  // is what lets SetSceneObjectWidth use the widget without checking again.
  if (number && ComponentOf<Widget>(object)) return number;

  // The failure is built but not thrown; it supplies the message and the stack trace for the log.
  // When the text is bad and the widget is missing too, the text is what gets reported.
  const platform::Failure failure(number ? "There is no such widget" : "That is not a number");
  WexHelper::AddDebug("WexHelper::" + operation +
                      ", there was an Exception when trying to set the " + measure + " for: '" +
                      std::string(key) + "'.  " + label + ": " + text +
                      ". The Exception Message is: " + failure.what());
  WexHelper::AddDebug("WexHelper::" + operation +
                      ", stack trace: " + platform::StackTrace(failure));
  return std::nullopt;
}

/// The German picture is the child after the English one.
void ShowPictureOfLanguage(Ref<SceneObject> object, int englishChild,
                           const std::string& operation) {
  const auto shown = ComponentOf<PictureRenderer>(object);
  if (!shown) return;
  const std::string& code = UserSettings::gamerChosenLanguage;
  // Both English codes lead to the same picture. A code that is none of the three is logged, and
  // the current sprite stays.
  const bool german = code == UserSettings::gamerLanguageDConst;
  if (!german && code != UserSettings::gamerLanguageGBConst &&
      code != UserSettings::gamerLanguageUSConst) {
    WexHelper::AddDebug("WexHelper::" + operation + ", unknown Gamer Choosen Language: '" + code);
    return;
  }
  // With englishChild 3, English copies from child 3 and German from child 4. A child that is
  // absent or has no picture leaves the sprite as it was.
  if (const auto source =
          ComponentOf<PictureRenderer>(ChildOf(object, englishChild + (german ? 1 : 0)))) {
    shown->sprite = source->sprite;
  }
}

}  // namespace

void WexHelper::SetSceneObjectWidth(Ref<SceneObject> object, std::string_view key) {
  if (const auto width = MeasureFor(object, key, "SetSceneObjectWidth", "width", "width")) {
    object->Get<Widget>()->size.x = *width;
  }
}

void WexHelper::SetSceneObjectZRotation(Ref<SceneObject> object, std::string_view key) {
  if (const auto angle = MeasureFor(object, key, "SetSceneObjectZRotation", "rotation", "zAngle")) {
    object->SetRotation(*angle);
  }
}

void WexHelper::SetButtonImage(std::string_view buttonName, const TexturePtr& texture) {
  if (platform::IsBlank(buttonName) || !texture) return;
  if (const auto image = ComponentOf<platform::Image>(platform::Find(buttonName))) {
    image->sprite = platform::WholeSprite(texture, {0, 0});
  }
}

void WexHelper::SetButtonImage(Ref<SceneObject> button, bool withText) {
  ShowPictureOfLanguage(button, withText ? 1 : 0, "SetButtonImage");
}

// startPos is the index of the English child, and the German one has to follow it directly.
void WexHelper::SetImageSprite(Ref<SceneObject> object, int startPos) {
  ShowPictureOfLanguage(object, startPos, "SetImageSprite");
}

void WexHelper::SetSceneObjectImage(Ref<SceneObject> object, std::string_view childName) {
  const auto shown = ComponentOf<PictureRenderer>(object);
  if (!shown) return;
  for (const SceneObject* child : object->Children()) {
    // The name alone is not enough: a child of that name without a picture is passed over, and the
    // search goes on to the next.
    if (const auto source = child->Get<PictureRenderer>(); source && child->Name() == childName) {
      shown->sprite = source->sprite;
      return;
    }
  }
}

void WexHelper::SetCustomButton(Ref<SceneObject> object, std::string_view key, bool refresh) {
  const auto button = ComponentOf<CustomButton>(object);
  if (!button) return;
  // The key is stored even without a refresh, so the button shows its old text until
  // RefreshTextToDisplay runs.
  button->SetLanguageLabel(std::string(key));
  if (refresh) button->RefreshTextToDisplay();
}

void WexHelper::SetCustomText(Ref<SceneObject> object, std::string_view key, bool /*refresh*/) {
  const auto label = ComponentOf<TextRenderer>(object);
  if (!label) return;
  label->text = Translate(key);
  // The placeholder stands in the translated text, so it can be replaced only after the
  // translation.
  if (key == "VersionNumber")
    label->text = platform::ReplaceAll(label->text, "VERSIONNUMBER", settings::kVersion);
}

void WexHelper::SetTextButton(Ref<SceneObject> object, std::string_view key, bool /*refresh*/) {
  if (const auto label = ComponentOf<TextRenderer>(ChildOf(object, 0)))
    label->text = Translate(key);
}

}  // namespace wex
