#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/event.h"

namespace platform {

/// Makes a scene known. `build` creates and wires its objects; they wake when it has returned, in
/// the order of their creation. The order of these calls gives the scenes their build indexes.
void RegisterScene(std::string path, std::function<void()> build);

/// A scene on its way in.
struct SceneLoad {
  /// The progress at which only the activation is left.
  static constexpr float kReady = 0.9f;

  /// While false, the load stops at `kReady`.
  bool allowActivation = true;
  float progress = 0;
  bool done = false;

  bool Ready() const { return progress >= kReady; }
};
using SceneLoadPtr = std::shared_ptr<SceneLoad>;

// A scene is named by its path or by the path's last part; an unknown one throws.

/// Replaces the scene when this frame is over.
void LoadScene(std::string_view name);
/// Any other change of scene abandons the load.
SceneLoadPtr LoadSceneInBackground(std::string_view name);
SceneLoadPtr LoadSceneInBackground(int buildIndex);

/// The last part of the present scene's path.
std::string ActiveSceneName();
/// Raised with the scene's name, after its objects have woken and before they start.
Event<const std::string&>& SceneLoaded();

}  // namespace platform
