/*
 * Starts its wait on creation and runs it as a coroutine, so the GUI pass can go on drawing the
 * background until the menu scene is loaded.
 */
#include "session/loading_screen.h"

#include "platform/graphics/camera.h"
#include "platform/log.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/gui.h"

namespace wex {

void LoadingScreen::OnCreated() { StartRoutine(WaitCommand(2)); }

void LoadingScreen::OnStarted() { platform::Log("LoadingScreen::Start"); }

void LoadingScreen::GuiPass() {
  platform::gui::DrawTexture(platform::WholeScreen(), loadingBackground);
}

platform::Routine LoadingScreen::WaitCommand(float seconds) {
  co_await platform::Seconds{seconds};
  platform::LoadScene("MainMenu");
}

}  // namespace wex
