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
  Watched<bool> useLimits{this, false};
  Watched<float> lowerAngle{this, 0};
  Watched<float> upperAngle{this, 0};
  Watched<bool> useMotor{this, false};
  Watched<float> motorSpeed{this, 0};  // degrees per second
  Watched<float> maxMotorTorque{this, 10000};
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
  Watched<float> angle{this, 0};
  /// Takes the axis from the direction between the anchors at the first build.
  bool autoConfigureAngle = true;
  Watched<bool> useLimits{this, false};
  Watched<float> lowerTranslation{this, 0};
  Watched<float> upperTranslation{this, 0};
  Watched<bool> useMotor{this, false};
  Watched<float> motorSpeed{this, 0};  // units per second
  Watched<float> maxMotorForce{this, 10000};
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
  Watched<float> angle{this, 90};
  /// The spring as it would carry the connected body alone: hertz and damping ratio. 0 hertz makes the axle
  /// rigid.
  Watched<float> frequency{this, 4};
  Watched<float> dampingRatio{this, 0.7f};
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
  Watched<float> distance{this, 1};
  bool autoConfigureDistance = true;
  Watched<bool> maxDistanceOnly{this, false};
  TB_FIELDS(distance, autoConfigureDistance, maxDistanceOnly)

 private:
  b2Joint* create(JointFrame& frame) override;
  bool update(b2Joint* joint, JointFrame& frame) override;
};

/// Pulls the anchors toward `distance` like a spring; a frequency of 0 makes it rigid.
class SpringJoint final : public Joint {
  TB_COMPONENT(SpringJoint, Joint)
 public:
  Watched<float> distance{this, 1};
  bool autoConfigureDistance = true;
  Watched<float> frequency{this, 1};  // hertz
  Watched<float> dampingRatio{this, 0};
  TB_FIELDS(distance, autoConfigureDistance, frequency, dampingRatio)

 private:
  b2Joint* create(JointFrame& frame) override;
  bool update(b2Joint* joint, JointFrame& frame) override;
};

/// Holds the two bodies in the relative pose they had when first built; springy with a frequency above 0.
class FixedJoint final : public Joint {
  TB_COMPONENT(FixedJoint, Joint)
 public:
  Watched<float> frequency{this, 0};  // hertz; 0 is rigid
  Watched<float> dampingRatio{this, 0};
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
  Watched<float> maxForce{this, 10000};
  Watched<float> maxTorque{this, 10000};
  /// 0 to 1: how much of the error is corrected in one step.
  Watched<float> correctionScale{this, 0.3f};
  /// Takes the offsets from the pose at the first build.
  bool autoConfigureOffset = true;
  /// This body's position in the connected body's frame, and its rotation relative to it. The position is
  /// measured from the connected body's origin, or from `connectedAnchor` when that is set by hand.
  Watched<Vec2> linearOffset{this};
  Watched<float> angularOffset{this, 0};
  TB_FIELDS(maxForce, maxTorque, correctionScale, autoConfigureOffset, linearOffset, angularOffset)

 private:
  /// An offset from a connected anchor set by hand is measured from where the anchor lies in the
  /// connected body now.
  bool followsPoses() const override { return !autoConfigureConnectedAnchor; }
  b2Joint* create(JointFrame& frame) override;
  bool update(b2Joint* joint, JointFrame& frame) override;
};

/// Pulls the anchor toward a world target like a spring; the connected body is not used.
class TargetJoint final : public Joint {
  TB_COMPONENT(TargetJoint, Joint)
 public:
  Watched<Vec2> target{this};
  /// Takes the target from the anchor's position at the first build.
  bool autoConfigureTarget = true;
  Watched<float> maxForce{this, 10000};
  Watched<float> frequency{this, 5};  // hertz
  Watched<float> dampingRatio{this, 1};
  TB_FIELDS(target, autoConfigureTarget, maxForce, frequency, dampingRatio)

 private:
  b2Joint* create(JointFrame& frame) override;
  bool update(b2Joint* joint, JointFrame& frame) override;
};

/// Brakes the relative motion of the two bodies with limited force and torque.
class FrictionJoint final : public Joint {
  TB_COMPONENT(FrictionJoint, Joint)
 public:
  Watched<float> maxForce{this, 1};
  Watched<float> maxTorque{this, 1};
  TB_FIELDS(maxForce, maxTorque)

 private:
  b2Joint* create(JointFrame& frame) override;
  bool update(b2Joint* joint, JointFrame& frame) override;
};

}  // namespace engine
