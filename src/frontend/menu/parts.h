#pragma once

#include <functional>
#include <string>

#include "platform/ui/widgets.h"
#include "services/user_settings.h"
#include "services/vocabulary.h"

/// Short ways to the parts of the menu's objects. Each throws when the object lacks the part.
namespace wex::menu {

inline std::string& TextOf(Ref<SceneObject> object) {
  return object->Get<platform::TextRenderer>()->text;
}

inline SpritePtr& SpriteOf(Ref<SceneObject> object) {
  return object->Get<platform::PictureRenderer>()->sprite;
}

inline void SetInteractable(Ref<SceneObject> button, bool on) {
  button->Get<platform::Button>()->interactable = on;
}

/// Replaces what `subscriber` had the button do. What the scene has bound to it stays.
inline void Rebind(Ref<SceneObject> button, const platform::Tracked* subscriber,
                   std::function<void()> handler) {
  platform::Event<>& clicked = button->Get<platform::Button>()->clicked;
  clicked.Unsubscribe(subscriber);
  clicked.Subscribe(subscriber, std::move(handler));
}

inline bool InGerman() {
  return UserSettings::gamerChosenLanguage == UserSettings::gamerLanguageDConst;
}

}  // namespace wex::menu
