/*
 * Fills one reusable message panel and shows it, with a button that closes it after any action the
 * caller gave.
 */
#include "multiplayer/lobby_info_panel.h"

#include "platform/ui/widgets.h"

namespace wex {

void LobbyInfoPanel::Display(const std::string& info, const std::string& buttonLabel,
                             std::function<void()> onClick, const std::string& heading) {
  infoText->text = info;
  buttonText->text = buttonLabel;
  if (headingText) headingText->text = heading;
  // Without this, the actions of earlier messages would run again.
  singleButton->clicked.UnsubscribeAll();
  if (onClick) singleButton->OnClick(std::move(onClick));
  singleButton->OnClick([this] { Object().SetActive(false); });
  Object().SetActive(true);
}

}  // namespace wex
