// The nine joint kinds over Box2D. Bodies: A is the connected body (or the ground) and B this one, but
// for the slider, whose axis turns with this body.
#include "engine/physics/joints.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
// Negative, NaN and infinite values all become 0, so an infinite maxForce or maxMotorTorque means
// no force at all rather than an unlimited one.
float nonNegative(float v) { return finite(v) && v > 0 ? v : 0.0f; }
float orZero(float v) { return finite(v) ? v : 0.0f; }
/// Box2D asserts on a lower limit above the upper one; such limits are taken in order.
std::pair<float, float> ordered(float lo, float hi) {
  // Both ends are cleaned before they are compared, because a comparison with NaN is false and
  // would swap them. Limits of 30 and -10 come back as -10 and 30.
  lo = orZero(lo);
  hi = orZero(hi);
  return lo <= hi ? std::pair{lo, hi} : std::pair{hi, lo};
}
// In radians and not wrapped, since Box2D body angles count whole turns.
float relativeAngle(const JointFrame& f) { return f.own->GetAngle() - f.other->GetAngle(); }
/// A reading of a built joint of the Box2D kind J, in the given unit; 0 while it is not built.
template <class J>
float reading(b2Joint* built, float (J::*get)() const, float unit = 1) {
  // The cast is unchecked, so J has to be the Box2D type that the same class makes in its create.
  return built ? (static_cast<const J*>(built)->*get)() * unit : 0.0f;
}
}  // namespace

// ---- hinge

b2Joint* HingeJoint::create(JointFrame& f) {
  b2RevoluteJointDef d;
  f.fillAnchored(d);
  // The zero angle is kept as seen unmirrored, so that a mirrored body finds it mirrored.
  if (firstBuild()) referenceAngle_ = f.mirror * relativeAngle(f);
  // The two factors cancel on the first build. With mirror at -1 and a relative angle of 0.5, -0.5
  // is stored and 0.5 is passed; a later rebuild with mirror at 1 passes -0.5.
  d.referenceAngle = f.mirror * referenceAngle_;
  auto [lo, hi] = ordered(lowerAngle, upperAngle);
  d.enableLimit = useLimits;
  d.lowerAngle = lo * kDegToRad;
  d.upperAngle = hi * kDegToRad;
  d.enableMotor = useMotor;
  d.motorSpeed = orZero(motorSpeed) * kDegToRad;
  d.maxMotorTorque = nonNegative(maxMotorTorque);
  return f.world.CreateJoint(&d);
}

// All watched hinge values have setters in Box2D, so none of them asks for a rebuild. The
// reference angle is left alone, which keeps the joint's zero.
bool HingeJoint::update(b2Joint* joint, JointFrame&) {
  auto* j = static_cast<b2RevoluteJoint*>(joint);
  auto [lo, hi] = ordered(lowerAngle, upperAngle);
  j->EnableLimit(useLimits);
  j->SetLimits(lo * kDegToRad, hi * kDegToRad);
  j->EnableMotor(useMotor);
  j->SetMotorSpeed(orZero(motorSpeed) * kDegToRad);
  j->SetMaxMotorTorque(nonNegative(maxMotorTorque));
  return false;
}

float HingeJoint::jointAngle() const { return reading(handle(), &b2RevoluteJoint::GetJointAngle, kRadToDeg); }
float HingeJoint::jointSpeed() const { return reading(handle(), &b2RevoluteJoint::GetJointSpeed, kRadToDeg); }

// ---- slider

b2Joint* SliderJoint::create(JointFrame& f) {
  if (firstBuild() && autoConfigureAngle) {
    Vec2 d = f.worldConnectedAnchor - f.worldAnchor;
    // Anchors that nearly coincide give no usable direction, so the angle stays as it was set.
    if (d.length() > 1e-4f) {
      // The world direction is turned back into the node's space, and a mirrored node also flips
      // x. On a node turned by 90 degrees, an offset of (0, 2) becomes (2, 0) and gives angle 0;
      // mirrored, it becomes (-2, 0) and gives 180.
      Vec2 local = rotate(d, -f.node.rotation());
      if (f.mirror < 0) local.x = -local.x;
      angle = angleOf(local);
    }
  }
  // Recorded after the automatic angle is written, so that update does not take that write for a
  // change.
  builtAngle_ = angle;
  Vec2 axis = f.node.transformDirection(directionOf(orZero(angle))).normalized();
  // An axis that collapses to zero, as under a zero scale, cannot make a joint.
  if (axis == Vec2{}) return nullptr;
  b2PrismaticJointDef d;
  // This body goes in as A because Box2D fixes a prismatic axis in body A.
  f.fill(d, f.own, f.other);
  d.localAnchorA = f.localOwn();
  d.localAnchorB = f.localOther();
  d.localAxisA = f.own->GetLocalVector(toB2(axis));
  // Box2D measures B's angle minus A's. With the bodies swapped that is the connected angle minus
  // this one, hence the minus sign.
  if (firstBuild()) referenceAngle_ = f.mirror * -relativeAngle(f);
  d.referenceAngle = f.mirror * referenceAngle_;
  auto [lo, hi] = ordered(lowerTranslation, upperTranslation);
  d.enableLimit = useLimits;
  d.lowerTranslation = lo;
  d.upperTranslation = hi;
  d.enableMotor = useMotor;
  d.motorSpeed = orZero(motorSpeed);
  d.maxMotorForce = nonNegative(maxMotorForce);
  return f.world.CreateJoint(&d);
}

