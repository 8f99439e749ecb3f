#pragma once

#include <functional>
#include <string>

namespace platform {

class SceneObject;

/// A name and the function that fills an empty object of that name. An empty one reads as none.
struct Template {
  std::string name;
  std::function<void(SceneObject&)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace platform
