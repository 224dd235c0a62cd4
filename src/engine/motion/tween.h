#pragma once
// Tweens: values, positions, rotations, scales and colours that change over time, delayed calls, loops,
// sequences, speed-based and path moves, and shakes.
//
//   auto t = scene.tweens().move(this, node, {3, 0}, 0.5f).ease(Ease::OutQuad).loops(-1, LoopType::Yoyo);
//   scene.tweens().after(this, 2.0f, [this] { node().destroy(); });
//   scene.tweens().every(this, 0.02f, [this] { balance(); });
//
// Every tween names an owner (a null owner is a fault) and ends for good, without further callbacks, once
// the owner is destroyed, or is a disabled component or a deactivated node; a tween of a node also ends
// once that node is gone. Tweens run on game time, which stands still at time scale 0, unless set to real
// time. A tween starts at the first update after it was made, so its setup chains right after; it reads its
// start values then, after its delay. Callbacks run inside the fault boundary and may start, kill or
// destroy anything, their own tween too; a tween started by a callback waits for the next update.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/motion/ease.h"

namespace engine {

class Node;
class Object;
class Random;
class Tweens;
struct Time;
struct TweenSlot;

/// How a tween of several loops starts each loop again: from the start, back and forth, or from where
/// the last loop ended, going on by the same change.
TB_ENUM(LoopType, uint8_t, Restart, Yoyo, Incremental)

/// A handle to a tween: a small value that tests false once the tween has ended. Every call on a dead
/// handle does nothing. The setup calls return the same handle, so that they chain.
class Tween {
 public:
  Tween() = default;
  bool alive() const { return slot() != nullptr; }
  explicit operator bool() const { return alive(); }
  bool operator==(const Tween&) const = default;

  // ---- setup
  Tween ease(Ease e) const;
  /// Seconds to wait before starting.
  Tween delay(float seconds) const;
  /// Loops `count` times (-1: forever). A step callback follows each loop, the complete callback the last.
  Tween loops(int count, LoopType type = LoopType::Restart) const;
  /// Runs on real time, which goes on at time scale 0.
  Tween realTime(bool on = true) const;
  /// Advances with each physics step, before the world is stepped, by the step's game time: for moves
  /// of bodies that the physics should see step by step.
  Tween fixedStep(bool on = true) const;
  /// The duration given is a speed (units, degrees or colour units per second); the duration follows from
  /// the distance when the tween starts. Not for tweens in a sequence.
  Tween speedBased(bool on = true) const;
  /// Ties a value tween to the object whose value it sets: it ends with the object and answers to the
  /// calls by target. Node tweens have their node as target already.
  Tween target(const Object* target) const;
  /// A path move turns the node along the path; `forwardDegrees` is the node's own axis that leads
  /// (0: its x axis, 180: its -x axis).
  Tween orientToPath(float forwardDegrees = 0) const;
  Tween onStart(std::function<void()> fn) const;
  /// After each change of the value.
  Tween onUpdate(std::function<void()> fn) const;
  /// After each loop, the last one too.
  Tween onStep(std::function<void()> fn) const;
  Tween onComplete(std::function<void()> fn) const;

  // ---- control
  /// Ends the tween; with `complete`, first jumps to its end (the end of the current loop for an endless
  /// one) with the callbacks on the way.
  void kill(bool complete = false) const;
  void pause() const;
  void resume() const;
  bool paused() const;
  /// Seconds since the start, over all loops, not counting the delay.
  float elapsed() const;
  /// Seconds of one loop.
  float duration() const;
  int completedLoops() const;

 protected:
  friend class Tweens;
  Tween(uint32_t system, uint32_t slot, uint32_t generation)
      : system_(system), slot_(slot), generation_(generation) {}
  TweenSlot* slot() const;
  Tweens* system() const;

  uint32_t system_ = 0;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

/// A tween made of tweens placed on one time line. A tween joins one sequence before it starts; the
/// sequence then runs it, and its own delay shifts its place.
class Sequence : public Tween {
 public:
  Sequence() = default;
  // The setup of a tween, returning the sequence so that placing may follow.
  Sequence ease(Ease e) const { return Sequence(Tween::ease(e)); }
  Sequence delay(float seconds) const { return Sequence(Tween::delay(seconds)); }
  Sequence loops(int count, LoopType type = LoopType::Restart) const {
    return Sequence(Tween::loops(count, type));
  }
  Sequence realTime(bool on = true) const { return Sequence(Tween::realTime(on)); }
  Sequence fixedStep(bool on = true) const { return Sequence(Tween::fixedStep(on)); }
  Sequence onStart(std::function<void()> fn) const { return Sequence(Tween::onStart(std::move(fn))); }
  Sequence onUpdate(std::function<void()> fn) const { return Sequence(Tween::onUpdate(std::move(fn))); }
  Sequence onStep(std::function<void()> fn) const { return Sequence(Tween::onStep(std::move(fn))); }
  Sequence onComplete(std::function<void()> fn) const { return Sequence(Tween::onComplete(std::move(fn))); }

  /// Places the tween at the end of the sequence so far.
  Sequence append(Tween t) const;
  /// Places the tween at the start of the one appended last.
  Sequence join(Tween t) const;
  /// Places the tween at `seconds` from the start.
  Sequence insert(float seconds, Tween t) const;
  /// Leaves seconds of nothing at the end.
  Sequence interval(float seconds) const;
  /// Calls `fn` at the end of the sequence so far.
  Sequence callback(std::function<void()> fn) const;
  Sequence insertCallback(float seconds, std::function<void()> fn) const;

