#pragma once
// A copy of a scene's physics on plain Box2D: the same bodies, solid shapes and joints, stepped with the
// pushes the live world was given, and nothing of the engine around it. The benchmarks set the whole
// game's cost against it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Physics;
class Rigidbody;

/// What the bodies of a world were given between its steps, while the log was set on it: forces and
/// torques that act through the next step, impulses and velocities that act at once.
struct PushLog {
  enum class Kind : uint8_t { Force, ForceAt, Torque, Impulse, ImpulseAt, AngularImpulse, Velocity, Spin };
  struct Push {
    const void* body;  // the live world's body, as the copy knows it
    Kind kind;
    Vec2 value;    // force, impulse or velocity
    Vec2 point;    // where a force or impulse acts, for ForceAt and ImpulseAt
    float amount;  // torque, angular impulse or angular velocity (radians)
  };
  /// A step of the live world: its length, and the end of the pushes that came before it. Step i was
  /// preceded by pushes [steps[i - 1].end, steps[i].end).
  struct Step {
    float dt;
    size_t end;
  };
  std::vector<Push> pushes;
  std::vector<Step> steps;

  void clear() {
    pushes.clear();
    steps.clear();
  }
};

class BareWorld {
 public:
  /// Copies every body, solid fixture and joint of the live world as they stand now, with its gravity,
  /// its layer matrix as a contact filter and its settings. Triggers are left out: the live world
  /// never lets them touch.
  explicit BareWorld(Physics& live);
  ~BareWorld();
  BareWorld(const BareWorld&) = delete;
  BareWorld& operator=(const BareWorld&) = delete;

  size_t bodyCount() const;
  size_t jointCount() const;
  /// Joints of a kind the copy does not make (gears and pulleys).
  size_t skippedJoints() const;
  /// Where the copy of a live body is, and its angle in degrees; nothing for a body made after the copy.
  std::optional<Vec2> position(const Rigidbody& live) const;
  std::optional<float> rotation(const Rigidbody& live) const;

  /// Step `i` of the log: its pushes on the bodies the copy knows, then one Box2D step as long as the
  /// live one, with the engine's iterations.
  void step(const PushLog& log, size_t i);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