bool SliderJoint::update(b2Joint* joint, JointFrame&) {
  // Box2D cannot change the axis of a built prismatic joint. Nothing else needs passing before the
  // return, since create reads every value again.
  if (angle != builtAngle_) return true;
  auto* j = static_cast<b2PrismaticJoint*>(joint);
  auto [lo, hi] = ordered(lowerTranslation, upperTranslation);
  j->EnableLimit(useLimits);
  j->SetLimits(lo, hi);
  j->EnableMotor(useMotor);
  j->SetMotorSpeed(orZero(motorSpeed));
  j->SetMaxMotorForce(nonNegative(maxMotorForce));
  return false;
}

float SliderJoint::jointTranslation() const {
  return reading(handle(), &b2PrismaticJoint::GetJointTranslation);
}
float SliderJoint::jointSpeed() const { return reading(handle(), &b2PrismaticJoint::GetJointSpeed); }

// ---- wheel

namespace {
/// The spring's stiffness and damping for the connected body's mass on it alone (the ground: this body's).
std::pair<float, float> wheelSpring(float frequency, float ratio, const b2Body* carried) {
  // For a mass m, stiffness is m * omega² and damping is 2 * m * ratio * omega. At 4 hertz, ratio
  // 0.7 and mass 1, omega is about 25.1, stiffness about 632 and damping about 35.2.
  const float hz = nonNegative(frequency);
  if (hz <= 0) return {0, 0};
  const float omega = 2 * b2_pi * hz;
  const float mass = carried->GetMass();
  return {mass * omega * omega, 2 * mass * nonNegative(ratio) * omega};
}
// Static and kinematic bodies report a mass of 0, which would make the stiffness 0 and the axle
// rigid, so this body's mass stands in for them.
const b2Body* carriedBy(const JointFrame& f) { return f.other->GetMass() > 0 ? f.other : f.own; }
}  // namespace

b2Joint* WheelJoint::create(JointFrame& f) {
  builtAngle_ = angle;
  const Vec2 local = directionOf(orZero(angle));
  // The angle is read in the connected node's space, or as a world direction when there is no such
  // node.
  const Vec2 axis = (f.connectedNode ? f.connectedNode->transformDirection(local) : local).normalized();
  if (axis == Vec2{}) return nullptr;
  b2WheelJointDef d;
  f.fillAnchored(d);
  d.localAxisA = f.other->GetLocalVector(toB2(axis));
  const auto [stiffness, damping] = wheelSpring(frequency, dampingRatio, carriedBy(f));
  // Without a spring the axle is held rigidly by its limits at the rest point.
  d.enableLimit = stiffness <= 0;
  d.stiffness = stiffness;
  d.damping = damping;
  return f.world.CreateJoint(&d);
}

bool WheelJoint::update(b2Joint* joint, JointFrame& f) {
  if (angle != builtAngle_) return true;
  auto* j = static_cast<b2WheelJoint*>(joint);
  const auto [stiffness, damping] = wheelSpring(frequency, dampingRatio, carriedBy(f));
  // The limits keep Box2D's default range of 0 to 0, so enabling them locks the axle, and
  // disabling them leaves it to the spring.
  j->EnableLimit(stiffness <= 0);
  j->SetStiffness(stiffness);
  j->SetDamping(damping);
  return false;
}

float WheelJoint::breakingLoad(b2Joint* joint, float invDt) const {
  auto* j = static_cast<b2WheelJoint*>(joint);
  const b2Vec2 axis = j->GetBodyA()->GetWorldVector(j->GetLocalAxisA());
  const b2Vec2 reaction = j->GetReactionForce(invDt);
  // The cross product with the unit axis keeps only the part of the reaction across it. With axis
  // (0, 1) and reaction (3, 10) the load is 3.
  return std::abs(b2Cross(axis, reaction));
}

