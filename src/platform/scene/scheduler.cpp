/*
 * Runs routines and delayed calls on the game clock. Each task sits in one list with its owner, a
 * due time and a due frame; ResumeDue runs what is due. Ending a task clears its owner, and Sweep
 * frees it later, so tasks may end themselves or each other while running.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/scene/scene_object.h"

namespace platform {

bool TimeHasCome(double time) { return GameTime() + 1e-5 >= time; }

TaskId Scheduler::Start(Component& owner, Routine routine) {
  // 0 means that no task was made; real ids start at 1.
  if (owner.dying || !owner.Object().ActiveInScene()) return 0;
  Task& task = Add(owner);
  task.routine.emplace(std::move(routine));
  Run(task);
  return task.id;
}

TaskId Scheduler::CallLater(Component& owner, float seconds, std::function<void()> call) {
  if (owner.dying) return 0;
  Task& task = Add(owner);
  task.call = std::move(call);
  Wait(task, seconds);
  return task.id;
}

template <class Test>
void Scheduler::StopIf(const Component& owner, Test test) {
  // Read before any End lowers it; it lets the search stop once the owner's last live task is met.
  int unseen = owner.pendingTasks;
  for (auto task = tasks.begin(); unseen > 0 && task != tasks.end(); ++task) {
    if (task->owner != &owner) continue;
    --unseen;
    if (test(*task)) End(*task);
  }
}

void Scheduler::Stop(const Component& owner, TaskId id) {
  StopIf(owner, [id](const Task& task) { return task.id == id; });
}

void Scheduler::StopRoutines(const Component& owner) {
  StopIf(owner, [](const Task& task) { return task.routine.has_value(); });
}

void Scheduler::StopAll(const Component& owner) {
  StopIf(owner, [](const Task&) { return true; });
}

void Scheduler::ResumeDue() {
  const std::int64_t frame = FrameCount();
  for (Task& task : tasks) {
    if (task.owner && task.dueFrame <= frame && TimeHasCome(task.dueTime)) Run(task);
  }
}

void Scheduler::Sweep() {
  std::erase_if(tasks, [](const Task& task) { return !task.owner; });
}

int Scheduler::Count() const {
  return static_cast<int>(std::ranges::count_if(tasks, [](const Task& t) { return t.owner; }));
}

Scheduler::Task& Scheduler::Add(Component& owner) {
  ++owner.pendingTasks;
  Task& task = tasks.emplace_back();
  task.id = ++lastId;
  task.owner = &owner;
  return task;
}

void Scheduler::Wait(Task& task, float seconds) {
  task.dueTime = GameTime() + seconds;
  // Even a wait of 0 lasts until the next frame, so tasks added during ResumeDue are not resumed
  // in the same pass.
  task.dueFrame = FrameCount() + 1;
}

void Scheduler::Run(Task& task) {
  if (!task.routine) {
    // Ended first, so the call may destroy its owner without this task still counting as pending.
    End(task);
    Guarded(task.call);
    return;
  }
  const Routine::Handle handle = task.routine->handle;
  handle.resume();
  if (handle.promise().failure) Guarded([&] { std::rethrow_exception(handle.promise().failure); });
  if (handle.done()) {
    End(task);
  } else {
    Wait(task, handle.promise().wait);
  }
}

void Scheduler::End(Task& task) {
  if (task.owner) --std::exchange(task.owner, nullptr)->pendingTasks;
}

}  // namespace platform
