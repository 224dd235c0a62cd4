#pragma once
// Objects that game code may hold on to, and the checked handle with which it holds them.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/fault.h"

namespace engine {

/// The base of nodes and components. Each live object has a slot in one table; a handle stores the slot and
/// the slot's generation, so it tests false once its object is gone, however the memory is reused.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return generation_; }

  /// Timers, routines, tweens and listeners owned by this object run while this holds, and end for good
  /// once the epoch moves on (a component disabled, a node deactivated) or the object is gone.
  virtual bool runsOwnedWork() const { return true; }
  uint32_t epoch() const { return epoch_; }

 protected:
  Object();
  void bumpEpoch() { ++epoch_; }

 private:
  uint32_t slot_;
  uint32_t generation_;
  uint32_t epoch_ = 0;
};

/// An owner as timers and routines hold it: the object and the epoch in which the work began.
struct Owner {
  Owner() = default;
  Owner(const Object* o);  // NOLINT(google-explicit-constructor)
  /// The owner still exists, in the same epoch, and runs its work.
  bool valid() const;
  /// The owner still exists (whatever its epoch).
  bool alive() const;
  bool is(const Object* o) const { return o && o->slot() == slot && o->generation() == generation; }
  bool null() const { return generation == 0; }
  uint32_t slot = 0, generation = 0, epoch = 0;
};

/// The table behind every handle. Not for game code.
class ObjectTable {
 public:
  static Object* lookup(uint32_t slot, uint32_t generation) {
    if (slot >= entries().size()) return nullptr;
    const Entry& e = entries()[slot];
    return e.generation == generation ? e.object : nullptr;
  }

 private:
  friend class Object;
  struct Entry {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  static std::vector<Entry>& entries();
  static std::vector<uint32_t>& freeSlots();
};

/// A checked handle to an object of class or interface T. Copyable, comparable and hashable by identity;
/// `->` on a handle whose object is gone throws a Fault.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) {  // NOLINT(google-explicit-constructor): a handle stands in for a pointer
    if (!p) return;
    const Object* o;
    if constexpr (std::is_base_of_v<Object, T>) {
      o = p;
    } else {
      o = dynamic_cast<const Object*>(p);
      if (!o) fault("Ref<{}> to something that is not an engine object", typeid(T).name());
    }
    slot_ = o->slot();
    generation_ = o->generation();
  }
  Ref(T& r) : Ref(&r) {}  // NOLINT(google-explicit-constructor)
  template <class U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& o)
      : Ref(o.get()) {  // NOLINT(google-explicit-constructor)
    if (!o.get()) {
      slot_ = o.rawSlot();
      generation_ = o.rawGeneration();
    }
  }

  /// The object, or nullptr once it is gone.
  T* get() const {
    Object* o = ObjectTable::lookup(slot_, generation_);
    if (!o) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(o);
    } else {
      return dynamic_cast<T*>(o);
    }
  }
  /// The object; throws a Fault once it is gone.
  T& operator*() const { return *checked(); }
  T* operator->() const { return checked(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  void reset() { slot_ = generation_ = 0; }

  /// The same object seen as U, or an empty handle when it is not one.
  template <class U>
  Ref<U> as() const {
    T* p = get();
    return Ref<U>(p ? dynamic_cast<U*>(p) : nullptr);
  }

  bool operator==(const Ref& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
  bool operator==(std::nullptr_t) const { return !alive(); }
  bool operator==(const T* p) const { return get() == p; }

  uint32_t rawSlot() const { return slot_; }
  uint32_t rawGeneration() const { return generation_; }

 private:
  T* checked() const {
    T* p = get();
    if (!p) fault("use of a dead Ref<{}>", typeid(T).name());
    return p;
  }
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;  // 0 never names a live object
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& r) const noexcept {
    return std::hash<uint64_t>()((uint64_t(r.rawGeneration()) << 32) | r.rawSlot());
  }
};
