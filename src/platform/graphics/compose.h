#pragma once

#include <functional>
#include <vector>

#include "platform/graphics/draw_list.h"

namespace platform {

/// Fills `list` with the scene and the last GUI pass, for an output of that many pixels.
void ComposeFrame(DrawList& list, int width, int height);

/// The pictures, glyphs included, that the scene's renderers would draw on an output of that size
/// if all were switched on and in view, each with the finest level that it would be drawn at.
std::vector<PlannedPicture> RehearseScene(int width, int height);

/// Has `CaptureScreen` use this painter; an empty one restores the software painter.
void SetCapturePainter(std::function<Bitmap(const DrawList&)> paint);

}  // namespace platform
