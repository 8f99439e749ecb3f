/*
 * Builds state machines from clips, blends and transitions, and keeps registered ones by path.
 * Conditions are plain data, and bools and integers are both reduced to a float test. A registered
 * path holds only its build function until the first load, after which later loads share the one
 * immutable controller.
 */
#include "platform/animation/controller.h"

#include <map>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {
namespace {

struct Registered {
  std::function<AnimationController()> build;
  ControllerPtr built;
};
struct Registry {
  std::map<std::string, Registered, std::less<>> byPath;
};

}  // namespace

Condition Triggered(std::string trigger) { return {std::move(trigger), Condition::Test::Trigger}; }

// Bools are compared as numbers, 1 for true and 0 for false, so a parameter that was never set
// counts as false.
Condition IsTrue(std::string parameter) { return Equals(std::move(parameter), 1); }

Condition IsFalse(std::string parameter) { return Equals(std::move(parameter), 0); }

Condition Equals(std::string parameter, int value) {
  return {std::move(parameter), Condition::Test::Equals, static_cast<float>(value)};
}

Condition Above(std::string parameter, float value) {
  return {std::move(parameter), Condition::Test::Above, value};
}

Condition Below(std::string parameter, float value) {
  return {std::move(parameter), Condition::Test::Below, value};
}

AnimationController& AnimationController::AddState(Clip clip) {
  State& state = states.emplace_back();
  // The name has to be copied before the next line moves the clip away.
  state.name = clip.name;
  state.clips.push_back(std::move(clip));
  return *this;
}

AnimationController& AnimationController::AddBlend(std::string name, std::string xParameter,
                                                   std::string yParameter,
                                                   std::vector<Clip> eightWays) {
  // Eight clips cover the circle in steps of 45 degrees. The check comes before the moves below,
  // because the message still needs the name.
  if (eightWays.size() != 8) throw Failure("the blend '" + name + "' needs eight clips");
  states.push_back(
      {std::move(name), std::move(eightWays), std::move(xParameter), std::move(yParameter)});
  return *this;
}

AnimationController& AnimationController::AddTransition(std::string from, std::string to,
                                                        std::vector<Condition> when) {
  transitions.push_back({std::move(from), std::move(to), std::move(when), false});
  return *this;
}

AnimationController& AnimationController::AddTransitionAtEnd(std::string from, std::string to,
                                                             std::vector<Condition> when) {
  transitions.push_back({std::move(from), std::move(to), std::move(when), true});
  return *this;
}

std::vector<std::string> AnimationController::ClipNames() const {
  std::vector<std::string> names;
  for (const State& state : states) {
    for (const Clip& clip : state.clips) names.push_back(clip.name);
  }
  return names;
}

ControllerPtr Share(AnimationController controller) {
  return std::make_shared<const AnimationController>(std::move(controller));
}

ControllerPtr Share(Clip clip) {
  // `AddState` returns a reference to the temporary, which lives until the end of this expression.
  // The move takes its contents over, where passing the reference alone would copy the clip.
  return Share(std::move(AnimationController().AddState(std::move(clip))));
}

void RegisterController(std::string path, std::function<AnimationController()> build) {
  // Registering a path again replaces the whole entry, a built controller included. The next load
  // then builds anew, while holders of the old controller keep it.
  PerRun<Registry>().byPath[std::move(path)] = {std::move(build)};
}

ControllerPtr LoadController(std::string_view path) {
  auto& byPath = PerRun<Registry>().byPath;
  const auto found = byPath.find(path);
  if (found == byPath.end()) {
    LogMissingResource(path);
    return nullptr;
  }
  Registered& registered = found->second;
  // If `build` throws, `built` stays empty and the next load tries again.
  if (!registered.built) registered.built = Share(registered.build());
  return registered.built;
}

}  // namespace platform
