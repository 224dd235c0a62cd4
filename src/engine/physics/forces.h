#pragma once
// Forces on bodies at every step: constant forces and surface effectors.
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsWorld;

class ConstantForce final : public Component {
  TB_COMPONENT(ConstantForce, Component)
 public:
  /// Newtons in world axes, newtons in the body's own axes (turned with it, not mirrored), newton metres.
  Vec2 force;
  Vec2 relativeForce;
  float torque = 0;
  /// When set, the torque turns this body against that one, as a muscle turns a limb against the body
  /// it hangs from: that body takes the opposite torque, and the pair together are not spun.
  Ref<Rigidbody> torqueAgainst;
  TB_FIELDS(force, relativeForce, torque, torqueAgainst)

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  bool registered_ = false;
};

/// A conveyor: moves what touches this node's colliders that are marked `usedByEffector` along their
/// surface (the node's x axis), toward `speed`.
class SurfaceEffector final : public Component {
  TB_COMPONENT(SurfaceEffector, Component)
 public:
  float speed = 0;  // units per second; negative runs the other way
  /// 0 to 1: the share of the missing speed made up in one step.
  float forceScale = 0.1f;
  TB_FIELDS(speed, forceScale)

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  bool registered_ = false;
};

}  // namespace engine
