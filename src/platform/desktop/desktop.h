#pragma once

#include <functional>
#include <string>

namespace platform {

/// Opens the window and the sound device, calls `setUp` to register and load the scenes, and runs
/// the game until it is closed. Gives the program's exit status.
int RunOnDesktop(const std::string& title, const std::function<void()>& setUp);

}  // namespace platform
