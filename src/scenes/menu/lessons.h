#pragma once

#include "services/vocabulary.h"

namespace wex::menu {

inline constexpr int kLessonCount = 7;

/// Adds what moves on the poster of a how-to-play page. Pages count from 1.
void Illustrate(SceneObject& poster, int number);

}  // namespace wex::menu
