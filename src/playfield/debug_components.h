#pragma once

#include "services/vocabulary.h"

namespace platform {
class Animator;
}

/// Aids for trying figures and layers out.
namespace wex {

/// Makes a blended figure look about at random.
class BlendedAnimationController : public platform::Component {
 public:
  void OnStarted() override;
  platform::Routine ChangeDirection(float wait);

 private:
  Ref<platform::Animator> zombieAnimator;
};

/// Receives the event that ends a dive's clip.
class DiveBomb : public platform::Component {
 public:
  void AttackFinished(const std::string& /*text*/) {}
};

/// Sweeps a ray about until it meets the player, and logs what it saw.
class TestPlayerDetection : public platform::Component {
 public:
  void OnStarted() override;
  void FrameStep() override;

 private:
  bool rotate = true;
};

}  // namespace wex
