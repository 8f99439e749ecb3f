#pragma once

#include "platform/ui/gui.h"

namespace platform::gui {

/// Ink-edged plaques that need nothing from the data folder.
Skin DefaultSkin();

}  // namespace platform::gui
