#pragma once

namespace wex {

/// "SplashScreen": the title, and everything that lives for the whole run.
void BuildSplashScene();
/// "SecondCopy": what a copy of the game shows, and all that it does, while another holds the
/// profile. It reads nothing of the profile, and writes nothing.
void BuildSecondCopyScene();

}  // namespace wex