float WheelJoint::jointTranslation() const { return reading(handle(), &b2WheelJoint::GetJointTranslation); }
float WheelJoint::jointSpeed() const { return reading(handle(), &b2WheelJoint::GetJointLinearSpeed); }

// ---- distance and spring

namespace {
struct Lengths {
  float length, min, max, stiffness = 0, damping = 0;
};
void setLengths(b2DistanceJoint* j, const Lengths& l) {
  // Each setter drops the joint's warm start, so only what changed is set.
  if (j->GetMaxLength() < l.min) j->SetMaxLength(l.max);
  // SetMinLength clamps to the current maximum, so the maximum is raised first when it is too low:
  // going from 1 to 3, the minimum would otherwise stop at 1. The comparisons repeat Box2D's own
  // clamping, or a minimum of 0, stored as b2_linearSlop, would look changed on every call.
  if (j->GetMinLength() != std::max(l.min, b2_linearSlop)) j->SetMinLength(l.min);
  if (j->GetMaxLength() != std::max(l.max, j->GetMinLength())) j->SetMaxLength(l.max);
  if (j->GetLength() != std::max(l.length, b2_linearSlop)) j->SetLength(l.length);
  j->SetStiffness(l.stiffness);
  j->SetDamping(l.damping);
}
b2Joint* createDistance(JointFrame& f, const Lengths& l) {
  b2DistanceJointDef d;
  f.fillAnchored(d);
  d.length = l.length;
  d.minLength = l.min;
  d.maxLength = l.max;
  d.stiffness = l.stiffness;
  d.damping = l.damping;
  return f.world.CreateJoint(&d);
}
// A separate function because the `distance` member hides the free function inside the joint
// classes.
float autoDistance(const JointFrame& f) { return distance(f.worldAnchor, f.worldConnectedAnchor); }
}  // namespace

b2Joint* DistanceJoint::create(JointFrame& f) {
  // The measured length overwrites the field, so later rebuilds and updates use it.
  if (firstBuild() && autoConfigureDistance) distance = autoDistance(f);
  float len = std::max(nonNegative(distance), b2_linearSlop);
  // Equal minimum and maximum make a rod; a minimum of 0 makes a rope. A distance of 2 gives the
  // range 2 to 2, or 0 to 2.
  return createDistance(f, {len, maxDistanceOnly ? 0.0f : len, len});
}

bool DistanceJoint::update(b2Joint* joint, JointFrame&) {
  float len = std::max(nonNegative(distance), b2_linearSlop);
  setLengths(static_cast<b2DistanceJoint*>(joint), {len, maxDistanceOnly ? 0.0f : len, len});
  return false;
}

namespace {
Lengths springLengths(float distance, float frequency, float ratio, b2Body* a, b2Body* b) {
  float len = std::max(nonNegative(distance), b2_linearSlop);
  if (nonNegative(frequency) <= 0) return {len, len, len};
  // The range is left open so that only the spring acts; equal lengths would make Box2D hold the
  // joint rigidly and ignore the stiffness.
  Lengths l{len, 0.0f, FLT_MAX};
  b2LinearStiffness(l.stiffness, l.damping, frequency, nonNegative(ratio), a, b);
  return l;
}
}  // namespace

b2Joint* SpringJoint::create(JointFrame& f) {
  if (firstBuild() && autoConfigureDistance) distance = autoDistance(f);
  return createDistance(f, springLengths(distance, frequency, dampingRatio, f.other, f.own));
}

bool SpringJoint::update(b2Joint* joint, JointFrame& f) {
  setLengths(static_cast<b2DistanceJoint*>(joint),
             springLengths(distance, frequency, dampingRatio, f.other, f.own));
  return false;
}

// ---- fixed

b2Joint* FixedJoint::create(JointFrame& f) {
  b2WeldJointDef d;
  f.fillAnchored(d);
  if (firstBuild()) referenceAngle_ = f.mirror * relativeAngle(f);
  d.referenceAngle = f.mirror * referenceAngle_;
  // Otherwise stiffness and damping stay at the definition's 0, which Box2D's weld joint treats as
  // rigid.
  if (nonNegative(frequency) > 0)
    b2AngularStiffness(d.stiffness, d.damping, frequency, nonNegative(dampingRatio), f.other, f.own);
  return f.world.CreateJoint(&d);
}

bool FixedJoint::update(b2Joint* joint, JointFrame& f) {
  auto* j = static_cast<b2WeldJoint*>(joint);
  // Starting from 0 makes the joint rigid again when the frequency is set back to 0.
  float stiffness = 0, damping = 0;
  if (nonNegative(frequency) > 0)
    b2AngularStiffness(stiffness, damping, frequency, nonNegative(dampingRatio), f.other, f.own);
  j->SetStiffness(stiffness);
  j->SetDamping(damping);
  return false;
}

