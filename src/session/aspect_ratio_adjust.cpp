/*
 * Leaves the adjustment to the helper when the component starts, and keeps nothing.
 */
#include "session/aspect_ratio_adjust.h"

#include "services/wex_helper.h"

namespace wex {

void AspectRatioAdjust::OnStarted() { WexHelper::SetAspectRatio(); }

}  // namespace wex
