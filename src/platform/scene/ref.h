#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace platform {

/// What a `Ref` can point to. It holds a slot whose generation moves on when it is destroyed.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  /// Destroyed things stay in memory to the end of the frame, so that their code can return.
  bool Destroyed() const { return *slot != generation; }

 protected:
  void Retire();

 private:
  template <class>
  friend class Ref;
  std::uint64_t* slot;
  std::uint64_t generation;
};

[[noreturn]] void ThrowNoneRef();

/// A `Ref<From>` converts to a `Ref<To>` where a pointer does.
template <class From, class To>
concept ConvertibleRef = !std::same_as<From, To> && std::convertible_to<From*, To*>;

/// A handle to a scene object or component. It reads as none once its target is destroyed, and
/// using one that is none throws a `Failure`. `T` need only be declared.
template <class T>
class Ref {
 public:
  // NOLINTBEGIN(google-explicit-constructor): a handle stands in for a pointer
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* pointer) : target(pointer) {
    if (const Tracked* tracked = pointer) {
      slot = tracked->slot;
      generation = tracked->generation;
    }
  }
  Ref(T& object) : Ref(&object) {}
  template <ConvertibleRef<T> Derived>
  Ref(const Ref<Derived>& other) : Ref(other.Get()) {}
  // NOLINTEND(google-explicit-constructor)

  /// The target, or null.
  T* Get() const { return slot && *slot == generation ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    T* pointer = Get();
    if (!pointer) [[unlikely]] {
      ThrowNoneRef();
    }
    return pointer;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target = nullptr;
  const std::uint64_t* slot = nullptr;
  std::uint64_t generation = 0;
};

}  // namespace platform
