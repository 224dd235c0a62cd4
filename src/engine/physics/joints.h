#pragma once
// The joints. Angles in degrees, anticlockwise; speeds per second. Limits and offsets are taken as given,
// never mirrored: game code that mirrors a body mirrors them itself.
#include "engine/physics/joint.h"

namespace engine {

/// Turns about the anchor. Its angle is this body's rotation relative to the connected one, zero where the
/// joint was first built; a rebuild keeps that zero.
class HingeJoint final : public Joint {
  TB_COMPONENT(HingeJoint, Joint)
 public:
  bool useLimits = false;
  float lowerAngle = 0, upperAngle = 0;
  bool useMotor = false;
  float motorSpeed = 0;  // degrees per second
  float maxMotorTorque = 10000;
  TB_FIELDS(useLimits, lowerAngle, upperAngle, useMotor, motorSpeed, maxMotorTorque)

  float jointAngle() const;
  float jointSpeed() const;

 private:
  b2Joint* create(JointFrame& frame) override;
  bool update(b2Joint* joint, JointFrame& frame) override;
  float referenceAngle_ = 0;  // radians, as seen unmirrored
};

/// Slides along an axis at `angle` in this node's local space (90 is its y axis). The translation is the
/// position of the connected anchor along the axis, from the anchor.
class SliderJoint final : public Joint {
  TB_COMPONENT(SliderJoint, Joint)
 public:
  float angle = 0;
  /// Takes the axis from the direction between the anchors at the first build.
  bool autoConfigureAngle = true;
  bool useLimits = false;
  float lowerTranslation = 0, upperTranslation = 0;
  bool useMotor = false;
  float motorSpeed = 0;  // units per second
  float maxMotorForce = 10000;
  TB_FIELDS(angle, autoConfigureAngle, useLimits, lowerTranslation, upperTranslation, useMotor, motorSpeed,
            maxMotorForce)

  float jointTranslation() const;
  float jointSpeed() const;

 private:
  b2Joint* create(JointFrame& frame) override;
  bool update(b2Joint* joint, JointFrame& frame) override;
  float builtAngle_ = 0;
  float referenceAngle_ = 0;
};

/// A wheel on a sprung axle: this body turns freely about the anchor and rides along an axis at `angle` in
/// the connected body's local space (90 is its y axis), held there by a damped spring. The spring yields
/// rather than breaks: only the load across the axis counts toward `breakForce`, so a hard landing springs
/// and a blow from the side tears the wheel off.
class WheelJoint final : public Joint {
  TB_COMPONENT(WheelJoint, Joint)
 public:
  float angle = 90;
  /// The spring as it would carry the connected body alone: hertz and damping ratio. 0 hertz makes the axle
  /// rigid.
  float frequency = 4;
  float dampingRatio = 0.7f;
  TB_FIELDS(angle, frequency, dampingRatio)

  /// How far the anchor has moved along the axis from the connected anchor, and how fast.
  float jointTranslation() const;
  float jointSpeed() const;

 private:
  b2Joint* create(JointFrame& frame) override;
  bool update(b2Joint* joint, JointFrame& frame) override;
  float breakingLoad(b2Joint* joint, float invDt) const override;
  float builtAngle_ = 0;
};

/// Keeps the anchors at `distance`, or at most at it.
class DistanceJoint final : public Joint {
  TB_COMPONENT(DistanceJoint, Joint)
 public:
  float distance = 1;
  bool autoConfigureDistance = true;
  bool maxDistanceOnly = false;
  TB_FIELDS(distance, autoConfigureDistance, maxDistanceOnly)

 private:
  b2Joint* create(JointFrame& frame) override;
  bool update(b2Joint* joint, JointFrame& frame) override;
};

/// Pulls the anchors toward `distance` like a spring; a frequency of 0 makes it rigid.
class SpringJoint final : public Joint {
  TB_COMPONENT(SpringJoint, Joint)
 public:
  float distance = 1;
  bool autoConfigureDistance = true;
  float frequency = 1;  // hertz
  float dampingRatio = 0;
  TB_FIELDS(distance, autoConfigureDistance, frequency, dampingRatio)

 private:
  b2Joint* create(JointFrame& frame) override;
  bool update(b2Joint* joint, JointFrame& frame) override;
};

/// Holds the two bodies in the relative pose they had when first built; springy with a frequency above 0.
class FixedJoint final : public Joint {
  TB_COMPONENT(FixedJoint, Joint)
 public:
  float frequency = 0;  // hertz; 0 is rigid
  float dampingRatio = 0;
  TB_FIELDS(frequency, dampingRatio)

 private:
  b2Joint* create(JointFrame& frame) override;
  bool update(b2Joint* joint, JointFrame& frame) override;
  float referenceAngle_ = 0;
};

/// Drives this body toward an offset from the connected one with limited force and torque; the anchors
/// are not used.
class RelativeJoint final : public Joint {
  TB_COMPONENT(RelativeJoint, Joint)
 public:
  float maxForce = 10000;
  float maxTorque = 10000;
  /// 0 to 1: how much of the error is corrected in one step.
  float correctionScale = 0.3f;
  /// Takes the offsets from the pose at the first build.
  bool autoConfigureOffset = true;
  /// This body's position in the connected body's frame, and its rotation relative to it. The position is
  /// measured from the connected body's origin, or from `connectedAnchor` when that is set by hand.
  Vec2 linearOffset;
  float angularOffset = 0;
  TB_FIELDS(maxForce, maxTorque, correctionScale, autoConfigureOffset, linearOffset, angularOffset)

 private:
  b2Joint* create(JointFrame& frame) override;
  bool update(b2Joint* joint, JointFrame& frame) override;
};

/// Pulls the anchor toward a world target like a spring; the connected body is not used.
class TargetJoint final : public Joint {
  TB_COMPONENT(TargetJoint, Joint)
 public:
  Vec2 target;
  /// Takes the target from the anchor's position at the first build.
  bool autoConfigureTarget = true;
  float maxForce = 10000;
  float frequency = 5;  // hertz
  float dampingRatio = 1;
  TB_FIELDS(target, autoConfigureTarget, maxForce, frequency, dampingRatio)

 private:
  b2Joint* create(JointFrame& frame) override;
  bool update(b2Joint* joint, JointFrame& frame) override;
};

/// Brakes the relative motion of the two bodies with limited force and torque.
class FrictionJoint final : public Joint {
  TB_COMPONENT(FrictionJoint, Joint)
 public:
  float maxForce = 1;
  float maxTorque = 1;
  TB_FIELDS(maxForce, maxTorque)

 private:
  b2Joint* create(JointFrame& frame) override;
  bool update(b2Joint* joint, JointFrame& frame) override;
};

}  // namespace engine
