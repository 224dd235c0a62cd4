/*
 * Reads each power's numbers from its catalogue row at creation and acts when the component is
 * enabled. A blast or lightning fills a Blast from the node's current place and size and hands it
 * to Detonate once per enabling; a pull runs an endless tween until it is disabled or stopped.
 * OnCreate must run before OnEnable, as the radius, damage and forces are zero until then.
 */
#include "weapons/powers/power_items.h"

#include <cmath>
#include <map>

#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/csv_serializer.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "humans/base_body_part_controller.h"
#include "sandbox/game_context.h"
#include "weapons/explosives/blast.h"

namespace Bramwick {

using engine::Vec2;

// ---- the row

void BasePowerItemController::OnCreate() {
  damage = GameContext::of(node()).catalogue().GetDataItem(objectID).damage;
  radiusEffect = Para(1);
}

float BasePowerItemController::Para(int index) const {
  return GameContext::of(node()).catalogue().GetDataItem(objectID).Para(index, 0);
}

// ---- blast and lightning

void BlastItemController::OnCreate() {
  BasePowerItemController::OnCreate();
  maxForceExplosion = Para(2);
  upwardForce = Para(3);
}

// Explosion is virtual, so a lightning sets off its burning blast through this same call.
void BlastItemController::OnEnable() { Explosion(); }

Blast BlastItemController::BlastHere() const {
  Blast b;
  b.centre = node().position();
  b.radius = radiusEffect;
  b.damage = damage;
  b.maxForce = maxForceExplosion;
  b.lift = upwardForce;
  b.scale = std::abs(node().localScale().x);
  b.reach = Blast::Reach::AttachedBody;
  b.source = &node();
  return b;
}

void BlastItemController::Explosion() { Detonate(scene(), BlastHere()); }

void LightningItemController::Explosion() {
  Blast b = BlastHere();
  b.burn = true;
  Detonate(scene(), b);
}

// ---- pull

void PullItemController::OnCreate() {
  BasePowerItemController::OnCreate();
  forceAttract = Para(2);
}

void PullItemController::OnEnable() { StartAttrack(); }

void PullItemController::OnDisable() { tweenAttract.kill(); }

void PullItemController::StartAttrack() {
  tweenAttract.kill();
  // An endless loop whose every update is one pull, so that it pulls every frame while game time runs.
  tweenAttract =
      scene().tweens().value(this, 1, 10, 0.5f, [](float) {}).loops(-1).onUpdate([this] { PullStep(); });
}

void PullItemController::PullStep() {
  // Made anew each step, so the limb limit applies to one frame at a time.
  std::map<const engine::Node*, int> limbsPulled;  // per human
  const Vec2 centre = node().position();
  for (const engine::Ref<engine::Collider>& c : scene().physics().overlapCircleAll(
           centre, radiusEffect, PyxenFramework::LayermaskConfig::maskCanSelect)) {
    if (!c) continue;
    engine::Rigidbody* body = c->attachedRigidbody();
    if (!body) continue;
    engine::Node& object = c->node();
    // Only limbs with a hinge joint are counted; a body part without one is pulled regardless.
    // From the fourth counted for the same human on, they are skipped for this frame.
    if (auto* limb = object.get<BaseBodyPartController>(); limb && object.get<engine::HingeJoint>())
      if (++limbsPulled[&limb->GetParentObject()] > kMaxLimbsPerHuman) continue;
    const Vec2 delta = centre - object.position();
    const float length = delta.length();
    const Vec2 direction = length > 0.00001f ? delta / length : Vec2::zero();
    // Clamped because a collider can overlap the circle while its node's position lies outside it.
    // The force falls from nearly all of forceAttract close to the centre to two thirds at the
    // rim: halfway out, t is 0.5 and the share is 1 - 0.5 / 3, about 0.83.
    const float t = engine::clamp01(length / radiusEffect);
    body->addForce(direction * (forceAttract * (1 - t / 3)));
  }
}

}  // namespace Bramwick
