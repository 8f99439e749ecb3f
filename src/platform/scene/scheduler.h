#pragma once

#include <functional>
#include <list>
#include <optional>

#include "platform/scene/component.h"

namespace platform {

/// Keeps the timed routines and the delayed calls, and runs each when it is due.
class Scheduler {
 public:
  TaskId Start(Component& owner, Routine routine);
  TaskId CallLater(Component& owner, float seconds, std::function<void()> call);
  void Stop(const Component& owner, TaskId id);
  void StopRoutines(const Component& owner);
  void StopAll(const Component& owner);
  void ResumeDue();
  /// Frees what has ended. Not while a task runs: one may well end itself.
  void Sweep();
  int Count() const;

 private:
  struct Task {
    TaskId id = 0;
    Component* owner = nullptr;  ///< null once it has ended
    std::optional<Routine> routine;
    std::function<void()> call;
    double dueTime = 0;
    std::int64_t dueFrame = 0;
  };

  Task& Add(Component& owner);
  template <class Test>
  void StopIf(const Component& owner, Test test);
  static void Wait(Task& task, float seconds);
  static void Run(Task& task);
  static void End(Task& task);

  std::list<Task> tasks;
  TaskId lastId = 0;
};

/// Whether the game clock has reached `time`, give or take what summing frames has rounded away.
bool TimeHasCome(double time);

}  // namespace platform
