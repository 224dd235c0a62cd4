// Joints: when they are built and rebuilt, and when they break.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
constexpr float kSameLinear = 1e-5f;

bool sameLinear(const Affine& a, const Affine& b) {
  return nearlyEqual(a.ex, b.ex, kSameLinear) && nearlyEqual(a.ey, b.ey, kSameLinear);
}
/// Whether the node's and every node's scale above it are as large across as along, a mirror aside: then
/// no turn of a body changes the shape of its node (`linearOf`), only a new scale does.
bool uniformUp(const Node* n) {
  for (; n; n = n->parent())
    if (std::abs(n->localScale().x) != std::abs(n->localScale().y)) return false;
  return true;
}
/// The node's world scale, mirror and skew without its rotation: what moves anchors in its body's frame.
Affine linearOf(const Node* n) {
  if (!n) return {};
  const Affine& m = n->worldMatrix();
  float r = -m.rotation();
  Affine shape;
  shape.ex = rotate(m.ex, r);
  shape.ey = rotate(m.ey, r);
  return shape;
}
}  // namespace

void PhysicsWorld::add(Joint& j) {
  j.registered_ = true;
  j.dirty_ = true;
  j.broken_ = false;
  j.order_ = nextOrder++;
  joints.push_back(&j);
  touch(j);
}

void PhysicsWorld::remove(Joint& j) {
  destroyJoint(j);
  tie(j, nullptr);
  setBuiltBody(j, nullptr);
  if (j.queued_) std::erase(dirtyJoints, &j);
  if (j.watched_) std::erase(watchedJoints, &j);
  j.queued_ = j.watched_ = false;
  j.registered_ = false;
  std::erase(joints, &j);
}

void PhysicsWorld::tie(Joint& j, Rigidbody* connected) {
  if (j.builtConnected_ == connected) return;
  if (j.builtConnected_) std::erase(j.builtConnected_->tiedJoints_, &j);
  if (connected) connected->tiedJoints_.push_back(&j);
  j.builtConnected_ = connected;
}

bool PhysicsWorld::watches(const Joint& j) {
  return !j.broken_ && (!j.joint_ || !j.uniformScales_ || j.followsPoses());
}

void PhysicsWorld::refreshJoints() {
  jointScratch.swap(dirtyJoints);
  for (Joint* j : watchedJoints)
    if (!j->queued_) jointScratch.push_back(j);
  synced.joints = jointScratch.size();
  if (jointScratch.empty()) return;
  // In the order of the world's list, as Box2D solves joints in the order they were made.
  std::sort(jointScratch.begin(), jointScratch.end(),
            [](const Joint* a, const Joint* b) { return a->order_ < b->order_; });
  for (Joint* j : jointScratch) {
    j->queued_ = false;
    refreshJoint(*j);
    if (bool w = watches(*j); w != j->watched_) {
      j->watched_ = w;
      if (w) {
        watchedJoints.push_back(j);
      } else {
        std::erase(watchedJoints, j);
      }
    }
  }
  jointScratch.clear();
}

void PhysicsWorld::destroyJoint(Joint& j) {
  if (!j.joint_) return;
  j.joint_->GetUserData().pointer = 0;
  world->DestroyJoint(j.joint_);  // wakes both bodies
  j.joint_ = nullptr;
}

void PhysicsWorld::refreshJoint(Joint& j) {
  if (j.broken_) return;
  Rigidbody* own = j.attachedRigidbody();
  Rigidbody* connected = j.connectedBody.get();
  // A connected body that is gone or switched off leaves the joint waiting, not tied to the world.
  bool waiting =
      !own || !own->body_ || (j.connectedBody.rawGeneration() != 0 && (!connected || !connected->body_));
  if (waiting || connected == own) {
    if (!j.warned_ && (!own || connected == own)) {
      logWarning("{}: {}", j.path(),
                 own ? "a joint cannot tie a body to itself" : "a joint needs a body on its node");
      j.warned_ = true;
    }
    destroyJoint(j);
    return;
  }
  const Node* connectedNode = connected ? &connected->node() : nullptr;
  bool rebuild = !j.joint_ || j.dirty_ || own != j.builtBody_ || connected != j.builtConnected_ ||
                 j.anchor != j.builtAnchor_ || j.connectedAnchor != j.builtConnectedAnchor_ ||
                 j.enableCollision != j.builtCollision_ || !sameLinear(linearOf(&j.node()), j.builtLinear_) ||
                 !sameLinear(linearOf(connectedNode), j.builtConnectedLinear_);
  b2Body* other = connected ? connected->body_ : ground;
  Vec2 worldAnchor = j.node().transformPoint(j.anchor);
  if (!rebuild) {
    Vec2 worldConnected =
        connectedNode ? connectedNode->transformPoint(j.connectedAnchor) : j.connectedAnchor;
    JointFrame frame{*world, own->body_, other, j.node(), connectedNode, worldAnchor, worldConnected};
    frame.mirror = j.node().worldMatrix().determinant() < 0 ? -1.0f : 1.0f;
    frame.collide = j.enableCollision;
    frame.ground = ground;
    if (!j.update(j.joint_, frame)) return;
  }
  destroyJoint(j);
  j.dirty_ = false;
  if (j.firstBuild() && j.autoConfigureConnectedAnchor)
    j.connectedAnchor = connectedNode ? connectedNode->inverseTransformPoint(worldAnchor) : worldAnchor;
  Vec2 worldConnected = connectedNode ? connectedNode->transformPoint(j.connectedAnchor) : j.connectedAnchor;
  setBuiltBody(j, own);
  tie(j, connected);
  j.uniformScales_ = uniformUp(&j.node()) && uniformUp(connectedNode);
  j.builtAnchor_ = j.anchor;
  j.builtConnectedAnchor_ = j.connectedAnchor;
  j.builtCollision_ = j.enableCollision;
  j.builtLinear_ = linearOf(&j.node());
  j.builtConnectedLinear_ = linearOf(connectedNode);
  bool dynamic = own->body_->GetType() == b2_dynamicBody || other->GetType() == b2_dynamicBody;
  if (!dynamic || !finite(worldAnchor) || !finite(worldConnected)) return;
  JointFrame frame{*world, own->body_, other, j.node(), connectedNode, worldAnchor, worldConnected};
  frame.mirror = j.node().worldMatrix().determinant() < 0 ? -1.0f : 1.0f;
  frame.collide = j.enableCollision;
  frame.ground = ground;
  j.joint_ = j.create(frame);
  if (!j.joint_) return;
  j.configured_ = true;
  j.joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
  own->body_->SetAwake(true);
  other->SetAwake(true);
}

