#pragma once
// Tweens of values, positions, rotations, scales and colours; delayed calls and loops. (Being written.)
namespace engine {

struct Time;

class Tweens {
 public:
  explicit Tweens(const Time& time) : time_(time) {}
  /// Advances every tween by the frame's game or real time.
  void update() {}

 private:
  [[maybe_unused]] const Time& time_;
};

}  // namespace engine
