/*
 * Plays the clips of an animation controller as a state machine. Once a frame `frame::Animate`
 * advances each running animator: `Playback` takes at most one open transition, binds the current
 * clip to the object, applies the pose for the new time and calls the handlers of the events
 * passed. Parameters and triggers set from outside only mark the playback as unsettled; they take
 * effect at the next advance. Handlers may change state or controller in the middle of a step, and
 * the `entries` counter is how the step notices.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/animation/controller.h"
#include "platform/animation/pose.h"
#include "platform/clock.h"
#include "platform/frame_steps.h"
#include "platform/log.h"
#include "platform/scene/scene.h"

namespace platform {

/// Where one animator stands in its controller.
class Animator::Playback {
 public:
  using State = AnimationController::State;
  using Transition = AnimationController::Transition;

  // An event attached from code to a clip by its name, beside those that the clip itself carries.
  struct AddedEvent {
    std::string clipName;
    float time = 0;
    std::function<void()> handler;
  };

  ControllerPtr controller;
  // Bools and integers live here as floats too, so one set of comparisons serves every kind.
  std::map<std::string, float, std::less<>> parameters;
  // A trigger stays set until a transition uses it, `ResetTrigger` removes it or the object is
  // hidden.
  std::set<std::string, std::less<>> triggers;
  std::map<std::string, std::function<void(const std::string&)>> handlers;
  std::vector<AddedEvent> addedEvents;
  // Points into `controller->states`, so it must be entered anew whenever the controller changes.
  // Null when there is no controller or it has no states.
  const State* state = nullptr;
  double time = 0;
  /// Transitions and the blend are only looked at again when something has changed.
  bool unsettled = true;

  void Restart() {
    // The first state listed is the one to start in. Parameters and triggers are left as they are.
    Enter(controller && !controller->states.empty() ? &controller->states.front() : nullptr);
  }

  void Enter(const State* next) {
    state = next;
    time = 0;
    // Forces the next advance to bind the pose again, even when the new state shows the same clip.
    bound = nullptr;
    justEntered = unsettled = true;
    // Counts entries and not states, so that entering the same state again is noticed as well.
    ++entries;
  }

  const State& StateNamed(std::string_view name) const {
    if (controller) {
      const auto found = std::ranges::find(controller->states, name, &State::name);
      if (found != controller->states.end()) return *found;
    }
    throw Failure("there is no animation state '" + std::string(name) + "'");
  }

  float Parameter(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
  }

  void SetParameter(std::string_view name, float value) {
    // A parameter never set reads as 0, so setting it to 0 changes nothing and does not cause
    // another look at the transitions.
    if (Parameter(name) == value) return;
    parameters[std::string(name)] = value;
    unsettled = true;
  }

  // A state with one clip plays that; any other needs eight, one for each eighth of a turn,
  // counterclockwise from +x. The heading (0, 1) is a quarter turn, 0.25 * 8 = 2, so clip 2. For
  // (0, -1) the angle gives -2, which adding 8 turns into 6. A zero heading has no angle and takes
  // the downward clip.
  const Clip& CurrentClip() const {
    constexpr int kWays = 8;
    constexpr int kDown = 6;
    if (state->clips.size() == 1) return state->clips.front();
    const Vec2 heading{Parameter(state->xParameter), Parameter(state->yParameter)};
    if (heading == Vec2{}) return state->clips[kDown];
    const long way = lroundf(atan2f(heading.y, heading.x) / (2 * kPi) * kWays);
    return state->clips[(way + kWays) % kWays];
  }

  void Advance(Animator& animator, float seconds) {
    if (!state) return;
    // Callbacks may swap the controller that holds the clip.
    const ControllerPtr keptAlive = controller;
    const Clip* clip = bound;
    // The flag is cleared before the transitions are tried, because `Enter` sets it again. A state
    // just entered is therefore looked at once more in the next step, and a chain of open
    // transitions moves by one state a step.
    if (std::exchange(unsettled, false)) {
      TakeTransition();
      clip = &CurrentClip();
    }
    const int entry = entries;
    if (clip != bound) pose.Bind(*(bound = clip), animator.Object());
    // If the state was entered anew during the binding, `clip` belongs to the state that was left,
    // so nothing more is done with it.
    if (entry != entries) return;

    const double from = time;
    // The time is never wrapped, in a loop either; only the time given to the pose is.
    time += seconds;
    const bool includeStart = std::exchange(justEntered, false);
    const bool loops = clip->loop && clip->length > 0;
    // Passing the end may open a transition that waits for it. With a length of 1, a step from 0.9
    // to 1.1 sets the flag, and the next step looks.
    if (from < clip->length && time >= clip->length) unsettled = true;
    // A clip that does not loop is left alone once its end has been applied, and its last pose
    // stays.
    if (loops || includeStart || from < clip->length) {
      pose.Apply(static_cast<float>(loops ? fmod(time, clip->length) : time));
    }
    if (clip->events.empty() && addedEvents.empty()) return;
    for (const auto& [at, handler] : EventsPassed(*clip, from, includeStart)) {
      // When a handler enters another state, the remaining events belong to the state left behind
      // and are not called.
      if (entry == entries) Guarded(handler);
    }
  }

 private:
  bool Holds(const Condition& condition) const {
    switch (condition.test) {
      case Condition::Test::Trigger:
        return triggers.contains(condition.parameter);
      case Condition::Test::Equals:
        return Parameter(condition.parameter) == condition.value;
      case Condition::Test::Above:
        return Parameter(condition.parameter) > condition.value;
      case Condition::Test::Below:
        return Parameter(condition.parameter) < condition.value;
    }
    return false;
  }

  // A transition from any state leads back into the current state only if it has a trigger.
  // Without that rule, one whose conditions go on holding would restart its own state at every
  // step.
  bool IsOpen(const Transition& transition) const {
    const bool fromHere =
        transition.from == AnimationController::kAnyState
            ? transition.to != state->name ||
                  std::ranges::count(transition.when, Condition::Test::Trigger, &Condition::test)
            : transition.from == state->name;
    // With no conditions `all_of` is true, so such a transition is open at once, or at the end if
    // it waits for that.
    return fromHere && (!transition.atEnd || time >= state->clips.front().length) &&
           std::ranges::all_of(transition.when, [&](const auto& each) { return Holds(each); });
  }

  void TakeTransition() {
    // The order of the list is the priority: the first open transition wins.
    for (const Transition& transition : controller->transitions) {
      if (!IsOpen(transition)) continue;
      // Uses up the triggers that opened the transition, so that they do not open the next one
      // too.
      for (const Condition& condition : transition.when) triggers.erase(condition.parameter);
      Enter(&StateNamed(transition.to));
      return;
    }
  }

  /// The handlers of the events between `from` and now, by their time.
  std::multimap<double, std::function<void()>> EventsPassed(const Clip& clip, double from,
                                                            bool includeStart) const {
    // Equal times keep their order of insertion, so a clip's own events come before those added
    // from code.
    std::multimap<double, std::function<void()>> passed;
    // Finds the last time the event was passed, in unwrapped time. In a loop of length 2, an event
    // at 0.5 and a step from 4.4 to 4.6 give 0.5 + floor(4.1 / 2) * 2 = 4.5, which lies within the
    // step. A step longer than the clip still yields the event once.
    const auto latestPassage = [&](double at) -> std::optional<double> {
      // An event set beyond the clip's end is taken to be at its end, since it would otherwise not
      // be reached in a loop.
      at = std::min<double>(at, clip.length);
      if (clip.loop && clip.length > 0 && time > at) {
        at += floor((time - at) / clip.length) * clip.length;
      }
      // The start of a step is left out, as the step before already covered it. Only the first
      // step after an entry includes it, so that an event at 0 is heard.
      if (at <= time && (at > from || (includeStart && at == from))) return at;
      return std::nullopt;
    };
    for (const Clip::NamedEvent& event : clip.events) {
      const auto at = latestPassage(event.time);
      if (!at || !handlers.contains(event.name)) continue;
      // The handler is copied because it may replace itself through `On` while it runs. The event
      // is held by reference, which the controller kept alive in `Advance` allows.
      passed.emplace(*at, [call = handlers.at(event.name), &event] { call(event.argument); });
    }
    for (const AddedEvent& event : addedEvents) {
      if (event.clipName != clip.name) continue;
      if (const auto at = latestPassage(event.time)) passed.emplace(*at, event.handler);
    }
    return passed;
  }

  Pose pose;
  const Clip* bound = nullptr;
  bool justEntered = true;
  int entries = 0;
};

Animator::Animator(ControllerPtr controller) : playback(std::make_unique<Playback>()) {
  SetController(std::move(controller));
}

Animator::~Animator() = default;

const ControllerPtr& Animator::Controller() const { return playback->controller; }

void Animator::SetController(ControllerPtr controller) {
  // Setting the same controller again does not restart the animation.
  if (controller == playback->controller) return;
  playback->controller = std::move(controller);
  playback->Restart();
}

void Animator::SetTrigger(std::string_view name) {
  playback->triggers.emplace(name);
  playback->unsettled = true;
}

// Nothing needs another look here, since no condition tests for the absence of a trigger.
void Animator::ResetTrigger(std::string_view name) { playback->triggers.erase(std::string(name)); }

void Animator::SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }

void Animator::SetInteger(std::string_view name, int value) {
  SetFloat(name, static_cast<float>(value));
}

void Animator::SetFloat(std::string_view name, float value) { playback->SetParameter(name, value); }

bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0; }

int Animator::GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

float Animator::GetFloat(std::string_view name) const { return playback->Parameter(name); }

void Animator::Play(std::string_view state, float normalizedTime) {
  playback->Enter(&playback->StateNamed(state));
  // Has to follow `Enter`, which sets the time to 0. A value of 0.5 in a clip of 2 seconds starts
  // at 1, and events before that point are not called.
  playback->time = normalizedTime * ClipLength();
}

std::string Animator::StateName() const { return playback->state ? playback->state->name : ""; }

std::string Animator::ClipName() const {
  return playback->state ? playback->CurrentClip().name : "";
}

float Animator::ClipLength() const { return playback->state ? playback->CurrentClip().length : 0; }

float Animator::NormalizedTime() const {
  // Goes beyond 1 as a loop repeats: 3 seconds into a clip of 2 gives 1.5. A clip without length
  // gives 0.
  return ClipLength() > 0 ? static_cast<float>(playback->time / ClipLength()) : 0;
}

void Animator::On(std::string eventName, std::function<void(const std::string&)> handler) {
  // There is one handler for each name, and a later one replaces it; `AddEvent` below adds to what
  // is there.
  playback->handlers[std::move(eventName)] = std::move(handler);
}

void Animator::On(std::string eventName, std::function<void()> handler) {
  On(std::move(eventName), [handler = std::move(handler)](const std::string&) { handler(); });
}

void Animator::AddEvent(std::string clipName, float time, std::function<void()> handler) {
  playback->addedEvents.push_back({std::move(clipName), time, std::move(handler)});
}

void Animator::OnHidden() {
  // Only an object no longer active in the scene starts over. Its parameters are kept, its
  // triggers are not.
  if (Object().ActiveInScene()) return;
  playback->triggers.clear();
  playback->Restart();
}

void Animator::Advance(float seconds) { playback->Advance(*this, seconds * speed); }

void frame::Animate() {
  const float seconds = FrameTime();
  // Walks a copy, since handlers called in the loop may add or remove animators and so change the
  // index.
  for (Component* animator : std::vector(IndexOf<Animator>())) {
    if (animator->Running()) Guarded([&] { static_cast<Animator*>(animator)->Advance(seconds); });
  }
}

}  // namespace platform
