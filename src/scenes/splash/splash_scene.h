#pragma once

namespace wex {

/// "SplashScreen": the title, and everything that lives for the whole run.
void BuildSplashScene();

}  // namespace wex
