#pragma once

#include "services/vocabulary.h"

namespace wex {

// The leaves that drift across the whole village, and fly in a gust.
SceneObject& CreateLevelLeaves();
SceneObject& CreateRedLevelLeaves();

}  // namespace wex
