#pragma once
// The base of joints. A joint sits on a node with a body and ties it to its connected body, or to the
// world when it has none. Anchors are in the local space of their node and follow its world scale.
#include "engine/physics/collision.h"
#include "engine/scene/component.h"
#include "engine/scene/watched.h"

class b2Joint;

namespace engine {

class PhysicsWorld;
struct JointFrame;

class Joint : public Component {
  TB_COMPONENT(Joint, Component)
 public:
  /// nullptr ties the joint to the world.
  Watched<Ref<Rigidbody>> connectedBody{this};
  /// In this node's local space.
  Watched<Vec2> anchor{this};
  /// In the connected body's node's local space, or a world point without a connected body.
  Watched<Vec2> connectedAnchor{this};
  /// Takes connectedAnchor from where `anchor` lies when the joint first takes part in a step.
  Watched<bool> autoConfigureConnectedAnchor{this, true};
  /// Whether the two bodies still collide with each other.
  Watched<bool> enableCollision{this, false};
  /// Newtons and newton metres; a joint whose reaction passes either reports OnJointBreak to its node and
  /// is destroyed.
  float breakForce = kInfinity;
  float breakTorque = kInfinity;
  TB_FIELDS(connectedBody, anchor, connectedAnchor, autoConfigureConnectedAnchor, enableCollision, breakForce,
            breakTorque)

  /// The body this joint sits on: the one on its node.
  Rigidbody* attachedRigidbody() const;
  /// The force the joint applied in the last step.
  Vec2 reactionForce() const;
  /// Whether it acts in the simulation now (it waits while a body is missing or degenerate).
  bool isActing() const { return joint_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Joint() = default;
  /// Creates the Box2D joint; nullptr when the values cannot make one.
  virtual b2Joint* create(JointFrame& frame) = 0;
  /// Passes values that Box2D can change in place; true when a rebuild is needed instead.
  virtual bool update(b2Joint* joint, JointFrame& frame) = 0;
  /// The force that `breakForce` is held against: the whole reaction, unless a kind says otherwise.
  virtual float breakingLoad(b2Joint* joint, float invDt) const;
  b2Joint* handle() const { return joint_; }
  /// The first build takes the automatic values from the pose.
  bool firstBuild() const { return !configured_; }
  /// Whether the values it passes in place follow the bodies' poses, so that it is looked at every step.
  virtual bool followsPoses() const { return false; }
  void valueChanged() override;

 private:
  friend class PhysicsWorld;
  b2Joint* joint_ = nullptr;
  uint64_t order_ = 0;         // when it joined the world: changes are taken in that order
  bool queued_ = false;        // among the joints to look at in the next step
  bool watched_ = false;       // among those looked at every step
  bool uniformScales_ = true;  // both nodes' scales are uniform all the way up, as built
  bool registered_ = false;
  bool dirty_ = true;
  bool configured_ = false;
  bool broken_ = false;
  bool warned_ = false;
  // What the joint was built with, to notice a change that needs a rebuild.
  Rigidbody* builtBody_ = nullptr;
  Rigidbody* builtConnected_ = nullptr;
  Vec2 builtAnchor_, builtConnectedAnchor_;
  bool builtCollision_ = false;
  Affine builtLinear_, builtConnectedLinear_;
};

}  // namespace engine
