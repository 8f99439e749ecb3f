/*
 * Keeps the text apart from the label that shows it, so that a text set while there is no label is
 * still remembered.
 */
#include "session/custom_button.h"

#include "platform/graphics/text.h"
#include "services/dont_destroy.h"

namespace wex {
namespace {

Ref<platform::TextRenderer> LabelOf(const SceneObject& button) {
  return button.ChildCount() > 0 ? button.Child(0).Get<platform::TextRenderer>() : nullptr;
}

}  // namespace

void CustomButton::OnStarted() {
  brownText = LabelOf(Object());
  if (brownText) textToDisplay = brownText->text;
}

void CustomButton::SetText(std::string text) {
  textToDisplay = std::move(text);
  if (brownText) brownText->text = textToDisplay;
}

void CustomButton::RefreshTextToDisplay() {
  // Before OnStarted has run, the label has not been looked up yet.
  if (!brownText) brownText = LabelOf(Object());
  SetText(Translate(languageLabel));
}

}  // namespace wex
