#pragma once

#include <string>

#include "services/vocabulary.h"

namespace platform {
class TextRenderer;
}

namespace wex {

/// A button whose first child shows the text of a language key.
class CustomButton : public platform::Component {
 public:
  std::string textToDisplay;
  std::string languageLabel;

  void OnStarted() override;

  void SetText(std::string text);
  void SetLanguageLabel(std::string key) { languageLabel = std::move(key); }
  /// Shows the key's text. It works before the button has started.
  void RefreshTextToDisplay();

 private:
  Ref<platform::TextRenderer> brownText;
};

}  // namespace wex
