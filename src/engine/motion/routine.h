#pragma once
// Routines: C++20 coroutines that wait between steps.
//
//   engine::Routine Blink(Sprite& s) {
//     for (;;) { s.visible = !s.visible; co_await engine::Seconds(0.5f); }
//   }
//   scene.routines().start(this, Blink(sprite));
//
// Every routine names an owner and ends, never resumed again, once the owner is destroyed, or is a
// component that is disabled, or a node that is deactivated. A routine may stop itself, destroy its owner,
// or co_await another routine, which then runs to its end first.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Routines;

enum class WaitKind : uint8_t { None, NextFrame, EndOfFrame, FixedStep, GameTime, RealTime, Condition };

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto parent = h.promise().parent;
        if (parent) return parent;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> parent;     // the routine awaiting this one
    promise_type* root = this;          // the outermost routine, which holds the wait
    std::coroutine_handle<> innermost;  // set on the root: the frame to resume
    WaitKind wait = WaitKind::None;
    double seconds = 0;  // as asked for; turned into `until` by the scheduler
    bool fresh = false;
    double until = 0;
    std::function<bool()> condition;
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = o.h_;
      o.h_ = nullptr;
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  /// Awaiting a routine runs it inside the caller until it ends.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller) noexcept {
    auto& cp = caller.promise();
    h_.promise().parent = caller;
    h_.promise().root = cp.root;
    cp.root->innermost = h_;
    return h_;
  }
  void await_resume() {
    auto& p = h_.promise();
    if (p.parent) {
      // Resumed by our final suspend: the caller is the innermost frame again.
      Handle caller = Handle::from_address(p.parent.address());
      caller.promise().root->innermost = p.parent;
    }
    if (p.error) std::rethrow_exception(p.error);
  }

  Handle release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

/// A wait that a routine may co_await.
struct Wait {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

/// Waits for the next rendered frame.
inline Wait NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
/// Waits for the end of this frame, after drawing.
inline Wait EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
/// Waits for the next physics step, after its contacts.
inline Wait FixedStep() { return {WaitKind::FixedStep, 0, {}}; }
/// Waits seconds of game time, which stands still while the game is paused.
inline Wait Seconds(double s) { return {WaitKind::GameTime, s, {}}; }
/// Waits seconds of real time.
inline Wait RealSeconds(double s) { return {WaitKind::RealTime, s, {}}; }
/// Waits until the condition holds; it is tested once a frame.
inline Wait Until(std::function<bool()> c) { return {WaitKind::Condition, 0, std::move(c)}; }

using RoutineId = uint64_t;

class Routines {
 public:
  Routines(const double& gameTime, const double& realTime) : gameTime_(gameTime), realTime_(realTime) {}
  ~Routines();

  /// Starts a routine: it runs at once up to its first wait.
  RoutineId start(const Object* owner, Routine routine);
  /// Stops a routine; safe from inside it, and for one that has ended.
  void stop(RoutineId id);
  void stopAll(const Object* owner);
  bool running(RoutineId id) const;
  size_t count() const;

  // Called by the scene at the points of the frame.
  void resumeFrame();
  void resumeFixedStep();
  void resumeEndOfFrame();

 private:
  struct Entry {
    RoutineId id;
    Owner owner;
    Routine::Handle handle;
  };
  void resumeWhere(WaitKind kind);
  bool ready(const Entry& e, WaitKind phase) const;
  void step(size_t index);
  void compact();

  const double& gameTime_;
  const double& realTime_;
  std::vector<Entry> entries_;
  RoutineId lastId_ = 0;
  RoutineId current_ = 0;
  int depth_ = 0;
};

}  // namespace engine
