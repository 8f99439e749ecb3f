#pragma once

#include <functional>
#include <vector>

#include "platform/graphics/draw_list.h"

namespace platform {

/// Fills `list` with the scene and the last GUI pass, for an output of that many pixels.
void ComposeFrame(DrawList& list, int width, int height);

/// The pictures, glyphs included, that the scene's renderers would draw on an output of that size
/// if all were switched on and in view.
std::vector<PicturePtr> RehearseScene(int width, int height);

/// Has `CaptureScreen` use this painter; an empty one restores the software painter.
void SetCapturePainter(std::function<Bitmap(const DrawList&)> paint);

}  // namespace platform
