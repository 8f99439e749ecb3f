/*
 * Collects waypoints in the order they are added, leaving out null ones.
 */
#pragma once

#include <string>
#include <vector>

#include "services/vocabulary.h"

namespace wex {

/// A named list of waypoints.
class Path {
 public:
  std::string PathId;

  void AddToPath(Ref<SceneObject> waypoint) {
    if (waypoint) pathList.push_back(waypoint);
  }
  // Hands out the list itself, so a caller's changes last and bypass the null test.
  std::vector<Ref<SceneObject>>& GetPathList() { return pathList; }

 private:
  std::vector<Ref<SceneObject>> pathList;
};

}  // namespace wex
