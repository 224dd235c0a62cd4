/*
 * Opens and folds the canopy by scaling it, and ties the wearer to the hold point while it is
 * open. Active grows the canopy and onOpened then switches the hold point on and adds the joint;
 * Deactive shrinks it and onClosed undoes both. The two share one tween, so the latest order
 * replaces one still under way. The braking itself is done by the friction joint on the hold
 * point, whose strength OnPutOn fits to the wearer.
 */
#include "world/accessories/parachute_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/csv_serializer.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/utils/extensions.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using PyxenFramework::TransformExtension;

void ParachuteController::OnCreate() {
  WornAccessory::OnCreate();
  trContain = TransformExtension::FindTransformRecursive(node(), "contain");
  trPointHold = TransformExtension::FindTransformRecursive(node(), "pointHold");
  if (trPointHold) defLocalPosHold = trPointHold->localPosition();
  if (engine::FrictionJoint* friction = brake()) {
    // This is the brake for wearers whose material OnPutOn does not weigh.
    friction->maxForce = game().catalogue().GetDataItem(objectID).Para(1, friction->maxForce);
  }
}

void ParachuteController::OnEnable() {
  WornAccessory::OnEnable();
  // The canopy starts folded. The hold point is switched off only if no joint hangs on it.
  if (trContain) trContain->setLocalScale({0, 0});
  if (trPointHold && !joint2DConnectPoint) trPointHold->setActive(false);
}

engine::FrictionJoint* ParachuteController::brake() const {
  return trPointHold ? trPointHold->get<engine::FrictionJoint>() : nullptr;
}

void ParachuteController::OnPutOn(HumanController& wearer, engine::Node&) {
  node().setLocalScale({1, 1});
  node().setLocalPosition(kWornPosition);
  engine::FrictionJoint* friction = brake();
  if (!friction) return;
  switch (wearer.bodyMaterial) {
    case MaterialType::Meat:
    case MaterialType::Plastic:
    case MaterialType::Wood:
    case MaterialType::Metal: {
      float mass = 0;
      for (const auto& limb : wearer.bodyParts)
        if (limb && limb->mRigidbody2D) mass += limb->mRigidbody2D->mass;
      // Gravity's y is negative, hence the minus. A wearer of 50 kg under 9.81 gets a brake of
      // 441, which leaves about 49 newtons to pull it down. Lost limbs are not counted.
      friction->maxForce = kCanopyShareOfWeight * mass * -scene().physics().gravity().y;
      break;
    }
    default:
      break;  // the catalogue's brake
  }
}

void ParachuteController::Active() {
  WornAccessory::Active();
  if (!targetApply) return;
  dictStatusActions.set(ActionObjectType::Active, true);
  // A fold still running would pull the scale the other way.
  tweenCanopy_.kill();
  if (!trContain) return;
  // The sound belongs to a canopy opening from fully folded; one caught halfway through folding
  // reopens silently.
  if (trContain->localScale().x <= 0)
    if (auto* sound = trContain->get<engine::AudioSource>()) sound->play();
  tweenCanopy_ =
      scene().tweens().scale(this, *trContain, {1, 1}, kOpenSeconds).onComplete([this] { onOpened(); });
}

void ParachuteController::onOpened() {
  if (!trPointHold) return;
  trPointHold->setActive(true);
  trPointHold->setLocalPosition(defLocalPosHold);
  trPointHold->setLocalRotation(0);
  // A canopy reopened before it had fully folded still has its joint, and a second one must not be
  // added.
  if (joint2DConnectPoint) return;
  // If it has come off its wearer while opening, the joint goes on the parachute itself.
  engine::Node& holder = targetApply ? *targetApply : node();
  auto& joint = holder.add<engine::RelativeJoint>();
  joint.connectedBody = trPointHold->get<engine::Rigidbody>();
  joint.maxForce = kHoldForce;
  joint.maxTorque = kHoldTorque;
  joint2DConnectPoint = &joint;
}

void ParachuteController::Deactive() {
  WornAccessory::Deactive();
  HumanController* wearer = Wearer();
  // With a dead wearer the canopy stays as it is.
  if (!targetApply || !wearer || wearer->isDied) return;
  dictStatusActions.set(ActionObjectType::Active, false);
  tweenCanopy_.kill();
  if (!trContain) return;
  tweenCanopy_ =
      scene().tweens().scale(this, *trContain, {0, 0}, kCloseSeconds).onComplete([this] { onClosed(); });
}

void ParachuteController::onClosed() {
  if (trPointHold) trPointHold->setActive(false);
  if (joint2DConnectPoint) {
    joint2DConnectPoint->setEnabled(false);
    joint2DConnectPoint->destroy();
    // Clearing the reference lets the next opening make a new joint.
    joint2DConnectPoint = nullptr;
  }
}

}  // namespace Bramwick
