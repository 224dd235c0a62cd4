#pragma once
// The state of one tween, shared by the files of the tween system. Not for game code.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"

namespace engine {

enum class TweenKind : uint8_t {
  Call,
  Float,
  Vec2,
  Color,
  Position,
  LocalPosition,
  Rotation,
  LocalRotation,
  Scale,
  Path,
  ShakePosition,
  ShakeRotation,
  ShakeScale,
  Sequence,
};

/// Up to four numbers: a float, a vector or a colour.
using TweenValue = std::array<float, 4>;

struct TweenChild {
  uint32_t slot;
  double start;  // seconds from the sequence's start
};

struct TweenSlot {
  uint32_t generation = 0;
  bool live = false;
  bool started = false;
  bool paused = false;
  bool realTime = false;
  bool fixedStep = false;
  bool speedBased = false;
  bool completeFired = false;
  bool orient = false;
  bool hasTarget = false;
  TweenKind kind = TweenKind::Call;
  Ease ease = Ease::Linear;
  LoopType loopType = LoopType::Restart;
  int loops = 1;  // -1: forever
  int64_t completedLoops = 0;
  int32_t parent = -1;      // the sequence that runs it
  uint32_t bornInPass = 0;  // started by a callback during that pass, so it waits for the next
  float duration = 0;       // of one loop; a speed until a speed-based tween starts
  float delayLeft = 0;
  float forwardDegrees = 0;
  double elapsed = 0;   // since the start, all loops
  double position = 0;  // where the last seek left it
  double lastGame = 0, lastReal = 0;
  Owner owner;
  Owner target;
  Ref<Node> node;

  TweenValue from{}, to{};
  std::function<TweenValue()> get;
  std::function<void(const TweenValue&)> set;
  std::function<void()> action, onStart, onUpdate, onStep, onComplete;

  // Path: the start and the points, and the curve's length at each sample.
  std::vector<Vec2> points;
  std::vector<float> lengths;

  // Shake
  Vec2 strength;
  int vibrato = 0;
  float randomness = 0;
  bool fadeOut = false;
  int shakeSegment = -1;
  float shakeAngle = 0;
  Vec2 shakeFrom, shakeTo, shakeApplied;

  // Sequence
  std::vector<TweenChild> children;
  double childTime = 0;
  double lastStart = 0;

  bool endless() const { return loops < 0; }
  /// Seconds over all loops; only for tweens that end.
  double total() const { return static_cast<double>(duration) * (loops < 1 ? 1 : loops); }

  /// Back to a fresh slot; the lists keep their memory for the next tween.
  void clear() {
    uint32_t g = generation;
    auto keepPoints = std::move(points);
    auto keepLengths = std::move(lengths);
    auto keepChildren = std::move(children);
    *this = TweenSlot();
    generation = g;
    points = std::move(keepPoints);
    lengths = std::move(keepLengths);
    children = std::move(keepChildren);
    points.clear();
    lengths.clear();
    children.clear();
  }
};

}  // namespace engine
