#pragma once

#include <functional>
#include <string>

#include "services/vocabulary.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace wex {

/// The lobby's message, with one button that closes it.
class LobbyInfoPanel : public platform::Component {
 public:
  Ref<platform::Text> infoText, buttonText;
  Ref<platform::Button> singleButton;
  /// Stands over the message, and may be left out.
  Ref<platform::Text> headingText;

  /// `onClick` may be empty.
  void Display(const std::string& info, const std::string& buttonLabel,
               std::function<void()> onClick, const std::string& heading = {});
};

}  // namespace wex
