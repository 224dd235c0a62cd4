/*
 * Keeps one slider joint per pierced node in a map, plus a single friction joint beside them.
 * Subclasses add joints through addSlide and addDrag and supply the limits, which are applied when
 * a joint is made and again on a resize. Pickup and disabling both empty the whole set.
 */
#include "sandbox/piercing_item.h"

#include "engine/motion/routine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace Bramwick {

namespace {
constexpr float kSlideAngle = 90;  // degrees: the slide axis is the item's own y axis
}  // namespace

void PiercingItem::HumanPickup(int layerHuman, HumanController* humanScript) {
  BaseObjectController::HumanPickup(layerHuman, humanScript);
  ResetConnectJoint();
}

void PiercingItem::FlipVerticle() {
  BaseObjectController::FlipVerticle();
  const engine::Vec2 s = node().localScale();
  node().setLocalScale({s.x, -s.y});
}

void PiercingItem::Resize(float _scale) {
  BaseObjectController::Resize(_scale);
  // The limits depend on the item's size, so they are worked out again only after the base class's
  // resize.
  for (auto& [pierced, joint] : dictSliderJoints)
    if (joint) setLimits(*joint);
}

void PiercingItem::OnDisable() {
  BaseObjectController::OnDisable();
  ResetConnectJoint();
}

void PiercingItem::ResetConnectJoint() {
  // Stopped first, so that no routine of this item resumes to find its joints destroyed.
  scene().routines().stopAll(this);
  for (auto& [pierced, joint] : dictSliderJoints)
    if (joint) joint->destroy();
  dictSliderJoints.clear();
  if (frictionJoint2D) frictionJoint2D->destroy();
  frictionJoint2D = nullptr;
}

engine::SliderJoint& PiercingItem::addSlide(engine::Rigidbody& target, engine::Node& pierced,
                                            engine::Vec2 connectedAnchor) {
  auto& joint = node().add<engine::SliderJoint>();
  joint.autoConfigureAngle = false;
  joint.angle = kSlideAngle;
  joint.connectedBody = &target;
  joint.autoConfigureConnectedAnchor = false;
  joint.connectedAnchor = connectedAnchor;
  joint.useLimits = true;
  setLimits(joint);
  sliderJoint2D = &joint;
  isPierce = true;
  dictSliderJoints[engine::Ref<engine::Node>(pierced)] = &joint;
  return joint;
}

// Call this only while no friction joint is kept, as the reference is simply replaced.
void PiercingItem::addDrag(engine::Rigidbody& target, engine::Vec2 connectedAnchor) {
  auto& joint = node().add<engine::FrictionJoint>();
  joint.connectedBody = &target;
  joint.autoConfigureConnectedAnchor = false;
  joint.connectedAnchor = connectedAnchor;
  joint.maxForce = maxForce;
  joint.maxTorque = maxTorque;
  frictionJoint2D = &joint;
}

bool PiercingItem::letGo(const engine::Ref<engine::Node>& pierced) {
  // A destroyed node's reference reads as null, so its entry goes too. Holding A, B and a
  // destroyed C, letting go of A leaves B and returns false.
  std::erase_if(dictSliderJoints, [&](const auto& entry) { return !entry.first || entry.first == pierced; });
  if (!dictSliderJoints.empty()) return false;
  if (frictionJoint2D) frictionJoint2D->destroy();
  frictionJoint2D = nullptr;
  return true;
}

}  // namespace Bramwick
