#pragma once
// A rigid body on a node. Its colliders are those on its node and below it, down to the next body.
#include <vector>

#include "engine/core/enum.h"
#include "engine/physics/collision.h"
#include "engine/scene/component.h"
#include "engine/scene/watched.h"

class b2Body;

namespace engine {

class PhysicsWorld;
class Joint;

TB_ENUM(RigidbodyType, uint8_t, Dynamic, Kinematic, Static)
TB_ENUM(ForceMode, uint8_t, Force, Impulse)

class Rigidbody final : public Component {
  TB_COMPONENT(Rigidbody, Component)
 public:
  // ---- template values; changes take effect at the next step or query
  Watched<RigidbodyType> bodyType{this, RigidbodyType::Dynamic};
  /// Kilograms. Kept as given whatever the colliders or the type.
  Watched<float> mass{this, 1};
  /// Multiplies the rotational inertia that the shapes give (a walking limb wants 15).
  Watched<float> inertiaScale{this, 1};
  Watched<float> gravityScale{this, 1};
  /// Per second; Box2D's damping.
  Watched<float> linearDamping{this, 0};
  Watched<float> angularDamping{this, 0.05f};
  Watched<bool> fixedRotation{this, false};
  /// A body that is not simulated neither moves nor touches anything, and queries do not see it.
  Watched<bool> simulated{this, true};
  /// For small fast bodies (arrows): a ray is swept ahead each step so that they cannot pass through thin
  /// colliders between two steps.
  bool isFast = false;
  /// False: the body passes through every other body below the same top-level node, as the legs of a
  /// walking machine swing past each other; it still touches everything else.
  bool collidesWithOwnTree = true;
  TB_FIELDS(bodyType, mass, inertiaScale, gravityScale, linearDamping, angularDamping, fixedRotation,
            simulated, isFast, collidesWithOwnTree)

  // ---- state of the simulation
  /// World position of the body's origin (its node's position) and its rotation in degrees.
  Vec2 position() const;
  float rotation() const;
  /// Moves the node, and with it every body below it.
  void setPosition(Vec2 world);
  void setRotation(float degrees);

  Vec2 velocity() const;
  void setVelocity(Vec2 unitsPerSecond);
  /// Degrees per second, anticlockwise.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  /// Turns the body toward a world rotation during the next physics step, as a motor would: it gets the
  /// angular velocity that reaches `degrees` (the short way round) in one step, so that what is jointed to
  /// it follows instead of being teleported.
  void moveRotation(float degrees);
  /// Velocity of the body's material at a world point.
  Vec2 pointVelocity(Vec2 worldPoint) const;
  Vec2 worldCenterOfMass() const;
  /// Rotational inertia about the centre of mass, kg m².
  float inertia() const;

  /// A force (newtons) through the centre of mass, or an impulse (newton seconds).
  void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
  /// A force in the body's own axes (turned with it, not mirrored).
  void addRelativeForce(Vec2 force, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
  /// Newton metres, anticlockwise (or an angular impulse).
  void addTorque(float torque, ForceMode mode = ForceMode::Force);

  bool isAwake() const;
  void wakeUp();
  void sleep();

  /// The nearest body above this one, if any.
  Rigidbody* parentBody() const { return parentBody_; }

  void OnEnable() override;
  void OnDisable() override;
  bool leavesAtOnce() const override { return true; }

 private:
  friend class PhysicsWorld;
  friend class BareWorld;
  void valueChanged() override;
  b2Body* body_ = nullptr;
  Rigidbody* parentBody_ = nullptr;
  int depth_ = 0;
  uint32_t index_ = 0;   // place among the world's bodies, for taking changes in that order
  bool queued_ = false;  // among the bodies to look at in the next step
  bool massDirty_ = true;
  /// The joints built with this body as their connected one, and those built on it.
  std::vector<Joint*> tiedJoints_;
  std::vector<Joint*> builtJoints_;
  std::vector<Collider*> owned_;  // the colliders whose fixtures it carries
  bool written_ = false;          // pose written back in this step
  // Values last given to Box2D, to notice template values changed by game code.
  RigidbodyType appliedType_ = RigidbodyType::Dynamic;
  float appliedMass_ = 1, appliedInertiaScale_ = 1, appliedGravity_ = 1, appliedLinear_ = 0,
        appliedAngular_ = 0;
  bool appliedFixed_ = false, appliedSimulated_ = true;
  // Poses of the last two steps, for drawing between them.
  Vec2 prevPosition_, currPosition_;
  float prevAngle_ = 0, currAngle_ = 0;
};

}  // namespace engine