namespace {
/// Box2D closes a hinge's, a slider's, a weld's or a rope's whole gap in one position step. This is how
/// far apart the two bodies of one may be pulled and still be put back together; farther, they would be
/// flung.
constexpr float kTearingGap = 1;

/// How far the joint's anchors are from where it holds them: the hinge's and the weld's gap, the
/// slider's distance off its axis or beyond its limits, a distance's beyond its shortest and longest.
/// Zero for the kinds that stretch by design.
float gapOf(b2Joint& joint) {
  const b2Vec2 apart = joint.GetAnchorB() - joint.GetAnchorA();
  switch (joint.GetType()) {
    case e_revoluteJoint:
    case e_weldJoint:
      return apart.Length();
    case e_prismaticJoint: {
      auto& slider = static_cast<b2PrismaticJoint&>(joint);
      const b2Vec2 axis = slider.GetBodyA()->GetWorldVector(slider.GetLocalAxisA());
      float gap = std::abs(b2Cross(axis, apart));
      if (slider.IsLimitEnabled()) {
        const float t = b2Dot(axis, apart);
        gap = std::max({gap, slider.GetLowerLimit() - t, t - slider.GetUpperLimit()});
      }
      return gap;
    }
    case e_distanceJoint: {
      auto& rope = static_cast<b2DistanceJoint&>(joint);
      const float length = apart.Length();
      return std::max({0.0f, length - rope.GetMaxLength(), rope.GetMinLength() - length});
    }
    default:
      return 0;
  }
}
}  // namespace

void PhysicsWorld::tearOverstretched() {
  // Only between two moving bodies: one tied to the world or to a kinematic body is simply put back.
  for (Joint* j : joints) {
    b2Joint* h = j->joint_;
    if (!h || h->GetBodyA()->GetType() != b2_dynamicBody || h->GetBodyB()->GetType() != b2_dynamicBody)
      continue;
    const float gap = gapOf(*h);
    if (!(gap > kTearingGap) && finite(gap)) continue;
    destroyJoint(*j);
    j->broken_ = true;
    brokenJoints.emplace_back(j);
  }
}

void PhysicsWorld::checkBreaks(float dt) {
  float invDt = 1.0f / dt;
  for (Joint* j : joints) {
    if (!j->joint_) continue;
    bool force = finite(j->breakForce) || j->breakForce < 0;
    bool torque = finite(j->breakTorque) || j->breakTorque < 0;
    if (!force && !torque) continue;
    bool breaks = (force && j->breakingLoad(j->joint_, invDt) > j->breakForce) ||
                  (torque && std::abs(j->joint_->GetReactionTorque(invDt)) > j->breakTorque);
    if (!breaks) continue;
    destroyJoint(*j);
    j->broken_ = true;
    brokenJoints.emplace_back(j);
  }
}

void PhysicsWorld::dispatchBreaks() {
  if (brokenJoints.empty()) return;
  auto broken = std::move(brokenJoints);
  brokenJoints.clear();
  for (const Ref<Joint>& r : broken) {
    Joint* j = r.get();
    if (!j) continue;
    const auto& comps = j->node().components();
    for (size_t i = 0; i < comps.size(); ++i) {
      Component* c = comps[i].get();
      if (c->isActiveAndEnabled() && (c->stepMask() & kStepJointBreak))
        Scene::call(*c, "OnJointBreak", [&] { c->OnJointBreak(*j); });
    }
    j->destroy();
  }
}

// ---- the component

void Joint::OnEnable() { scene().physics().world().add(*this); }
void Joint::valueChanged() {
  if (registered_) scene().physics().world().touch(*this);
}
void Joint::OnDisable() { scene().physics().world().remove(*this); }

Rigidbody* Joint::attachedRigidbody() const { return node().get<Rigidbody>(); }

float Joint::breakingLoad(b2Joint* joint, float invDt) const {
  return joint->GetReactionForce(invDt).Length();
}

Vec2 Joint::reactionForce() const {
  float dt = scene().time().fixedDeltaTime;
  return joint_ && dt > 0 ? fromB2(joint_->GetReactionForce(1.0f / dt)) : Vec2{};
}

}  // namespace engine
