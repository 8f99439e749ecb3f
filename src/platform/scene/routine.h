#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace platform {

/// `co_await Seconds{2}` waits for game time, and at least until the next frame.
struct Seconds {
  float value = 0;
};
/// `co_await NextFrame{}`.
struct NextFrame {};

/// A timed routine: a coroutine that does nothing until `Component::StartRoutine` is given it.
/// Its arguments must be passed by value, and it must not be a lambda that captures.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    float wait = 0;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{}); }
    std::suspend_always await_transform(Seconds seconds) {
      wait = seconds.value;
      return {};
    }
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }

 private:
  friend class Scheduler;
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle(handle) {}
  Handle handle;
};

/// Names a started routine or a delayed call, so that it can be stopped. 0 names none.
using TaskId = std::uint64_t;

}  // namespace platform