// ---- relative

namespace {
// Where a relative joint's offset starts, in the connected body's frame: its origin, or the connected
// anchor when that was set by hand.
Vec2 offsetBase(const Joint& joint, const JointFrame& f) {
  return joint.autoConfigureConnectedAnchor ? Vec2{} : fromB2(f.localOther());
}
}  // namespace

b2Joint* RelativeJoint::create(JointFrame& f) {
  const Vec2 base = offsetBase(*this, f);
  if (firstBuild() && autoConfigureOffset) {
    // The base is subtracted here and added back below. With this body at (3, 1) in the connected
    // frame and a base of (1, 0), the offset is (2, 1).
    linearOffset = fromB2(f.other->GetLocalPoint(f.own->GetPosition())) - base;
    angularOffset = relativeAngle(f) * kRadToDeg;
  }
  b2MotorJointDef d;
  f.fill(d, f.other, f.own);
  d.linearOffset = toB2(base + (finite(linearOffset) ? linearOffset : Vec2{}));
  d.angularOffset = orZero(angularOffset) * kDegToRad;
  d.maxForce = nonNegative(maxForce);
  d.maxTorque = nonNegative(maxTorque);
  // Box2D asserts that the factor lies within 0 to 1.
  d.correctionFactor = clamp01(orZero(correctionScale));
  return f.world.CreateJoint(&d);
}

bool RelativeJoint::update(b2Joint* joint, JointFrame& f) {
  auto* j = static_cast<b2MotorJoint*>(joint);
  // The base is worked out anew on each call, because a hand-set connected anchor can move within
  // the connected body.
  j->SetLinearOffset(toB2(offsetBase(*this, f) + (finite(linearOffset) ? linearOffset : Vec2{})));
  j->SetAngularOffset(orZero(angularOffset) * kDegToRad);
  j->SetMaxForce(nonNegative(maxForce));
  j->SetMaxTorque(nonNegative(maxTorque));
  j->SetCorrectionFactor(clamp01(orZero(correctionScale)));
  return false;
}

// ---- target

namespace {
void targetStiffness(b2MouseJoint* j, float frequency, float ratio, b2Body* ground, b2Body* own) {
  float stiffness = 0, damping = 0;
  b2LinearStiffness(stiffness, damping, nonNegative(frequency), nonNegative(ratio), ground, own);
  j->SetStiffness(stiffness);
  j->SetDamping(damping);
}
}  // namespace

b2Joint* TargetJoint::create(JointFrame& f) {
  // Box2D's target joint needs a body with mass to pull.
  if (f.own->GetType() != b2_dynamicBody || f.own->GetMass() <= 0) return nullptr;
  if (firstBuild() && autoConfigureTarget) target = f.worldAnchor;
  if (!finite(target)) return nullptr;
  b2MouseJointDef d;
  f.fill(d, f.ground, f.own);
  d.target = toB2(f.worldAnchor);  // the anchor is where the target lies at creation
  d.maxForce = nonNegative(maxForce);
  auto* j = static_cast<b2MouseJoint*>(f.world.CreateJoint(&d));
  // The real target is set only after creation. Passing it in the definition would attach the body
  // at the target point itself, leaving no distance to pull across.
  j->SetTarget(toB2(target));
  targetStiffness(j, frequency, dampingRatio, f.ground, f.own);
  return j;
}

bool TargetJoint::update(b2Joint* joint, JointFrame& f) {
  // A rebuild goes through create, which returns nullptr under these same two conditions.
  if (f.own->GetType() != b2_dynamicBody || !finite(target)) return true;
  auto* j = static_cast<b2MouseJoint*>(joint);
  if (fromB2(j->GetTarget()) != target) j->SetTarget(toB2(target));
  j->SetMaxForce(nonNegative(maxForce));
  targetStiffness(j, frequency, dampingRatio, f.ground, f.own);
  return false;
}

// ---- friction

b2Joint* FrictionJoint::create(JointFrame& f) {
  b2FrictionJointDef d;
  f.fillAnchored(d);
  // The force limit brakes sliding at the anchor and the torque limit brakes turning; a limit of 0
  // switches off its half.
  d.maxForce = nonNegative(maxForce);
  d.maxTorque = nonNegative(maxTorque);
  return f.world.CreateJoint(&d);
}

bool FrictionJoint::update(b2Joint* joint, JointFrame&) {
  auto* j = static_cast<b2FrictionJoint*>(joint);
  j->SetMaxForce(nonNegative(maxForce));
  j->SetMaxTorque(nonNegative(maxTorque));
  return false;
}

}  // namespace engine