 private:
  friend class Tweens;
  explicit Sequence(Tween t) : Tween(t) {}
};

class Tweens {
 public:
  Tweens(const Time& time, Random& random);
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // ---- timers
  /// Calls `action` after `seconds`; with loops, after every loop.
  Tween after(const Object* owner, float seconds, std::function<void()> action);
  /// Calls `action` every `seconds`, forever; every frame when `seconds` is 0. A frame longer than the
  /// period calls it once for each period that passed.
  Tween every(const Object* owner, float seconds, std::function<void()> action);
  /// A held trigger's repeat, on real time: `action` once `firstDelay` has passed, then again every
  /// `seconds`, until the tween is killed.
  Tween repeatHeld(const Object* owner, float seconds, float firstDelay, std::function<void()> action);

  // ---- values
  /// A value that goes from `from` to `to`, given to `set`.
  Tween value(const Object* owner, float from, float to, float duration, std::function<void(float)> set);
  /// A value read with `get` when the tween starts, going to `to`.
  Tween value(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
              float duration);
  Tween value(const Object* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
              float duration);
  Tween color(const Object* owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
              float duration);

  // ---- nodes
  /// To a world position.
  Tween move(const Object* owner, Node& node, Vec2 to, float duration);
  Tween moveLocal(const Object* owner, Node& node, Vec2 to, float duration);
  /// To a world rotation in degrees, the long way round when asked (0 to 720 turns twice).
  Tween rotate(const Object* owner, Node& node, float degrees, float duration);
  Tween rotateLocal(const Object* owner, Node& node, float degrees, float duration);
  /// To a local scale.
  Tween scale(const Object* owner, Node& node, Vec2 to, float duration);
  /// Through world points on a smooth curve from where the node stands, at an even speed.
  Tween path(const Object* owner, Node& node, std::span<const Vec2> points, float duration);
  /// Shakes add to the node's local value and take nothing away from other moves: `vibrato` shakes a
  /// second, each turned from the last by up to `randomness` degrees, shrinking towards the end when
  /// `fadeOut`; the node ends where it would have been without the shake.
  Tween shakePosition(const Object* owner, Node& node, float duration, Vec2 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
  Tween shakeRotation(const Object* owner, Node& node, float duration, float degrees, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);

  /// Adds to the node's local scale, `strength` at most on each axis.
  Tween shakeScale(const Object* owner, Node& node, float duration, Vec2 strength, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);

  Sequence sequence(const Object* owner);

  // ---- by target: the node a tween moves, or the object named with Tween::target. A tween inside a
  // sequence is killed alone, but pauses only with its sequence.
  void killAll(const Object* target, bool complete = false);
  void pauseAll(const Object* target);
  void resumeAll(const Object* target);
  bool isTweening(const Object* target) const;

  /// Live tweens, those inside sequences included.
  size_t count() const { return live_; }
  /// Makes room for `n` tweens, so that starting them later allocates no slots.
  void reserve(size_t n);

  /// Advances every tween by the game or real time since its last update. Called once a frame.
  void update();
  /// Advances the tweens that go with the physics steps. Called in each physics step.
  void fixedStep();

 private:
  friend class Tween;
  friend class Sequence;
  enum class Place : uint8_t { End, WithLast, At };
  // Numbers the passes over the tweens, so that those that callbacks start wait for the next pass.
  struct Pass {
    explicit Pass(Tweens& t) : tweens(t) {
      if (++tweens.pass_ == 0) tweens.pass_ = 1;  // 0 marks tweens started outside a pass
      tweens.passing_ = true;
    }
    ~Pass() { tweens.passing_ = false; }
    Tweens& tweens;
  };

  uint32_t allocate(int kind, const Object* owner, float duration);
  Tween handle(uint32_t i) const;
  Tween nodeTween(int kind, const Object* owner, Node& node, const float* to, float duration);
  Tween shake(int kind, const Object* owner, Node& node, float duration, Vec2 strength, int vibrato,
              float randomness, bool fadeOut);
  TweenSlot* find(uint32_t i, uint32_t generation) const;
  bool alive(uint32_t i, uint32_t generation) const { return find(i, generation) != nullptr; }

  void step(uint32_t i, double dt);
  void advance(uint32_t i, double dt);
  bool start(uint32_t i);
  bool seek(uint32_t i, double t);
  bool applyAt(uint32_t i, int64_t cycle, double fraction);
  bool apply(uint32_t i, float fraction);
  bool driveChildren(uint32_t i, double t);
  bool rewind(uint32_t i);
  bool rewindChildren(uint32_t i);
  void increment(uint32_t i);
  bool fire(uint32_t i, std::function<void()> TweenSlot::*callback, const char* what);
  void fault(uint32_t i, const char* what, const char* message);
  void kill(uint32_t i, bool complete);
  void end(uint32_t i);
  void release(uint32_t i);
  void place(const Sequence& seq, Tween t, Place where, float seconds);

  // Kept in tween_values.cpp: what each kind of tween reads and writes.
  bool capture(uint32_t i);
  bool write(uint32_t i, float eased);
  float measure(const TweenSlot& s) const;

  const Time& time_;
  Random& random_;
  uint32_t id_;
  std::vector<std::unique_ptr<TweenSlot>> slots_;  // by pointer: slots stay put while callbacks add more
  std::vector<uint32_t> free_;
  size_t live_ = 0;
  uint32_t pass_ = 0;
  bool passing_ = false;
};

}  // namespace engine
