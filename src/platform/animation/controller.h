#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"

namespace platform {

/// One test of an animator's parameter. A parameter that was never set is 0.
struct Condition {
  enum class Test { Trigger, Equals, Above, Below };
  std::string parameter;
  Test test = Test::Trigger;
  float value = 0;
};
/// Taking the transition uses the trigger up.
Condition Triggered(std::string trigger);
Condition IsTrue(std::string parameter);
Condition IsFalse(std::string parameter);
Condition Equals(std::string parameter, int value);
Condition Above(std::string parameter, float value);
Condition Below(std::string parameter, float value);

/// A state machine over clips, shared by all animators that play it. It starts in its first state.
class AnimationController {
 public:
  /// As `from`: every state but the transition's own target, unless a trigger calls for it.
  static constexpr const char* kAnyState = "*";

  /// A state that plays `clip` and bears its name.
  AnimationController& AddState(Clip clip);
  /// A state that plays one of eight clips of equal length, by where the two floats point: the
  /// first is right, and the rest follow anticlockwise. At (0, 0) it is down.
  AnimationController& AddBlend(std::string name, std::string xParameter, std::string yParameter,
                                std::vector<Clip> eightWays);
  /// Taken as soon as all conditions hold. The first one added wins.
  AnimationController& AddTransition(std::string from, std::string to, std::vector<Condition> when);
  /// The same, but only once the clip has played to its end.
  AnimationController& AddTransitionAtEnd(std::string from, std::string to,
                                          std::vector<Condition> when = {});

  std::vector<std::string> ClipNames() const;

  struct State {
    std::string name;
    std::vector<Clip> clips;
    std::string xParameter;
    std::string yParameter;
  };
  struct Transition {
    std::string from;
    std::string to;
    std::vector<Condition> when;
    bool atEnd = false;
  };
  std::vector<State> states;
  std::vector<Transition> transitions;
};

ControllerPtr Share(AnimationController controller);
/// A controller that only ever plays `clip`.
ControllerPtr Share(Clip clip);

/// Makes `LoadController` know a path. `build` runs once, when it is first asked for.
void RegisterController(std::string path, std::function<AnimationController()> build);
ControllerPtr LoadController(std::string_view path);

}  // namespace platform
