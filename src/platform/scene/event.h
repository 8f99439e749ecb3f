/*
 * Keeps a list of handlers, each tied to a tracked subscriber and called only while that one
 * lives. Unsubscribing just clears the reference; the dead entry stays until the next `Subscribe`
 * sweeps it out, so readers check the reference first.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/ref.h"

namespace platform {

/// Calls its subscribers in the order in which they came. A subscription ends with its subscriber.
template <class... Args>
class Event {
 public:
  void Subscribe(const Tracked* subscriber, std::function<void(Args...)> handler) {
    std::erase_if(subscriptions, [](const auto& each) { return !each->subscriber; });
    subscriptions.push_back(
        std::make_shared<Subscription>(Subscription{subscriber, std::move(handler)}));
  }

  template <class T>
  void Subscribe(T* subscriber, void (T::*method)(Args...)) {
    // The bare pointer is used only after `Raise` has found the subscriber alive.
    Subscribe(subscriber, [=](Args... args) { (subscriber->*method)(args...); });
  }

  void Unsubscribe(const Tracked* subscriber) {
    for (auto& each : subscriptions) {
      if (each->subscriber.Get() == subscriber) each->subscriber = nullptr;
    }
  }

  void UnsubscribeAll() {
    for (auto& each : subscriptions) each->subscriber = nullptr;
  }

  void Raise(Args... args) const {
    // Over a copy, because handlers subscribe and unsubscribe.
    for (const auto& each : std::vector(subscriptions)) {
      // The copy shares its entries with the list, so a subscriber that an earlier handler removed
      // is passed over, while one added meanwhile waits for the next `Raise`.
      if (each->subscriber) each->handler(args...);
    }
  }

  int SubscriberCount() const {
    int count = 0;
    for (const auto& each : subscriptions) count += each->subscriber ? 1 : 0;
    return count;
  }

 private:
  struct Subscription {
    Ref<const Tracked> subscriber;
    std::function<void(Args...)> handler;
  };
  // Shared, so that a handler outlives its own call even if a `Subscribe` within it sweeps out its
  // entry.
  std::vector<std::shared_ptr<Subscription>> subscriptions;
};

}  // namespace platform
