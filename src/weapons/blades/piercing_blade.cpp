#include "weapons/blades/piercing_blade.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace Bramwick {

using engine::Vec2;

float PiercingBlade::lengthScale() const {
  const float s = std::abs(node().lossyScale().y);
  return node().localScale().y < 0 ? -s : s;
}

void PiercingBlade::setLimits(engine::SliderJoint& joint) const {
  // The slide axis follows the drawing, mirror included: along it the tip is always ahead, so a blade
  // upside down keeps the same limits.
  const float s = std::abs(lengthScale());
  joint.lowerTranslation = minLimitSlider * s;
  joint.upperTranslation = maxLimitSlider * s;
}

bool PiercingBlade::byEdge(const engine::Collision& collision) {
  return collision.ownCollider && collision.ownCollider->node().tag() == kBladeTag;
}

bool PiercingBlade::pierceable(const engine::Collision& collision) {
  auto* general = collision.node().get<IGeneralObject>();
  return general && general->IsCanPierce();
}

void PiercingBlade::pierceContact(const engine::Collision& collision, PierceAnchor anchor, bool drag) {
  // A blade in a hand stabs and comes back out: were its victim held on it, the two bodies would drag
  // each other down.
  if (isHumanHolding || collision.contacts.empty() || !collision.rigidbody) return;
  engine::Node& other = collision.node();
  if (justSlidOff(other)) return;
  const Vec2 point = collision.contacts[0].point;
  if (!full() && !holds(other)) {
    Vec2 local = node().inverseTransformPoint(point);
    if (anchor != PierceAnchor::AtContact) {
      local.y = std::min(std::max(local.y, minLimitSlider), jointTranslationBreak);
      if (anchor == PierceAnchor::OnAxis) local.x = 0;
    }
    PieceTarget(other, other.inverseTransformPoint(node().transformPoint(local)));
  }
  if (drag && !frictionJoint2D) addDrag(*collision.rigidbody, other.inverseTransformPoint(point));
}

void PiercingBlade::PieceTarget(engine::Node& goTarget, Vec2 connectedAnchor) {
  if (full() || holds(goTarget)) return;
  auto* targetBody = goTarget.get<engine::Rigidbody>();
  if (!targetBody) return;
  engine::SliderJoint& joint = addSlide(*targetBody, goTarget, connectedAnchor);
  scene().routines().start(this, ieCheckOutObject(&joint, &goTarget));
}

engine::Routine PiercingBlade::ieCheckOutObject(engine::Ref<engine::SliderJoint> joint,
                                                engine::Ref<engine::Node> target) {
  ++watchers_;
  co_await engine::Seconds(kFirstCheckDelay);
  // Whether the object has been on the blade short of the break point: one anchored past it from the
  // start comes off at once and may be caught again further in.
  bool wasOn = false;
  for (;;) {
    bool free = !target || !target->activeInHierarchy() || !joint;
    if (!free) {
      const bool past = joint->jointTranslation() > jointTranslationBreak * std::abs(lengthScale());
      if (past && wasOn) {
        std::erase_if(slidOff_, [](const auto& e) { return !e.first; });
        slidOff_[target] = scene().time().time;
      }
      wasOn = wasOn || !past;
      free = past;
    }
    if (free) {
      release(target, joint);
      --watchers_;
      co_return;
    }
    co_await engine::NextFrame();
  }
}

bool PiercingBlade::justSlidOff(engine::Node& target) const {
  const auto it = slidOff_.find(engine::Ref<engine::Node>(target));
  return it != slidOff_.end() && scene().time().time - it->second < kSlidOffGrace;
}

void PiercingBlade::release(const engine::Ref<engine::Node>& target,
                            const engine::Ref<engine::SliderJoint>& joint) {
  letGo(target);
  if (joint) joint->destroy();
}

void PiercingBlade::ResetConnectJoint() {
  PiercingItem::ResetConnectJoint();
  watchers_ = 0;
  slidOff_.clear();
}

}  // namespace Bramwick
