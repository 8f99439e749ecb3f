#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace platform {

/// Plays a controller on its object. Switching the object off and on starts it afresh in the first
/// state; the parameters keep their values, the triggers do not. Disabling it only holds it.
class Animator : public Component {
 public:
  explicit Animator(ControllerPtr controller = nullptr);
  ~Animator() override;

  float speed = 1;

  const ControllerPtr& Controller() const;
  /// Starts the controller in its first state, unless it is the one that it already has.
  void SetController(ControllerPtr controller);

  /// Stays set until a transition uses it up.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;

  /// Jumps to a state, `normalizedTime` clip lengths in. An unknown state throws.
  void Play(std::string_view state, float normalizedTime = 0);
  // Empty, or 0, without a controller.
  std::string StateName() const;
  std::string ClipName() const;
  float ClipLength() const;
  /// Clip lengths since the state was entered.
  float NormalizedTime() const;

  /// Says what the clips' events of that name do. One that is not bound does nothing.
  void On(std::string eventName, std::function<void(const std::string& argument)> handler);
  void On(std::string eventName, std::function<void()> handler);
  /// Adds an event to a clip, for this animator alone.
  void AddEvent(std::string clipName, float time, std::function<void()> handler);

  void OnHidden() override;
  /// The loop's step for animation.
  void Advance(float seconds);

 private:
  class Playback;
  std::unique_ptr<Playback> playback;
};

}  // namespace platform
