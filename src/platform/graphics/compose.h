#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/graphics/draw_list.h"

namespace platform {

/// Fills `list` with the scene and the last GUI pass, for an output of that many pixels.
void ComposeFrame(DrawList& list, int width, int height);

/// The pictures, glyphs included, that the scene's renderers would draw on an output of that size
/// if all were switched on and in view, each with the finest level that it would be drawn at, and
/// whether any of it falls in `sight`, in the output's pixels.
std::vector<PlannedPicture> RehearseScene(int width, int height, Rect sight);
/// In sight: the output, and as far around it as the main camera's animation is taking it.
std::vector<PlannedPicture> RehearseScene(int width, int height);
/// The pictures that the scene holds: those that its objects and scripts keep, and those that were
/// asked for since that frame, but for those that only what the rehearsal leaves out would draw
/// and no folder expected since then holds, which are made when they are shown.
std::vector<PicturePtr> PicturesHeld(std::int64_t sinceFrame);
/// Where the main camera's animation is taking it, in the world; nothing while none is.
std::optional<Vec2> CameraDestination();
/// Where the main camera is in the world; nothing without one.
std::optional<Vec2> CameraPosition();
/// Whether the main camera has gone from there by as much as a quarter of its view, as far as what
/// a glide leaves behind is let go on the way.
bool CameraGoneFar(std::optional<Vec2> from);
/// The pixels of an output of that size that the main camera shows now and will show on its way
/// to where its animation ends, with a margin for what comes near the edges.
Rect Sight(int width, int height);

/// Has `CaptureScreen` use this painter; an empty one restores the software painter.
void SetCapturePainter(std::function<Bitmap(const DrawList&)> paint);

}  // namespace platform
