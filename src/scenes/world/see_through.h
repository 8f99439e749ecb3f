#pragma once

#include "services/vocabulary.h"

namespace wex {

/// Lets a tree or a building go pale while it hides a figure. Its object has a sorting group and a
/// collider; once that collider is off, nothing is left standing to hide behind.
class SeeThrough : public platform::Component {
 public:
  /// `cover` is the part of the picture that can hide someone, in the object's own units.
  explicit SeeThrough(Rect cover) : cover(cover) {}

  void FrameStep() override;

 private:
  bool HidesSomeone() const;

  Rect cover;
  bool hiding = false;
  float nextLook = 0;
};

}  // namespace wex
