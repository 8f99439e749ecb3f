#pragma once

#include <string>

#include "platform/input/input.h"

namespace platform {

/// Applies a stroke to one line of text, in which `caret` counts characters. Typing stops at
/// `characterLimit`, unless that is 0. False when the stroke ends the editing.
bool EditLine(std::string& text, int& caret, const Keystroke& stroke, int characterLimit);

/// Whether the blinking caret shows, that long after the last stroke.
constexpr bool CaretLit(int frames) { return frames % 64 < 38; }

}  // namespace platform
