#pragma once
// Multicast events. Every subscription names an owner and ends with it; listeners may subscribe or
// unsubscribe while the event is being raised, and a listener that is gone is not called.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/object.h"

namespace engine {

using SubscriptionId = uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  explicit Event(std::string_view name = "event") : name_(name) {}

  /// Calls `handler` on every raise while `owner` lives. A null owner means the subscription is permanent.
  SubscriptionId subscribe(Ref<Object> owner, Handler handler) {
    SubscriptionId id = ++lastId_;
    // An event that is seldom raised would otherwise keep every ended subscription: they are dropped
    // before the list grows, so it never holds more than twice as many as were ever live at once.
    if (listeners_.size() == listeners_.capacity()) compactIfIdle();
    listeners_.push_back({id, owner, owner.alive(), std::move(handler)});
    return id;
  }
  void unsubscribe(SubscriptionId id) {
    for (auto& l : listeners_)
      if (l.id == id) l.id = 0;
    compactIfIdle();
  }
  void unsubscribeAll(Ref<Object> owner) {
    for (auto& l : listeners_)
      if (l.owned && l.owner == owner) l.id = 0;
    compactIfIdle();
  }

  /// Calls the listeners in subscription order. Those added during the raise wait for the next one.
  /// A listener that throws is reported as a fault and the others still run.
  void raise(Args... args) {
    ++raising_;
    const size_t n = listeners_.size();
    for (size_t i = 0; i < n; ++i) {
      if (listeners_[i].id == 0) continue;
      if (listeners_[i].owned && !listeners_[i].owner.alive()) {
        listeners_[i].id = 0;
        continue;
      }
      Handler h = listeners_[i].handler;  // the listener may unsubscribe itself while running
      guarded(name_, "", [&] { h(args...); });
    }
    --raising_;
    compactIfIdle();
  }

  /// Live listeners, counting only those whose owner still exists.
  size_t count() const {
    size_t n = 0;
    for (auto& l : listeners_)
      if (l.id != 0 && (!l.owned || l.owner.alive())) ++n;
    return n;
  }
  /// Subscriptions held, those ended but not yet dropped included.
  size_t held() const { return listeners_.size(); }
  void clear() {
    for (auto& l : listeners_) l.id = 0;
    compactIfIdle();
  }

 private:
  struct Listener {
    SubscriptionId id;
    Ref<Object> owner;
    bool owned;
    Handler handler;
  };
  void compactIfIdle() {
    if (raising_ > 0) return;
    std::erase_if(listeners_, [](const Listener& l) { return l.id == 0 || (l.owned && !l.owner.alive()); });
  }

  std::string_view name_;
  std::vector<Listener> listeners_;
  SubscriptionId lastId_ = 0;
  int raising_ = 0;
};

}  // namespace engine
