#pragma once

#include <memory>

namespace platform {

/// Makes the game's voices heard. Without a device it logs one line, and does nothing.
class SoundDevice {
 public:
  SoundDevice();
  ~SoundDevice();

  /// After each frame.
  void Update();

 private:
  class Output;
  std::unique_ptr<Output> output;
};

}  // namespace platform
