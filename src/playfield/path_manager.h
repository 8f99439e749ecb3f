#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "playfield/path.h"

namespace wex {

/// The waypoint paths of the level. There is one at a time, and it goes with its scene.
class PathManager : public platform::Component {
 public:
  static inline Ref<PathManager> Instance;

  void OnCreated() override;

  int Count() const { return static_cast<int>(listOfPaths.size()); }
  /// None is ignored.
  void AddPath(std::shared_ptr<Path> path);
  // None when there is no such path.
  std::shared_ptr<Path> GetPath(int index) const;
  std::shared_ptr<Path> GetPath(std::string_view pathId) const;
  void ClearListOfPaths() { listOfPaths.clear(); }

 private:
  std::vector<std::shared_ptr<Path>> listOfPaths;
};

}  // namespace wex
