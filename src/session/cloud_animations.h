#pragma once

#include <string_view>

#include "services/vocabulary.h"

namespace wex {

/// Clears a cloud from the progress map, and then shows one more level. Each operation sets the
/// trigger of its own name on the object's animator.
class CloudAnimations : public platform::Component {
 public:
  /// In seconds.
  static constexpr float kClearingTime = 1;

  void RemoveLakeCloud() { Remove("RemoveLakeCloud"); }
  void RemoveCliffCloud() { Remove("RemoveCliffCloud"); }
  void RemoveEyeBrowCloud() { Remove("RemoveEyeBrowCloud"); }
  void RemoveHillCloud() { Remove("RemoveHillCloud"); }

 private:
  void Remove(std::string_view trigger);
  platform::Routine cloudFinishedDelayed();
};

}  // namespace wex
