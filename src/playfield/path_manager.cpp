/*
 * Keeps paths in the order added and finds them by index or id.
 */
#include "playfield/path_manager.h"

#include "platform/scene/scene.h"

namespace wex {

void PathManager::OnCreated() {
  // Running this again on the same object is harmless to it; only another object is destroyed.
  if (Instance && &Instance->Object() != &Object()) {
    platform::Destroy(Object());
  } else {
    Instance = this;
  }
}

void PathManager::AddPath(std::shared_ptr<Path> path) {
  if (path) listOfPaths.push_back(std::move(path));
}

std::shared_ptr<Path> PathManager::GetPath(int index) const {
  return index >= 0 && index < Count() ? listOfPaths[index] : nullptr;
}

std::shared_ptr<Path> PathManager::GetPath(std::string_view pathId) const {
  for (const auto& path : listOfPaths) {
    // An empty id finds nothing, and of equal ids the first one added wins.
    if (!pathId.empty() && path->PathId == pathId) return path;
  }
  return nullptr;
}

}  // namespace wex
