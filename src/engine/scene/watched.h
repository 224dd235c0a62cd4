#pragma once
// A template value that tells its component when it is set to something new, so that a system which
// applies such values (the physics, the layout) looks only at the components that changed instead of
// comparing every value of every component each frame. Reads and writes keep their spelling:
//   body.mass = 5;  float m = body.mass;  collider.size->x;  collider.material.edit().friction = 0.2f;
// A write of the value it already holds tells nobody.
#include <fmt/format.h>

#include <utility>

#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class Watched;
template <class T>
inline constexpr bool IsWatched = false;
template <class T>
inline constexpr bool IsWatched<Watched<T>> = true;

template <class T>
class Watched {
  Component* owner_;
  T value_;

 public:
  Watched(Component* owner, T value = T{}) : owner_(owner), value_(std::move(value)) {}
  Watched(const Watched&) = delete;
  Watched& operator=(const Watched& other) { return *this = other.value_; }

  Watched& operator=(const T& v) {
    if (!(value_ == v)) {
      value_ = v;
      owner_->valueChanged();
    }
    return *this;
  }
  Watched& operator=(T&& v) {
    if (!(value_ == v)) {
      value_ = std::move(v);
      owner_->valueChanged();
    }
    return *this;
  }
  template <class U>
  Watched& operator+=(const U& d) {
    return *this = value_ + d;
  }
  template <class U>
  Watched& operator-=(const U& d) {
    return *this = value_ - d;
  }
  template <class U>
  Watched& operator*=(const U& d) {
    return *this = value_ * d;
  }
  template <class U>
  Watched& operator/=(const U& d) {
    return *this = value_ / d;
  }

  operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor): reads as a T
  const T& get() const { return value_; }
  const T* operator->() const { return &value_; }
  /// The value to change in place (a member of it, an element of a list); the owner is told at once,
  /// before the change, which is taken at its next pass.
  T& edit() {
    owner_->valueChanged();
    return value_;
  }

  // A list reads as the list does.
  auto begin() const requires requires(const T& t) { t.begin(); }
  { return value_.begin(); }
  auto end() const requires requires(const T& t) { t.end(); }
  { return value_.end(); }
  auto size() const requires requires(const T& t) { t.size(); }
  { return value_.size(); }
  bool empty() const requires requires(const T& t) { t.empty(); }
  { return value_.empty(); }
  decltype(auto) operator[](size_t i) const requires requires(const T& t) { t[i]; }
  { return value_[i]; }

  friend bool operator==(const Watched& a, const Watched& b) { return a.value_ == b.value_; }
  friend bool operator==(const Watched& a, const T& b) { return a.value_ == b; }

  // Arithmetic on the value, for the types whose operators a conversion does not reach (vectors).
  template <class U>
  requires(!IsWatched<U>) friend auto operator+(const Watched& a, const U& b)
      -> decltype(std::declval<const T&>() + b) {
    return a.value_ + b;
  }
  template <class U>
  requires(!IsWatched<U>) friend auto operator+(const U& a, const Watched& b)
      -> decltype(a + std::declval<const T&>()) {
    return a + b.value_;
  }
  template <class U>
  requires(!IsWatched<U>) friend auto operator-(const Watched& a, const U& b)
      -> decltype(std::declval<const T&>() - b) {
    return a.value_ - b;
  }
  template <class U>
  requires(!IsWatched<U>) friend auto operator-(const U& a, const Watched& b)
      -> decltype(a - std::declval<const T&>()) {
    return a - b.value_;
  }
  template <class U>
  requires(!IsWatched<U>) friend auto operator*(const Watched& a, const U& b)
      -> decltype(std::declval<const T&>() * b) {
    return a.value_ * b;
  }
  template <class U>
  requires(!IsWatched<U>) friend auto operator*(const U& a, const Watched& b)
      -> decltype(a * std::declval<const T&>()) {
    return a * b.value_;
  }
  template <class U>
  requires(!IsWatched<U>) friend auto operator/(const Watched& a, const U& b)
      -> decltype(std::declval<const T&>() / b) {
    return a.value_ / b;
  }
  friend auto operator+(const Watched& a, const Watched& b) requires requires(const T& t) { t + t; }
  { return a.value_ + b.value_; }
  friend auto operator-(const Watched& a, const Watched& b) requires requires(const T& t) { t - t; }
  { return a.value_ - b.value_; }
  auto operator-() const requires requires(const T& t) { -t; }
  { return -value_; }
};

/// A watched handle reads as the handle does: `joint.connectedBody.get()`, `->`, a test for null.
template <class T>
class Watched<Ref<T>> {
 public:
  Watched(Component* owner, Ref<T> value = {}) : owner_(owner), value_(value) {}
  Watched(const Watched&) = delete;
  Watched& operator=(const Watched& other) { return *this = other.value_; }
  Watched& operator=(const Ref<T>& v) {
    if (!(value_ == v)) {
      value_ = v;
      owner_->valueChanged();
    }
    return *this;
  }
  Watched& operator=(T* p) { return *this = Ref<T>(p); }
  Watched& operator=(std::nullptr_t) { return *this = Ref<T>(); }
  void reset() { *this = Ref<T>(); }

  operator const Ref<T>&() const { return value_; }  // NOLINT(google-explicit-constructor)
  T* get() const { return value_.get(); }
  T* operator->() const { return value_.operator->(); }
  T& operator*() const { return *value_; }
  explicit operator bool() const { return static_cast<bool>(value_); }
  bool alive() const { return value_.alive(); }
  uint32_t rawGeneration() const { return value_.rawGeneration(); }

  friend bool operator==(const Watched& a, const Ref<T>& b) { return a.value_ == b; }
  friend bool operator==(const Watched& a, std::nullptr_t) { return !a.value_.alive(); }

 private:
  Component* owner_;
  Ref<T> value_;
};

/// A watched value is read from a template as its value is, and set once read.
template <class T>
struct FieldCodec<Watched<T>> {
  static void read(const nlohmann::json& v, Watched<T>& out, FieldContext& ctx) {
    T value = out.get();
    FieldCodec<T>::read(v, value, ctx);
    out = std::move(value);
  }
};
template <class T>
struct FieldCodec<Watched<Ref<T>>> {
  static void read(const nlohmann::json& v, Watched<Ref<T>>& out, FieldContext& ctx) {
    FieldCodec<Ref<T>>::readThen(v, ctx, [&out](Ref<T> r) { out = r; });
  }
};

}  // namespace engine

template <class T>
struct fmt::formatter<engine::Watched<T>> : fmt::formatter<T> {
  auto format(const engine::Watched<T>& w, format_context& ctx) const {
    return fmt::formatter<T>::format(w.get(), ctx);
  }
};
