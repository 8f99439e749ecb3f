#pragma once

#include <vector>

#include "platform/animation/clip.h"
#include "platform/graphics/renderer.h"

namespace platform {

/// One clip's tracks, bound to the objects that they move.
class Pose {
 public:
  /// Tracks that never change are applied here, once. A path that leads nowhere throws.
  void Bind(const Clip& clip, SceneObject& root);
  void Apply(float time) const;

 private:
  struct Binding {
    const Clip::Track* track = nullptr;
    Ref<SceneObject> object;
    Ref<Renderer> renderer;
    Ref<SortingGroup> group;  ///< takes the colour where there is no renderer

    Color& Tint() const { return renderer ? renderer->color : group->tint; }
    void Apply(float time) const;
  };

  std::vector<Binding> bindings;
};

}  // namespace platform
