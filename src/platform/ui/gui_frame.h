#pragma once

#include "platform/graphics/draw_list.h"

/// What the rest of the platform asks of the immediate-mode interface. Here the screen has its
/// origin at the lower left, as everywhere else.
namespace platform::gui {

void DrawLastPass(DrawList& list, const Affine& screenToPixels);
/// Whether the last pass put a button or a field there.
bool ControlAt(Vec2 screenPoint);
bool FieldHasFocus();

}  // namespace platform::gui
