/*
 * Passes a component's switching on to the world, and its routines and delayed calls to the
 * world's scheduler, with the component itself as their owner.
 */
#include "platform/scene/component.h"

#include "platform/engine.h"
#include "platform/scene/world.h"

namespace platform {

void Component::SetEnabled(bool on) {
  // Only a real change is passed on, and only once the component has an object.
  if (std::exchange(enabled, on) != on && object) PerRun<World>().Refresh(*this);
}

TaskId Component::StartRoutine(Routine routine) {
  return PerRun<World>().scheduler.Start(*this, std::move(routine));
}

TaskId Component::CallLater(float seconds, std::function<void()> call) {
  return PerRun<World>().scheduler.CallLater(*this, seconds, std::move(call));
}

void Component::StopTask(TaskId task) { PerRun<World>().scheduler.Stop(*this, task); }

void Component::StopAllTasks() { PerRun<World>().scheduler.StopAll(*this); }

}  // namespace platform
