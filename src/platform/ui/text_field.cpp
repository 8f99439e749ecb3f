/*
 * Keeps the value, caret and focus of a text field and copies them to its `display` through Show.
 * FrameStep feeds keystrokes to EditLine while the field has the focus. Losing the focus, by
 * whatever way, raises `editEnded`, except when the field goes with its scene.
 */
#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/ui/gui_frame.h"
#include "platform/ui/line_editing.h"
#include "platform/ui/widgets.h"

namespace platform {

void TextField::SetValue(std::string newValue) {
  // Setting the same value again leaves the caret where the player put it.
  if (newValue != value) caret = static_cast<int>(DecodeUtf8(newValue).size());
  value = std::move(newValue);
  Show();
}

void TextField::SetFocused(bool on) {
  if (on == focused) return;
  focused = on;
  caret = static_cast<int>(DecodeUtf8(value).size());
  framesSinceStroke = 0;
  Show();
  // Handlers get a copy, because they may set the value.
  if (!on) editEnded.Raise(std::string(value));
}

void TextField::OnHidden() {
  if (!focused) return;
  focused = false;
  Show();
  // Later, and so never for a field that is going with its scene.
  CallLater(0, [this] { editEnded.Raise(std::string(value)); });
}

void TextField::FrameStep() {
  if (!focused) return;
  ++framesSinceStroke;
  for (const Keystroke& stroke : Keystrokes()) {
    framesSinceStroke = 0;
    // Works on a copy, so that a stroke which just moves the caret raises no `changed`. The
    // handler is given the copy as well, and may set the value meanwhile.
    std::string edited = value;
    if (!EditLine(edited, caret, stroke, characterLimit)) {
      SetFocused(false);
    } else if (edited != value) {
      value = edited;
      changed.Raise(edited);
    }
    // Enter, or a handler, may have ended the editing; the strokes left are not for this field.
    if (!focused) break;
  }
  Show();
}

void TextField::Show() {
  if (!display) return;
  display->text = value;
  display->style.markup = false;
  display->style.wrap = false;
  display->caret = focused && CaretLit(framesSinceStroke) ? caret : -1;
}

bool TextIsBeingTyped() {
  return gui::FieldHasFocus() ||
         std::ranges::any_of(IndexOf<TextField>(), [](const Component* field) {
           return static_cast<const TextField*>(field)->Focused();
         });
}

}  // namespace platform
